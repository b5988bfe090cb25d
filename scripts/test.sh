#!/usr/bin/env bash
# Sets up, builds everything and runs every test. Printing tests use a real CUPS queue that prints
# to PDF. VELIMORA_SETUP_DONE=1 skips the set-up (CI does it once for all its steps).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ] && [ -z "${VELIMORA_SETUP_DONE:-}" ]; then
    bash scripts/setup.sh --test
fi
bash scripts/build.sh
bash scripts/with-print-queue.sh ctest --preset development -j"$(nproc)"
