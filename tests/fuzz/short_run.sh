#!/usr/bin/env bash
# A short, repeatable run of a fuzzer over its seeds. What it finds goes to a scratch folder, not among the seeds.
#   short_run.sh FUZZER SEEDS [RUNS]
set -euo pipefail
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
"$1" -runs="${3:-20000}" -seed=1 -timeout=20 -max_len=4096 -print_final_stats=1 "$found" "$2"
