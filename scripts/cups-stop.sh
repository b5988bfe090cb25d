#!/bin/sh
# Undoes cups-start.sh: puts back the default printer it replaced, removes the queue it added,
# and stops the CUPS scheduler if it was the one that started it. Nothing else is touched.
set -eu

PIDFILE=${VELIMORA_CUPSD_PIDFILE:-/run/velimora-cupsd.pid}
STATEFILE=${VELIMORA_CUPS_STATEFILE:-/run/velimora-cups.state}
QUEUE=PDF

if [ -f "$STATEFILE" ]; then
    created_queue=$(sed -n 's/^created_queue=//p' "$STATEFILE")
    previous_default=$(sed -n 's/^previous_default=//p' "$STATEFILE")
    if lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; then
        if [ "$created_queue" = 1 ]; then
            lpadmin -x "$QUEUE" || echo "cups-stop.sh: could not remove queue $QUEUE" >&2
        fi
        if [ -n "$previous_default" ] && [ "$previous_default" != "$QUEUE" ]; then
            lpadmin -d "$previous_default" ||
                echo "cups-stop.sh: could not make $previous_default the default again" >&2
        fi
    fi
    rm -f "$STATEFILE"
fi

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
