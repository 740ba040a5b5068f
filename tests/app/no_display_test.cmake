# The real program started where it has nowhere to show its window: with no display at all, with a
# DISPLAY that no X server answers, with platforms named in QT_QPA_PLATFORM whose displays are
# missing, unreachable or unknown. Each time it must end with status 1, having written nothing on
# the standard output and exactly one line on the standard error that says so; never abort.
#
#   cmake -DPROGRAM=<tube-weight> -DSCRATCH_DIR=<folder, emptied first> -P no_display_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH_DIR})
file(MAKE_DIRECTORY ${SCRATCH_DIR})

# A display number that no X server here has taken (a server holds /tmp/.X<n>-lock while it runs).
set(free_display 4242)
while(EXISTS /tmp/.X${free_display}-lock OR EXISTS /tmp/.X11-unix/X${free_display})
  math(EXPR free_display "${free_display} + 1")
endwhile()

set(unset_variables DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE
  XDG_CURRENT_DESKTOP QT_FATAL_WARNINGS QT_MESSAGE_PATTERN)
list(TRANSFORM unset_variables PREPEND --unset= OUTPUT_VARIABLE unset_arguments)

# expect_one_line(<case> <expected line, a regular expression> [NAME=value...]): runs the program
# with the variables given set and every other variable that chooses or reaches a display unset.
function(expect_one_line case expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${unset_arguments} DBUS_SESSION_BUS_ADDRESS=disabled: ${ARGN}
      ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(REGEX REPLACE "\n$" "" line "${errors}")
  if(NOT status STREQUAL "1")
    message(SEND_ERROR "${case}: exit status ${status}, expected 1; standard error:\n${errors}")
  endif()
  if(NOT output STREQUAL "")
    message(SEND_ERROR "${case}: wrote on the standard output:\n${output}")
  endif()
  if(NOT errors MATCHES "\n$" OR NOT line MATCHES "${expected}")
    message(SEND_ERROR "${case}: standard error is not one line matching ${expected}:\n${errors}")
  else()
    message(STATUS "${case}: ${line}")
  endif()
endfunction()

set(no_display "^tube-weight: no display to show the window on")
set(cannot_show "^tube-weight: cannot show the window")
set(neither "neither DISPLAY nor WAYLAND_DISPLAY is set")

expect_one_line("no display" "${no_display} \\(${neither}\\)$")
expect_one_line("empty displays" "${no_display} \\(${neither}\\)$" DISPLAY= WAYLAND_DISPLAY=)
expect_one_line("X display nobody answers"
  "${cannot_show} \\(could not connect to display :${free_display}\\)$" DISPLAY=:${free_display})
expect_one_line("xcb named, no X display"
  "${no_display} \\(QT_QPA_PLATFORM=xcb, and DISPLAY is not set\\)$" QT_QPA_PLATFORM=xcb)
expect_one_line("a list of platforms, neither display"
  "${no_display} \\(QT_QPA_PLATFORM=xcb;wayland, and ${neither}\\)$"
  "QT_QPA_PLATFORM=xcb\;wayland")
# Without Qt's Wayland plugin (qt6-wayland, only recommended) the platform is not found instead.
expect_one_line("Wayland display nobody answers" "${cannot_show} \\([^\n]+\\)$"
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nobody-here XDG_RUNTIME_DIR=${SCRATCH_DIR})
expect_one_line("unknown platform" "${cannot_show} \\([^\n]*no-such-platform[^\n]*\\)$"
  QT_QPA_PLATFORM=no-such-platform)
