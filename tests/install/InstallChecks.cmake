# What an installation of the program holds, and helpers shared by the install checks.
# A check that finds a fault reports it with message(SEND_ERROR) and goes on, so one run lists
# every fault; the script then exits with an error. A missing tool or a failed step stops at once.

set(app_id example.tubeweight.TubeWeight)
set(executable_name tube-weight)
set(icon_sizes 16 22 24 32 48 64 96 128 256)

# Every file the installation holds, relative to the prefix; nothing else may be there.
set(expected_files
  bin/${executable_name}
  share/applications/${app_id}.desktop
  share/metainfo/${app_id}.metainfo.xml
  share/doc/${executable_name}/copyright
  share/doc/${executable_name}/changelog.gz
  share/man/man1/${executable_name}.1.gz)
foreach(pixels IN LISTS icon_sizes)
  list(APPEND expected_files share/icons/hicolor/${pixels}x${pixels}/apps/${app_id}.png)
endforeach()
list(APPEND expected_files share/icons/hicolor/scalable/apps/${app_id}.svg)
list(SORT expected_files)

# Sets <variable> to the full path of <program>; stops with the Debian package to install if absent.
function(require_program variable program debian_package)
  find_program(found_${variable} ${program})
  if(NOT found_${variable})
    message(FATAL_ERROR "${program} not found: install the Debian package ${debian_package}")
  endif()
  set(${variable} ${found_${variable}} PARENT_SCOPE)
endfunction()

# Runs a command (the arguments after <output_variable>); stops with its output if it fails,
# otherwise sets <output_variable> to what it wrote on standard output.
function(run_or_stop output_variable)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command_line)
    message(FATAL_ERROR "failed (${result}): ${command_line}\n${output}${errors}")
  endif()
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

# Reports every file of <expected> missing from <actual> and every file of <actual> not expected.
# <where> names the place in the report.
function(compare_file_lists where actual expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${actual})
  set(unexpected ${actual})
  list(REMOVE_ITEM unexpected ${expected})
  foreach(file IN LISTS missing)
    message(SEND_ERROR "${where}: missing ${file}")
  endforeach()
  foreach(file IN LISTS unexpected)
    message(SEND_ERROR "${where}: unexpected ${file}")
  endforeach()
endfunction()

