#!/usr/bin/env bash
# A short, repeatable run of a fuzzer over its seeds. What it finds goes to a scratch folder, not among the seeds.
# The fuzzer gets a temporary folder of its own, which must be empty again when it ends.
#   short_run.sh FUZZER SEEDS [RUNS]
set -euo pipefail
found=$(mktemp -d)
scratch=$(mktemp -d)
runtime=$(mktemp -d)
trap 'rm -rf "$found" "$scratch" "$runtime"' EXIT
# Without a runtime folder Qt makes a lasting one of its own in the temporary folder.
TMPDIR=$scratch XDG_RUNTIME_DIR=$runtime "$1" -runs="${3:-20000}" -seed=1 -timeout=20 -max_len=4096 -print_final_stats=1 "$found" "$2"
left=$(ls -A "$scratch")
if [[ -n $left ]]; then
    echo "The fuzzer left this in its temporary folder: $left" >&2
    exit 1
fi
