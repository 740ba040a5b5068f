#!/usr/bin/env bash
# Sets everything up on Debian 12 and then runs the program or the whole test suite.
#
#   ./build.sh run    install missing packages, configure, build, start the calculator window
#   ./build.sh test   install missing packages, configure, build, run every test (headless); then
#                     run the whole suite again under AddressSanitizer and UBSan, run the numeric
#                     core's table runner cross-built for Windows under Wine, and fuzz each
#                     target of the numeric core for a minute
#   ./build.sh windows  install missing packages, build Qt for Windows once (cached), cross-build
#                     the program and the tests of its windows for Windows, run them under Wine,
#                     and make the zip a Windows user unpacks and runs
#
# Each build is a preset of CMakePresets.json, in the folder it names: the program's build is
# ./build (release); `test` adds ./build-asan (asan: the sanitizer build), ./build-windows
# (windows-numeric: MinGW-w64 cross build of the numeric core) and ./build-fuzz (fuzz: Clang with
# libFuzzer); `windows` uses ./build-windows-gui (windows-gui), and Qt for Windows in
# ${XDG_CACHE_HOME:-$HOME/.cache}/tube-weight (or TUBE_WEIGHT_QT_WINDOWS_CACHE). Packages are
# installed with apt-get, as root or via sudo.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
  run|test|windows) ;;
  *) echo "usage: $0 run|test|windows" >&2; exit 2 ;;
esac

# What the build, the program and the tests need from Debian.
packages=(
  cmake g++ make pkg-config         # compiler and build system
  qt6-base-dev libgl-dev            # Qt 6 Widgets (X11 and offscreen platforms included), OpenGL headers Qt's CMake wants
  fonts-liberation fonts-farsiweb   # the serif/sans the windows request by name, and the Persian fonts
  libbenchmark-dev time             # Google Benchmark and /usr/bin/time for bench/
  xvfb xauth xdotool libxcb1-dev    # real-input tests: a virtual X server, a driver for it, its client library
  dbus-daemon at-spi2-core python3-pyatspi  # screen-reader bus test: session bus, AT-SPI, pyatspi
  openbox metacity xfwm4 wmctrl x11-utils dbus-bin dbus-daemon  # the same tests under real window managers
  sway xwayland x11-xserver-utils qt6-wayland  # a Wayland session: sway, Xwayland, xhost, Qt's Wayland platform
  gnome-shell libglib2.0-bin        # a GNOME Wayland session: GNOME Shell (mutter), gdbus
  libwayland-dev libxkbcommon-dev   # the Wayland tests' virtual keyboard and pointer
  clang libclang-rt-14-dev          # fuzz smoke run: Clang, libFuzzer and the sanitizer runtimes
  desktop-file-utils appstream      # install tests: validate the menu entry and the AppStream file
  dpkg-dev file                     # package test: CPack works out the .deb's library dependencies
  devscripts lintian                # package test: hardening-check and lintian on the .deb
  g++-mingw-w64-x86-64-posix wine64 # Windows build of the numeric core, and Wine to run its tests
)
# What `windows` needs beside: Debian's qtbase source (apt-get source), Qt's build system, Debian's
# host Qt tools of the same version, the zip's unpacking and screenshots of its program.
if [ "$mode" = windows ]; then
  packages+=(dpkg-dev ninja-build qt6-base-dev-tools zip unzip imagemagick)
fi

jobs=$(nproc 2>/dev/null || echo 2)

install_missing_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# Each build is one of CMakePresets.json's configurations, in the folder the preset names;
# warnings are errors in every one of them (not by default: see CMakeLists.txt).
build_preset() {
  cmake --preset "$1"
  cmake --build --preset "$1" -j "$jobs"
}

