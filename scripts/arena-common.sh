# Shared by the arena scripts: the release build, a PostgreSQL of the script's
# own in a temporary folder, and servers started on free loopback ports. Every
# process started here is stopped by its id when the script exits.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
arena="$build/server/karvelon-arena"
load="$build/server/karvelon-arena-load"
bare="$build/bench/arena/arena-bare-httplib"
season="SEASON 2026"
work="$(mktemp -d /tmp/karvelon-arena-XXXXXX)"
pids=()
pg_data=""
pg_bin=""

cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  if [ -n "$pg_data" ]; then as_pg "$pg_bin/pg_ctl" -D "$pg_data" -m fast -w stop >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

build_release() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKARVELON_TESTS=OFF -DKARVELON_BENCH=ON >/dev/null
  cmake --build "$build" -j 6 --target karvelon-arena karvelon-arena-load arena-bare-httplib >/dev/null
}


as_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }

# Starts PostgreSQL; sets pg_url. Returns 1 when the package is absent.
start_postgres() {
  pg_bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort | tail -1)"
  if [ -z "$pg_bin" ] || [ ! -x "$pg_bin/initdb" ]; then return 1; fi
  mkdir -p "$work/pg"
  if [ "$(id -u)" -eq 0 ]; then chown postgres "$work/pg"; chmod 755 "$work"; fi
  as_pg "$pg_bin/initdb" -D "$work/pg/data" -A trust -U arena >/dev/null
  local port
  for _ in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    if as_pg "$pg_bin/pg_ctl" -D "$work/pg/data" -w -l "$work/pg/log" \
      -o "-p $port -k $work/pg -c listen_addresses=127.0.0.1 -c max_connections=300 -c synchronous_commit=on" \
      start >/dev/null; then
      pg_data="$work/pg/data"
      pg_url="postgresql://arena@127.0.0.1:$port/postgres"
      return 0
    fi
  done
  return 1
}

# start_server DB PORT [extra serve options]: PORT 0 picks a free one. Waits for
# "listening on"; sets server_pid and server_url.
start_server() {
  local db="$1" port="$2"; shift 2
  local out; out="$(mktemp "$work/server-XXXXXX")"
  "$arena" serve --db "$db" --listen "127.0.0.1:$port" --sign-in-rate 0 --write-rate 0 "$@" >"$out" 2>/dev/null &
  server_pid=$!
  pids+=("$server_pid")
  for _ in $(seq 200); do
    if grep -q "listening on" "$out" 2>/dev/null; then
      server_url="$(sed -n 's/^listening on //p' "$out")"
      server_port="${server_url##*:}"
      return 0
    fi
    sleep 0.05
  done
  echo "arena: the server on port $port did not start" >&2
  return 1
}

seed() { "$arena" seed --db "$1" --season "$season" >/dev/null; }
