"use strict";
// The scripted game server for the client's tests: HTTPS on 127.0.0.1 with the server chooser and
// the ping endpoint, and Engine.IO (websocket only) on /socket.io/, played by a scenario file and,
// when it names them, stateful table modules (table.js).
//
//   node server.js --cert FILE --key FILE [--scenario FILE] [--port N] [--stdin-control]
//                  [--mask-secrets]
//
// The same settings can come from TEST_SERVER_CERT, TEST_SERVER_KEY, TEST_SERVER_SCENARIO and
// TEST_SERVER_PORT. Prints "listening <port>" once ready, then one JSON line per happening.

const fs = require("node:fs");
const https = require("node:https");
const readline = require("node:readline");
const { parseArgs } = require("node:util");
const engine = require("engine.io");
const { emit, maskSecrets } = require("./log");
const { Link } = require("./link");
const scenarios = require("./scenario");
const { Table } = require("./table");

// The client never answers Engine.IO pings, so the server must not expect it to within a test.
// Both stay below 2^31 ms together: setTimeout turns a longer wait into an immediate one.
const PING_INTERVAL_MS = 1e9;
const PING_TIMEOUT_MS = 1e9;

function options() {
  const { values } = parseArgs({
    options: {
      cert: { type: "string", default: process.env.TEST_SERVER_CERT },
      key: { type: "string", default: process.env.TEST_SERVER_KEY },
      scenario: { type: "string", default: process.env.TEST_SERVER_SCENARIO },
      port: { type: "string", default: process.env.TEST_SERVER_PORT || "0" },
      "stdin-control": { type: "boolean", default: false },
      "mask-secrets": { type: "boolean", default: false },
    },
  });
  if (!values.cert || !values.key) throw new scenarios.ScenarioError("--cert and --key are required");
  const port = Number(values.port);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    throw new scenarios.ScenarioError(`--port must be 0 to 65535, not "${values.port}"`);
  }
  return { ...values, port };
}

class GameServer {
  constructor(scenario) {
    this.scenario = scenario;
    this.tables = scenario.tables.map((entry) => Table.load(entry, scenarios.ScenarioError));
    this.port = 0;
    this.links = new Map();
    this.linkCount = 0;
    this.fired = scenario.rules.map(() => 0);
    this.refusedUntil = 0;
    this.chooserRequests = 0;
  }

  refuse(seconds) {
    this.refusedUntil = Math.max(this.refusedUntil, Date.now() + seconds * 1000);
    emit("refusing", { for: seconds });
  }

  allowRequest(req, answer) {
    if (Date.now() < this.refusedUntil) {
      answer("refused by the scenario", false);
      return;
    }
    answer(null, true);
  }

  onConnection(socket) {
    this.linkCount += 1;
    const link = new Link(this.linkCount, socket, this);
    this.links.set(link.number, link);
    socket.on("close", () => this.links.delete(link.number));
    emit("open", { link: link.number, sid: socket.id, url: socket.request.url });
    link.run(this.scenario.onConnect);
  }

  onHttp(req, res) {
    const url = new URL(req.url, "https://127.0.0.1");
    emit("http", { method: req.method, path: url.pathname, query: Object.fromEntries(url.searchParams) });
    const reply = (status, type, body) => {
      res.writeHead(status, { "Content-Type": type, "Cache-Control": "no-store" });
      res.end(body);
    };
    if (req.method !== "GET") return reply(405, "text/plain", "GET only\n");
    if (url.pathname === "/ping") return reply(200, "text/plain", this.scenario.ping);
    if (url.pathname === "/chooseServer") return this.choose(reply);
    return reply(404, "text/plain", "not served by the test server\n");
  }

  choose(reply) {
    this.chooserRequests += 1;
    if (this.chooserRequests <= this.scenario.chooserFailures) {
      return reply(503, "text/plain", "the chooser fails on purpose\n");
    }
    const vars = { PORT: this.port };
    const chooser = this.scenario.chooser;
    if (typeof chooser === "string") return reply(200, "text/plain", String(scenarios.expand(chooser, vars)));
    return reply(200, "application/json", JSON.stringify(scenarios.expand(chooser, vars)));
  }

  // One control line from the test: an action, or an array of them, for the open links (all of
  // them unless it names "links").
  onControl(line) {
    if (line.trim() === "") return;
    try {
      const parsed = JSON.parse(line);
      const list = (Array.isArray(parsed) ? parsed : [parsed]).map((a, i) => scenarios.action(a, `control[${i}]`));
      for (const a of list) {
        if (a.kind === "refuse") {
          setTimeout(() => this.refuse(a.value), a.after * 1000);
          continue;
        }
        for (const link of this.links.values()) link.run([a]);
      }
      emit("control", { ok: true, line });
    } catch (e) {
      emit("control", { ok: false, line, error: e.message });
    }
  }

  startActions() {
    for (const a of this.scenario.onStart) setTimeout(() => this.refuse(a.value), a.after * 1000);
  }
}

function main() {
  let opts;
  let server;
  try {
    opts = options();
    maskSecrets(opts["mask-secrets"]);
    server = new GameServer(scenarios.load(opts.scenario));
  } catch (e) {
    if (!(e instanceof scenarios.ScenarioError)) throw e;
    process.stderr.write(`test server: ${e.message}\n`);
    process.exit(2);
  }

  const http = https.createServer(
    { cert: fs.readFileSync(opts.cert), key: fs.readFileSync(opts.key) },
    (req, res) => server.onHttp(req, res),
  );
  const eio = engine.attach(http, {
    path: "/socket.io",
    transports: ["websocket"],
    allowUpgrades: false,
    pingInterval: PING_INTERVAL_MS,
    pingTimeout: PING_TIMEOUT_MS,
    allowRequest: (req, answer) => server.allowRequest(req, answer),
  });
  eio.on("connection", (socket) => server.onConnection(socket));
  eio.on("connection_error", (err) =>
    emit("refused", { url: err.req.url, code: err.code, message: err.message, context: err.context }),
  );

  http.on("error", (e) => {
    process.stderr.write(`test server: ${e.message}\n`);
    process.exit(1);
  });
  http.listen(opts.port, "127.0.0.1", () => {
    server.port = http.address().port;
    process.stdout.write(`listening ${server.port}\n`);
    server.startActions();
  });

  if (opts["stdin-control"]) {
    // The test that started us holds the other end; when it goes, so do we.
    const rl = readline.createInterface({ input: process.stdin });
    rl.on("line", (line) => server.onControl(line));
    rl.on("close", () => process.exit(0));
  }
  for (const signal of ["SIGTERM", "SIGINT"]) process.on(signal, () => process.exit(0));
}

main();
