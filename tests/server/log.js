"use strict";
// The control channel read by the tests: one JSON object a line on stdout, each with its kind
// ("type") and the milliseconds since the server started ("t"). Writes to a pipe are synchronous
// on Linux, so the lines leave in the order they were made.

const { performance } = require("node:perf_hooks");

const started = performance.now();

// Keys whose values a person's run keeps out of the log (the tests need them as sent).
const SECRET_KEYS = ["password", "SerialNumber", "oft"];
const SECRET_TEXT = new RegExp(`"(${SECRET_KEYS.join("|")})"(\\s*:\\s*)"(?:[^"\\\\]|\\\\.)*"`, "g");
let masking = false;

function maskSecrets(on) {
  masking = on;
}

function masked(value) {
  if (!masking) return value;
  if (typeof value === "string") return value.replace(SECRET_TEXT, '"$1"$2"***"');
  if (Array.isArray(value)) return value.map(masked);
  if (value !== null && typeof value === "object") {
    const out = {};
    for (const [k, v] of Object.entries(value)) out[k] = SECRET_KEYS.includes(k) ? "***" : masked(v);
    return out;
  }
  return value;
}

function emit(type, fields = {}) {
  const t = Math.round((performance.now() - started) * 10) / 10;
  process.stdout.write(JSON.stringify({ type, t, ...fields }) + "\n");
}

module.exports = { emit, masked, maskSecrets };
