#!/usr/bin/env bash
# Builds the Qt the Windows program links: Debian's own qtbase source (the same 6.4.2 as the host
# tools moc, uic and rcc that the cross build runs), cross-compiled with Debian's MinGW-w64 GCC
# (posix threads) into shared release DLLs. Only what the program and its tests load: Core, Gui,
# Widgets, Test, the entry point, the `windows` and `offscreen` platforms (the latter for the
# tests), the JPEG image plugin and the Windows Vista style (Fusion and Windows are part of
# Widgets). No OpenGL, SQL, network, D-Bus, printing, concurrent, XML, examples or tests.
#
#   packaging/windows/build-qt-mingw.sh [CACHE]
#
# CACHE (default: $TUBE_WEIGHT_QT_WINDOWS_CACHE, else ${XDG_CACHE_HOME:-$HOME/.cache}/tube-weight/
# qt-6.4.2-mingw-w64) receives
#   apt/     a private apt state that knows Debian's source packages: the machine's binary archive
#            and suites (/etc/apt/sources.list.d/debian.sources) as `Types: deb-src`; the
#            machine's own apt configuration is not touched and no root is needed here
#   source/  `apt-get source qt6-base`, unpacked
#   build/   Qt's build tree
#   qt/      the installed Qt, the prefix for CMAKE_PREFIX_PATH; qt/.complete marks a whole build
# and prints the prefix as its last line. When qt/.complete exists and names the same settings,
# nothing is done: the build is made once and reused. The compilers run at nice 10.
#
# Needs: g++-mingw-w64-x86-64-posix, cmake, ninja-build, dpkg-dev (dpkg-source) and Debian's host
# Qt (qt6-base-dev, qt6-base-dev-tools) at the same version.
set -euo pipefail

qt_version=6.4.2
triple=x86_64-w64-mingw32
default_cache=${XDG_CACHE_HOME:-$HOME/.cache}/tube-weight/qt-$qt_version-mingw-w64
cache=${1:-${TUBE_WEIGHT_QT_WINDOWS_CACHE:-$default_cache}}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
prefix=$cache/qt
jobs=$(nproc 2>/dev/null || echo 2)

# Every setting of Qt's configuration, one a line; the stamp keeps them, so a change rebuilds.
# tabletevent is off because Debian's repacked source leaves out wintab.h, which the Windows
# platform plugin's tablet support includes; turning it off later would rebuild Gui and Widgets.
# OpenGL is off as configure's -no-opengl turns it off (INPUT_opengl): FEATURE_opengl alone leaves
# the Windows platform's dynamic OpenGL on, which then does not compile. Direct2D is a second
# platform plugin, not used; without it Qt 6.4 builds no DirectWrite font engine, and the Windows
# platform would link a DirectWrite 3 font database that is not there, so that is off too (Qt's
# default font engine on Windows is GDI's). FreeType is there for the `offscreen` platform.
qt_settings=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_tabletevent=OFF
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_directwrite3=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_freetype=ON
  -DFEATURE_system_freetype=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_jpeg=ON
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_widgets=ON
  -DFEATURE_style_windowsvista=ON
)
stamp_text=$(printf '%s\n' "qtbase $qt_version for $triple" "${qt_settings[@]}")
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp_text" ]; then
  echo "Qt for Windows is built already: $prefix"
  echo "$prefix"
  exit 0
fi

# The host Qt must be the version of the source: Qt's cross build runs its host tools.
host_info=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake
host_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools 2>/dev/null || true)
if [ ! -f "$host_info" ] || [[ $host_version != $qt_version* ]]; then
  echo "Debian's host Qt $qt_version is needed (qt6-base-dev and qt6-base-dev-tools;" \
    "found: ${host_version:-none})" >&2
  exit 1
fi

fetch_source() {
  local apt_dir=$cache/apt
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >"$apt_dir/sources.list.d/debian-src.sources"
  local apt_options=(
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache="$apt_dir/cache"
  )
  apt-get "${apt_options[@]}" update
  rm -rf "$cache/source.partial"
  mkdir -p "$cache/source.partial"
  (cd "$cache/source.partial" && apt-get "${apt_options[@]}" source "qt6-base=$host_version")
  local unpacked
  unpacked=$(find "$cache/source.partial" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
  [ -n "$unpacked" ] && [ -f "$unpacked/CMakeLists.txt" ] || {
    echo "apt-get source qt6-base gave no source tree" >&2
    exit 1
  }
  rm -rf "$cache/source"
  mv "$unpacked" "$cache/source"
  rm -rf "$cache/source.partial"
}
[ -f "$cache/source/CMakeLists.txt" ] || fetch_source

# The cross toolchain: Debian's MinGW-w64 GCC with posix threads (std::thread, as the program's
# own Windows build uses) and its resource compiler.
toolchain=$cache/mingw-w64-x86_64-posix.cmake
cat >"$toolchain" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_CXX_COMPILER $triple-g++-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

rm -rf "$prefix"
configure_start=$(date +%s)
nice -n 10 cmake -S "$cache/source" -B "$cache/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${qt_settings[@]}"
build_start=$(date +%s)
nice -n 10 cmake --build "$cache/build" --parallel "$jobs"
install_start=$(date +%s)
cmake --install "$cache/build"
end=$(date +%s)
echo "Qt for Windows: configure $((build_start - configure_start)) s," \
  "build $((install_start - build_start)) s, install $((end - install_start)) s"
printf '%s\n' "$stamp_text" >"$prefix/.complete"
echo "$prefix"
