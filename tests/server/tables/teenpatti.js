"use strict";
// The Teen Patti table: signs players in, lists play-now and variation tables, seats the player
// with scripted players and plays hands: the wait, the countdown, the boot and the deal (real
// shuffled hands, seeded), turns, see, pack, side shows, the show and the winner by the standard
// ranking with a simple rule per variation (teenpatti-hands.js). A player whose link drops keeps
// the seat; signing in again names the table, and "RJT" answers with the snapshot "RJTP". The
// table with the highest boot is full: joining it seats the player as a watcher until the next hand.
// A bet costs the amount sent, never less than the turn's offer ("my_next_chal"), which seeing the
// cards during the turn leaves as it is.
//
// Options (seconds unless said): "chips" (a new player's, 25000), "bots" (scripted players, 3),
// "seat" (the player's seat number, 2), "countdown" (5), "think" (a scripted player's pause, 1.2),
// "turn" (a turn's length, 30), "rest" (after the winner, 4), "boots" ([100, 500, 1000, 5000]),
// "signIn" (answer "LGN" and "SP" itself, true; a scenario whose rules sign in turns it off),
// "burst" (a seat's first events, "GTITP", "RTS", "WFPP" and the countdown "SG", in one burst;
// false: the wait 0.6 s and the countdown 1.2 s after the seat).
//
// Scripted players: on their first turn they bet blind; on the second they look at their cards,
// and the first of them after the dealer folds while the others bet; from the fourth on they ask
// for the show when two are left and fold when more are. Asked for a side show, they accept. The
// scripted player after the player asks the player for a side show once a hand, on its third turn,
// when the player has seen and three or more are left.

const hands = require("./teenpatti-hands");

const SEATS = 5;
const BOT_NAMES = ["Asha", "Ravi", "Meera", "Kabir", "Isha"];

