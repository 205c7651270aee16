#!/usr/bin/env bash
# pg_start (scripts/postgres.sh) starts its server while a socket is bound, without
# listening, to its first port; two starts at once both get a server; a start that fails
# leaves no folder behind; and the folder is the server owner's alone.
set -uo pipefail
source "$(dirname "$0")/../../scripts/postgres.sh"
[[ -n $(pg_bin) ]] || { echo "PostgreSQL is not installed: skipped"; exit 77; }
failures=0
check() { if eval "$1"; then echo "ok: $2"; else echo "FAILED: $2"; failures=$((failures + 1)); fi; }

ports=($(pg_candidate_ports))
first=${ports[0]}
read -r ephemeral_low _ </proc/sys/net/ipv4/ip_local_port_range
check "((first < ephemeral_low))" "the first port $first lies below the ephemeral range"

# A socket bound to the first port that accepts nothing, as a client's local end is.
work=$(mktemp -d)
python3 -c '
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", int(sys.argv[1])))
open(sys.argv[2], "w").close()
time.sleep(600)' "$first" "$work/bound" &
holder=$!
trap 'kill $holder 2>/dev/null; rm -rf "$work"' EXIT
for ((i = 0; i < 100; i++)); do [[ -e $work/bound ]] && break; sleep 0.1; done
check "[[ -e $work/bound ]]" "port $first is bound"
check "! (exec 3<>/dev/tcp/127.0.0.1/$first) 2>/dev/null" "nothing accepts on port $first"

# Two starts at once, as parallel test runs make them.
start_one() {
  if pg_start >"$work/out$1" 2>&1; then
    echo "$TL_PG_PORT $PG_DIR $(stat -c %a "$PG_DIR") $(ls "$PG_DIR" | tr '\n' ' ')" >"$work/started$1"
    PGPASSWORD=$TL_PG_PASSWORD "$(pg_bin)/psql" -h 127.0.0.1 -p "$TL_PG_PORT" -U tltest -d postgres -tAc 'select 1' \
      >"$work/answer$1" 2>&1
    pg_stop
  fi
}
start_one 1 & a=$!
start_one 2 & b=$!
wait $a $b
for n in 1 2; do
  check "[[ -s $work/started$n ]]" "start $n succeeded: $(cat "$work/out$n")"
  read -r port dir mode files <"$work/started$n" 2>/dev/null
  check "[[ \${port:-} != $first && \$(cat $work/answer$n 2>/dev/null) == 1 ]]" "start $n's server answers on port ${port:-none}"
  check "[[ \${mode:-} == 700 && \" \${files:-} \" != *' pw '* ]]" "start $n's folder is its owner's alone (${mode:-}) and holds no password file"
  check "[[ -n \${dir:-} && ! -e \${dir:-} ]]" "pg_stop removed start $n's folder"
done
check "[[ \$(cut -d' ' -f1 $work/started1) != \$(cut -d' ' -f1 $work/started2) ]]" "the two servers have ports of their own"

# With the bound port its only one, the start fails, and leaves no folder.
pg_candidate_ports() { echo "$first"; }
pg_start >"$work/out3" 2>&1
check "(($? != 0))" "a start on the bound port fails"
check "[[ -n \${PG_DIR:-} && ! -e \$PG_DIR ]]" "the failed start removed its folder ${PG_DIR:-}"
((failures == 0))