# Checks what is installed under <prefix> (the folder holding bin/ and share/), as a desktop and a
# software centre read it: the icons in hicolor, each PNG of the size its folder names and the
# scalable one an SVG document with a square view box; a menu entry and an AppStream description
# that pass their validators and agree with each other and with the installed executable, the menu
# entry asking for startup notification; and a newest release in the description and in the
# change log that is <version>. <where> names the place in the report.
function(check_installed_desktop_files where prefix version)
  require_program(desktop_file_validate desktop-file-validate desktop-file-utils)
  require_program(appstreamcli appstreamcli appstream)
  require_program(gzip gzip gzip)

  # A PNG in hicolor/NxN must be N by N pixels: its header's IHDR chunk holds width and height.
  foreach(pixels IN LISTS icon_sizes)
    set(icon ${prefix}/share/icons/hicolor/${pixels}x${pixels}/apps/${app_id}.png)
    if(NOT EXISTS ${icon})
      continue()
    endif()
    file(READ ${icon} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 24 8 chunk_type)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk_type STREQUAL "49484452")
      message(SEND_ERROR "${where}: ${pixels}x${pixels} icon is not a PNG file")
      continue()
    endif()
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL pixels OR NOT height EQUAL pixels)
      message(SEND_ERROR "${where}: ${pixels}x${pixels} icon is ${width}x${height} pixels")
    endif()
  endforeach()
  set(scalable_icon ${prefix}/share/icons/hicolor/scalable/apps/${app_id}.svg)
  if(EXISTS ${scalable_icon})
    file(READ ${scalable_icon} svg)
    if(NOT svg MATCHES "^<\\?xml[^>]*\\?>[ \n]*<svg [^>]*xmlns=\"http://www.w3.org/2000/svg\""
       OR NOT svg MATCHES "<svg [^>]*viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\""
       OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2 OR NOT svg MATCHES "</svg>[ \n]*$")
      message(SEND_ERROR "${where}: the scalable icon is not an SVG document with a square view box")
    endif()
  endif()

  # The change log's newest entry, "tube-weight (x.y.z) ...", is this version.
  set(changelog_file ${prefix}/share/doc/${executable_name}/changelog.gz)
  if(EXISTS ${changelog_file})
    execute_process(COMMAND ${gzip} --decompress --stdout ${changelog_file}
      RESULT_VARIABLE result OUTPUT_VARIABLE changelog ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${where}: change log is not gzip data: ${errors}")
    elseif(NOT changelog MATCHES "^${executable_name} \\(([^)]*)\\)")
      message(SEND_ERROR "${where}: change log does not start with '${executable_name} (version)'")
    elseif(NOT CMAKE_MATCH_1 STREQUAL version)
      message(SEND_ERROR "${where}: change log's newest entry is ${CMAKE_MATCH_1}, not ${version}")
    endif()
  endif()

  set(desktop_file ${prefix}/share/applications/${app_id}.desktop)
  set(metainfo_file ${prefix}/share/metainfo/${app_id}.metainfo.xml)
  if(NOT EXISTS ${desktop_file} OR NOT EXISTS ${metainfo_file})
    return() # reported by the list of files; nothing left to validate
  endif()

  # The validators. desktop-file-validate exits 0 on warnings and hints: any output is a fault.
  execute_process(COMMAND ${desktop_file_validate} ${desktop_file}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(SEND_ERROR "${where}: desktop-file-validate (${result}):\n${output}")
  endif()
  # appstreamcli checks the file alone, then the installed tree (the launchable entry is there,
  # ...). --strict fails on infos as well as warnings and errors; --pedantic lists the pedantic
  # remarks too, which do not fail. The one info let through: the validator does not know the
  # reserved top-level domain .example, so it doubts the id is reverse-DNS. What remains pedantic
  # is that the id's last part has capitals, as the menu entry's file name, which it must match,
  # has them.
  foreach(what IN ITEMS "validate;${metainfo_file}" "validate-tree;${prefix}")
    execute_process(COMMAND ${appstreamcli} ${what} --no-net --pedantic --strict
      --override=cid-maybe-not-rdns=pedantic
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    list(JOIN what " " command_line)
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${where}: appstreamcli ${command_line} (${result}):\n${output}")
    endif()
  endforeach()

  # The menu entry starts the installed executable, names the installed icon and asks for
  # startup notification.
  file(STRINGS ${desktop_file} desktop_lines)
  foreach(key IN ITEMS Name Exec Icon StartupNotify)
    set(desktop_${key} "")
    foreach(line IN LISTS desktop_lines)
      if(line MATCHES "^${key}=(.*)$")
        set(desktop_${key} "${CMAKE_MATCH_1}")
        break()
      endif()
    endforeach()
  endforeach()
  separate_arguments(exec_words UNIX_COMMAND "${desktop_Exec}")
  list(GET exec_words 0 started_program)
  if(NOT EXISTS ${prefix}/bin/${started_program})
    message(SEND_ERROR "${where}: desktop entry runs '${started_program}', not installed in bin/")
  endif()
  if(NOT desktop_Icon STREQUAL app_id)
    message(SEND_ERROR "${where}: desktop entry's icon '${desktop_Icon}' is not '${app_id}'")
  endif()
  if(NOT desktop_StartupNotify STREQUAL "true")
    message(SEND_ERROR "${where}: desktop entry's StartupNotify is '${desktop_StartupNotify}'")
  endif()

  # The AppStream description names the same component, entry, executable and program name, and
  # its newest release (listed first) is this version.
  file(READ ${metainfo_file} metainfo)
  set(metainfo_facts
    "component id|<id>([^<]*)</id>|${app_id}"
    "launchable|<launchable type=\"desktop-id\">([^<]*)</launchable>|${app_id}.desktop"
    "provided binary|<binary>([^<]*)</binary>|${executable_name}"
    "name|<name>([^<]*)</name>|${desktop_Name}"
    "newest release|<release version=\"([^\"]*)\"|${version}")
  foreach(fact IN LISTS metainfo_facts)
    string(REPLACE "|" ";" fact_parts "${fact}")
    list(GET fact_parts 0 what)
    list(GET fact_parts 1 pattern)
    list(GET fact_parts 2 expected)
    set(found "(none)")
    if(metainfo MATCHES "${pattern}")
      set(found "${CMAKE_MATCH_1}")
    endif()
    if(NOT found STREQUAL expected)
      message(SEND_ERROR "${where}: metainfo ${what} is '${found}', expected '${expected}'")
    endif()
  endforeach()
endfunction()
