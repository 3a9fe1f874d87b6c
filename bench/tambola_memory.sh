#!/usr/bin/env bash
# Resident memory over a whole Tambola game in a real window: Xvfb, the mixer on SDL's dummy
# audio driver (so every spoken number is decoded as on a device), the test server's Tambola
# table calling all 90 numbers with nobody claiming, a scripted guest buying one ticket. For
# each client binary given (default: this build's): resident memory once the first ball shows,
# at the end of the game, and the growth in between.
#   bench/tambola_memory.sh [TEZRO_BINARY...]
set -euo pipefail
cd "$(dirname "$0")/.."
bins=("$@")
[ ${#bins[@]} -gt 0 ] || bins=(build/bin/tezro)
every=${EVERY:-0.4}

. bench/figures_env.sh
start_display 121 150

cat >"$work/scenario.json" <<EOF
{"table": {"module": "tambola", "seed": 3,
           "options": {"every": $every, "firstCall": 1.5, "bots": 0}}}
EOF
cat >"$work/play.txt" <<'EOF'
when visible GUEST within 20
at 0.2 type UserName memo
at 0.4 type Password memo1234
at 0.6 tap GUEST
when visible tambola within 20
at 0.5 tap tambola
when visible PlayBlitz within 10
at 0.5 tap Play
when visible BuyPlay within 10
at 0.5 tap Ticket1/BuyPlay
when scene TambolaPlay within 10
when visible LoseScreen/BG within 120
at 3 quit
EOF

rss_kb() { awk '/^VmRSS:/ {print $2}' /proc/"$1"/status 2>/dev/null || echo 0; }

# measure BINARY: prints "first-ball-MB end-MB growth-MB numbers-called".
measure() {
  local bin=$1 data="$work/data-$RANDOM"
  start_server "$work/scenario.json" "$data.server"
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --connection Dev --base-url "https://127.0.0.1:$port/" \
    --ca-file "$work/certs/ca.pem" --data-dir "$data" --reachability online --seconds 120 \
    --input "$work/play.txt" --log "$data.log" >/dev/null 2>&1 &
  local pid=$!
  local first="" last=0
  while kill -0 "$pid" 2>/dev/null; do
    if [ -z "$first" ] && grep -q '"what":"called"' "$data.server" 2>/dev/null; then
      sleep 1
      first=$(rss_kb "$pid")
    fi
    if grep -q '"what":"ended"' "$data.server"; then
      sleep 1.5
      last=$(rss_kb "$pid")
      break
    fi
    sleep 0.2
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  grep -q "no audio device" "$data.log" && echo "memory: the mixer did not open; clips were not decoded" >&2
  local called
  called=$(grep -c '"what":"called"' "$data.server" || true)
  echo "${first:-0} $last $called" | awk '{printf "%.1f %.1f %.1f %d", $1/1024, $2/1024, ($2-$1)/1024, $3}'
}

printf '%-40s %16s %14s %12s %8s\n' "client" "first ball MB" "game end MB" "growth MB" "numbers"
for bin in "${bins[@]}"; do
  read -r first end growth called <<<"$(measure "$bin")"
  printf '%-40s %16s %14s %12s %8s\n' "$bin" "$first" "$end" "$growth" "$called"
done
