"use strict";
// Stateful tables: a scenario's "table" names a module in tables/ that plays the game's side of
// the server. The module keeps its state across requests and links, seats links in rooms, sends
// to one link or to every link in a room, and runs timed actions. Format in README.md.

const path = require("node:path");
const { emit } = require("./log");

const MODULE_NAME = /^[a-z][a-z0-9_-]*$/;

// A seeded source of numbers in [0, 1) (mulberry32), so a table deals the same in every run.
function seededRandom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Timers that end together: a room's when it closes, the host's when the server stops.
class Timers {
  constructor(where) {
    this.where = where;
    this.live = new Set();
  }

  after(seconds, fn) {
    const timer = setTimeout(() => {
      this.live.delete(timer);
      this.guarded(fn);
    }, seconds * 1000);
    this.live.add(timer);
    return () => this.cancel(timer);
  }

  every(seconds, fn) {
    const timer = setInterval(() => this.guarded(fn), seconds * 1000);
    this.live.add(timer);
    return () => this.cancel(timer);
  }

  cancel(timer) {
    clearTimeout(timer);
    this.live.delete(timer);
  }

  clear() {
    for (const timer of this.live) clearTimeout(timer);
    this.live.clear();
  }

  // A fault in a table's timed action is logged, not the end of the server.
  guarded(fn) {
    try {
      fn();
    } catch (e) {
      emit("table", { what: "error", where: this.where, error: e.stack || String(e) });
    }
  }
}

// Links seated together; what is sent to the room goes to each of them.
class Room {
  constructor(host, id) {
    this.host = host;
    this.id = id;
    this.links = new Set();
    this.timers = new Timers(`room ${id}`);
  }

  join(link) {
    if (this.links.has(link)) return;
    this.links.add(link);
    emit("table", { what: "join", room: this.id, link: link.number });
  }

  leave(link) {
    if (!this.links.delete(link)) return;
    emit("table", { what: "leave", room: this.id, link: link.number });
  }

  has(link) {
    return this.links.has(link);
  }

  send(en, data) {
    for (const link of this.links) link.res(en, data);
  }

  after(seconds, fn) {
    return this.timers.after(seconds, fn);
  }

  every(seconds, fn) {
    return this.timers.every(seconds, fn);
  }

  // Ends the room's timed actions and seats nobody; the next room(id) is a fresh one.
  close() {
    this.timers.clear();
    this.links.clear();
    this.host.rooms.delete(this.id);
    emit("table", { what: "close", room: this.id });
  }
}

// What a table module is given: rooms, sends, timers, a seeded random source and the options.
class TableHost {
  constructor(name, options, seed) {
    this.name = name;
    this.options = options;
    this.random = seededRandom(seed);
    this.rooms = new Map();
    this.timers = new Timers(`table ${name}`);
  }

  room(id) {
    let room = this.rooms.get(id);
    if (!room) {
      room = new Room(this, id);
      this.rooms.set(id, room);
    }
    return room;
  }

  send(link, en, data) {
    link.res(en, data);
  }

  // The sign-in answer "SP" for `player` ({ id, ult, chips, name }), every game on; `match` names
  // the match to return to ("tbid" and, where the game says it, "gt").
  sendProfile(link, player, match = { tbid: "" }) {
    this.send(link, "SP", {
      ...match,
      _id: player.id,
      ult: player.ult,
      chips: player.chips,
      un: player.name,
      pp: "",
      winChips: "0",
      activeGames: [
        { name: "Ludo", status: true },
        { name: "Tambola", status: true },
        { name: "Teenpatti", status: true },
      ],
    });
  }

  after(seconds, fn) {
    return this.timers.after(seconds, fn);
  }

  every(seconds, fn) {
    return this.timers.every(seconds, fn);
  }

  // A random whole number from 0 to n - 1, and a shuffled copy of a list, from the seeded source.
  pick(n) {
    return Math.floor(this.random() * n);
  }

  shuffled(list) {
    const out = [...list];
    for (let i = out.length - 1; i > 0; i--) {
      const j = this.pick(i + 1);
      [out[i], out[j]] = [out[j], out[i]];
    }
    return out;
  }

  log(what, fields = {}) {
    emit("table", { what, ...fields });
  }
}

// One table module of the scenario. Throws when the module is missing or malformed.
class Table {
  static load(entry, ScenarioError) {
    if (!MODULE_NAME.test(entry.module)) {
      throw new ScenarioError(`scenario table.module: "${entry.module}" is not a module name in tables/`);
    }
    let factory;
    try {
      factory = require(path.join(__dirname, "tables", `${entry.module}.js`));
    } catch (e) {
      throw new ScenarioError(`scenario table.module: cannot load tables/${entry.module}.js: ${e.message.split("\n")[0]}`);
    }
    if (typeof factory !== "function") {
      throw new ScenarioError(`scenario table.module: tables/${entry.module}.js must export a function`);
    }
    const host = new TableHost(entry.module, entry.options, entry.seed);
    const handlers = factory(host, entry.options) || {};
    return new Table(host, handlers);
  }

  constructor(host, handlers) {
    this.host = host;
    this.handlers = handlers;
  }

  // True when the table took the request (its handler gave true); a fault in it is logged and
  // counts as taken.
  request(link, en, data) {
    if (typeof this.handlers.request !== "function") return false;
    try {
      const taken = Boolean(this.handlers.request(link, en, data));
      if (taken) emit("table", { what: "request", link: link.number, en });
      return taken;
    } catch (e) {
      emit("table", { what: "error", link: link.number, en, error: e.stack || String(e) });
      return true;
    }
  }

  // A link closed: it leaves every room, then the module hears of it.
  closed(link) {
    for (const room of this.host.rooms.values()) room.leave(link);
    if (typeof this.handlers.closed !== "function") return;
    try {
      this.handlers.closed(link);
    } catch (e) {
      emit("table", { what: "error", link: link.number, error: e.stack || String(e) });
    }
  }
}

module.exports = { Table, seededRandom };
