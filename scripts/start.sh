#!/usr/bin/env bash
# Installs what building and running Velimora needs, builds the program alone (Release, into
# build-release/) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)" --target velimora
exec ./build-release/app/velimora
