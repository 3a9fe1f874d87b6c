"use strict";
// The example table: signs players in and keeps each one's chips across requests and links,
// lists the coin store's packs, and pays everyone seated in the lobby a bonus at a steady beat.
//
// Options: "chips" (a new player's chips, 25000), "bonus" (chips a beat, 100), "every" (seconds
// between beats, 2), "plans" (the coin store's packs).

const DEFAULT_PLANS = [
  { chips: 500, amount: 10, _id: "p1" },
  { chips: 5000, amount: 99, _id: "p2" },
  { chips: 50000, amount: 749, _id: "p3" },
];

module.exports = function bank(table, options) {
  const startChips = options.chips ?? 25000;
  const bonus = options.bonus ?? 100;
  const plans = options.plans ?? DEFAULT_PLANS;
  const players = new Map(); // by login type and name
  const seats = new Map(); // link -> player
  const lobby = table.room("lobby");

  function signIn(link, data) {
    const name = String(data.username ?? data.un ?? "");
    const key = `${data.ult}/${name}`;
    let player = players.get(key);
    if (!player) {
      player = { id: `bank-${players.size + 1}`, name, ult: data.ult, chips: startChips };
      players.set(key, player);
    }
    seats.set(link, player);
    lobby.join(link);
    table.sendProfile(link, player);
  }

  lobby.every(options.every ?? 2, () => {
    if (lobby.links.size === 0) return;
    for (const link of lobby.links) {
      const player = seats.get(link);
      player.chips += bonus;
      table.send(link, "UC", { Chips: player.chips, winChips: "0" });
    }
    table.log("bonus", { seated: lobby.links.size });
  });

  return {
    request(link, en, data) {
      switch (en) {
        case "LGN":
        case "SP":
          signIn(link, data);
          return true;
        case "PD":
          table.send(link, "PD", { plan_details: plans });
          return true;
        default:
          return false;
      }
    },
    closed(link) {
      seats.delete(link);
    },
  };
};
