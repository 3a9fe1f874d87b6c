"use strict";
// The Tambola table: offers tickets ("GAT"), sells them ("FTAJT") with tickets it deals itself,
// seats the buyer with scripted players, calls every number once in a shuffled order, judges each
// claim against the claimer's ticket and the numbers called so far, and ends with "WINT". A
// player whose link drops keeps the seat; the sign-in then names the table and "RJT" gets the
// snapshot "RJTT".
//
// Options: "every" (seconds between numbers, 3), "firstCall" (seconds from the seat to the
// first number, 3), "bots" (scripted players, 2), "botDelay" (numbers a scripted player waits
// before it claims what it holds, 2), "fees" (fee of one, two and three tickets, [100, 200, 300]),
// "chips" (a new player's chips, 25000), "signIn" (answer "LGN" and "SP" itself, true), and for
// scripted runs "favour" (call the buyer's first top line before the rest, false), "endAfter"
// (end the game after this many numbers; every number when left out) and "burst" (a sign-in that
// names the running table is followed in the same burst by its snapshot "RJTT", as a server may
// push it; the table's own "RJT" that follows is then not answered again; false).
//
// Private rooms: "CPTT" makes a room under the client's code, "JFPTT" asks to join one by code
// (the creator answers "IFPT" with "ATR" or "RFPT"; the joiner hears "WFP", then "DJB" or
// "REPT", and takes the seat with "JPT"), and the creator starts it with "PLAY". Options:
// "friend" ({"name", "after"}: a scripted friend asks to join every room the player makes, "after"
// seconds on), "rooms" ([{"code", "admin", "approve", "after", "startAfter"}]: rooms of scripted
// creators that answer a join request "after" seconds on and start "startAfter" seconds after
// the player took the seat).

const CLAIMS = ["early_five", "top", "middle", "bottom", "four_cor", "full_house"];
const PRIZE_NAMES = {
  early_five: "Early Five",
  top: "Top Line",
  middle: "Middle Line",
  bottom: "Bottom Line",
  four_cor: "Four Corners",
  full_house: "Full House",
};
// Shares of the pot, in percent, in the order of CLAIMS.
const SHARES = [10, 15, 15, 15, 15, 30];
const NUMBERS = { normal: 90, blitz: 50 };
const BOT_NAMES = ["Asha", "Ravi", "Meera", "Kabir", "Zoya"];

// A ticket: three rows of nine cells, five numbers a row, column c holding the numbers of its
// band of 1..max in rising order down the column, 0 for a blank.
function dealTicket(table, max) {
  const band = (c) => [Math.floor((c * max) / 9) + 1, Math.floor(((c + 1) * max) / 9)];
  const used = [0, 1, 2].map(() => new Set(table.shuffled([0, 1, 2, 3, 4, 5, 6, 7, 8]).slice(0, 5)));
  const rows = [0, 1, 2].map(() => new Array(9).fill(0));
  for (let c = 0; c < 9; c++) {
    const [lo, hi] = band(c);
    const inColumn = [0, 1, 2].filter((r) => used[r].has(c));
    const all = [];
    for (let n = lo; n <= hi; n++) all.push(n);
    const picked = table.shuffled(all).slice(0, inColumn.length).sort((a, b) => a - b);
    inColumn.forEach((r, i) => (rows[r][c] = picked[i]));
  }
  return rows;
}

// The numbers a prize needs on a ticket, or null for early five (any five).
function prizeCells(ticket, claim) {
  const numbered = (row) => row.filter((n) => n !== 0);
  switch (claim) {
    case "top":
      return numbered(ticket[0]);
    case "middle":
      return numbered(ticket[1]);
    case "bottom":
      return numbered(ticket[2]);
    case "four_cor": {
      const top = numbered(ticket[0]), bottom = numbered(ticket[2]);
      return [top[0], top[top.length - 1], bottom[0], bottom[bottom.length - 1]];
    }
    case "full_house":
      return ticket.flat().filter((n) => n !== 0);
    default:
      return null;
  }
}

function holds(ticket, claim, called) {
  if (claim === "early_five") return ticket.flat().filter((n) => n !== 0 && called.has(n)).length >= 5;
  const cells = prizeCells(ticket, claim);
  return cells !== null && cells.every((n) => called.has(n));
}

