#!/usr/bin/env bash
# Builds the rack file fuzz target and runs it for SECONDS on a copy of the seed
# corpus, so the fuzzer's new inputs never land in the repository. Any crash,
# leak, timeout or memory blow-up ends the script with a non-zero status; the
# input that caused it is kept under build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: tools/run-fuzz.sh SECONDS}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "SECONDS must be a positive whole number" >&2; exit 2; }

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R tests/fuzz/corpus/rackfile "$work/corpus"
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"

build/fuzz/tests/fuzz/rackfilereader_fuzz \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -max_len=4096 \
  -artifact_prefix="$artifacts/" \
  -print_final_stats=1 \
  "$work/corpus"
