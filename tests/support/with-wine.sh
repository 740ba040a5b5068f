#!/bin/sh
# with-wine.sh WINE PROGRAM [ARG...]
#
# Runs the Windows PROGRAM under WINE (wine64) and exits with its status. Afterwards it stops the
# Wine prefix's server and the helpers Wine started for it (the desktop process, services), so
# that the next program starts afresh on its own X server: the Windows-built tests share one
# prefix (WINEPREFIX) and take turns (CTest's RESOURCE_LOCK), each on a private Xvfb
# (with-xvfb.sh), where Wine shows its windows.
set -eu

wine=$1
shift
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

status=0
"$wine" "$@" || status=$?
"$wineserver" -k 2>/dev/null || true
# The server has gone once `-w` returns; the next program would otherwise meet it on its way out.
"$wineserver" -w 2>/dev/null || true
exit "$status"
