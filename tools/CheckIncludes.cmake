# Checks that includes point downward only: engine uses nothing of ours above it; core uses
# engine; shell uses core and engine; a game uses shell, core, engine and its own folder, never
# another game. app/, tests/, bench/ and tools/ may use every layer.
#
#   cmake -DROOT=<source dir> [-DSTAMP=<file written when the check passes>] -P CheckIncludes.cmake
#
# Every include that breaks the rule is listed; any one fails the run.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckIncludes: ROOT is required")
endif()

set(layers engine core shell ludo tambola teenpatti)
set(may_engine engine)
set(may_core engine core)
set(may_shell engine core shell)
set(may_ludo engine core shell ludo)
set(may_tambola engine core shell tambola)
set(may_teenpatti engine core shell teenpatti)

set(broken 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]+" top "${included}")
      if(top IN_LIST layers AND NOT top IN_LIST may_${layer})
        file(RELATIVE_PATH where "${ROOT}" "${file}")
        list(JOIN may_${layer} ", " may)
        message(NOTICE "include rule: ${where} includes \"${included}\": ${layer}/ may include only ${may}")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "include rule: ${broken} include(s) point upward or into another game")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
