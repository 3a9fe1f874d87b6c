#!/usr/bin/env bash
# Builds the libFuzzer target of the Socket.IO packet decoder with clang (address and undefined
# behaviour sanitizers on) and runs it.
#   tools/fuzz_decoder.sh [SECONDS]     default 60; the corpus is kept in build-fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
mkdir -p "$out/corpus" "$out/crashes"

sources=(tools/fuzz/decoder_fuzz.cpp core/SocketIOPacket.cpp core/LogMask.cpp engine/platform/Log.cpp)
bin="$out/decoder_fuzz"
if [ ! -x "$bin" ] || [ -n "$(find "${sources[@]}" core/SocketIOPacket.h core/LogMask.h -newer "$bin")" ]; then
  echo "fuzz: building $bin"
  clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${sources[@]}" -o "$bin"
fi

# Seeds: the frames a game server sends and a few odd ones.
seed() { printf '%s' "$2" > "$out/corpus/seed-$1"; }
seed open '0{"sid":"abc","upgrades":[],"pingInterval":25000,"pingTimeout":20000}'
seed close '1'
seed ping '2'
seed connect '40{"sid":"x"}'
seed res '42["res",{"en":"GTI","data":{"tbid":"t1","si":"2","pi":[{"uid":"u","pn":"A"}]}}]'
seed hb '42["hb"]'
seed nsp '42/chat,7["x",{}]'
seed ack '431[{"ok":true}]'
seed error '44{"message":"bad"}'

cat > "$out/socketio.dict" <<'DICT'
"42["
"43"
"40"
"/chat,"
"\"res\""
"\"hb\""
"{\"en\":"
"\"data\":"
"null"
"[]"
"{}"
DICT

echo "fuzz: running for ${seconds}s"
"$bin" -max_total_time="$seconds" -max_len=4096 -timeout=5 -dict="$out/socketio.dict" \
  -artifact_prefix="$out/crashes/" -print_final_stats=1 "$out/corpus"
