# Checks that includes point downward only: engine uses nothing of ours above it; core uses
# engine; shell uses core and engine; a game uses shell, core, engine and its own folder, never
# another game. app/, tests/, bench/ and tools/ may use every layer, and no layer may use them.
# An include counts by the file it names, however it is spelt: "quoted" or <angled>, from the
# source root or relative to the including file ("../", "./", a sibling).
#
#   cmake -DROOT=<source dir> [-DSTAMP=<file written when the check passes>] -P CheckIncludes.cmake
#
# Every include that breaks the rule is listed; any one fails the run.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckIncludes: ROOT is required")
endif()
cmake_path(ABSOLUTE_PATH ROOT NORMALIZE)

set(layers engine core shell ludo tambola teenpatti)
set(ours ${layers} app tests bench tools)
set(may_engine engine)
set(may_core engine core)
set(may_shell engine core shell)
set(may_ludo engine core shell ludo)
set(may_tambola engine core shell tambola)
set(may_teenpatti engine core shell teenpatti)

# The folder of ours that an include of `file` names, or "" for one outside them (a library's).
# A quoted name is looked for beside the file first, as the compiler does.
function(included_folder file spelling name out)
  cmake_path(GET file PARENT_PATH dir)
  if(spelling STREQUAL "\"" AND (name MATCHES "^\\.\\.?/" OR EXISTS "${dir}/${name}"))
    set(base "${dir}")
  else()
    set(base "${ROOT}")
  endif()
  cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY "${base}" NORMALIZE OUTPUT_VARIABLE target)
  cmake_path(IS_PREFIX ROOT "${target}" NORMALIZE inside)
  set(folder "")
  if(inside)
    file(RELATIVE_PATH relative "${ROOT}" "${target}")
    string(REGEX MATCH "^[^/]+" top "${relative}")
    if(top IN_LIST ours)
      set(folder "${top}")
    endif()
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

set(broken 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)([\">])")
        continue()
      endif()
      set(written "${CMAKE_MATCH_1}${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
      included_folder("${file}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" folder)
      if(folder AND NOT folder IN_LIST may_${layer})
        file(RELATIVE_PATH where "${ROOT}" "${file}")
        list(JOIN may_${layer} ", " may)
        message(NOTICE "include rule: ${where} includes ${written}, which is in ${folder}/: "
                       "${layer}/ may include only ${may}")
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
