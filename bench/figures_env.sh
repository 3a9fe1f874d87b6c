# Sourced by the window figures: a scratch folder and the processes to end with the script,
# an Xvfb display, and the test server on loopback.
scripts/setup --xvfb
work=$(mktemp -d "${TMPDIR:-/tmp}/tezro-figures-XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
tests/server/make-certs.sh "$work/certs" >/dev/null

# start_display FIRST LAST: an Xvfb on the first free display number in that range, as $display.
start_display() {
  display=""
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1280x1440x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
}

# start_server SCENARIO LOG: the test server playing SCENARIO, its port as $port and its id as
# $server_pid.
start_server() {
  node tests/server/server.js --cert "$work/certs/server.pem" --key "$work/certs/server.key" \
    --scenario "$1" >"$2" 2>&1 &
  server_pid=$!
  pids+=("$server_pid")
  port=""
  for _ in $(seq 200); do
    port=$(sed -n '1s/^listening \([0-9][0-9]*\)$/\1/p' "$2")
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "$port" ] || { cat "$2" >&2; echo "figures: the test server did not start" >&2; exit 1; }
}
