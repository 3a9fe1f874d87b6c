"use strict";
// Private Ludo rooms by room code: "CPT" makes a room under the creator's code and seats the
// creator ("GTI" with the friends fields), "JFPT" seats a friend by that code ("GTI" to the
// joiner, "JT" to the creator), a full room starts the creator's countdown ("PTT"), "PLAYL" from
// the creator starts the game ("PSCO" to the room, followed in the same burst by the Ludo table's
// set-up when it plays the match) and a countdown that runs out closes the room
// ("PVT_T_R"). A room's leaver ("LT") gives up the seat; the creator leaving closes the room.
//
// Loads as a table of its own ("table": "ludo-rooms") or inside the Ludo table, which passes
// `hooks.start(room)` to go on with the match and `hooks.player(link, uid)` for the names.
//
// Options: "countdown" (seconds of "PTT", 30), "expireAfter" (seconds from "PTT" to "PVT_T_R",
// countdown + 5), "friend" (a scripted friend joins each new room after this many seconds; off
// when missing), "friendName" ("Ravi"), "hostedRoom" (a room that a scripted host has made under
// this code, for joining by code; off when missing), "fees" (answer the fee list "GMDS" with
// these fees and the prize "GWA" with the fee times the seats less a tenth, until the Ludo table
// does; off when missing).

module.exports = function ludoRooms(table, options = {}, hooks = {}) {
  const countdown = options.countdown ?? 30;
  const expireAfter = options.expireAfter ?? countdown + 5;
  const rooms = new Map(); // code -> room
  const roomOf = new Map(); // link -> room

  const player = (link, uid) =>
    (hooks.player && hooks.player(link, uid)) || { id: uid, name: `Player ${link.number}`, pp: "", ult: "guest" };

  function seatEntry(seat) {
    return { uid: seat.id, si: seat.si, token: seat.token, ui: { un: seat.name, pp: seat.pp, ult: seat.ult } };
  }

  function gti(room, seat) {
    return {
      _id: room.id, is_teamup: false, si: seat.si, bv: room.bv, uid: seat.id, gt: "private",
      pi: room.seats.map(seatEntry), adminID: room.seats[0].id,
    };
  }

  function freeToken(room, wanted) {
    const taken = new Set(room.seats.map((s) => s.token));
    if (!taken.has(wanted)) return wanted;
    return ["blue", "red", "green", "yellow"].find((t) => !taken.has(t));
  }

  function seat(room, link, who, token) {
    const si = [0, 1, 2, 3].find((i) => !room.seats.some((taken) => taken.si === i));
    const s = { ...who, si, token: freeToken(room, token), link };
    room.seats.push(s);
    if (link) {
      room.channel.join(link);
      roomOf.set(link, room);
    }
    return s;
  }

  function announce(room, s) {
    const creator = room.seats[0];
    if (creator.link) table.send(creator.link, "JT", { _id: s.id, si: s.si, ap: room.seats.length, un: s.name,
                                                       pp: s.pp, ult: s.ult });
    if (room.seats.length === room.ms) startCountdown(room);
  }

  function startCountdown(room) {
    if (room.timer) room.timer();
    if (room.seats[0].link) table.send(room.seats[0].link, "PTT", { time: countdown });
    table.log("countdown", { room: room.code, time: countdown });
    room.timer = room.channel.after(expireAfter, () => {
      room.channel.send("PVT_T_R", {});
      close(room);
    });
  }

  function close(room) {
    table.log("room-closed", { room: room.code });
    for (const s of room.seats) if (s.link) roomOf.delete(s.link);
    rooms.delete(room.code);
    room.channel.close();
  }

  function hostRoom(code) {
    const room = { code, id: `room-${code}`, ms: 2, bv: options.fees?.[0] ?? 100, seats: [],
                   channel: table.room(`ludo-room-${code}`) };
    rooms.set(code, room);
    seat(room, null, { id: `host-${code}`, name: options.friendName ?? "Ravi", pp: "", ult: "guest" }, "green");
  }
  if (options.hostedRoom) hostRoom(String(options.hostedRoom));

  function fees(link) {
    table.send(link, "GMDS", { tables_category: options.fees.map((fee, i) => ({ _id: `fee-${i + 1}`, fee })) });
  }

  function prize(link, data) {
    table.send(link, "GWA", { win_amount: Math.floor(Number(data.bv) * Number(data.ms) * 0.9) });
  }

  function create(link, data) {
    const code = String(data.rn ?? "");
    if (!/^[A-Z0-9]{5}$/.test(code) || rooms.has(code)) {
      table.send(link, "CPT", { msg: "This room code cannot be used. Please try again." });
      return;
    }
    const ms = Number(data.ms);
    const room = { code, id: `room-${code}`, ms: ms >= 2 && ms <= 4 ? ms : 2, bv: Number(data.bv) || 0, seats: [],
                   channel: table.room(`ludo-room-${code}`) };
    rooms.set(code, room);
    const creator = seat(room, link, player(link, String(data.uid ?? "")), String(data.token ?? "blue"));
    table.send(link, "GTI", gti(room, creator));
    table.log("room", { room: code, ms: room.ms, bv: room.bv });
    if (options.friend !== undefined) {
      room.channel.after(options.friend, () => {
        const friend = { id: `friend-${code}`, name: options.friendName ?? "Ravi", pp: "", ult: "guest" };
        announce(room, seat(room, null, friend, "red"));
      });
    }
  }

  function join(link, data) {
    const room = rooms.get(String(data.code ?? ""));
    if (!room) return table.send(link, "WC", { msg: "No room has this code." });
    if (room.seats.length >= room.ms) return table.send(link, "WC", { msg: "This room is full." });
    const s = seat(room, link, player(link, String(data.uid ?? "")), String(data.token ?? "blue"));
    table.send(link, "GTI", gti(room, s));
    announce(room, s);
  }

  function play(link) {
    const room = roomOf.get(link);
    if (!room || room.seats[0].link !== link || room.seats.length < 2) return false;
    if (room.timer) room.timer();
    room.channel.send("PSCO", {});
    table.log("start", { room: room.code, players: room.seats.length });
    rooms.delete(room.code);
    if (hooks.start) hooks.start(room);
    return true;
  }

  function leave(link) {
    const room = roomOf.get(link);
    if (!room) return false;
    if (room.seats[0].link === link) {
      close(room);
    } else {
      room.seats = room.seats.filter((s) => s.link !== link);
      room.channel.leave(link);
      table.log("room-left", { room: room.code, link: link.number });
      roomOf.delete(link);
    }
    return true;
  }

  return {
    request(link, en, data) {
      switch (en) {
        case "CPT":
          create(link, data);
          return true;
        case "JFPT":
          join(link, data);
          return true;
        case "PLAYL":
          return play(link);
        case "LT":
          return leave(link);
        case "GMDS":
          if (!options.fees) return false;
          fees(link);
          return true;
        case "GWA":
          if (!options.fees) return false;
          prize(link, data);
          return true;
        default:
          return false;
      }
    },
    closed(link) {
      leave(link);
    },
  };
};
