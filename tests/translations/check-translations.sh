#!/usr/bin/env bash
# Fails while a translation is not complete:
#   check-translations.sh LUPDATE LRELEASE "TS_FILE[;TS_FILE...]" SOURCE...
# For each .ts file:
# - it must hold every text the sources mark, as lupdate would write it now (a new or changed
#   text means: run the update_translations target and translate it);
# - lrelease must find every text translated and none marked unfinished.
set -euo pipefail
lupdate=$1 lrelease=$2
IFS=';' read -r -a ts_files <<<"$3"
shift 3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "${ts_files[@]}"; do
    cp "$ts" "$scratch/current.ts"
    "$lupdate" -silent -locations none -no-obsolete -source-language it "$@" -ts "$scratch/current.ts"
    if ! cmp -s "$ts" "$scratch/current.ts"; then
        echo "$ts is behind the sources: build the update_translations target and translate what it adds."
        diff -u "$ts" "$scratch/current.ts" | head -n 60
        status=1
        continue
    fi

    report=$("$lrelease" "$ts" -qm "$scratch/check.qm")
    echo "$report"
    finished=$(sed -n 's/.*Generated \([0-9]*\) translation(s) (\([0-9]*\) finished and \([0-9]*\) unfinished).*/\2 \3/p' <<<"$report")
    ignored=$(sed -n 's/.*Ignored \([0-9]*\) untranslated source text(s).*/\1/p' <<<"$report")
    read -r done unfinished <<<"$finished"
    if [ -z "${done:-}" ] || [ "${unfinished:-1}" != 0 ] || [ "${ignored:-0}" != 0 ]; then
        echo "Not every text in $ts has a finished translation:"
        grep -B3 'type="unfinished"' "$ts" | grep -E '<source>|<translation' | head -n 40 || true
        status=1
        continue
    fi
    echo "All $done texts in $ts have a finished translation."
done
exit "$status"
