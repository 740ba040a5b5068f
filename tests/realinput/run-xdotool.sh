#!/bin/sh
# run-xdotool.sh STATUS_FILE ARG...
#
# Runs `xdotool ARG...` and then writes its exit status into STATUS_FILE, which appears whole
# (written beside it and renamed). The Windows build of the real-input tests starts this under
# Wine, which neither waits for a program of the machine it runs on nor gives its exit status;
# the test waits for the file instead.
status_file=$1
shift
status=0
xdotool "$@" >/dev/null || status=$?
echo "$status" >"$status_file.partial"
mv "$status_file.partial" "$status_file"
