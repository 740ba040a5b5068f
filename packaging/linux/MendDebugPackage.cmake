# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): mends the debug-symbol
# package (.ddeb) that CPack 3.25 makes, so that it is laid out as Debian's own are:
#   - its md5sums file names each file by its path in the package (CPack writes the path in its
#     staging folder, so dpkg could check none of them);
#   - the debug files are not executable (nothing runs them; CPack copies the program's mode);
#   - its documentation folder is a link to the program package's, which holds the copyright
#     and the change log (it depends on that package; a debug package holds no other files).
# The package is unpacked with dpkg-deb, mended and packed again, owned by root.

find_program(dpkg_deb dpkg-deb REQUIRED)
set(scratch ${CPACK_TOPLEVEL_DIRECTORY}/mended-debug-package)

set(debug_packages ${CPACK_PACKAGE_FILES})
list(FILTER debug_packages INCLUDE REGEX "\\.ddeb$")
list(REMOVE_DUPLICATES debug_packages)
foreach(package IN LISTS debug_packages)
  file(REMOVE_RECURSE ${scratch})
  execute_process(COMMAND ${dpkg_deb} --raw-extract ${package} ${scratch} COMMAND_ERROR_IS_FATAL ANY)

  file(STRINGS ${scratch}/DEBIAN/control name REGEX "^Package: ")
  string(REGEX REPLACE "^Package: " "" name "${name}")
  string(REGEX REPLACE "-dbgsym$" "" program_name "${name}")
  file(MAKE_DIRECTORY ${scratch}/usr/share/doc)
  file(CREATE_LINK ${program_name} ${scratch}/usr/share/doc/${name} SYMBOLIC)

  file(GLOB_RECURSE files RELATIVE ${scratch} LIST_DIRECTORIES false ${scratch}/usr/*)
  list(SORT files)
  set(md5sums "")
  foreach(file IN LISTS files)
    if(IS_SYMLINK ${scratch}/${file})
      continue()
    endif()
    file(CHMOD ${scratch}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(MD5 ${scratch}/${file} md5)
    string(APPEND md5sums "${md5}  ${file}\n")
  endforeach()
  file(WRITE ${scratch}/DEBIAN/md5sums "${md5sums}")

  execute_process(COMMAND ${dpkg_deb} --root-owner-group --build ${scratch} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${scratch})
endforeach()
