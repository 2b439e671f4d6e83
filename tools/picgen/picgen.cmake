# The picture generator: draws the circuit diagrams into <program folder>/Kairozu and
# the register hint pages into <program folder>/HintData at every build, beside the
# program.

# The circuit diagrams and their drawing kit; the tests check their layout too.
add_library(sertavo_diagrams STATIC
  ${CMAKE_CURRENT_LIST_DIR}/board_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagram_kit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kairozu_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_interface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/part_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/satellite_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tq210_diagrams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tq220_diagrams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tq230_diagrams.cpp
)
target_link_libraries(sertavo_diagrams PUBLIC sertavo_assets)
target_include_directories(sertavo_diagrams PUBLIC ${CMAKE_CURRENT_LIST_DIR})

add_executable(sertavo_picgen
  ${CMAKE_CURRENT_LIST_DIR}/hint_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_page.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_pages.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_register_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_station_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_sets.cpp
)
target_link_libraries(sertavo_picgen PRIVATE sertavo_diagrams)

include(${CMAKE_CURRENT_LIST_DIR}/pictures.cmake)
set(_picture_files)
foreach(_picture IN LISTS SERTAVO_PICTURES)
  list(APPEND _picture_files ${SERTAVO_PROGRAM_DIR}/${_picture})
endforeach()
# The pictures are the command's outputs: a deleted one is drawn again, and a window edit
# does not redraw them, since the generator links only the drawing code.
add_custom_command(OUTPUT ${_picture_files}
  COMMAND ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime
          $<TARGET_FILE:sertavo_picgen> ${SERTAVO_PROGRAM_DIR} ${SERTAVO_PICTURES}
  DEPENDS sertavo_picgen ${CMAKE_CURRENT_LIST_DIR}/pictures.cmake
  COMMENT "Drawing the circuit diagrams and the register hint pages"
  VERBATIM)
add_custom_target(sertavo_pictures ALL DEPENDS ${_picture_files})
