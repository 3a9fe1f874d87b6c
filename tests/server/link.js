"use strict";
// One client link: logs every frame it receives, answers the heartbeat, plays the scenario's rules
// and runs actions on it.

const { isDeepStrictEqual } = require("node:util");
const { emit, masked } = require("./log");
const { expand } = require("./scenario");

// Engine.IO packet types by their digit; engine.io's own writer sends these, in order with the rest.
const PACKET_TYPES = { 0: "open", 1: "close", 2: "ping", 3: "pong", 4: "message", 5: "upgrade", 6: "noop" };

// A Socket.IO EVENT frame: "42", an optional "/namespace,", an optional ack id, then the JSON array.
const EVENT_FRAME = /^42(?:\/[^,]*,)?\d*(\[[\s\S]*)$/;

function parseEvent(frame) {
  const m = EVENT_FRAME.exec(frame);
  if (!m) return null;
  try {
    const args = JSON.parse(m[1]);
    if (Array.isArray(args) && typeof args[0] === "string") return { event: args[0], payload: args[1] };
  } catch {
    // Not JSON: logged as a plain frame.
  }
  return null;
}

function isObject(v) {
  return v !== null && typeof v === "object" && !Array.isArray(v);
}

class Link {
  constructor(number, socket, server) {
    this.number = number;
    this.socket = socket;
    this.server = server;
    this.ws = socket.transport.socket;
    this.openedAt = Date.now();
    this.answered = 0;
    this.heartbeatOverride = null;
    this.timers = new Set();
    this.closed = false;

    this.ws.on("message", (data, isBinary) => this.onFrame(isBinary ? data.toString("hex") : data.toString()));
    socket.on("close", (reason) => {
      this.closed = true;
      for (const t of this.timers) clearTimeout(t);
      this.timers.clear();
      emit("close", { link: this.number, reason });
      for (const table of this.server.tables) table.closed(this);
    });
  }

  vars(req) {
    return { PORT: this.server.port, LINK: this.number, req };
  }

  onFrame(frame) {
    const parsed = parseEvent(frame);
    const line = { link: this.number, frame: masked(frame) };
    if (parsed) {
      line.event = parsed.event;
      if (parsed.payload !== undefined) line.payload = masked(parsed.payload);
      if (parsed.event === "req" && isObject(parsed.payload)) line.en = parsed.payload.en;
    }
    emit("frame", line);
    if (!parsed) return;
    if (parsed.event === "hb") this.onHeartbeat();
    else if (parsed.event === "req" && isObject(parsed.payload)) this.onRequest(parsed.payload);
  }

  heartbeatAnswers() {
    if (this.heartbeatOverride !== null) return this.heartbeatOverride;
    const hb = this.server.scenario.heartbeat;
    if (hb.links !== null && !hb.links.includes(this.number)) return true;
    if (!hb.answer) return false;
    if (hb.muteAfterAnswers !== null && this.answered >= hb.muteAfterAnswers) return false;
    if (hb.muteAfter !== null && Date.now() - this.openedAt >= hb.muteAfter * 1000) return false;
    return true;
  }

  onHeartbeat() {
    if (!this.heartbeatAnswers()) {
      emit("silent", { link: this.number, event: "hb" });
      return;
    }
    this.answered += 1;
    this.send(this.server.scenario.heartbeat.reply);
  }

  onRequest(envelope) {
    const { en, data } = envelope;
    const rules = this.server.scenario.rules;
    for (let i = 0; i < rules.length; i++) {
      const r = rules[i];
      if (r.on !== en) continue;
      if (r.links !== null && !r.links.includes(this.number)) continue;
      if (r.times !== null && this.server.fired[i] >= r.times) continue;
      const fields = isObject(data) ? data : {};
      if (!Object.entries(r.match).every(([k, v]) => isDeepStrictEqual(fields[k], v))) continue;
      this.server.fired[i] += 1;
      emit("rule", { link: this.number, rule: i, on: en });
      this.run(r.then, data);
      return;
    }
    this.server.tables.find((table) => table.request(this, en, data));
  }

  // Runs actions in order; each "after" counts from now, not from the action before it.
  run(actions, req) {
    for (const a of actions) {
      if (a.links !== null && !a.links.includes(this.number)) continue;
      if (a.after === 0) {
        this.perform(a, req);
        continue;
      }
      const timer = setTimeout(() => {
        this.timers.delete(timer);
        this.perform(a, req);
      }, a.after * 1000);
      this.timers.add(timer);
    }
  }

  perform(a, req) {
    if (a.kind === "refuse") {
      this.server.refuse(a.value);
      return;
    }
    if (this.closed) {
      emit("skipped", { link: this.number, kind: a.kind, why: "link closed" });
      return;
    }
    const vars = this.vars(req);
    switch (a.kind) {
      case "res":
        this.res(a.value, expand(a.data, vars));
        break;
      case "event":
        this.send("42" + JSON.stringify(a.data === undefined ? [a.value] : [a.value, expand(a.data, vars)]));
        break;
      case "raw":
        this.send(a.value);
        break;
      case "drop":
        this.drop(a.value);
        break;
      case "heartbeat":
        this.heartbeatOverride = a.value === "answer";
        emit("heartbeat", { link: this.number, answer: this.heartbeatOverride });
        break;
    }
  }

  // A "res" event, as a table sends it.
  res(en, data) {
    this.send("42" + JSON.stringify(["res", { en, data: data === undefined ? {} : data }]));
  }

  drop(how) {
    emit("drop", { link: this.number, how });
    if (how === "terminate") this.ws.terminate();
    else this.socket.close();
  }

  send(frame) {
    if (this.closed || this.socket.readyState !== "open") {
      emit("skipped", { link: this.number, frame, why: "link not open" });
      return;
    }
    emit("sent", { link: this.number, frame });
    const type = PACKET_TYPES[frame[0]];
    // sendPacket is engine.io's writer behind send(); it takes the other packet types as well.
    if (type) this.socket.sendPacket(type, frame.slice(1) || undefined);
    else this.sendBeside(frame);
  }

  // A frame that is no Engine.IO packet goes straight to the WebSocket, once engine.io has handed
  // over everything it holds, so that the order on the wire stays the order of the sends.
  sendBeside(frame) {
    if (this.socket.writeBuffer.length === 0) this.ws.send(frame);
    else this.socket.once("drain", () => this.sendBeside(frame));
  }
}

module.exports = { Link, parseEvent };
