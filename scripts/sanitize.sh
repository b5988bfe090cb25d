#!/usr/bin/env bash
# Builds every test with AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer into
# build-asan/ and runs them all with ctest; any sanitizer report fails its test, and so the run.
# Run as root, the printing tests print through the real CUPS PDF queue, as in scripts/test.sh;
# otherwise the queue test skips itself. Arguments go to ctest, e.g. -E to leave suites out.
#
#   sanitize.sh [CTEST ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ] && [ -z "${VELIMORA_SETUP_DONE:-}" ]; then
    bash scripts/setup.sh --test
fi

cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j"$(nproc)"
# The sanitizers' options, and the suppressions of Qt's own reports, are in the test preset.
bash scripts/with-print-queue.sh ctest --preset sanitizers -j"$(nproc)" "$@"