# The suite again (all but the package test), built with AddressSanitizer and UBSan. The asan
# test preset holds the
# sanitizer options: the first error ends its test with a stack trace; leak detection stays on for
# every test, the GUI tests included, and tests/lsan.supp names the few system libraries whose
# caches are never freed. intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes a thread's
# dynamic TLS block that happens to start at one particular offset in its page for an old glibc
# layout and misreads it, and the leak checker then crashes on the way out ("Tracer caught
# signal 11") after a test that passed.
run_sanitized_tests() {
  build_preset asan
  ctest --preset asan -j "$jobs"
}

# The numeric core, the catalogue and the plain table runner of the numeric tests cross-built for
# Windows x64 with MinGW-w64 (cmake/mingw-w64-x86_64.cmake), and the runner run under Wine: every
# case table row must give its result under each x87 control word, the Windows start-up word
# 0x027F among them. Wine makes its prefix in build-windows/wine-prefix on first use (that takes a
# while); its server is stopped afterwards. The Qt windows are not built
# for Windows here.
stop_wine() {
  local wineserver=/usr/lib/wine/wineserver64
  [ -x "$wineserver" ] || wineserver=$(command -v wineserver || true)
  [ -z "$wineserver" ] || WINEPREFIX="$PWD/build-windows/wine-prefix" "$wineserver" -k 2>/dev/null || true
}
run_windows_tests() {
  build_preset windows-numeric
  trap stop_wine EXIT
  ctest --preset windows-numeric
  stop_wine
  trap - EXIT
}

# Each fuzz target of the numeric core (fuzz/) for a minute, from a scratch copy of its seed
# corpus, so the repository is not modified. Any finding (a broken property, a sanitizer error,
# an input slower than 10 s) fails the command; its input is kept in build-fuzz/findings/.
fuzz_seconds=60
fuzz_targets=(length_text_fuzzer quantity_text_fuzzer weight_text_fuzzer calculation_fuzzer)
fuzz_scratch=""
run_fuzz_smoke() {
  build_preset fuzz
  mkdir -p build-fuzz/findings
  fuzz_scratch=$(mktemp -d)
  trap 'rm -rf "$fuzz_scratch"' EXIT
  local target
  for target in "${fuzz_targets[@]}"; do
    echo "Fuzzing $target for $fuzz_seconds s"
    cp -r "fuzz/corpus/$target" "$fuzz_scratch/$target"
    if ! "build-fuzz/fuzz/$target" "$fuzz_scratch/$target" -max_total_time="$fuzz_seconds" \
      -timeout=10 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-"; then
      echo "$target found a fault; the input is in build-fuzz/findings/" >&2
      return 1
    fi
  done
}

# The program and the tests of its windows cross-built for Windows with Qt for Windows, which
# packaging/windows/build-qt-mingw.sh builds from Debian's qtbase source on first use and reuses
# afterwards. CPack makes the zip; every test runs under Wine on a private Xvfb, in the Wine prefix build-windows-gui/wine-prefix (made on
# first use): the Qt Test programs of the forms layer and the windows on the offscreen platform,
# the real-input tests in Wine's real windows driven by xdotool, and the zip made by CPack
# (build-windows-gui/tube-weight-<version>-windows-x64.zip), unpacked and its program driven from
# outside.
run_windows_gui() {
  TUBE_WEIGHT_QT_WINDOWS=$(packaging/windows/build-qt-mingw.sh | tee >(cat >&2) | tail -n 1)
  export TUBE_WEIGHT_QT_WINDOWS
  build_preset windows-gui
  ctest --preset windows-gui -j "$jobs"
  echo "The zip for Windows: $PWD/build-windows-gui/tube-weight-$(project_version)-windows-x64.zip"
}

# The version in the top-level CMakeLists.txt's project() call.
project_version() {
  sed -n 's/^project([^)]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

install_missing_packages
if [ "$mode" = windows ]; then
  run_windows_gui
  exit 0
fi
build_preset release
if [ "$mode" = run ]; then
  exec ./build/app/tube-weight
fi
ctest --preset release -j "$jobs"
run_sanitized_tests
run_windows_tests
run_fuzz_smoke
