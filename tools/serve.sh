#!/usr/bin/env bash
# Runs the local game server in the folder $1 for as long as anybody shares the lock on its players.lock.
# Prints the server's address once it listens.
set -euo pipefail

flock --no-fork "$1/server.lock" node "$(dirname "$0")/../server/main.js" --data-dir "$1" &
server=$!
exec >/dev/null {players}>"$1/players.lock"

flock --exclusive "$players"
kill "$server"
wait
