# What a Windows program of this project loads beside itself, when it is built with Qt for
# Windows (see mingw-w64-x86_64.cmake): the Qt DLLs, the plugins Qt loads for it from folders
# beside the program, and the MinGW runtime DLLs that all of them use. Included by the top-level
# CMakeLists.txt before any target is made.
#
# Every program of the build is put in one folder, bin/, with copies of these beside it, laid out
# as in the zip that packaging/ makes: the tests run the way the program does, and Wine finds
# each DLL in the program's folder, as Windows does.
#
#   tube_weight_windows_program_files   the DLLs, for the folder of the program
#   tube_weight_windows_plugins         pairs of a plugin folder and a plugin target
# The build tree adds Qt Test and the offscreen platform for the tests.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The compiler knows where its runtime DLLs are.
set(tube_weight_mingw_runtime_dlls "")
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND tube_weight_mingw_runtime_dlls ${path})
endforeach()

# Fusion and Windows are styles in Qt6Widgets; Windows Vista, which Qt takes by default on
# Windows 7 and later, is a plugin.
set(tube_weight_windows_program_files
  $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  ${tube_weight_mingw_runtime_dlls})
set(tube_weight_windows_plugins
  platforms Qt6::QWindowsIntegrationPlugin
  imageformats Qt6::QJpegPlugin
  styles Qt6::QWindowsVistaStylePlugin)

set(build_tree_files ${tube_weight_windows_program_files})
set(build_tree_plugins ${tube_weight_windows_plugins})
if(TARGET Qt6::Test)
  list(APPEND build_tree_files $<TARGET_FILE:Qt6::Test>)
endif()
if(TARGET Qt6::QOffscreenIntegrationPlugin)
  list(APPEND build_tree_plugins platforms Qt6::QOffscreenIntegrationPlugin)
endif()
set(copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${build_tree_files}
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
while(build_tree_plugins)
  list(POP_FRONT build_tree_plugins folder plugin)
  list(APPEND copy_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}>
      ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder})
endwhile()
add_custom_target(windows_runtime ALL ${copy_commands}
  COMMENT "Copying the Qt and MinGW runtime DLLs beside the programs")