module.exports = function teenpatti(table, options) {
  const o = {
    chips: 25000, bots: 3, seat: 2, countdown: 5, think: 1.2, turn: 30, rest: 4,
    boots: [100, 500, 1000, 5000], signIn: true, ...options,
  };
  const accounts = new Map(); // by name
  const byLink = new Map(); // link -> account
  let tables = 0;

  // Accounts.
  function accountNamed(name) {
    let account = accounts.get(name);
    if (!account) {
      account = { id: `tp-${accounts.size + 1}`, name, chips: o.chips, game: null, link: null };
      accounts.set(name, account);
    }
    return account;
  }

  // The link's account; a link that signed in elsewhere (a scenario's rules) is known by its uid.
  function accountOf(link, uid) {
    if (byLink.has(link)) return byLink.get(link);
    for (const account of accounts.values()) if (account.id === uid) return account;
    const id = String(uid ?? `guest-${link.number}`);
    const account = accountNamed(id);
    account.id = id;
    account.name = "You";
    byLink.set(link, account);
    return account;
  }

  function signIn(link, data) {
    const account = accountNamed(String(data.username ?? data.un ?? ""));
    byLink.set(link, account);
    account.link = link;
    const game = account.game;
    if (game) game.room.join(link);
    const answer = {
      tbid: game ? game.id : "", _id: account.id, ult: data.ult ?? "guest", chips: account.chips, un: account.name,
      pp: "", winChips: "0",
      activeGames: ["Ludo", "Tambola", "Teenpatti"].map((name) => ({ name, status: true })),
    };
    if (game) Object.assign(answer, { gt: game.mode, _id: account.id });
    table.send(link, "SP", answer);
  }

  // Lists.
  const tableRow = (boot, mode) => ({ boot_amt: boot, pot_limit: boot * 1024, totaluser: SEATS, ...(mode ? { gt: mode } : {}) });

  function join(link, account, boot, mode) {
    if (!o.boots.includes(boot)) {
      table.send(link, "PLAYTP", { msg: `No table with a boot of ${boot}` });
      return;
    }
    if (account.chips < boot * 4) {
      table.send(link, "IC", {});
      return;
    }
    leave(account);
    const watching = boot === Math.max(...o.boots);
    const game = newGame(account, boot, mode, watching);
    game.room.join(link);
    account.game = game;
    table.send(link, "GTITP", { _id: game.id, plyer: game.seats.map((s) => entry(game, s)), boot_amt: boot, gt: mode });
    table.send(link, "RTS", {});
    if (watching) {
      startHand(game);
      const dealt = 0.7 + active(game).length * 0.5;
      game.room.after(dealt, () => send(game, "WATCH", { data: { tableInfo: snapshot(game) } }));
    } else if (o.burst) {
      send(game, "WFPP", {});
      countdown(game);
    } else {
      game.room.after(0.6, () => send(game, "WFPP", {}));
      game.room.after(1.2, () => countdown(game));
    }
  }

  function leave(account) {
    const game = account.game;
    if (!game) return;
    game.room.close();
    account.game = null;
    table.log("teenpatti", { left: game.id });
  }

  // A game: one player, the scripted players, the hand in play.
  function newGame(account, boot, mode, watching) {
    tables += 1;
    const game = { id: `tp-table-${tables}`, mode, boot, room: table.room(`tp-table-${tables}`), dealer: 0, hand: null };
    const own = Math.min(Math.max(o.seat, 1), SEATS);
    const bots = watching ? SEATS - 1 : Math.min(o.bots, SEATS - 1);
    game.seats = [{ index: own, account, bot: false, name: account.name, status: watching ? "watch" : "play" }];
    for (let i = 1; i <= bots; i += 1) {
      const index = ((own - 1 + i) % SEATS) + 1;
      game.seats.push({ index, bot: true, id: `bot-${index}`, name: BOT_NAMES[i - 1], chips: o.chips, status: "play" });
    }
    game.seats.sort((a, b) => a.index - b.index);
    return game;
  }

  const idOf = (seat) => (seat.bot ? seat.id : seat.account.id);
  const chipsOf = (seat) => (seat.bot ? seat.chips : seat.account.chips);
  const pay = (seat, amount) => (seat.bot ? (seat.chips += amount) : (seat.account.chips += amount));
  const send = (game, en, data) => game.room.send(en, data);

  function entry(game, seat) {
    const hand = game.hand;
    const cards = hand && seat.cards && seat.status === "play" ? seat.cards.map(hands.code) : [];
    return {
      userIs: "1", userId: idOf(seat), index: seat.index, name: seat.name, chips: chipsOf(seat), pp: "",
      cards, status: seat.status, c_see: seat.seen ? 1 : 0,
    };
  }

  function snapshot(game) {
    const hand = game.hand;
    const running = hand && hand.phase === "turns";
    const left = running && hand.turnEnds ? Math.max(1, Math.round((hand.turnEnds - Date.now()) / 1000)) : 0;
    const countdownLeft = game.countdownEnds ? Math.max(0, Math.round((game.countdownEnds - Date.now()) / 1000)) : 0;
    return {
      _id: game.id, gt: game.mode, tst: running ? "RoundStarted" : game.countdownEnds ? "RoundTimerStarted" : "Waiting",
      plyer: game.seats.map((s) => entry(game, s)),
      max_chal: game.boot * 128, chal_bc: hand ? hand.stake : game.boot, bv: game.boot,
      t_chips: hand ? hand.pot : 0, c_turn: hand ? hand.turn : 0,
      Timer: running ? left : countdownLeft + 5, seen_chal: hand ? hand.stake * 2 : game.boot * 2,
      joker: hand ? hand.open.map(hands.code) : [],
    };
  }

  // The round: countdown, boot and deal, turns, winner.
  function countdown(game) {
    for (const seat of game.seats) if (seat.status === "watch" || seat.status === "pack") seat.status = "play";
    game.hand = null;
    game.countdownEnds = Date.now() + o.countdown * 1000;
    send(game, "SG", { time: o.countdown });
    game.room.after(o.countdown, () => {
      game.countdownEnds = 0;
      startHand(game);
    });
  }

  function startHand(game) {
    const deck = table.shuffled(hands.deck());
    const playing = game.seats.filter((s) => s.status === "play");
    game.dealer = nextIndex(game, game.dealer, (s) => s.status === "play");
    const open = game.mode === "joker" ? deck.splice(0, 1) : game.mode === "revolving" ? deck.splice(0, 3) : [];
    const hand = { phase: "deal", stake: game.boot, pot: 0, turn: 0, turns: new Map(), open, sideShown: false };
    game.hand = hand;
    for (const seat of game.seats) {
      seat.seen = false;
      seat.cards = seat.status === "play" ? deck.splice(0, 3) : null;
    }
    // The scripted player who folds this hand: the first one after the dealer.
    hand.folder = nextIndex(game, game.dealer, (s) => s.bot && inHand(s));
    for (const seat of playing) {
      pay(seat, -game.boot);
      hand.pot += game.boot;
    }
    send(game, "SC", {
      myarr: { max_chal: game.boot * 128, chal_bc: game.boot, d: game.dealer, table_chips: hand.pot },
      users: playing.map((s) => ({ index: s.index, isRobot: s.bot ? 1 : 0, cards: s.cards.map(hands.code), chips: chipsOf(s) })),
      joker: open.map(hands.code),
    });
    table.log("teenpatti", { deal: game.id, seats: playing.length });
    game.room.after(0.4 + playing.length * 0.5, () => {
      hand.phase = "turns";
      startTurn(game, nextIndex(game, game.dealer, inHand));
    });
  }

  const inHand = (s) => s.status === "play" && s.cards;
  const active = (game) => game.seats.filter(inHand);
  const seatAt = (game, index) => game.seats.find((s) => s.index === index);

  // The next seat number after `index` round the table whose seat passes `test`.
  function nextIndex(game, index, test) {
    for (let step = 1; step <= SEATS; step += 1) {
      const seat = seatAt(game, ((index - 1 + step) % SEATS) + 1);
      if (seat && test(seat)) return seat.index;
    }
    return index;
  }

  function previousIndex(game, index) {
    for (let step = 1; step < SEATS; step += 1) {
      const seat = seatAt(game, ((index - 1 - step + SEATS * 2) % SEATS) + 1);
      if (seat && inHand(seat)) return seat.index;
    }
    return index;
  }

  function startTurn(game, index) {
    const hand = game.hand;
    if (!hand || hand.phase !== "turns") return;
    if (hand.cancelTurn) hand.cancelTurn();
    hand.turn = index;
    const seat = seatAt(game, index);
    const left = active(game).length;
    const previous = seatAt(game, previousIndex(game, index));
    const sideshow = left >= 3 && seat.seen && previous.seen ? "1" : "0";
    // The turn's offer holds for the whole turn: seeing during it does not raise the bet.
    hand.offer = { amount: seat.seen ? hand.stake * 2 : hand.stake, seen: seat.seen };
    send(game, "turn", {
      data: { ct: index, uid: idOf(seat), sideshow, show: left === 2 ? "1" : "0", chal: "1", my_next_chal: hand.offer.amount },
    });
    hand.turnEnds = Date.now() + o.turn * 1000;
    hand.cancelTurn = seat.bot
      ? game.room.after(o.think, () => botTurn(game, seat))
      : game.room.after(o.turn, () => fold(game, seat, true));
  }

  function passTurn(game) {
    const hand = game.hand;
    if (active(game).length === 1) return finish(game, active(game)[0], "");
    startTurn(game, nextIndex(game, hand.turn, inHand));
  }

  // Charges what was sent, from the turn's offer up to the table's largest bet.
  function bet(game, seat, amount) {
    const hand = game.hand;
    const least = hand.offer.amount;
    const chal = Math.min(Math.max(Number(amount) || least, least), game.boot * 128, chipsOf(seat));
    hand.stake = hand.offer.seen ? Math.floor(chal / 2) : chal;
    pay(seat, -chal);
    hand.pot += chal;
    send(game, "chips", { ct: seat.index, chal_bc: chal, tc: hand.pot, chips: chipsOf(seat) });
    passTurn(game);
  }

  function see(game, seat) {
    if (seat.seen) return;
    seat.seen = true;
    send(game, "SEE_CARD", { userId: idOf(seat) });
  }

  function fold(game, seat, timedOut) {
    seat.status = "pack";
    if (timedOut) send(game, "timeOutuser", { data: seat.index });
    else send(game, "PACK", { uid: idOf(seat) });
    if (game.hand.turn === seat.index || active(game).length === 1) passTurn(game);
  }

  function show(game) {
    const hand = game.hand;
    hand.phase = "show";
    if (hand.cancelTurn) hand.cancelTurn();
    const left = active(game);
    send(game, "SHOW", { list: left.map((s) => ({ index: s.index, card: s.cards.map(hands.code) })) });
    const best = hands.winner(left.map((s) => s.cards), hands.rules(game.mode, hand.open));
    game.room.after(1.5, () => finish(game, left[best.index], best.name));
  }

  // A side show between `asker` and the player before it: the lower hand folds.
  function sideShow(game, asker) {
    const other = seatAt(game, previousIndex(game, asker.index));
    const sid = { sid1: idOf(asker), sid2: idOf(other) };
    game.hand.sideShow = { asker, other, ...sid };
    if (game.hand.cancelTurn) game.hand.cancelTurn();
    if (other.bot) {
      game.room.after(o.think, () => answerSideShow(game, true));
    } else {
      send(game, "req_sideshow_recive", { f_name: asker.name, ...sid });
      game.hand.cancelTurn = game.room.after(12, () => answerSideShow(game, false));
    }
  }

  function answerSideShow(game, accepted) {
    const pending = game.hand && game.hand.sideShow;
    if (!pending) return;
    game.hand.sideShow = null;
    const { asker, other } = pending;
    if (!asker.bot) send(game, "req_respons", { type: accepted ? "accept" : "declain", t_name: other.name });
    table.log("teenpatti", { sideShow: accepted ? "accepted" : "declined" });
    if (accepted) {
      const best = hands.winner([asker.cards, other.cards], hands.rules(game.mode, game.hand.open));
      const loser = best.index === 0 ? other : asker;
      game.room.after(1, () => fold(game, loser, false));
      if (loser !== asker) game.room.after(1.2, () => passTurn(game));
    } else {
      passTurn(game);
    }
  }

  function botTurn(game, seat) {
    const hand = game.hand;
    if (!hand || hand.phase !== "turns" || hand.turn !== seat.index) return;
    const turn = (hand.turns.get(seat.index) ?? 0) + 1;
    hand.turns.set(seat.index, turn);
    const left = active(game);
    if (turn >= 2) see(game, seat);
    if (turn === 2 && hand.folder === seat.index && left.length > 2) return fold(game, seat, false);
    if (turn >= 4) return left.length === 2 ? show(game) : fold(game, seat, false);
    const previous = seatAt(game, previousIndex(game, seat.index));
    if (turn === 3 && !hand.sideShown && !previous.bot && previous.seen && left.length >= 3) {
      hand.sideShown = true;
      return sideShow(game, seat);
    }
    bet(game, seat, 0);
  }

  function finish(game, winnerSeat, name) {
    const hand = game.hand;
    if (!hand || hand.phase === "over") return;
    if (hand.cancelTurn) hand.cancelTurn();
    hand.phase = "over";
    pay(winnerSeat, hand.pot);
    send(game, "winner", { data: { b: winnerSeat.index, win_card_type: name, pc: chipsOf(winnerSeat) } });
    const human = game.seats.find((s) => !s.bot);
    send(game, "UC", { _id: human.account.id, Chips: human.account.chips, winChips: "0" });
    table.log("teenpatti", { winner: winnerSeat.index, hand: name });
    game.room.after(o.rest, () => countdown(game));
  }

  // The player's requests at the table.
  function atTable(link, en, data) {
    const account = accountOf(link, data.uid);
    const game = account.game;
    const hand = game && game.hand;
    const seat = game && game.seats.find((s) => !s.bot);
    if (!hand || !seat) return;
    const ownTurn = hand.phase === "turns" && hand.turn === seat.index && inHand(seat);
    switch (en) {
      case "SEE_CARD":
        if (inHand(seat)) see(game, seat);
        break;
      case "CHAL":
        if (ownTurn) bet(game, seat, data.chal);
        break;
      case "PACK":
        if (inHand(seat)) fold(game, seat, false);
        break;
      case "SHOW":
        if (ownTurn && active(game).length === 2) show(game);
        break;
      case "SideShow":
        if (ownTurn && active(game).length >= 3) sideShow(game, seat);
        break;
      case "accept_req":
      case "declain_req":
        if (hand.sideShow && hand.sideShow.sid1 === data.sid1 && hand.sideShow.sid2 === data.sid2)
          answerSideShow(game, en === "accept_req");
        break;
      default:
    }
  }

  return {
    request(link, en, data) {
      switch (en) {
        case "LGN":
        case "SP":
          if (!o.signIn) return false;
          signIn(link, data);
          return true;
        case "BVL":
          table.send(link, "BVL", { list: o.boots.map((b) => tableRow(b)) });
          return true;
        case "GV":
          table.send(link, "GV", { list: o.boots.map((b) => tableRow(b, String(data.mode))) });
          return true;
        case "PLAYTP":
          join(link, accountOf(link, data.uid), Number(data.bv), String(data.mode));
          return true;
        case "BL":
        case "LTT":
          leave(accountOf(link, data.uid));
          return true;
        case "RJT": {
          const account = accountOf(link, data._id);
          if (!account.game) return false;
          account.game.room.join(link);
          table.send(link, "RJTP", snapshot(account.game));
          return true;
        }
        case "SEE_CARD":
        case "CHAL":
        case "PACK":
        case "SHOW":
        case "SideShow":
        case "accept_req":
        case "declain_req":
          atTable(link, en, data);
          return true;
        default:
          return false;
      }
    },
    closed(link) {
      byLink.delete(link);
    },
  };
};
