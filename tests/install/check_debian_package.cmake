# The Debian package as a distribution would ship it: built, checked from outside, installed,
# started and purged.
#   1. The package build: a build folder of its own configured with the deb preset (Debian's
#      flags, no tests, no benchmarks), built, and CPack, which then has only what it ships to
#      build. It makes the .deb and the debug-symbol package (.ddeb).
#   2. The .deb holds exactly the expected files under /usr, owned by root with the usual modes;
#      its control fields name this package, version and architecture and a placeholder
#      maintainer. It depends on the shared libraries the program links, which bring the Qt
#      plugins it loads (whichever packages hold them here), and on the two font packages, and on
#      nothing else; it recommends qt6-wayland. Every package it depends on is installed here.
#   3. The .ddeb holds the program's debug information under its build id, and depends on the
#      .deb's exact version.
#   4. lintian --pedantic --display-info reports nothing the project could mend.
#   5. Both are installed with dpkg into a staging root (dpkg --root; its own database lacks the
#      libraries, so their dependencies are checked against this machine instead, above): dpkg
#      verifies every file against the md5sums; the installed desktop files pass their checks
#      (InstallChecks.cmake); hardening-check passes the installed program; the program started
#      from there on its own Xvfb shows its window and ends its startup notification.
#   6. Both are purged, and nothing is left beside dpkg's own database.
#
#   cmake -DSOURCE_DIR=<repository> -DPROJECT_VERSION=<x.y.z> -DSCRATCH_DIR=<folder>
#         -DWITH_XVFB=<tests/support/with-xvfb.sh> -DSTARTUP_CHECK=<startup_notification_test>
#         -P check_debian_package.cmake
# The package build in SCRATCH_DIR/build is kept between runs, so that a second run compiles
# only what changed; the packages and the staging root are made afresh.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/InstallChecks.cmake)

require_program(dpkg_deb dpkg-deb dpkg)
require_program(dpkg dpkg dpkg)
require_program(dpkg_query dpkg-query dpkg)
# CPack finds these itself for the library dependencies; checked here for a clear message.
require_program(dpkg_shlibdeps dpkg-shlibdeps dpkg-dev)
require_program(file_program file file)
require_program(readelf readelf binutils)
require_program(hardening_check hardening-check devscripts)
require_program(lintian lintian lintian)
require_program(xvfb Xvfb xvfb)
if(NOT EXISTS "${STARTUP_CHECK}")
  message(FATAL_ERROR "no program to start the package's program with (startup_notification_test "
    "is built where Xvfb is installed)")
endif()

set(package_build ${SCRATCH_DIR}/build)
set(packages_dir ${SCRATCH_DIR}/packages)
set(root ${SCRATCH_DIR}/root)
file(REMOVE_RECURSE ${packages_dir} ${root})

# ---- 1. The package build --------------------------------------------------------------------
run_or_stop(ignored ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${package_build} --preset deb)
run_or_stop(ignored ${CMAKE_COMMAND} --build ${package_build} --parallel 2)
foreach(unshipped IN ITEMS tests bench tools fuzz)
  if(EXISTS ${package_build}/${unshipped})
    message(SEND_ERROR "the package build configures ${unshipped}/, which the package does not ship")
  endif()
endforeach()
run_or_stop(ignored ${CMAKE_CPACK_COMMAND} -G DEB --config ${package_build}/CPackConfig.cmake
  -B ${packages_dir})
