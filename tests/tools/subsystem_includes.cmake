# Fails when a source includes a header it must not reach:
# - a subsystem (board, memwin, guide) another subsystem's headers: subsystems reach each
#   other through core/services.h alone;
# - a folder below the subsystems (core, platform, shared, assets) a subsystem's headers;
# - the logic (the top of every folder but assets) a window (any ui/ folder) or the
#   drawing code (assets): Qt begins at those;
# - the build-time tools or the drawing code (assets) a window: they draw with assets and
#   reason with the logic.
# Every spelling counts: "#include", "# include", indented, "…" and <…>, and a path
# relative to the including file. Run as
#   cmake -DSOURCE_DIR=<repository> -P subsystem_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(subsystems board memwin guide)
set(below core platform shared assets)
set(src "${SOURCE_DIR}/src")

# The header an include line names, as a path under the repository (or outside it for
# a system or Qt header): a quoted path is looked up beside the including file first,
# then, like every <…> path, on the include path src/.
function(included_path file line out)
  string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
  string(REGEX MATCH "^[ \t]*#[ \t]*include[ \t]*\"" quoted "${line}")
  get_filename_component(dir "${file}" DIRECTORY)
  if(quoted AND (EXISTS "${dir}/${path}" OR path MATCHES "^\\.\\.?/"))
    get_filename_component(resolved "${path}" ABSOLUTE BASE_DIR "${dir}")
  else()
    get_filename_component(resolved "${path}" ABSOLUTE BASE_DIR "${src}")
  endif()
  set(${out} "${resolved}" PARENT_SCOPE)
endfunction()

# The folder under src/ a path lies in ("" outside src/ and for the files at its top),
# and whether it is a ui/ folder.
function(src_folder path folder_out ui_out)
  set(folder "")
  set(ui FALSE)
  string(LENGTH "${src}/" prefix_length)
  string(SUBSTRING "${path}/" 0 ${prefix_length} head)
  if(head STREQUAL "${src}/")
    file(RELATIVE_PATH inside "${src}" "${path}")
    if(inside MATCHES "^([^/]+)/")
      set(folder "${CMAKE_MATCH_1}")
    endif()
    if(inside MATCHES "^[^/]+/ui/")
      set(ui TRUE)
    endif()
  endif()
  set(${folder_out} "${folder}" PARENT_SCOPE)
  set(${ui_out} ${ui} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files "${src}/*.h" "${src}/*.cpp" "${SOURCE_DIR}/tools/*.h"
     "${SOURCE_DIR}/tools/*.cpp")
set(faults "")
foreach(file IN LISTS files)
  src_folder("${file}" from from_ui)
  file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
  if(shown MATCHES "^tools/")
    set(from tools)
  elseif(from STREQUAL "")
    continue() # src/main.cpp joins every subsystem
  elseif(NOT from IN_LIST subsystems AND NOT from IN_LIST below)
    # A new folder is checked once it is named a subsystem or a folder below them.
    list(APPEND faults "${shown}: src/${from}/ is neither a subsystem nor below them")
    continue()
  endif()
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    included_path("${file}" "${line}" target_path)
    src_folder("${target_path}" to to_ui)
    set(why "")
    if(to STREQUAL "")
      continue()
    elseif(to IN_LIST subsystems AND NOT to STREQUAL from
           AND (from IN_LIST subsystems OR from IN_LIST below))
      set(why "another subsystem")
    elseif((from STREQUAL "tools" OR from STREQUAL "assets") AND to_ui)
      set(why "a window")
    elseif(NOT from STREQUAL "tools" AND NOT from STREQUAL "assets" AND NOT from_ui
           AND (to_ui OR to STREQUAL "assets"))
      set(why "a window or drawing from the logic")
    endif()
    if(why)
      string(STRIP "${line}" line)
      list(APPEND faults "${shown}: ${line} (${why})")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
