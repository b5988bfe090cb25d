#!/bin/sh
# Starts a local CUPS scheduler (unless one already runs) with a "PDF" queue as the default
# printer, so the printing tests can print through a real queue. Safe to run again.
# What it changes on a scheduler that was already running (a queue it added, the default printer
# it replaced) is written down so that cups-stop.sh can put it back.
# Run as root. Prints the folder the queue writes its PDFs to on standard output, and nothing
# else there (progress goes to standard error).
set -eu

PIDFILE=${VELIMORA_CUPSD_PIDFILE:-/run/velimora-cupsd.pid}
STATEFILE=${VELIMORA_CUPS_STATEFILE:-/run/velimora-cups.state}
LOGFILE=${VELIMORA_CUPSD_LOG:-/tmp/velimora-cupsd.log}
QUEUE=PDF
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
CUPS_PDF_CONF=/etc/cups/cups-pdf.conf

fail() { echo "cups-start.sh: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "must run as root"
command -v cupsd >/dev/null || fail "cupsd not found (apt-get install cups)"
[ -f "$PPD" ] || fail "$PPD not found (apt-get install printer-driver-cups-pdf)"

scheduler_running() { lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }

if ! scheduler_running; then
    mkdir -p /run/cups
    # -f keeps cupsd in the foreground of its own session, so $! is its pid for cups-stop.sh.
    setsid cupsd -f >"$LOGFILE" 2>&1 </dev/null &
    echo $! >"$PIDFILE"
    tries=0
    until scheduler_running; do
        tries=$((tries + 1))
        [ "$tries" -le 60 ] || fail "cupsd did not answer within 30 s (see $LOGFILE)"
        kill -0 "$(cat "$PIDFILE")" 2>/dev/null || fail "cupsd exited at start (see $LOGFILE)"
        sleep 0.5
    done
    echo "cupsd started, pid $(cat "$PIDFILE")" >&2
else
    echo "cupsd already running" >&2
fi

# Remember the workstation's own setup once, before the first change (a second start keeps it).
if [ ! -f "$STATEFILE" ]; then
    previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    if lpstat -p "$QUEUE" >/dev/null 2>&1; then created=0; else created=1; fi
    printf 'created_queue=%s\nprevious_default=%s\n' "$created" "$previous_default" >"$STATEFILE"
fi

# -p with the same settings again only refreshes the queue, so this stays idempotent.
lpadmin -p "$QUEUE" -v cups-pdf:/ -E -P "$PPD"
# The queue turns each job into PostScript before cups-pdf makes a PDF of it again. Through the
# default Ghostscript renderer the text of fonts embedded without a character map (as Qt embeds
# them) comes out as unreadable symbols; through cairo it can still be extracted from the PDF.
lpadmin -p "$QUEUE" -o pdftops-renderer-default=pdftocairo
lpadmin -d "$QUEUE"

# cups-pdf writes each job into the "Out" folder of its configuration, ${HOME} being the home of
# the user who submitted it; the tests submit as root.
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\{1,\}//p' "$CUPS_PDF_CONF" 2>/dev/null | tail -n 1)
[ -n "$out" ] || out='${HOME}/PDF'
home=$(getent passwd "$(id -un)" | cut -d: -f6)
pdf_dir=$(printf '%s\n' "$out" | sed "s|\${HOME}|$home|g; s|\${USER}|$(id -un)|g")
mkdir -p "$pdf_dir"

echo "default printer: $(lpstat -d | sed 's/.*: //')" >&2
echo "run the queue test with: VELIMORA_CUPS_PDF_DIR=$pdf_dir" >&2
printf '%s\n' "$pdf_dir"
