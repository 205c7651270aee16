#!/usr/bin/env bash
# pg_start (scripts/postgres.sh) starts its server while a socket is bound, without
# listening, to its first port; two starts at once both get a server; a start that fails
# leaves no folder behind; and the folder is the server owner's alone.
set -uo pipefail
source "$(dirname "$0")/../../scripts/postgres.sh"
[[ -n $(pg_bin) ]] || { echo "PostgreSQL is not installed: skipped"; exit 77; }
failures=0
check() { if eval "$1"; then echo "ok: $2"; else echo "FAILED: $2"; failures=$((failures + 1)); fi; }

read -r ephemeral_low _ </proc/sys/net/ipv4/ip_local_port_range
work=$(mktemp -d)
holder=
trap '[[ -n $holder ]] && kill $holder 2>/dev/null; rm -rf "$work"' EXIT
# A socket bound, as a client's local end is, to the first port that pg_start would take
# (the first on which nothing listens), accepting nothing.
hold() {
  perl -MSocket -e '
    socket(my $s, PF_INET, SOCK_STREAM, 0) or die "socket: $!";
    bind($s, pack_sockaddr_in($ARGV[0], inet_aton("127.0.0.1"))) or exit 1;
    open(my $f, ">", $ARGV[1]) and close($f);
    sleep 600' "$1" "$work/bound" &
  holder=$!
  for ((i = 0; i < 100; i++)); do
    [[ -e $work/bound ]] && return 0
    kill -0 $holder 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
first=
for port in $(pg_candidate_ports); do
  (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && continue
  if hold "$port"; then first=$port; break; fi
done
check "[[ -n \"$first\" ]]" "a socket is bound to pg_start's first port ${first:-none}"
check "((${first:-0} < ephemeral_low))" "that port lies below the ephemeral range"
check "! (exec 3<>/dev/tcp/127.0.0.1/${first:-0}) 2>/dev/null" "nothing accepts on it"

# Two starts at once, as parallel test runs make them; both servers run until both have started.
start_one() {
  if pg_start >"$work/out$1" 2>&1; then
    echo "$TL_PG_PORT $PG_DIR $(stat -c %a "$PG_DIR") $(ls "$PG_DIR" | tr '\n' ' ')" >"$work/started$1"
    PGPASSWORD=$TL_PG_PASSWORD "$(pg_bin)/psql" -h 127.0.0.1 -p "$TL_PG_PORT" -U tltest -d postgres -tAc 'select 1' \
      >"$work/answer$1" 2>&1
  fi
  touch "$work/tried$1"
  for ((i = 0; i < 1200; i++)); do [[ -e $work/release ]] && break; sleep 0.1; done
  pg_stop
}
start_one 1 & a=$!
start_one 2 & b=$!
for ((i = 0; i < 1200; i++)); do [[ -e $work/tried1 && -e $work/tried2 ]] && break; sleep 0.1; done
check "[[ \$(cut -d' ' -f1 $work/started1 2>/dev/null) != \$(cut -d' ' -f1 $work/started2 2>/dev/null) ]]" \
  "the two servers have ports of their own"
touch "$work/release"
wait $a $b
for n in 1 2; do
  check "[[ -s $work/started$n ]]" "start $n succeeded: $(cat "$work/out$n")"
  read -r port dir mode files <"$work/started$n" 2>/dev/null
  check "[[ \${port:-} != $first && \$(cat $work/answer$n 2>/dev/null) == 1 ]]" "start $n's server answered on port ${port:-none}"
  check "[[ \${mode:-} == 700 && \" \${files:-} \" != *' pw '* ]]" "start $n's folder is its owner's alone (${mode:-}) and holds no password file"
  check "[[ -n \${dir:-} && ! -e \${dir:-} ]]" "pg_stop removed start $n's folder"
done

# With the bound port its only one, the start fails, and leaves no folder.
pg_candidate_ports() { echo "$first"; }
pg_start >"$work/out3" 2>&1
check "(($? != 0))" "a start on the bound port fails"
check "[[ -n \${PG_DIR:-} && ! -e \$PG_DIR ]]" "the failed start removed its folder ${PG_DIR:-}"
((failures == 0))
