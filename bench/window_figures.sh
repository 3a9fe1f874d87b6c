#!/usr/bin/env bash
# The client's figures in a real window: Xvfb with software OpenGL, the test server's demo
# scenario on loopback, a scripted guest sign-in to the dashboard. For each client binary given
# (default: this build's) in one run: CPU on the idle dashboard over 30 s, in a window and
# headless, and the median time from process start to the first frame over 7 starts, in a
# window and headless. Then the shell draw benchmark in the same window, and the share of a core
# the tables' animations take in it (window_tables_bench: a Tambola ring between calls, the
# Ludo and Teen Patti turn rings, a token walk, the Teen Patti deal), for each benchmark binary
# in TABLE_BENCHES (default: this build's), side by side.
#   bench/window_figures.sh [TEZRO_BINARY...]
#   TABLE_BENCHES="old/bin/window_tables_bench build/bin/window_tables_bench" bench/window_figures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bins=("$@")
[ ${#bins[@]} -gt 0 ] || bins=(build/bin/tezro)
idle_seconds=${IDLE_SECONDS:-30}
starts=${STARTS:-7}

. bench/figures_env.sh
start_display 90 120
start_server tests/server/scenarios/demo.json "$work/server.log"

# Plain timed lines, which every client version reads: the sign-in screen shows within 5 s.
printf 'at 6 type UserName Ravi\nat 6.3 type Password secret1\nat 6.6 tap GUEST\n' >"$work/guest.txt"

# client BINARY MODE DATA SECONDS [ARGS...]: becomes one client, in the window or headless (so
# call it in a subshell).
client() {
  local bin=$1 mode=$2 data=$3 seconds=$4
  shift 4
  local extra=()
  [ "$mode" = headless ] && extra=(--headless)
  DISPLAY=$display exec "$bin" "${extra[@]}" --connection Dev --base-url "https://127.0.0.1:$port/" \
    --ca-file "$work/certs/ca.pem" --data-dir "$data" --reachability online --seconds "$seconds" "$@"
}

# Nanoseconds on a CPU so far, summed over the process's threads (finer than clock ticks, which
# an idle client spends only a few dozen of in the whole measure).
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {printf "%.0f", sum}'
}

# Per cent of one core the process used from 14 s after start (on the dashboard) for the idle time.
idle_cpu() {
  local bin=$1 mode=$2 data="$work/data-$RANDOM"
  (client "$bin" "$mode" "$data" $((idle_seconds + 16)) --input "$work/guest.txt" --log "$data.log") \
    >/dev/null 2>&1 &
  local pid=$!
  sleep 14
  grep -q "scene loaded: GameSelection" "$data.log" || echo "figures: not on the dashboard after 14 s" >&2
  local a b
  a=$(cpu_ns "$pid")
  sleep "$idle_seconds"
  b=$(cpu_ns "$pid")
  wait "$pid" || true
  echo "scale=2; 100 * ($b - $a) / 1000000000 / $idle_seconds" | bc
}

first_frame() {
  local bin=$1 mode=$2 times=()
  for i in $(seq "$starts"); do
    local data="$work/start-$RANDOM"
    (client "$bin" "$mode" "$data" 1 --log "$data.log") >/dev/null 2>&1 || true
    times+=("$(sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' "$data.log" | head -1)")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((starts + 1) / 2))p"
}

printf '%-40s %14s %16s %18s %20s\n' "client" "idle window %" "idle headless %" "first frame ms" "first frame hl ms"
for bin in "${bins[@]}"; do
  printf '%-40s %14s %16s %18s %20s\n' "$bin" "$(idle_cpu "$bin" window)" "$(idle_cpu "$bin" headless)" \
    "$(first_frame "$bin" window)" "$(first_frame "$bin" headless)"
done

draw_bench=${DRAW_BENCH:-build/bin/shell_draw_bench}
if [ -x "$draw_bench" ]; then
  DISPLAY=$display "$draw_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>/dev/null
fi

read -r -a table_benches <<<"${TABLE_BENCHES:-build/bin/window_tables_bench}"
table_figures() {
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$1" --benchmark_format=json 2>/dev/null |
    node -e 'let t = ""; process.stdin.on("data", (d) => (t += d)).on("end", () => {
      for (const b of JSON.parse(t).benchmarks) console.log(b.name.split("/")[0] + " " + b.core_pct.toFixed(2)); });'
}
if [ -x "${table_benches[0]}" ]; then
  echo "share of one core in a window, 60 frames a second (%):"
  columns=()
  for i in "${!table_benches[@]}"; do
    table_figures "${table_benches[$i]}" >"$work/tables-$i.txt"
    columns+=("$work/tables-$i.txt")
  done
  paste "${columns[@]}" | awk -v heads="${table_benches[*]}" 'BEGIN { printf "%-22s", "table"; n = split(heads, h, " "); for (i = 1; i <= n; i++) printf " %28s", h[i]; print "" }
    { printf "%-22s", $1; for (i = 2; i <= NF; i += 2) printf " %28s", $i; print "" }'
fi
