#!/bin/sh
# Waits up to 30 s for a window manager to announce itself on $DISPLAY (_NET_SUPPORTING_WM_CHECK
# on the root window), so that the next window is mapped under it. Exits 1 if none does.
sh "$(dirname "$0")/require-tools.sh" wait-for-window-manager.sh xprop:x11-utils || exit 1
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && exit 0
    sleep 0.05
done
echo "no window manager started on $DISPLAY within 30 s" >&2
exit 1
