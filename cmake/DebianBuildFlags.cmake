# Debian's compiler and linker flags, as a Debian package build uses them: included by the top-level
# CMakeLists.txt when TUBE_WEIGHT_DEBIAN_BUILD_FLAGS is on (the `deb` preset), before any target
# is made, so that every target gets them.
#
# The flags are what dpkg-buildflags gives with every hardening feature on
# (DEB_BUILD_MAINT_OPTIONS=hardening=+all; other DEB_* settings in the environment are honoured):
# -g -O2, -fstack-protector-strong, -D_FORTIFY_SOURCE=2, format checks, and for the linker
# -z relro -z now (BIND_NOW), with PIE the compiler's default. -ffile-prefix-map maps the source
# folder to "." in the debug information, so the same sources give the same package wherever
# they are built. dpkg-buildflags runs in the source folder for that reason.
#
# Debian 12's dpkg knows no feature for stack clash protection and control flow protection (its
# successors add them to hardening=+all as "stackclash" and "branch"); where dpkg-buildflags has
# no such feature, their flags are added here as those successors give them on amd64.
find_program(TUBE_WEIGHT_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TUBE_WEIGHT_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "TUBE_WEIGHT_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (Debian: dpkg-dev)")
endif()

# Sets <variable> to the output of dpkg-buildflags <arguments...>.
function(tube_weight_dpkg_buildflags variable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${TUBE_WEIGHT_DPKG_BUILDFLAGS} ${ARGN}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE output
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()

tube_weight_dpkg_buildflags(debian_cppflags --get CPPFLAGS)
tube_weight_dpkg_buildflags(debian_cxxflags --get CXXFLAGS)
tube_weight_dpkg_buildflags(debian_ldflags --get LDFLAGS)
tube_weight_dpkg_buildflags(debian_hardening_features --query-features hardening)
separate_arguments(debian_compile_flags UNIX_COMMAND "${debian_cppflags} ${debian_cxxflags}")
separate_arguments(debian_link_flags UNIX_COMMAND "${debian_ldflags}")

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  if(NOT debian_hardening_features MATCHES "Feature: stackclash")
    list(APPEND debian_compile_flags -fstack-clash-protection)
  endif()
  if(NOT debian_hardening_features MATCHES "Feature: branch")
    list(APPEND debian_compile_flags -fcf-protection)
  endif()
endif()

add_compile_options(${debian_compile_flags})
add_link_options(${debian_link_flags})
message(STATUS "Debian build flags: ${debian_compile_flags}; linker: ${debian_link_flags}")