file(GLOB program_packages ${packages_dir}/*.deb)
file(GLOB debug_packages ${packages_dir}/*.ddeb)
list(LENGTH program_packages program_count)
list(LENGTH debug_packages debug_count)
if(NOT program_count EQUAL 1 OR NOT debug_count EQUAL 1)
  message(FATAL_ERROR "expected one .deb and one .ddeb in ${packages_dir}, found "
    "${program_packages} ${debug_packages}")
endif()
set(deb ${program_packages})
set(ddeb ${debug_packages})

# Sets <variable> to control field <field> of <package>.
function(control_field variable package field)
  run_or_stop(value ${dpkg_deb} --field ${package} ${field})
  string(STRIP "${value}" value)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# Sets <files_variable> to the regular files of <package> and <links_variable> to its symbolic
# links ("path -> target"), and reports every entry not owned by root/root, every directory not
# rwxr-xr-x and every file whose mode is not rw-r--r-- (rwxr-xr-x for <executable>).
function(package_contents files_variable links_variable package executable)
  # Lines like "-rwxr-xr-x root/root 123 2026-01-01 12:00 ./usr/bin/tube-weight".
  run_or_stop(listing ${dpkg_deb} --contents ${package})
  string(REGEX REPLACE "\n$" "" listing "${listing}")
  string(REPLACE "\n" ";" listing_lines "${listing}")
  set(files "")
  set(links "")
  foreach(line IN LISTS listing_lines)
    if(NOT line MATCHES "^([-dl])([-rwxsStT]+) ([^ ]+) +[0-9]+ [0-9-]+ [0-9:]+ \\./(.*)$")
      message(SEND_ERROR "unreadable listing line: ${line}")
      continue()
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(mode "${CMAKE_MATCH_2}")
    set(owner "${CMAKE_MATCH_3}")
    set(path "${CMAKE_MATCH_4}")
    if(NOT owner STREQUAL "root/root")
      message(SEND_ERROR "${path} is owned by ${owner}, not root/root")
    endif()
    if(kind STREQUAL "l")
      list(APPEND links "${path}")
      continue()
    endif()
    set(expected_mode rwxr-xr-x)
    if(kind STREQUAL "-")
      list(APPEND files "${path}")
      if(NOT path STREQUAL executable)
        set(expected_mode rw-r--r--)
      endif()
    endif()
    if(NOT mode STREQUAL expected_mode)
      message(SEND_ERROR "${path} has mode ${mode}, expected ${expected_mode}")
    endif()
  endforeach()
  set(${files_variable} "${files}" PARENT_SCOPE)
  set(${links_variable} "${links}" PARENT_SCOPE)
endfunction()

# ---- 2. The .deb -------------------------------------------------------------------------------
package_contents(packaged_files packaged_links ${deb} usr/bin/${executable_name})
list(TRANSFORM expected_files PREPEND usr/ OUTPUT_VARIABLE expected_under_root)
compare_file_lists("package" "${packaged_files}" "${expected_under_root}")
foreach(link IN LISTS packaged_links)
  message(SEND_ERROR "package: unexpected symbolic link ${link}")
endforeach()

run_or_stop(architecture ${dpkg} --print-architecture)
string(STRIP "${architecture}" architecture)
set(field_expectations
  "Package|^${executable_name}$"
  "Version|^${PROJECT_VERSION}$"
  "Architecture|^${architecture}$"
  "Maintainer|^[^<>]+ <[^@<>]+@tubeweight\\.example>$"
  "Recommends|^qt6-wayland$")
foreach(expectation IN LISTS field_expectations)
  string(REPLACE "|" ";" expectation_parts "${expectation}")
  list(GET expectation_parts 0 field)
  list(GET expectation_parts 1 pattern)
  control_field(value ${deb} ${field})
  if(NOT value MATCHES "${pattern}")
    message(SEND_ERROR "control field ${field} is '${value}', expected to match ${pattern}")
  endif()
endforeach()

# The dependencies: "a (>= 1), b | c, d" -> the package names a, b, c, d.
control_field(depends ${deb} Depends)
string(REGEX REPLACE "\\([^)]*\\)" "" dependency_names "${depends}")
string(REGEX REPLACE "[ \t\n]*[,|][ \t\n]*" ";" dependency_names "${dependency_names}")
list(TRANSFORM dependency_names STRIP)

# Sets <variable> to the package that holds the Qt plugin <plugin> (e.g. platforms/libqxcb.so)
# here, or to "" when none does.
function(plugin_package variable plugin)
  execute_process(COMMAND ${dpkg_query} --search "*/qt6/plugins/${plugin}"
    RESULT_VARIABLE result OUTPUT_VARIABLE owners ERROR_QUIET)
  set(owner "")
  if(result EQUAL 0 AND owners MATCHES "^([^:,]+)")
    set(owner "${CMAKE_MATCH_1}")
  endif()
  set(${variable} "${owner}" PARENT_SCOPE)
endfunction()

# What the program needs at run time beyond the libraries it links: the X11 platform plugin and
# the JPEG image plugin, in whichever packages hold them here, and the fonts.
set(fonts fonts-liberation fonts-farsiweb)
set(required libqt6widgets6 libqt6gui6 libqt6core6 ${fonts})
foreach(plugin IN ITEMS platforms/libqxcb.so imageformats/libqjpeg.so)
  plugin_package(owner ${plugin})
  if(owner STREQUAL "")
    message(SEND_ERROR "no package here holds Qt's ${plugin}, which the program loads")
  else()
    list(APPEND required ${owner})
  endif()
endforeach()
foreach(name IN LISTS required)
  if(NOT name IN_LIST dependency_names)
    message(SEND_ERROR "Depends lacks ${name}: ${depends}")
  endif()
