#!/bin/sh
# Fails, naming the Debian package to install, when a tool a test or script calls is missing.
#   require-tools.sh WHO TOOL:PACKAGE...
who=$1
shift
status=0
for pair in "$@"; do
    tool=${pair%%:*}
    package=${pair#*:}
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$who: $tool is missing: apt-get install $package (bash scripts/setup.sh --test installs it)" >&2
        status=1
    fi
done
exit "$status"
