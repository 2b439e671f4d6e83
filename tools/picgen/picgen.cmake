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
target_link_libraries(sertavo_diagrams PUBLIC sertavo_ui)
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

set(_picgen_stamp ${CMAKE_CURRENT_BINARY_DIR}/sertavo_picgen.stamp)
add_custom_command(OUTPUT ${_picgen_stamp}
  COMMAND ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime
          $<TARGET_FILE:sertavo_picgen> $<TARGET_FILE_DIR:sertavo>
  COMMAND ${CMAKE_COMMAND} -E touch ${_picgen_stamp}
  DEPENDS sertavo_picgen
  COMMENT "Drawing the circuit diagrams and the register hint pages"
  VERBATIM)
add_custom_target(sertavo_pictures ALL DEPENDS ${_picgen_stamp})
