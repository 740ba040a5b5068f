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
#   tube_weight_windows_plugin_files    the plugins, each in its folder under bin/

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

# The file of an imported target (a Qt DLL or plugin) as this configuration picks it.
function(tube_weight_imported_file variable target)
  get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
  list(GET configurations 0 configuration)
  get_target_property(location ${target} IMPORTED_LOCATION_${configuration})
  set(${variable} ${location} PARENT_SCOPE)
endfunction()

# Fusion and Windows are styles in Qt6Widgets; Windows Vista, which Qt takes by default on
# Windows 7 and later, is a plugin. The build tree adds Qt Test and the offscreen platform.
set(tube_weight_windows_qt_dlls Qt6::Core Qt6::Gui Qt6::Widgets)
set(tube_weight_windows_plugins
  platforms Qt6::QWindowsIntegrationPlugin
  imageformats Qt6::QJpegPlugin
  styles Qt6::QWindowsVistaStylePlugin)
set(build_tree_dlls ${tube_weight_windows_qt_dlls})
set(build_tree_plugins ${tube_weight_windows_plugins})
if(TARGET Qt6::Test)
  list(APPEND build_tree_dlls Qt6::Test)
endif()
if(TARGET Qt6::QOffscreenIntegrationPlugin)
  list(APPEND build_tree_plugins platforms Qt6::QOffscreenIntegrationPlugin)
endif()

# Each file is copied into bin/ without the debug information and symbols that nothing loads
# (they make the DLLs many times larger). The zip takes these copies.
set(tube_weight_windows_program_files "")
set(tube_weight_windows_plugin_files "")
set(copies "")
function(tube_weight_copy_stripped source folder)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}
    COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${copy} ${source}
    DEPENDS ${source} VERBATIM)
  set(copies ${copies} ${copy} PARENT_SCOPE)
  set(last_copy ${copy} PARENT_SCOPE)
endfunction()

foreach(dll IN LISTS build_tree_dlls)
  tube_weight_imported_file(file ${dll})
  tube_weight_copy_stripped(${file} .)
  if(dll IN_LIST tube_weight_windows_qt_dlls)
    list(APPEND tube_weight_windows_program_files ${last_copy})
  endif()
endforeach()
foreach(dll IN LISTS tube_weight_mingw_runtime_dlls)
  tube_weight_copy_stripped(${dll} .)
  list(APPEND tube_weight_windows_program_files ${last_copy})
endforeach()
while(build_tree_plugins)
  list(POP_FRONT build_tree_plugins folder plugin)
  tube_weight_imported_file(file ${plugin})
  tube_weight_copy_stripped(${file} ${folder})
  if(plugin IN_LIST tube_weight_windows_plugins)
    list(APPEND tube_weight_windows_plugin_files ${last_copy})
  endif()
endwhile()
add_custom_target(windows_runtime ALL DEPENDS ${copies})
