"use strict";
// The Ludo table: seats a player who asks to play ("FTAJ") with computer opponents, referees the
// match as the game server does and plays the computer seats itself. Turns: "UTS" to every seat
// with the value fixed in advance; "RC" answered with the roll; "MUK" checked and echoed, with
// "KUK" first when the move captures; "TUT" when a turn runs out; "WD" when one player is left.
// A player who switched auto-play on ("UADR") has the turn played by the table when the client
// does not: the roll, and the first movable token, each "autoPlay" seconds after it is due.
// Also answers "GMDS" (the entry fees), "GWA" (the prize of a fee), "GACM" (the canned messages), "SMIT" and "SEMOJI" (echoed with the sender's
// seat), "RJT" (the snapshot "RJT_GTI" of the running match) and "LT" (the player leaves).
// Private rooms ("CPT", "JFPT", "PLAYL") are ludo-rooms.js, which hands a full room back here.
//
// Options: "players" (seats at a table when the request does not say, 2), "think" (seconds a
// computer seat waits before it rolls, 1), "turn" (seconds of a turn, 26), "dice" (a list of
// values to play first, then seeded draws), "chips" (what the winner is paid, the fee times
// the players), "endAfter" (end the match when this many turns have been played, ranking the
// players still playing by how far their tokens have come; off when missing), "signIn" (answer
// "LGN" and "SP" itself, naming the player's running match as "tbid" for the return; off),
// "autoPlay" (seconds the table waits for an auto-play client before it rolls or moves, 2).

const COLOURS = ["blue", "red", "green", "yellow"];
const MESSAGES = ["Hello!", "Well played", "Hurry up!", "Oops", "Good luck", "Nice move", "Thank you", "Bye!"];
const END = 57;
const FEES = [100, 500, 1000, 5000];
const NAMES = ["Ravi", "Meera", "Kabir"];

const ludoRooms = require("./ludo-rooms");

