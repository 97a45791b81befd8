#!/usr/bin/env bash
# The whole test suite under clang's address and undefined-behaviour sanitizers (the `sanitize`
# preset, which also instruments the game's libraries for coverage), then every fuzz target for
# FUZZ_SECONDS seconds each (default 30) on top of its seed corpus. A sanitizer report, a failed
# test or an input that crashes a target fails the run; the crashing input is kept under
# build/sanitize/fuzz-findings/. Inputs that reach new code are merged into fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_missing.sh clang libclang-rt-14-dev
JOBS="${JOBS:-$(nproc)}"
FUZZ_SECONDS="${FUZZ_SECONDS:-30}"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$JOBS"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --preset sanitize -j "$JOBS"

findings=build/sanitize/fuzz-findings
mkdir -p "$findings"
status=0
for target in build/sanitize/fuzz/*_fuzz; do
    name=$(basename "$target")
    corpus="fuzz/corpus/${name%_fuzz}"
    work=$(mktemp -d)
    echo "== $name: ${FUZZ_SECONDS} s on $(ls "$corpus" | wc -l) seeds"
    # New inputs go to the first folder; the seed corpus is only read.
    if ! "$target" -max_total_time="$FUZZ_SECONDS" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work" "$corpus" \
        >"$findings/$name.log" 2>&1; then
        tail -n 40 "$findings/$name.log"
        echo "$name: a crashing input is in $findings" >&2
        status=1
    else
        grep -E "^stat::(number_of_executed_units|new_units_added)" "$findings/$name.log" || true
        # Only the inputs that add coverage join the corpus.
        "$target" -merge=1 "$corpus" "$work" >>"$findings/$name.log" 2>&1 || true
    fi
    rm -rf "$work"
done
exit $status
