"use strict";
// Reads and checks a scenario file (format in README.md) and fills in its defaults. A mistake in
// a scenario is an error at start, naming where it is, so a typo never turns into a silent no-op.

const fs = require("node:fs");

const ACTION_KINDS = ["res", "event", "raw", "drop", "refuse", "heartbeat"];
const SERVER_WIDE = new Set(["refuse"]);

function defaultChooser() {
  return {
    host: "127.0.0.1",
    port: "$PORT",
    config: {
      REGISTER_LINK: "https://127.0.0.1:${PORT}/register",
      ANDROID_STORE_LINK: "https://127.0.0.1:${PORT}/store",
    },
    updateVersion: false,
    versionUpdate: false,
  };
}

class ScenarioError extends Error {}

function fail(where, text) {
  throw new ScenarioError(`scenario ${where}: ${text}`);
}

function isObject(v) {
  return v !== null && typeof v === "object" && !Array.isArray(v);
}

function onlyKeys(obj, allowed, where) {
  if (!isObject(obj)) fail(where, "must be an object");
  for (const key of Object.keys(obj)) {
    if (!allowed.includes(key)) fail(where, `unknown key "${key}"`);
  }
}

function seconds(v, where) {
  if (typeof v !== "number" || !Number.isFinite(v) || v < 0) fail(where, "must be a number of seconds, 0 or more");
  return v;
}

function count(v, where, min) {
  if (!Number.isInteger(v) || v < min) fail(where, `must be a whole number, ${min} or more`);
  return v;
}

function links(v, where) {
  if (v === undefined) return null;
  if (!Array.isArray(v) || v.length === 0) fail(where, "must be a non-empty array of link numbers");
  v.forEach((n, i) => count(n, `${where}[${i}]`, 1));
  return v;
}

function action(a, where, serverWideOnly) {
  onlyKeys(a, [...ACTION_KINDS, "data", "after", "links"], where);
  const kinds = ACTION_KINDS.filter((k) => k in a);
  if (kinds.length !== 1) fail(where, `needs exactly one of ${ACTION_KINDS.join(", ")}`);
  const kind = kinds[0];
  if (serverWideOnly && !SERVER_WIDE.has(kind)) fail(where, `"${kind}" needs a link; only "refuse" is allowed here`);
  const value = a[kind];
  switch (kind) {
    case "res":
    case "event":
      if (typeof value !== "string" || value === "") fail(`${where}.${kind}`, "must be a non-empty string");
      break;
    case "raw":
      if (typeof value !== "string") fail(`${where}.raw`, "must be a string");
      break;
    case "drop":
      if (value !== "close" && value !== "terminate") fail(`${where}.drop`, 'must be "close" or "terminate"');
      break;
    case "refuse":
      seconds(value, `${where}.refuse`);
      break;
    case "heartbeat":
      if (value !== "mute" && value !== "answer") fail(`${where}.heartbeat`, 'must be "mute" or "answer"');
      break;
  }
  if ("data" in a && kind !== "res" && kind !== "event") fail(`${where}.data`, `not used by "${kind}"`);
  return {
    kind,
    value,
    data: kind === "res" ? ("data" in a ? a.data : {}) : a.data,
    after: a.after === undefined ? 0 : seconds(a.after, `${where}.after`),
    links: links(a.links, `${where}.links`),
  };
}

function actions(list, where, serverWideOnly = false) {
  if (list === undefined) return [];
  if (!Array.isArray(list)) fail(where, "must be an array of actions");
  return list.map((a, i) => action(a, `${where}[${i}]`, serverWideOnly));
}

function rule(r, where) {
  onlyKeys(r, ["on", "match", "times", "links", "then"], where);
  if (typeof r.on !== "string" || r.on === "") fail(`${where}.on`, "must be the request's event name");
  if (r.match !== undefined && !isObject(r.match)) fail(`${where}.match`, "must be an object of data keys");
  return {
    on: r.on,
    match: r.match || {},
    times: r.times === undefined ? null : count(r.times, `${where}.times`, 1),
    links: links(r.links, `${where}.links`),
    then: actions(r.then, `${where}.then`),
  };
}

