# A throw-away PostgreSQL cluster for the tests: initdb into a temporary folder, run
# as the unprivileged "postgres" user (or the caller when not root), listen on loopback.
# Sourced by test.sh; exports TL_PG_HOST, TL_PG_PORT, TL_PG_USER, TL_PG_PASSWORD.

pg_bin() { ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1; }

pg_as_owner() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# The ports a server may try, in order. The kernel gives the local ends of client
# connections ports from its ephemeral range, so a port there can be held by a socket
# that listens on nothing; the candidates lie just below that range (above it when
# there is no room below).
pg_candidate_ports() {
  local low=32768 high=60999
  read -r low high </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null
  if ((low > 2024)); then seq $((low - 1000)) $((low - 1)); else seq $((high + 1)) $((high + 1000 > 65535 ? 65535 : high + 1000)); fi
}

# Ends a failed start: what the server said, and nothing left behind.
pg_give_up() {
  echo "PostgreSQL test server did not start: $1" >&2
  cat "$PG_DIR/pg_ctl.log" >&2 2>/dev/null
  tail -n 20 "$PG_DIR/server.log" >&2 2>/dev/null
  rm -rf "$PG_DIR"
  return 1
}

pg_start() {
  local bin; bin=$(pg_bin)
  [[ -n "$bin" ]] || { echo "PostgreSQL is not installed" >&2; return 1; }
  # The folder and the password file are the server owner's alone; clients come over TCP.
  PG_DIR=$(mktemp -d /tmp/tl-pg.XXXXXX)
  local pwfile="$PG_DIR/pw"
  TL_PG_PASSWORD="tl-test-$RANDOM$RANDOM"
  (umask 077; echo "$TL_PG_PASSWORD" >"$pwfile")
  if [[ $(id -u) -eq 0 ]]; then chown -R postgres: "$PG_DIR"; fi
  pg_as_owner "$bin/initdb" -D "$PG_DIR/data" -U tltest --pwfile="$pwfile" -A scram-sha-256 \
      -E UTF8 --locale=C.UTF-8 >"$PG_DIR/initdb.log" 2>&1 || { cat "$PG_DIR/initdb.log" >&2; pg_give_up "initdb failed"; return 1; }
  rm -f "$pwfile"
  # A port can be taken between the look and the start (by another test run's server, or by
  # a socket bound without listening, which no look can see): a failed start moves on.
  local port tries=0
  for port in $(pg_candidate_ports); do
    (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && continue  # something listens there
    if pg_as_owner "$bin/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w -t 60 \
        -o "-c listen_addresses=127.0.0.1 -p $port -k $PG_DIR -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
        start >/dev/null 2>"$PG_DIR/pg_ctl.log"; then
      export TL_PG_HOST=127.0.0.1 TL_PG_PORT=$port TL_PG_USER=tltest TL_PG_PASSWORD TL_PG_REQUIRED=1
      echo "PostgreSQL test server on 127.0.0.1:$TL_PG_PORT"
      return 0
    fi
    ((++tries < 10)) || break
  done
  pg_give_up "no port it could listen on"
}

pg_stop() {
  [[ -n "${PG_DIR:-}" ]] || return 0
  pg_as_owner "$(pg_bin)/pg_ctl" -D "$PG_DIR/data" -m fast stop >/dev/null 2>&1 || true
  rm -rf "$PG_DIR"
}
