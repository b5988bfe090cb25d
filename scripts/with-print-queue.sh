#!/usr/bin/env bash
# Runs a command with the CUPS queue that prints to PDF, for the printing tests: starts it
# (cups-start.sh), exports VELIMORA_CUPS_PDF_DIR for the command, and afterwards puts back what it
# changed (cups-stop.sh). Within another run of this script the queue is already there, so the
# command just runs; so it does when not run as root, and the real-queue printing test skips.
#
#   with-print-queue.sh COMMAND [ARGUMENT...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -n "${VELIMORA_CUPS_PDF_DIR:-}" ]; then
    exec "$@"
fi
if [ "$(id -u)" != 0 ]; then
    echo "with-print-queue.sh: not root, so no CUPS queue: the real-queue printing test skips" >&2
    exec "$@"
fi

trap 'bash "$root/scripts/cups-stop.sh"' EXIT
VELIMORA_CUPS_PDF_DIR=$(bash "$root/scripts/cups-start.sh")
export VELIMORA_CUPS_PDF_DIR
status=0
"$@" || status=$?
exit "$status"
