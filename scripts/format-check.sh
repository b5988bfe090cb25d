#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format, with Debian 12's clang-format-14
# (other versions lay some code out differently). With --fix it rewrites the files instead.
#
#   format-check.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/require-tools.sh format-check.sh clang-format-14:clang-format-14

mode=(--dry-run --Werror)
case ${1:-} in
"") ;;
--fix) mode=(-i) ;;
*) echo "usage: format-check.sh [--fix]" >&2; exit 2 ;;
esac

# Every source file, wherever it is, but not the build folders' generated ones.
mapfile -d '' files < <(find . \( -path './build*' -o -path ./.git \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print0 | sort -z)
clang-format-14 "${mode[@]}" "${files[@]}"
echo "format-check.sh: ${#files[@]} files follow .clang-format"