endforeach()
# Nothing else: the shared libraries' packages (dpkg-shlibdeps) and the fonts.
foreach(name IN LISTS dependency_names)
  if(name MATCHES "-dev$" OR NOT (name MATCHES "^lib" OR name IN_LIST fonts))
    message(SEND_ERROR "Depends names ${name}, which the program does not need: ${depends}")
  endif()
  execute_process(COMMAND ${dpkg_query} --show --showformat=\${Status} ${name}
    OUTPUT_VARIABLE status ERROR_QUIET)
  if(NOT status STREQUAL "install ok installed")
    message(SEND_ERROR "Depends names ${name}, which is not installed here")
  endif()
endforeach()
# The Wayland platform plugin, recommended, is qt6-wayland's where it is installed.
plugin_package(wayland_owner platforms/libqwayland-generic.so)
if(NOT wayland_owner STREQUAL "" AND NOT wayland_owner STREQUAL "qt6-wayland")
  message(SEND_ERROR "Qt's Wayland platform plugin is in ${wayland_owner}, not qt6-wayland")
endif()

# ---- 3. The .ddeb ------------------------------------------------------------------------------
package_contents(debug_files debug_links ${ddeb} "")
set(debug_field_expectations
  "Package|^${executable_name}-dbgsym$"
  "Version|^${PROJECT_VERSION}$"
  "Depends|^${executable_name} \\(= ${PROJECT_VERSION}\\)$"
  "Section|^debug$"
  "Build-Ids|^([0-9a-f]+)$")
foreach(expectation IN LISTS debug_field_expectations)
  string(REPLACE "|" ";" expectation_parts "${expectation}")
  list(GET expectation_parts 0 field)
  list(GET expectation_parts 1 pattern)
  control_field(value ${ddeb} ${field})
  if(NOT value MATCHES "${pattern}")
    message(SEND_ERROR "debug package: control field ${field} is '${value}', expected ${pattern}")
  endif()
endforeach()
control_field(build_ids ${ddeb} Build-Ids)
set(debug_file "")
if(build_ids MATCHES "^([0-9a-f][0-9a-f])([0-9a-f]+)$")
  set(debug_file usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
endif()
compare_file_lists("debug package" "${debug_files}" "${debug_file}")
compare_file_lists("debug package links" "${debug_links}"
  "usr/share/doc/${executable_name}-dbgsym -> ${executable_name}")

# ---- 4. lintian --------------------------------------------------------------------------------
# One info tag is let through: lintian cannot tell whether the debug package's documentation link
# points into a package of the same source without a source package, which CPack does not make.
execute_process(COMMAND ${lintian} --pedantic --display-info ${deb} ${ddeb}
  RESULT_VARIABLE result OUTPUT_VARIABLE tags ERROR_VARIABLE lintian_errors)
set(accepted_tags
  "I: ${executable_name}-dbgsym: cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package")
string(REPLACE "\n" ";" tag_lines "${tags}")
foreach(line IN LISTS tag_lines)
  if(line STREQUAL "" OR line IN_LIST accepted_tags)
    continue()
  endif()
  message(SEND_ERROR "lintian: ${line}")
endforeach()
string(REGEX REPLACE "running with root privileges is not recommended!\n?" "" lintian_errors
  "${lintian_errors}")
if(result GREATER 1 OR NOT lintian_errors STREQUAL "")
  message(SEND_ERROR "lintian (${result}) failed:\n${lintian_errors}")
endif()

# ---- 5. Installed into a staging root ---------------------------------------------------------
file(MAKE_DIRECTORY ${root}/var/lib/dpkg/info ${root}/var/lib/dpkg/updates
  ${root}/var/lib/dpkg/triggers)
file(TOUCH ${root}/var/lib/dpkg/status)
set(staging_dpkg ${dpkg} --root=${root} --log=/dev/null --force-depends --force-not-root)
run_or_stop(ignored ${staging_dpkg} --install ${deb} ${ddeb})
run_or_stop(verified ${staging_dpkg} --verify ${executable_name} ${executable_name}-dbgsym)
if(NOT verified STREQUAL "")
  message(SEND_ERROR "dpkg --verify: installed files differ from their md5sums:\n${verified}")
endif()
check_installed_desktop_files("installed package" ${root}/usr ${PROJECT_VERSION})

set(program ${root}/usr/bin/${executable_name})
# The installed program is stripped and links to its debug information, which is found by the
# build id the .ddeb names; the compiler's .comment section is gone.
run_or_stop(sections ${readelf} --wide --section-headers ${program})
foreach(section IN ITEMS .gnu_debuglink .debug_info .comment)
  string(FIND "${sections}" " ${section} " at)
  if(section STREQUAL ".gnu_debuglink" AND at LESS 0)
    message(SEND_ERROR "the installed program has no ${section} section")
  elseif(NOT section STREQUAL ".gnu_debuglink" AND at GREATER_EQUAL 0)
    message(SEND_ERROR "the installed program has a ${section} section")
  endif()
endforeach()
run_or_stop(notes ${readelf} --notes ${program})
if(NOT notes MATCHES "Build ID: ([0-9a-f]+)" OR NOT CMAKE_MATCH_1 STREQUAL build_ids)
  message(SEND_ERROR "the program's build id is not the debug package's ${build_ids}")
endif()

# Every C++ compile unit of the program was compiled with the hardening flags (GCC records its
# options in the debug information).
set(compile_flags "")
if(EXISTS ${root}/${debug_file})
  run_or_stop(debug_strings ${readelf} --string-dump=.debug_str ${root}/${debug_file})
  string(REGEX MATCHALL "GNU C\\+\\+[^\n]*" producers "${debug_strings}")
  if(NOT producers)
    message(SEND_ERROR "the debug information names no C++ compile unit")
  endif()
  foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection -O2 -g)
    foreach(producer IN LISTS producers)
      if(NOT producer MATCHES " ${flag}[= ]")
        message(SEND_ERROR "a compile unit was compiled without ${flag}: ${producer}")
        break()
      endif()
    endforeach()
  endforeach()
