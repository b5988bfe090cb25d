#!/bin/sh
# Stops the CUPS scheduler that cups-start.sh started, and nothing else.
set -eu

PIDFILE=${VELIMORA_CUPSD_PIDFILE:-/run/velimora-cupsd.pid}

if [ ! -f "$PIDFILE" ]; then
    echo "no cupsd started by cups-start.sh"
    exit 0
fi

pid=$(cat "$PIDFILE")
# The pid may have been reused since; only stop it while it is still that cupsd.
if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ]; then
    kill -TERM "$pid"
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -gt 20 ]; then
            echo "cups-stop.sh: cupsd $pid did not stop within 10 s" >&2
            exit 1
        fi
        sleep 0.5
    done
    echo "cupsd $pid stopped"
else
    echo "cupsd $pid is no longer running"
fi
rm -f "$PIDFILE"
