#!/usr/bin/env bash
# Sets up, builds and runs every test. Printing tests use a real CUPS queue that prints to PDF.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
bash scripts/build.sh

pdf_dir=$(bash scripts/cups-start.sh)
trap 'bash "$root/scripts/cups-stop.sh"' EXIT
export VELIMORA_CUPS_PDF_DIR="$pdf_dir"

cd build
ctest --output-on-failure --no-tests=error -j"$(nproc)"
