#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || scripts/install_missing.sh clang-format
mapfile -t files < <(git ls-files '*.h' '*.cpp' '*.cpp.in')
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Unformatted files above: run clang-format -i on them." >&2
    exit 1
fi
echo "Format check: ${#files[@]} files formatted."
