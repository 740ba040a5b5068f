# Cross build for Windows x64 with Debian's MinGW-w64 GCC (g++-mingw-w64-x86-64-posix), whose
# `long double` is the x87 80-bit format, as the numeric core needs. Two builds use it:
#
# - The numeric core alone (no Qt): configure with the windows, the benchmarks and the Qt tests off,
#     cmake --preset windows-numeric
#   The programs link libgcc, libstdc++ and winpthreads statically, so they run without DLLs
#   beside them.
# - The whole program and the tests of its windows, with Qt for Windows: TUBE_WEIGHT_QT_WINDOWS
#   names the prefix that packaging/windows/build-qt-mingw.sh installed it to,
#     TUBE_WEIGHT_QT_WINDOWS=<prefix> cmake --preset windows-gui
#   Qt's DLLs use the MinGW runtime DLLs (libstdc++-6, libgcc_s_seh-1, libwinpthread-1); the
#   programs use the same ones, so that one C++ runtime serves the process. Qt's host tools (moc,
#   uic, rcc) are the build machine's: Debian's Qt of the same version.
#
# When Wine is installed (Debian's wine64 puts it outside the PATH), CTest runs the test programs
# under it; the test presets of the same names set its prefix (in the build folder) and quiet it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(tube_weight_mingw_triple x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${tube_weight_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${tube_weight_mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${tube_weight_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# try_compile() projects read this file again and see only the variables named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TUBE_WEIGHT_QT_WINDOWS)
if(TUBE_WEIGHT_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TUBE_WEIGHT_QT_WINDOWS})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

find_program(TUBE_WEIGHT_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine
  DOC "Wine, to run the cross-built test programs")
if(TUBE_WEIGHT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TUBE_WEIGHT_WINE})
endif()
