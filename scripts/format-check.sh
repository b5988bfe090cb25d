#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format as clang-format 14 (Debian 12's)
# lays it out; with --fix it rewrites the files instead. Other versions lay some code out
# differently, so the check keeps to that one: it takes clang-format-14, or clang-format when that
# is version 14. Debian 13 has neither (its clang-format is 19): there the script checks nothing
# and fails saying so; the check runs on Debian 12, as in CI.
#
#   format-check.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
case ${1:-} in
"") ;;
--fix) mode=(-i) ;;
*) echo "usage: format-check.sh [--fix]" >&2; exit 2 ;;
esac

major() { "$1" --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p'; }
formatter=
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null && [ "$(major "$candidate")" = 14 ]; then
        formatter=$candidate
        break
    fi
done
if [ -z "$formatter" ]; then
    found=$(command -v clang-format >/dev/null && echo "version $(major clang-format)" || echo none)
    echo "format-check.sh: the layout is clang-format 14's, and this machine has no clang-format 14" \
        "(clang-format: $found), so nothing was checked. Debian 12 has it (apt-get install" \
        "clang-format-14); Debian 13 does not: check the formatting on Debian 12." >&2
    exit 1
fi

# Every source file, wherever it is, but not the build folders' generated ones.
mapfile -d '' files < <(find . \( -path './build*' -o -path ./.git \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print0 | sort -z)
"$formatter" "${mode[@]}" "${files[@]}"
echo "format-check.sh: ${#files[@]} files follow .clang-format"
