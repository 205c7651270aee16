# A throw-away PostgreSQL cluster for the tests: initdb into a temporary folder, run
# as the unprivileged "postgres" user (or the caller when not root), listen on loopback.
# Sourced by test.sh; exports TL_PG_HOST, TL_PG_PORT, TL_PG_USER, TL_PG_PASSWORD.

pg_bin() { ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1; }

pg_as_owner() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

pg_free_port() {
  local port
  for port in $(seq 55432 55532); do
    if ! (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then echo "$port"; return; fi
  done
  echo "no free port for PostgreSQL" >&2; return 1
}

pg_start() {
  local bin; bin=$(pg_bin)
  [[ -n "$bin" ]] || { echo "PostgreSQL is not installed" >&2; return 1; }
  PG_DIR=$(mktemp -d /tmp/tl-pg.XXXXXX)
  chmod 755 "$PG_DIR"
  local pwfile="$PG_DIR/pw"
  TL_PG_PASSWORD="tl-test-$RANDOM$RANDOM"
  echo "$TL_PG_PASSWORD" > "$pwfile"
  if [[ $(id -u) -eq 0 ]]; then chown -R postgres: "$PG_DIR"; fi
  pg_as_owner "$bin/initdb" -D "$PG_DIR/data" -U tltest --pwfile="$pwfile" -A scram-sha-256 \
      -E UTF8 --locale=C.UTF-8 >"$PG_DIR/initdb.log"
  # Another server may take the port between the check and the start: try the next one.
  local try
  for try in 1 2 3 4 5; do
    TL_PG_PORT=$(pg_free_port) || return 1
    if pg_as_owner "$bin/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w -t 60 \
        -o "-c listen_addresses=127.0.0.1 -p $TL_PG_PORT -k $PG_DIR -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
        start >/dev/null; then
      export TL_PG_HOST=127.0.0.1 TL_PG_PORT TL_PG_USER=tltest TL_PG_PASSWORD TL_PG_REQUIRED=1
      echo "PostgreSQL test server on 127.0.0.1:$TL_PG_PORT"
      return 0
    fi
  done
  echo "PostgreSQL test server did not start:" >&2
  tail -n 20 "$PG_DIR/server.log" >&2
  return 1
}

pg_stop() {
  [[ -n "${PG_DIR:-}" ]] || return 0
  pg_as_owner "$(pg_bin)/pg_ctl" -D "$PG_DIR/data" -m fast stop >/dev/null 2>&1 || true
  rm -rf "$PG_DIR"
}
