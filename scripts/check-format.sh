#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says; names those that are
# not. Fix one with `clang-format -i FILE`.
# Usage: scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
