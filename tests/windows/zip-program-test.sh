#!/bin/sh
# zip-program-test.sh ZIP WINE [SHOTS]
#
# The zip a Windows user gets, unpacked and run under Wine on the X server in DISPLAY (run it
# under with-xvfb.sh), driven from outside with xdotool as a user drives it:
#   - the zip holds one folder with the program, the Qt DLLs and plugins it loads and the MinGW
#     runtime DLLs, and nothing else;
#   - the calculator window opens at its designed place with its designed client size, and shows
#     the program's icon (Wine hands the window's icons to the X server as _NET_WM_ICON);
#   - a length that is no number, left with Tab, brings up the error report, and Enter closes it;
#   - "KORVEL" opens the portfolio window ("Resume"), and Alt+F4 closes it;
#   - Alt+F4 on the calculator window ends the program with status 0.
# What the windows show is checked inside the program by the real-input tests built for Windows;
# this checks what the X server sees. With SHOTS, a folder, and ImageMagick's `import`, it leaves
# screenshots there of the calculator after a calculation and of the portfolio window.
#
# Every wait is for a state the X server reports (a window mapped or gone) or for the program's
# end, each with a watchdog of two minutes. WINEPREFIX, when set, is used (Wine makes it on
# first use); otherwise a scratch one is made and removed.
set -eu

zip=$1
wine=$2
shots=${3:-}
command -v import >/dev/null 2>&1 || shots=

fail() {
    echo "zip-program-test.sh: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
program=
cleanup() {
    if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then
        kill "$program" 2>/dev/null || true
    fi
    wineserver=$(dirname "$wine")/wineserver
    [ -x "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver64
    if [ -x "$wineserver" ]; then
        "$wineserver" -k 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export WINEPREFIX=${WINEPREFIX:-$scratch/prefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# The contents, exactly.
unzip -q "$zip" -d "$scratch/unpacked"
folder=$(basename "$zip" .zip)
(cd "$scratch/unpacked" && find . -type f | sort) >"$scratch/contents"
cat >"$scratch/expected" <<EOF
./$folder/Qt6Core.dll
./$folder/Qt6Gui.dll
./$folder/Qt6Widgets.dll
./$folder/imageformats/qjpeg.dll
./$folder/libgcc_s_seh-1.dll
./$folder/libstdc++-6.dll
./$folder/libwinpthread-1.dll
./$folder/platforms/qwindows.dll
./$folder/styles/qwindowsvistastyle.dll
./$folder/tube-weight.exe
EOF
diff -u "$scratch/expected" "$scratch/contents" || fail "the zip holds other files than expected"

# Waits up to two minutes for a visible window whose title is exactly $1 and prints its id.
visible_window() {
    timeout 120 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
# Waits up to two minutes until no visible window has the title $1.
window_gone() {
    waited=0
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        [ "$waited" -lt 1200 ] || fail "the window \"$1\" stayed"
        sleep 0.1
        waited=$((waited + 1))
    done
}
# A real click at ($1, $2) in the client area of the window $window.
click_at() {
    xdotool mousemove "$((client_x + $1))" "$((client_y + $2))" click 1
}

(cd "$scratch/unpacked/$folder" && exec "$wine" tube-weight.exe) &
program=$!

calculator_title="Structural  Tube Weight"
window=$(visible_window "$calculator_title")
[ -n "$window" ] || fail "the calculator window did not open"

# The designed client area: 387 x 501 pixels, its window's frame at (192, 114). Without a window
# manager nobody draws the frame, and the X window is the client area: at the frame's left edge,
# below the frame's top by Wine's caption. (The frame's own place, as the program sees it, is
# checked by the real-input tests.)
eval "$(xdotool getwindowgeometry --shell "$window")"
client_x=$X
client_y=$Y
echo "calculator window: client area ${WIDTH}x${HEIGHT} at ($X, $Y)"
[ "$WIDTH" -eq 387 ] && [ "$HEIGHT" -eq 501 ] || fail "client area ${WIDTH}x${HEIGHT}, not 387x501"
[ "$X" -eq 192 ] && [ "$Y" -gt 114 ] && [ "$Y" -le 154 ] ||
    fail "client area at ($X, $Y), not at 192 and under a caption below 114"

# The icon: Wine gives the X server the window's large icon, from the program's own icon.
xprop -id "$window" _NET_WM_ICON >"$scratch/icon"
grep -q 'Icon (32 x 32)' "$scratch/icon" || fail "no 32 x 32 icon on the window"

# A calculation: 6000 mm of the first size, one piece. The result is checked by the real-input
# tests; here it is left on the screen for the screenshot.
click_at 144 210
xdotool key --clearmodifiers ctrl+a type --delay 30 6000
click_at 308 187

# A length that is no number, left with Tab: the error report ("Tube-weight", the program's
# name), closed with Enter on its OK button.
click_at 144 210
xdotool key --clearmodifiers ctrl+a type --delay 30 abc
xdotool key Tab
report=$(visible_window "Tube-weight")
[ -n "$report" ] || fail "no error report for \"abc\""
xdotool key Return
window_gone "Tube-weight"
click_at 144 210
xdotool key --clearmodifiers ctrl+a type --delay 30 6000
xdotool key Tab
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    import -window root "$shots/calculator.png"
fi

# "KORVEL" opens the portfolio window; Alt+F4 closes it.
click_at 344 36
portfolio=$(visible_window "Resume")
[ -n "$portfolio" ] || fail "\"KORVEL\" did not open the portfolio window"
if [ -n "$shots" ]; then
    import -window root "$shots/portfolio.png"
fi
xdotool key --clearmodifiers alt+F4
window_gone "Resume"

# Alt+F4 on the calculator window ends the program, with status 0.
xdotool key --clearmodifiers alt+F4
waited=0
while kill -0 "$program" 2>/dev/null; do
    [ "$waited" -lt 1200 ] || fail "the program did not end"
    sleep 0.1
    waited=$((waited + 1))
done
status=0
wait "$program" || status=$?
program=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "zip-program-test.sh: passed"
