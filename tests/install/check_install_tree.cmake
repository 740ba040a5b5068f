# Installs the built program into a scratch DESTDIR with the prefix /usr, as a package would, and
# checks what lands there: exactly the expected files, every icon size drawn in art/icon among
# them, and what a desktop and a software centre read (check_installed_desktop_files).
#
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<repository> -DPROJECT_VERSION=<x.y.z>
#         -DSCRATCH_DIR=<folder, emptied first> -P check_install_tree.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/InstallChecks.cmake)

set(destdir ${SCRATCH_DIR}/root)
file(REMOVE_RECURSE ${SCRATCH_DIR})
set(ENV{DESTDIR} ${destdir})
run_or_stop(ignored ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
unset(ENV{DESTDIR})

# Exactly the expected files, all under the prefix.
file(GLOB_RECURSE installed RELATIVE ${destdir} LIST_DIRECTORIES false ${destdir}/*)
list(TRANSFORM expected_files PREPEND usr/ OUTPUT_VARIABLE expected_under_root)
compare_file_lists("DESTDIR" "${installed}" "${expected_under_root}")

# Every size drawn in art/icon is installed.
file(GLOB drawn_icons RELATIVE ${SOURCE_DIR}/art/icon ${SOURCE_DIR}/art/icon/icon-*.png)
foreach(drawn IN LISTS drawn_icons)
  string(REGEX REPLACE "^icon-([0-9]+)\\.png$" "\\1" pixels ${drawn})
  if(NOT pixels IN_LIST icon_sizes)
    message(SEND_ERROR "art/icon/${drawn} is drawn but not installed in the hicolor theme")
  endif()
endforeach()

check_installed_desktop_files("DESTDIR" ${destdir}/usr ${PROJECT_VERSION})
