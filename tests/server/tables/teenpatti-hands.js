"use strict";
// Teen Patti hands: the deck, the codes the client shows ("heart-1" is the ace of hearts, 11 to 13
// the jack, queen and king) and the standard ranking, best first:
//   trail (three of a rank) > pure sequence (a run in one suit) > sequence (a run)
//   > colour (one suit) > pair > high card.
// Runs: A-K-Q is the highest, A-2-3 the next, then K-Q-J down to 4-3-2. Within a category the higher
// cards win, compared from the top (a pair by its pair first). Equal hands split nothing: the first
// player in turn order wins.
// Variations:
//   joker      the rank of the one open card is wild: every card of that rank stands for any card.
//   revolving  the ranks of the three open cards are wild.
//   muflis     the ranking is turned upside down: the lowest hand wins.

const SUITS = ["heart", "diamond", "club", "spade"];
const NAMES = ["High Card", "Pair", "Colour", "Sequence", "Pure Sequence", "Trail"];

function deck() {
  const cards = [];
  for (const suit of SUITS) for (let n = 1; n <= 13; n += 1) cards.push({ suit, n });
  return cards;
}

const code = (card) => `${card.suit}-${card.n}`;
// Aces rank above kings.
const rank = (card) => (card.n === 1 ? 14 : card.n);

// [category, tie-break ranks...]; larger is better.
function value(hand) {
  const ranks = hand.map(rank).sort((a, b) => b - a);
  const flush = hand.every((c) => c.suit === hand[0].suit);
  const [a, b, c] = ranks;
  let run = 0;
  if (a === 14 && b === 3 && c === 2) run = 13.5; // A-2-3, just below A-K-Q
  else if (a - b === 1 && b - c === 1) run = a;
  if (a === b && b === c) return [5, a];
  if (run && flush) return [4, run];
  if (run) return [3, run];
  if (flush) return [2, a, b, c];
  if (a === b) return [1, a, c];
  if (b === c) return [1, b, a];
  return [0, a, b, c];
}

function compare(x, y) {
  for (let i = 0; i < Math.max(x.length, y.length); i += 1) {
    const d = (x[i] ?? 0) - (y[i] ?? 0);
    if (d !== 0) return d;
  }
  return 0;
}

// The best value a hand can take with its wild cards standing for any card.
function bestValue(hand, wildRanks, lowWins) {
  const better = (v, best) => !best || (lowWins ? compare(v, best) < 0 : compare(v, best) > 0);
  const wild = hand.map((c) => wildRanks.includes(c.n));
  let best = null;
  const all = deck();
  const tryAt = (i, chosen) => {
    if (i === hand.length) {
      const v = value(chosen);
      if (better(v, best)) best = v;
      return;
    }
    for (const card of wild[i] ? all : [hand[i]]) tryAt(i + 1, [...chosen, card]);
  };
  tryAt(0, []);
  return best;
}

// The variation's rule: which ranks are wild and whether the lowest hand wins.
function rules(mode, open) {
  return {
    wildRanks: mode === "joker" ? open.slice(0, 1).map((c) => c.n) : mode === "revolving" ? open.map((c) => c.n) : [],
    lowWins: mode === "muflis",
  };
}

// The index in `hands` of the winning hand, and its name.
function winner(hands, rule) {
  let best = -1;
  let bestV = null;
  hands.forEach((hand, i) => {
    const v = bestValue(hand, rule.wildRanks, rule.lowWins);
    const wins = bestV === null || (rule.lowWins ? compare(v, bestV) < 0 : compare(v, bestV) > 0);
    if (wins) {
      best = i;
      bestV = v;
    }
  });
  return { index: best, name: NAMES[bestV[0]] };
}

module.exports = { SUITS, NAMES, deck, code, value, compare, bestValue, rules, winner };