module.exports = function ludo(table, options = {}) {
  const think = options.think ?? 1;
  const turnSeconds = options.turn ?? 26;
  const autoSeconds = options.autoPlay ?? 2;
  const scripted = Array.isArray(options.dice) ? [...options.dice] : [];
  const matches = new Set();
  const players = new Map(); // login type and name -> player id
  const matchOf = new Map(); // link -> match
  let count = 0;

  const rooms = ludoRooms(table, options.rooms ?? {}, {
    start(room) {
      const m = newMatch(room.bv, room.seats.map((s) => ({ si: s.si, token: s.token, uid: s.id, name: s.name,
                                                           link: s.link, pp: s.pp ?? "" })));
      m.gt = "private";
      begin(m, 0);
    },
  });

  const draw = () => (scripted.length ? scripted.shift() : 1 + table.pick(6));
  // The square of a step on the shared track (0..51), or -1 off it (base, home column, end).
  const trackOf = (seat, step) => (step >= 1 && step <= 51 ? (13 * COLOURS.indexOf(seat.token) + step - 1) % 52 : -1);
  const safe = (square) => square % 13 === 0 || square % 13 === 8;
  const movable = (seat, k, dv) => {
    const s = seat.steps[k];
    return s + dv <= END && (s !== 0 || dv === 6);
  };

  function newMatch(bv, seats) {
    const m = { id: `ludo-${++count}`, bv, gt: "normal", seats, turn: -1, dv: 0, rolled: false, over: false,
                ranks: 0, channel: table.room(`ludo-${count + 1000}`), timer: null, pending: null,
                auto: null };
    for (const s of seats) {
      s.steps = [0, 0, 0, 0];
      s.rank = 0;
      s.killed = false;
      if (s.link) {
        m.channel.join(s.link);
        matchOf.set(s.link, m);
      }
    }
    matches.add(m);
    return m;
  }

  function entry(s, withBoard) {
    const e = { si: s.si, ui: { un: s.name, pp: s.pp ?? "", token: s.token } };
    if (withBoard) {
      e.dvp = s.steps.map((v) => v - 1);
      e.dvl = [];
      e.is_kill = s.killed;
    }
    return e;
  }

  function tad(m) {
    return { ap: m.seats.length, is_teamup: false, bv: m.bv, _id: m.id, gt: m.gt, pi: m.seats.map((s) => entry(s)) };
  }

  // Seats the asking player at seat 0 in its colour, and computers at the seats that follow in
  // the colour cycle (the board shows seat 0 + i in the colour i steps on).
  function play(link, data) {
    const ms = [2, 3, 4].includes(Number(data.ms)) ? Number(data.ms) : options.players ?? 2;
    const own = COLOURS.includes(String(data.token)) ? String(data.token) : "blue";
    const bv = Number(data.bv) || 0;
    const seatsUsed = ms === 2 ? [0, 2] : ms === 3 ? [0, 1, 2] : [0, 1, 2, 3];
    const uid = String(data.uid ?? `player-${link.number}`);
    const seats = seatsUsed.map((si, i) => ({
      si, token: COLOURS[(COLOURS.indexOf(own) + si) % 4], uid: si === 0 ? uid : `computer-${si}`,
      name: si === 0 ? "You" : NAMES[i - 1], link: si === 0 ? link : null, pp: "",
    }));
    const m = newMatch(bv, seats);
    table.send(link, "GTI", {
      _id: m.id, is_teamup: false, si: 0, bv, uid, gt: "normal",
      pi: seats.map((s) => ({ uid: s.uid, si: s.si, token: s.token, ui: { un: s.name, pp: "", ult: "guest" } })),
    });
    table.log("ludo-seated", { match: m.id, players: ms, colour: own });
    m.channel.after(0.5, () => m.channel.send("PSCO", {}));
    begin(m, 1.5);
  }

  // The set-up "TAD" `delay` seconds on; at once (in the burst of what opened the table) for 0.
  function begin(m, delay) {
    const setUp = () => {
      m.channel.send("TAD", tad(m));
      m.channel.after(0.3, () => {
        m.channel.send("RTS", {});
        startTurn(m, m.seats[0]);
      });
    };
    if (delay) m.channel.after(delay, setUp);
    else setUp();
  }

  function cancelTimers(m) {
    if (m.timer) m.timer();
    if (m.pending) m.pending();
    cancelAuto(m);
    m.timer = m.pending = null;
  }

  function cancelAuto(m) {
    if (m.auto) m.auto();
    m.auto = null;
  }

  // The auto-play seat's next step of its turn, unless the client takes it first.
  function playFor(m, seat) {
    cancelAuto(m);
    if (m.over || m.moved || seat.si !== m.turn || !seat.auto) return;
    m.auto = m.channel.after(autoSeconds, () => {
      if (!m.rolled) return roll(m, seat);
      const options = [0, 1, 2, 3].filter((k) => movable(seat, k, m.dv));
      if (options.length) move(m, seat, options[0]);
    });
  }

  function startTurn(m, seat) {
    if (m.over) return;
    cancelTimers(m);
    m.turns = (m.turns ?? 0) + 1;
    if (options.endAfter && m.turns > options.endAfter) return finish(m, true);
    m.turn = seat.si;
    m.dv = draw();
    m.rolled = false;
    m.moved = false;
    m.turnStarted = Date.now();
    m.channel.send("UTS", { si: seat.si, IsTtsix: false, partner_left: false, uid: seat.uid, dv: m.dv,
                            is_kill: seat.killed });
    table.log("ludo-turn", { match: m.id, si: seat.si, dv: m.dv });
    if (!seat.link) {
      m.pending = m.channel.after(think, () => roll(m, seat));
    } else {
      m.timer = m.channel.after(turnSeconds, () => {
        m.channel.send("TUT", {});
        nextTurn(m, seat, false);
      });
      playFor(m, seat);
    }
  }

  function roll(m, seat) {
    if (m.over || m.rolled || seat.si !== m.turn) return;
    m.rolled = true;
    m.channel.send("RC", { si: seat.si, ak_si: seat.si });
    const options = [0, 1, 2, 3].filter((k) => movable(seat, k, m.dv));
    cancelAuto(m);
    if (options.length === 0) {
      // Long enough for every client to read the roll that moves nothing.
      m.pending = m.channel.after(1.6, () => nextTurn(m, seat, false));
    } else if (!seat.link) {
      m.pending = m.channel.after(0.8, () => move(m, seat, options[0]));
    } else {
      playFor(m, seat);
    }
  }

  function move(m, seat, k) {
    if (m.over || !m.rolled || seat.si !== m.turn || !movable(seat, k, m.dv)) return false;
    cancelTimers(m);
    m.moved = true;
    const from = seat.steps[k];
    const to = from === 0 ? 1 : from + m.dv;
    let captured = false;
    const square = trackOf(seat, to);
    if (from >= 1 && square >= 0 && !safe(square)) {
      for (const other of m.seats) {
        if (other === seat) continue;
        other.steps.forEach((v, j) => {
          if (v >= 2 && trackOf(other, v) === square) {
            m.channel.send("KUK", { kukari: j, si: other.si });
            other.steps[j] = 0;
            captured = true;
            table.log("ludo-capture", { match: m.id, by: seat.si, si: other.si, kukari: j });
          }
        });
      }
    }
    if (captured) seat.killed = true;
    seat.steps[k] = to;
    m.channel.send("MUK", { si: seat.si, kukari: k, dv: m.dv });
    table.log("ludo-move", { match: m.id, si: seat.si, kukari: k, to });
    const home = to === END;
    if (seat.steps.every((v) => v === END)) {
      seat.rank = ++m.ranks;
      table.log("ludo-finished", { match: m.id, si: seat.si, rank: seat.rank });
    }
    const walk = 0.6 + 0.25 * (to - from) + (captured ? 1.0 : 0);
    m.pending = m.channel.after(walk, () => nextTurn(m, seat, m.dv === 6 || captured || home));
    return true;
  }

  function nextTurn(m, seat, again) {
    if (m.over) return;
    const left = m.seats.filter((s) => !s.rank);
    if (left.length <= 1 || (seat.link && seat.rank)) return finish(m);
    if (again && !seat.rank) return startTurn(m, seat);
    const order = [...m.seats].sort((a, b) => a.si - b.si);
    const at = order.indexOf(seat);
    for (let i = 1; i <= order.length; i++) {
      const next = order[(at + i) % order.length];
      if (!next.rank) return startTurn(m, next);
    }
    return finish(m);
  }

  function finish(m, byProgress = false) {
    m.over = true;
    cancelTimers(m);
    if (byProgress) {
      const progress = (s) => s.steps.reduce((a, b) => a + b, 0);
      const open = m.seats.filter((s) => !s.rank).sort((a, b) => progress(b) - progress(a));
      for (const s of open.slice(0, -1)) s.rank = ++m.ranks;
    }
    const statuses = ["", "firstwinner", "secondwinner", "thirdwinner"];
    const pot = options.chips ?? m.bv * m.seats.length;
    const ranked = [...m.seats].sort((a, b) => (a.rank || 9) - (b.rank || 9));
    const pi = ranked.map((s) => {
      const status = s.rank && s.rank < m.seats.length ? statuses[s.rank] : "loser";
      return { si: s.si, status, chips: status === "firstwinner" ? String(pot) : "0" };
    });
    m.channel.send("WD", { pi });
    table.log("ludo-over", { match: m.id });
    close(m);
  }

  function close(m) {
    for (const s of m.seats) if (s.link) matchOf.delete(s.link);
    matches.delete(m);
    m.channel.after(0.1, () => m.channel.close());
  }

  function snapshot(m, seat) {
    const elapsed = (Date.now() - (m.turnStarted ?? Date.now())) / 1000;
    const left = Math.max(0, Math.round(turnSeconds - elapsed));
    return {
      winner_declare: m.over, ap: m.seats.length, is_teamup: false, si: seat.si, uid: seat.uid, bv: m.bv,
      _id: m.id, gt: m.gt, pi: m.seats.map((s) => entry(s, true)), tos: m.turn, uldv: m.dv,
      Timer: left, tt: turnSeconds, leave_players: [], partner_left: false, isAuto: Boolean(seat.auto),
      r_status: m.rolled ? "RD" : "",
    };
  }

  function rejoin(link, data) {
    const uid = String(data._id ?? "");
    for (const m of matches) {
      const seat = m.seats.find((s) => s.uid === uid && s.link !== undefined && s.uid.indexOf("computer-") !== 0);
      if (!seat) continue;
      if (seat.link) matchOf.delete(seat.link);
      seat.link = link;
      m.channel.join(link);
      matchOf.set(link, m);
      table.send(link, "RJT_GTI", snapshot(m, seat));
      table.log("ludo-rejoin", { match: m.id, si: seat.si });
      return;
    }
    table.send(link, "RJT_GTI", { winner_declare: true });
  }

  function signIn(link, data) {
    const key = `${data.ult}/${String(data.username ?? data.un ?? "")}`;
    if (!players.has(key)) players.set(key, `ludo-${players.size + 1}`);
    const id = players.get(key);
    const running = [...matches].find((m) => !m.over && m.seats.some((s) => s.uid === id));
    table.send(link, "SP", {
      tbid: running ? running.id : "", gt: running ? "ludo" : "", _id: id, ult: data.ult, chips: 25000,
      un: String(data.username ?? data.un ?? ""), pp: "", winChips: "0",
      activeGames: [{ name: "Ludo", status: true }, { name: "Tambola", status: true }, { name: "Teenpatti", status: true }],
    });
  }

  function seatOf(link) {
    const m = matchOf.get(link);
    return m ? { m, seat: m.seats.find((s) => s.link === link) } : {};
  }

  return {
    request(link, en, data) {
      if (rooms.request(link, en, data)) return true;
      const { m, seat } = seatOf(link);
      switch (en) {
        case "LGN":
        case "SP":
          if (!options.signIn) return false;
          signIn(link, data);
          return true;
        case "FTAJ":
          play(link, data);
          return true;
        case "RJT":
          rejoin(link, data);
          return true;
        case "GMDS":
          table.send(link, "GMDS", { tables_category: FEES.map((fee, i) => ({ _id: `fee-${i + 1}`, fee })) });
          return true;
        case "GWA":
          table.send(link, "GWA", { win_amount: String(Math.round((Number(data.bv) || 0) * (Number(data.ms) || 2) * 0.9)) });
          return true;
        case "GACM":
          table.send(link, "GACM", MESSAGES);
          return true;
        case "RC":
          if (m && seat && m.turn === seat.si) roll(m, seat);
          return true;
        case "MUK":
          if (m && seat && !move(m, seat, Number(data.kukari))) table.log("ludo-refused", { en, kukari: data.kukari });
          return true;
        case "SMIT":
          if (m && seat) m.channel.send("SMIT", { si: seat.si, text: String(data.text ?? "") });
          return true;
        case "SEMOJI":
          if (m && seat) m.channel.send("SEMOJI", { eid: String(data.eid ?? ""), si: seat.si });
          return true;
        case "UADR":
          if (m && seat) {
            seat.auto = data.isAuto === true || data.isAuto === "true";
            if (seat.auto) playFor(m, seat);
            else if (m.turn === seat.si) cancelAuto(m);
          }
          return true;
        case "LT":
          if (m) {
            m.over = true;
            cancelTimers(m);
            close(m);
          }
          return Boolean(m);
        default:
          return false;
      }
    },
    closed(link) {
      // The seat is kept for a rejoin; the match waits on its turn timer.
      matchOf.delete(link);
      if (rooms.closed) rooms.closed(link);
    },
  };
};
