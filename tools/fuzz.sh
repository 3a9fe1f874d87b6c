#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, the address and undefined-behaviour sanitizers on,
# in build-fuzz/, and runs them:
#   decoder_fuzz     the Socket.IO packet decoder and the event reader behind it
#   dispatcher_fuzz  every event name with fuzzed data through the real receive path into the
#                    shell's and the games' handlers, with the overlay and the scenes
#   tools/fuzz.sh [SECONDS] [TARGET...]   default 60 s each, both targets; two processes each
# Corpora are kept in build-fuzz/corpus/TARGET, crashes in build-fuzz/crashes/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(decoder_fuzz dispatcher_fuzz)
out=build-fuzz

if [ ! -f "$out/build.ninja" ]; then
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  CC=clang CXX=clang++ cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEZRO_FUZZ=ON \
    -DTEZRO_SANITIZE=ON -DTEZRO_BENCH=OFF "${launcher[@]}" >/dev/null
fi
nice cmake --build "$out" -j 4 --target "${targets[@]}"

seed() { mkdir -p "$out/corpus/$1"; printf '%s' "$3" > "$out/corpus/$1/seed-$2"; }
# Frames a game server sends, a few odd ones, and large ones so that long inputs are explored.
seed decoder_fuzz open '0{"sid":"abc","upgrades":[],"pingInterval":25000,"pingTimeout":20000}'
seed decoder_fuzz close '1'
seed decoder_fuzz ping '2'
seed decoder_fuzz connect '40{"sid":"x"}'
seed decoder_fuzz res '42["res",{"en":"GTI","data":{"tbid":"t1","si":"2","pi":[{"uid":"u","pn":"A"}]}}]'
seed decoder_fuzz hb '42["hb"]'
seed decoder_fuzz nsp '42/chat,7["x",{}]'
seed decoder_fuzz ack '431[{"ok":true}]'
seed decoder_fuzz error '44{"message":"bad"}'
# (Not one object of many thousand keys: ordered_json finds keys by a linear search, which the
# sanitizers make slow enough to time out.)
big_text=$(python3 -c 'print("42[\"res\",{\"en\":\"SMIT\",\"data\":{\"msg\":\"" + "ab\\n" * 100000 + "\"}}]")')
seed decoder_fuzz big-text "$big_text"
big_list=$(python3 -c 'print("42[\"res\",{\"en\":\"GACM\",\"data\":[" + ",".join("{\"m\":\"hello %d\",\"s\":[1,2,3]}" % i for i in range(9000)) + "]}]")')
seed decoder_fuzz big-list "$big_list"

# Dispatcher inputs: an event name index, a scene index, then the data's JSON.
dseed() { mkdir -p "$out/corpus/dispatcher_fuzz"; printf "$2" > "$out/corpus/dispatcher_fuzz/seed-$1"; }
dseed sp '\x35\x01{"tbid":"","_id":"u","ult":"guest","chips":5,"un":"A","pp":"","winChips":"0","activeGames":[{"name":"Ludo","status":true}]}'
dseed sp-table '\x35\x02{"tbid":"t","_id":"u","ult":"guest","chips":5,"un":"A","pp":"","winChips":"0","activeGames":[],"gt":"x"}'
dseed gti '\x0f\x03{"tbid":"t1","si":2,"bv":10,"pi":[{"si":0,"ui":{"un":"A","pp":"","token":"red"}}]}'
dseed tad '\x37\x06{"ap":4,"is_teamup":false,"bv":10,"_id":"t","gt":"x","pi":[{"si":1,"ui":{"un":"B","pp":"","token":"blue"}}]}'
dseed uts '\x3d\x06{"si":1,"dv":6,"tt":10}'
dseed muk '\x1c\x06{"si":1,"kukari":2,"dv":6,"wk":false}'
dseed cn '\x04\x07{"n":17}'
dseed gtitp '\x11\x04{"_id":"t","data":{"ct":0,"pi":[]}}'
dseed turn '\x39\x08{"data":{"ct":2}}'
dseed uc '\x3b\x08{"Chips":10,"winChips":"1"}'
dseed wc '\x3f\x03{"msg":"room full"}'
dseed setting '\x31\x02{"su":"1","mu":"0"}'

cat > "$out/json.dict" <<'DICT'
"{"
"}"
"["
"]"
"\"si\":"
"\"data\":"
"\"msg\":"
"\"tbid\":"
"\"pi\":"
"\"ui\":"
"null"
"true"
"-1"
"999999999999"
"\"\""
DICT

pids=()
root=$(pwd)
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target" "$out/crashes/$target" "$out/run/$target"
  rm -f "$out/run/$target"/fuzz-*.log
  max_len=4096
  [ "$target" = decoder_fuzz ] && max_len=409600
  echo "fuzz: $target for ${seconds}s, two processes"
  (cd "$out/run/$target" && "$root/$out/bin/$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
     -rss_limit_mb=4096 -dict="$root/$out/json.dict" -jobs=2 -workers=2 -print_final_stats=1 \
     -artifact_prefix="$root/$out/crashes/$target/" "$root/$out/corpus/$target" >/dev/null 2>&1) &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done
# Each process reports its own figures; crashes are the files left in the crashes folder.
for target in "${targets[@]}"; do
  runs=$(cat "$out/run/$target"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: //p' | paste -sd+ | bc)
  crashes=$(find "$out/crashes/$target" -type f | wc -l)
  echo "fuzz: $target: ${runs:-0} runs in ${seconds}s on 2 processes, $crashes crashes"
done
[ -z "$(find "$out/crashes" -type f)" ]
