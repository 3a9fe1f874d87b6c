#!/usr/bin/env bash
# Socket.IO frame decoding: this client's decoder and its decode-queue-deliver path, beside the
# Node socket.io-parser package decoding the same frames. Prints both rates and their ratio.
#   bench/socketio_bench.sh [BUILD_DIR]     default: build-bench (a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

if [ ! -d bench/node/node_modules ] || [ bench/node/package-lock.json -nt bench/node/node_modules ]; then
  (cd bench/node && npm ci --no-audit --no-fund --loglevel=error)
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEZRO_BENCH=ON >/dev/null
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$build" --target socketio_bench >"$log" 2>&1 || { cat "$log"; exit 1; }

cpp=$("$build/bin/socketio_bench" --benchmark_format=json --benchmark_min_time=2 2>/dev/null)
node=$(node bench/socketio_parser_bench.js 3)

CPP="$cpp" NODE="$node" node -e '
  const cpp = JSON.parse(process.env.CPP).benchmarks;
  const node = JSON.parse(process.env.NODE);
  const rate = (name) => cpp.find((b) => b.name === name).items_per_second;
  const fmt = (r) => (r / 1e6).toFixed(3) + " M frames/s";
  const decode = rate("BM_Decode"), deliver = rate("BM_DecodeQueueDeliver");
  console.log(`frames: 42["res",{...}] of ${node.bytes.toFixed(0)} bytes on average`);
  console.log(`C++ decode:                 ${fmt(decode)}`);
  console.log(`C++ decode, queue, deliver: ${fmt(deliver)}`);
  console.log(`Node socket.io-parser:      ${fmt(node.rate)}`);
  console.log(`ratio decode / Node:                 ${(decode / node.rate).toFixed(2)}`);
  console.log(`ratio decode, queue, deliver / Node: ${(deliver / node.rate).toFixed(2)}`);
  console.log(`allocations a frame: decode ${cpp.find((b) => b.name === "BM_Decode")["allocs/frame"].toFixed(1)}, ` +
    `decode, queue, deliver ${cpp.find((b) => b.name === "BM_DecodeQueueDeliver")["allocs/frame"].toFixed(1)}`);
  console.log("parsers on the payloads (frames without their 42), rate and ratio to the Node decode:");
  for (const b of cpp.filter((b) => b.name.startsWith("BM_Parse_")))
    console.log(`  ${b.name.slice(9).padEnd(26)} ${fmt(b.items_per_second).padStart(18)}  ${(b.items_per_second / node.rate).toFixed(2)}`);
'
