#!/usr/bin/env bash
# Fails when a C++ source differs from what .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The list comes from git, so without git or outside a checkout the check fails rather than passing on nothing.
listing=$(git ls-files '*.cpp' '*.hpp') || { echo "check_format: git ls-files failed; run it in a git checkout" >&2; exit 1; }
mapfile -t files <<<"$listing"
[ -n "$listing" ] || { echo "check_format: git lists no C++ sources" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
