"use strict";
// Decodes the same server frames as socketio_bench.cpp with the Node socket.io-parser package
// and prints the rate as one JSON line. engine.io hands the parser a message without its
// leading "4", so that is what it gets here.
//   node bench/socketio_parser_bench.js [SECONDS]
const fs = require("node:fs");
const path = require("node:path");
const { Decoder } = require(path.join(__dirname, "node", "node_modules", "socket.io-parser"));

const seconds = Number(process.argv[2] || 3);
const frames = fs
  .readFileSync(path.join(__dirname, "socketio_frames.txt"), "utf8")
  .split("\n")
  .filter((l) => l.length > 0)
  .map((l) => l.slice(1));

const decoder = new Decoder();
let decoded = 0;
let check = 0;
decoder.on("decoded", (packet) => {
  decoded++;
  check += packet.data[1].en.length;
});

function run(limitMs) {
  const start = process.hrtime.bigint();
  let n = 0;
  for (;;) {
    for (const f of frames) decoder.add(f);
    n += frames.length;
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    if (ms >= limitMs) return { n, ms };
  }
}

run(500); // warm up the JIT
decoded = 0;
const { n, ms } = run(seconds * 1000);
if (decoded !== n || check === 0) throw new Error(`decoded ${decoded} of ${n}`);
const bytes = frames.reduce((s, f) => s + f.length + 1, 0) / frames.length;
console.log(JSON.stringify({ parser: "socket.io-parser", frames: n, seconds: ms / 1000, rate: (n * 1000) / ms, bytes }));
