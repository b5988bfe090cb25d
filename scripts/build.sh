#!/usr/bin/env bash
# Configures and builds everything into build/ (the program, the tests, the benchmarks) with the
# development preset, where warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset development
cmake --build --preset development -j"$(nproc)"