else()
  message(SEND_ERROR "the debug package installed no ${debug_file}")
endif()

# hardening-check: every line yes, but for two that the program's own build cannot decide.
#  - Stack clash protection is found only in a function whose stack frame is large or variable
#    enough for GCC to emit its probing loop; where none is, it says "unknown" (the flag itself is
#    checked in the compile units above).
#  - Control flow integrity needs every object linked to carry the IBT and SHSTK marks; where the
#    C library's start files (crti.o) carry none, as Debian 12's do, the linker drops the marks
#    from the program and it says "no" (the program's own objects are compiled for it, above).
execute_process(COMMAND ${hardening_check} ${program} OUTPUT_VARIABLE hardening ERROR_QUIET)
set(start_files_marked FALSE)
file(STRINGS ${package_build}/CMakeCache.txt compiler REGEX "^CMAKE_CXX_COMPILER:")
string(REGEX REPLACE "^[^=]*=" "" compiler "${compiler}")
if(compiler)
  execute_process(COMMAND ${compiler} -print-file-name=crti.o OUTPUT_VARIABLE crti
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(EXISTS "${crti}")
    execute_process(COMMAND ${readelf} --notes ${crti} OUTPUT_VARIABLE crti_notes)
    if(crti_notes MATCHES "IBT, SHSTK")
      set(start_files_marked TRUE)
    endif()
  endif()
endif()
foreach(line IN ITEMS "Position Independent Executable" "Stack protected"
                      "Fortify Source functions" "Read-only relocations" "Immediate binding"
                      "Stack clash protection" "Control flow integrity")
  if(NOT hardening MATCHES "\n ${line}: ([^\n]*)")
    message(SEND_ERROR "hardening-check reports no '${line}':\n${hardening}")
    continue()
  endif()
  set(answer "${CMAKE_MATCH_1}")
  if(answer MATCHES "^yes")
    continue()
  elseif(line STREQUAL "Stack clash protection" AND answer MATCHES "^unknown")
    message(STATUS "hardening-check: ${line}: ${answer}")
  elseif(line STREQUAL "Control flow integrity" AND NOT start_files_marked)
    message(STATUS "hardening-check: ${line}: ${answer} (the C library's start files are "
      "not marked for it)")
  else()
    message(SEND_ERROR "hardening-check: ${line}: ${answer}")
  endif()
endforeach()

# The program, started from where the package put it, shows its window and ends the startup
# notification that a launcher began for it.
execute_process(COMMAND ${WITH_XVFB} ${STARTUP_CHECK} ${program}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(SEND_ERROR "the installed program did not start (${result}):\n${output}")
endif()

# ---- 6. Purged ---------------------------------------------------------------------------------
run_or_stop(ignored ${staging_dpkg} --purge ${executable_name}-dbgsym ${executable_name})
file(GLOB_RECURSE left RELATIVE ${root} LIST_DIRECTORIES true ${root}/*)
list(FILTER left EXCLUDE REGEX "^var$|^var/lib$|^var/lib/dpkg(/.*)?$")
file(GLOB package_records ${root}/var/lib/dpkg/info/${executable_name}*)
list(APPEND left ${package_records})
foreach(path IN LISTS left)
  message(SEND_ERROR "left after the purge: ${path}")
endforeach()
file(STRINGS ${root}/var/lib/dpkg/status records REGEX "^Package: ${executable_name}")
if(records)
  message(SEND_ERROR "the staging dpkg database still knows ${records}")
endif()