module.exports = function tambola(table, options) {
  const every = options.every ?? 3;
  const firstCall = options.firstCall ?? 3;
  const botCount = options.bots ?? 2;
  const botDelay = options.botDelay ?? 2;
  const fees = options.fees ?? [100, 200, 300];
  const startChips = options.chips ?? 25000;
  const signIns = options.signIn ?? true;
  const favour = options.favour ?? false;
  const endAfter = options.endAfter ?? Infinity;
  const burst = options.burst ?? false;

  const players = new Map(); // by login type and name
  const byLink = new Map(); // link -> player
  let games = 0;

  // A link signed in elsewhere (the demo's sign-in rules) plays as a guest of this table.
  function playerOf(link) {
    if (!byLink.has(link))
      byLink.set(link, { id: `tambola-guest-${link.number}`, name: "Player", ult: "guest", chips: startChips, game: null });
    return byLink.get(link);
  }

  function signIn(link, data) {
    const name = String(data.username ?? data.un ?? "");
    const key = `${data.ult}/${name}`;
    let player = players.get(key);
    if (!player) {
      player = { id: `tambola-${players.size + 1}`, name, ult: data.ult, chips: startChips, game: null };
      players.set(key, player);
    }
    byLink.set(link, player);
    const running = player.game && !player.game.ended;
    table.sendProfile(link, player, { tbid: running ? player.game.id : "", gt: running ? "tambola" : "" });
    if (running && burst) {
      rejoin(link);
      player.pushedTo = link;
    }
  }

  function offers() {
    return fees.map((fee, i) => ({ _id: `offer-${i + 1}`, fee, ticket: i + 1 }));
  }

  function entry(seat, own) {
    const e = { si: seat.si, ui: { un: seat.name, pp: "", ult: seat.bot ? "guest" : seat.ult } };
    if (own) {
      e.ticket = seat.bought;
      e.ticketsNo = seat.tickets.filter((t) => !t.deleted).map((t) => (t.blocked ? [] : t.rows));
      e.check_no = [...seat.marks];
    }
    return e;
  }

  function players_(game, own) {
    return game.seats.filter((s) => !s.left).map((s) => entry(s, s === own));
  }

  function amounts(game) {
    const [ef, tl, ml, bl, fc, fh] = SHARES.map((p) => String(Math.floor((game.pot * p) / 100)));
    return { ef, tl, bl, ml, fc, fh };
  }

  function flags(game) {
    return Object.fromEntries(CLAIMS.map((c) => [c, c in game.taken]));
  }

  function claimsLeft(game) {
    return CLAIMS.length - Object.keys(game.taken).length;
  }

  function matchData(game, own) {
    return {
      pi: players_(game, own),
      tticket: game.seats.reduce((n, s) => n + s.tickets.length, 0),
      ...amounts(game),
      totalc: claimsLeft(game),
    };
  }

  function sendToSeats(game, en, dataFor) {
    for (const seat of game.seats)
      if (seat.link && !seat.left) table.send(seat.link, en, typeof dataFor === "function" ? dataFor(seat) : dataFor);
  }

  function buy(link, data) {
    const player = playerOf(link);
    const count = Number(data.ticket);
    const mode = data.mode;
    if (!player) return table.send(link, "FTAJT", { msg: "Please sign in first" });
    if (!(mode in NUMBERS)) return table.send(link, "FTAJT", { msg: "Unknown game mode" });
    if (!Number.isInteger(count) || count < 1 || count > fees.length || Number(data.bv) !== fees[count - 1])
      return table.send(link, "FTAJT", { msg: "That ticket offer is no longer available" });
    if (player.game && !player.game.ended) return table.send(link, "FTAJT", { msg: "You are already at a table" });
    if (player.chips < fees[count - 1]) return table.send(link, "IC", {});
    player.chips -= fees[count - 1];
    seat(link, player, mode, count);
  }

  function newGame(mode) {
    const max = NUMBERS[mode];
    games++;
    return {
      id: `tambola-table-${games}`,
      mode,
      max,
      room: table.room(`tambola-${games}`),
      seats: [],
      called: [],
      order: table.shuffled(Array.from({ length: max }, (_, i) => i + 1)),
      taken: {},
      pot: 0,
      ended: false,
    };
  }

  function addHuman(game, link, player, count) {
    const me = { si: game.seats.length, name: player.name, ult: player.ult, player, link, bot: false, bought: count,
                 marks: new Set(), won: [] };
    me.tickets = Array.from({ length: count }, () => ({ rows: dealTicket(table, game.max) }));
    game.seats.push(me);
    player.game = game;
    if (link) game.room.join(link);
    return me;
  }

  function addBot(game, name, count = 1) {
    const bot = { si: game.seats.length, name, bot: true, bought: count, marks: new Set(), won: [] };
    bot.tickets = Array.from({ length: count }, () => ({ rows: dealTicket(table, game.max) }));
    game.seats.push(bot);
    return bot;
  }

  function seatedAnswer(game, me, extra) {
    return { si: me.si, uid: me.player.id, mode: game.mode, _id: game.id, pi: players_(game, me), gt: game.mode,
             adminID: "", code: "", ...extra };
  }

  function seat(link, player, mode, count) {
    const game = newGame(mode);
    const me = addHuman(game, link, player, count);
    for (let b = 0; b < botCount; b++) addBot(game, BOT_NAMES[b % BOT_NAMES.length]);
    if (favour) {
      const first = me.tickets[0].rows[0].filter((n) => n !== 0);
      game.order = [...first, ...game.order.filter((n) => !first.includes(n))];
    }
    table.send(link, "GTIT", seatedAnswer(game, me));
    table.log("seated", { game: game.id, mode, tickets: count, link: link.number });
    start(game);
  }

  // The match: the scene change, the match data, then a number every `every` seconds.
  function start(game) {
    game.started = true;
    game.pot = game.seats.reduce((n, s) => n + (game.fee ?? fees[s.tickets.length - 1]), 0);
    game.room.after(0.5, () => sendToSeats(game, "PSCOT", {}));
    game.room.after(1.5, () => sendToSeats(game, "TADT", (s) => matchData(game, s)));
    game.room.after(firstCall, () => {
      call(game);
      game.stopCalls = game.room.every(every, () => call(game));
    });
  }

  // Private rooms, by code: the game (not started until "PLAY"), its creator's seat and the join
  // requests waiting for the creator.
  const rooms = new Map();
  const requests = new Map(); // request id -> {room, link, player, count, name}
  let lastRequest = 0;
  const ROOM_FEES = [1000, 2000, 3000];

  function roomEntry(room, seat) {
    return { _id: room.game.id, si: seat.si, ap: room.game.seats.filter((x) => !x.left).length, un: seat.name, pp: "",
             ult: seat.bot ? "guest" : seat.ult };
  }

  function roomAnswer(room, me) {
    return seatedAnswer(room.game, me, { gt: "private", adminID: room.adminId, code: room.code });
  }

  function makeRoom(link, data) {
    const player = playerOf(link);
    const count = ROOM_FEES.indexOf(Number(data.bv)) + 1;
    const code = String(data.rn ?? "");
    if (count === 0 || Number(data.ms) !== 4 || !/^[A-Z0-9]{5}$/.test(code))
      return table.send(link, "CPTT", { msg: "That room cannot be made" });
    if (rooms.has(code)) return table.send(link, "CPTT", { msg: "That room code is taken, try again" });
    if (player.chips < Number(data.bv)) return table.send(link, "IC", {});
    const game = newGame("normal");
    game.fee = Number(data.bv);
    const room = { code, game, adminId: player.id, name: String(data.pn ?? "") };
    rooms.set(code, room);
    const me = addHuman(game, link, player, count);
    table.send(link, "GTIT", roomAnswer(room, me));
    table.log("room", { code, by: "player", tickets: count });
    if (options.friend) {
      const name = options.friend.name ?? "Ravi";
      game.room.after(options.friend.after ?? 2, () => ask(room, { bot: true, name, count: 1 }));
    }
  }

  // A join request reaches the room's creator (the player, or a scripted creator).
  function ask(room, who) {
    const id = `request-${++lastRequest}`;
    requests.set(id, { room, ...who });
    const admin = room.game.seats[0];
    if (admin.bot) {
      const answer = room.script.approve ? "ATR" : "RFPT";
      room.game.room.after(room.script.after ?? 1, () => answerRequest(id, answer === "ATR"));
    } else if (admin.link) {
      table.send(admin.link, "IFPT", { _id: id, t_id: room.game.id, bv: room.game.fee, msg: `${who.name} wants to join your room`,
                                       s: String(room.game.seats.length) });
    }
    table.log("asked", { code: room.code, request: id, name: who.name });
  }

  function answerRequest(id, approve) {
    const request = requests.get(id);
    if (!request) return;
    requests.delete(id);
    const { room } = request;
    table.log(approve ? "approved" : "refused-join", { code: room.code, request: id });
    if (request.bot) {
      if (approve) takeSeat(room, request);
      return;
    }
    table.send(request.link, approve ? "DJB" : "REPT", {});
    if (approve) request.player.pendingRoom = room;
  }

  function takeSeat(room, who) {
    const game = room.game;
    const seat = who.bot ? addBot(game, who.name, who.count) : addHuman(game, who.link, who.player, who.count);
    for (const other of game.seats)
      if (other !== seat && other.link && !other.left) table.send(other.link, "JTT", roomEntry(room, seat));
    if (!who.bot) table.send(who.link, "GTIT", roomAnswer(room, seat));
    table.log("joined", { code: room.code, si: seat.si, name: seat.name });
    if (room.script && !who.bot) game.room.after(room.script.startAfter ?? 2, () => play(room));
  }

  function joinByCode(link, data) {
    const player = playerOf(link);
    const code = String(data.code ?? "");
    const count = ROOM_FEES.indexOf(Number(data.bv)) + 1;
    const room = rooms.get(code) ?? scriptedRoom(code);
    if (!room || room.game.started) return table.send(link, "WC", { msg: "No room is open under that code" });
    if (count === 0 || Number(data.bv) !== room.game.fee)
      return table.send(link, "WC", { msg: "This room plays a different ticket fee" });
    if (room.game.seats.length >= 4) return table.send(link, "WC", { msg: "The room is full" });
    table.send(link, "WFP", { _id: room.game.id, bv: room.game.fee, code });
    ask(room, { link, player, count, name: player.name });
  }

  // A room of a scripted creator, made when the player first asks for its code.
  function scriptedRoom(code) {
    const script = (options.rooms ?? []).find((r) => r.code === code);
    if (!script) return undefined;
    const game = newGame("normal");
    game.fee = script.fee ?? ROOM_FEES[0];
    const room = { code, game, adminId: "scripted-admin", script: { approve: true, ...script } };
    addBot(game, script.admin ?? "Meera");
    rooms.set(code, room);
    return room;
  }

  function joinSeat(link) {
    const player = playerOf(link);
    const room = player.pendingRoom;
    if (!room || room.game.started) return;
    player.pendingRoom = null;
    takeSeat(room, { link, player, count: ROOM_FEES.indexOf(room.game.fee) + 1, name: player.name });
  }

  function play(room) {
    if (room.game.started || room.game.seats.filter((x) => !x.left).length < 2) return;
    rooms.delete(room.code);
    table.log("room-started", { code: room.code });
    start(room.game);
  }

  function playRequest(link) {
    const player = playerOf(link);
    const room = [...rooms.values()].find((r) => r.adminId === player.id && r.game.seats[0].player === player);
    if (room) play(room);
  }

  function call(game) {
    if (game.ended) return;
    const no = game.order[game.called.length];
    if (no === undefined || game.called.length >= endAfter) return end(game);
    game.called.push(no);
    sendToSeats(game, "CN", { no, open_seq: [...game.called] });
    table.log("called", { game: game.id, no, count: game.called.length });
    botsClaim(game);
  }

  // A scripted player claims a prize its ticket holds once `botDelay` more numbers have come.
  function botsClaim(game) {
    const called = new Set(game.called);
    const earlier = new Set(game.called.slice(0, Math.max(0, game.called.length - botDelay)));
    for (const bot of game.seats.filter((s) => s.bot)) {
      const ticket = bot.tickets[0].rows;
      for (const claim of CLAIMS)
        if (!(claim in game.taken) && holds(ticket, claim, earlier) && holds(ticket, claim, called)) award(game, bot, claim, 1);
    }
  }

  function award(game, seat, claim, ticketNo) {
    game.taken[claim] = seat.si;
    const chips = Number(amounts(game)[{ early_five: "ef", top: "tl", middle: "ml", bottom: "bl", four_cor: "fc", full_house: "fh" }[claim]]);
    seat.won.push({ claim, chips });
    const verdict = (s) => ({ status: true, claim, ticketNo: s === seat ? ticketNo : 0, totalc: claimsLeft(game), user: { si: seat.si } });
    sendToSeats(game, "CLAIM", verdict);
    table.log("claimed", { game: game.id, claim, si: seat.si, ticketNo });
    if (claimsLeft(game) === 0) game.room.after(1, () => end(game));
  }

  function claim(link, data) {
    const player = playerOf(link);
    const game = player && player.game;
    if (!game || game.ended) return;
    const me = game.seats.find((s) => s.player === player && !s.left);
    const ticketNo = Number(data.ticketNo);
    const ticket = me && Number.isInteger(ticketNo) ? me.tickets[ticketNo - 1] : undefined;
    const key = data.claim;
    const called = new Set(game.called);
    const fair = ticket && !ticket.deleted && !ticket.blocked && CLAIMS.includes(key) && !(key in game.taken) &&
                 holds(ticket.rows, key, called);
    if (fair) return award(game, me, key, ticketNo);
    // A claim that crossed another player's on the wire is refused without blocking the ticket.
    if (ticket && !(key in game.taken)) ticket.blocked = true;
    table.send(link, "CLAIM", { status: false, claim: key, ticketNo });
    table.log("refused", { game: game.id, claim: key, ticketNo });
  }

  function end(game) {
    if (game.ended) return;
    game.ended = true;
    if (game.stopCalls) game.stopCalls();
    for (const seat of game.seats) {
      if (seat.bot || seat.left) continue;
      const chips = seat.won.reduce((n, w) => n + w.chips, 0);
      seat.player.chips += chips;
      const claim = seat.won.map((w) => PRIZE_NAMES[w.claim]).join(", ");
      if (seat.link) table.send(seat.link, "WINT", { chips, claim: claim || "No prize this time" });
    }
    table.log("ended", { game: game.id, called: game.called.length });
    game.room.after(0.1, () => game.room.close());
  }

  function mark(link, data) {
    const player = playerOf(link);
    const me = player && player.game && player.game.seats.find((s) => s.player === player);
    if (!me) return;
    const no = Number(data.no);
    if (data.state === true) me.marks.add(no);
    else me.marks.delete(no);
  }

  function deleteTicket(link, data) {
    const player = playerOf(link);
    const me = player && player.game && player.game.seats.find((s) => s.player === player);
    const ticketNo = Number(data.ticketNo);
    const ticket = me && me.tickets[ticketNo - 1];
    const left = me ? me.tickets.filter((t) => !t.deleted).length : 0;
    const ok = Boolean(ticket) && !ticket.deleted && left > 1 && !player.game.ended;
    if (ok) ticket.deleted = true;
    table.send(link, "DLT", { status: ok, ticketNo });
  }

  function leave(link) {
    const player = playerOf(link);
    const game = player && player.game;
    if (!game) return;
    const me = game.seats.find((s) => s.player === player && !s.left);
    player.game = null;
    game.room.leave(link);
    if (!me || game.ended) return;
    me.left = true;
    sendToSeats(game, "LTT", { si: me.si });
    for (const [code, room] of rooms)
      if (room.game === game && (me.si === 0 || game.seats.every((x) => x.bot || x.left))) rooms.delete(code);
    if (game.seats.every((s) => s.bot || s.left)) {
      game.ended = true;
      game.room.close();
    }
  }

  function rejoin(link) {
    const player = playerOf(link);
    const game = player && player.game;
    if (!game || game.ended) return table.send(link, "RJTT", { msg: "The table has ended" });
    const me = game.seats.find((s) => s.player === player && !s.left);
    me.link = link;
    game.room.join(link);
    table.send(link, "RJTT", {
      si: me.si,
      uid: player.id,
      _id: game.id,
      ...matchData(game, me),
      ...flags(game),
      mode: game.mode,
      gt: "tambola",
      open_seq: [...game.called],
    });
    table.log("rejoined", { game: game.id, link: link.number });
  }

  return {
    request(link, en, data) {
      switch (en) {
        case "LGN":
        case "SP":
          if (!signIns) return false;
          signIn(link, data);
          return true;
        case "GAT":
          table.send(link, "GAT", { tickets: offers() });
          return true;
        case "FTAJT":
          buy(link, data);
          return true;
        case "UCN":
          mark(link, data);
          return true;
        case "CLAIM":
          claim(link, data);
          return true;
        case "DLT":
          deleteTicket(link, data);
          return true;
        case "LTT":
          leave(link);
          return true;
        case "RJT":
          if (playerOf(link).pushedTo === link) {
            playerOf(link).pushedTo = null;
            table.log("rejoin-pushed", { link: link.number });
          } else {
            rejoin(link);
          }
          return true;
        case "CPTT":
          makeRoom(link, data);
          return true;
        case "JFPTT":
          joinByCode(link, data);
          return true;
        case "ATR":
          answerRequest(String(data.request_id), true);
          return true;
        case "RFPT":
          answerRequest(String(data.request_id), false);
          return true;
        case "JPT":
          joinSeat(link);
          return true;
        case "PLAY":
          playRequest(link);
          return true;
        default:
          return false;
      }
    },
    closed(link) {
      const player = byLink.get(link);
      byLink.delete(link);
      const game = player && player.game;
      const me = game && game.seats.find((s) => s.link === link);
      if (me) me.link = null; // the seat waits for the player to come back
    },
  };
};