function heartbeat(h, where) {
  if (h === undefined) h = {};
  onlyKeys(h, ["answer", "reply", "muteAfterAnswers", "muteAfter", "links"], where);
  if (h.answer !== undefined && typeof h.answer !== "boolean") fail(`${where}.answer`, "must be true or false");
  if (h.reply !== undefined && typeof h.reply !== "string") fail(`${where}.reply`, "must be a frame's text");
  return {
    answer: h.answer !== false,
    reply: h.reply === undefined ? '42["hb"]' : h.reply,
    muteAfterAnswers:
      h.muteAfterAnswers === undefined ? null : count(h.muteAfterAnswers, `${where}.muteAfterAnswers`, 0),
    muteAfter: h.muteAfter === undefined ? null : seconds(h.muteAfter, `${where}.muteAfter`),
    links: links(h.links, `${where}.links`),
  };
}

// "table": a module name, or {"module", "options", "seed"}, or a list of those (one per game);
// the modules themselves load in table.js.
function tables(t, where) {
  if (t === undefined) return [];
  if (Array.isArray(t)) return t.map((one, i) => table(one, `${where}[${i}]`));
  return [table(t, where)];
}

function table(t, where) {
  if (typeof t === "string") t = { module: t };
  onlyKeys(t, ["module", "options", "seed"], where);
  if (typeof t.module !== "string" || t.module === "") fail(`${where}.module`, "must name a module in tables/");
  if (t.options !== undefined && !isObject(t.options)) fail(`${where}.options`, "must be an object");
  return {
    module: t.module,
    options: t.options || {},
    seed: t.seed === undefined ? 1 : count(t.seed, `${where}.seed`, 0),
  };
}

function parse(text, name) {
  let s;
  try {
    s = JSON.parse(text);
  } catch (e) {
    throw new ScenarioError(`scenario ${name}: not JSON: ${e.message}`);
  }
  onlyKeys(
    s,
    ["description", "chooser", "chooserFailures", "ping", "heartbeat", "onStart", "onConnect", "rules", "table"],
    name,
  );
  if (s.chooser !== undefined && !isObject(s.chooser) && typeof s.chooser !== "string") {
    fail(`${name}.chooser`, "must be an object (sent as JSON) or a string (sent as it stands)");
  }
  if (s.ping !== undefined && typeof s.ping !== "string") fail(`${name}.ping`, "must be a string");
  if (s.rules !== undefined && !Array.isArray(s.rules)) fail(`${name}.rules`, "must be an array");
  return {
    chooser: s.chooser === undefined ? defaultChooser() : s.chooser,
    chooserFailures: s.chooserFailures === undefined ? 0 : count(s.chooserFailures, `${name}.chooserFailures`, 0),
    ping: s.ping === undefined ? "true" : s.ping,
    heartbeat: heartbeat(s.heartbeat, `${name}.heartbeat`),
    onStart: actions(s.onStart, `${name}.onStart`, true),
    onConnect: actions(s.onConnect, `${name}.onConnect`),
    rules: (s.rules || []).map((r, i) => rule(r, `${name}.rules[${i}]`)),
    tables: tables(s.table, `${name}.table`),
  };
}

function load(file) {
  if (!file) return parse("{}", "(none)");
  let text;
  try {
    text = fs.readFileSync(file, "utf8");
  } catch (e) {
    throw new ScenarioError(`scenario ${file}: ${e.message}`);
  }
  return parse(text, file);
}

// "$NAME" as a whole value becomes the variable's JSON value; "${NAME}" inside a text becomes its
// text. Names: PORT, LINK, req (the request's data) and req.KEY (one of its keys).
function lookup(name, vars) {
  const [head, ...rest] = name.split(".");
  let v = vars[head];
  for (const key of rest) v = isObject(v) && key in v ? v[key] : undefined;
  return v === undefined ? null : v;
}

const WHOLE = /^\$([A-Za-z_][\w.]*)$/;
const INNER = /\$\{([A-Za-z_][\w.]*)\}/g;

function expand(value, vars) {
  if (typeof value === "string") {
    const whole = WHOLE.exec(value);
    if (whole) return lookup(whole[1], vars);
    return value.replace(INNER, (_, name) => {
      const v = lookup(name, vars);
      return typeof v === "string" ? v : JSON.stringify(v);
    });
  }
  if (Array.isArray(value)) return value.map((v) => expand(v, vars));
  if (isObject(value)) {
    const out = {};
    for (const [k, v] of Object.entries(value)) out[k] = expand(v, vars);
    return out;
  }
  return value;
}

module.exports = { load, parse, action, expand, ScenarioError };
