# Board behaviour and layout without the window.
target_sources(sertavo_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/board_cables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_geometry.h
  ${CMAKE_CURRENT_LIST_DIR}/board_host.h
  ${CMAKE_CURRENT_LIST_DIR}/board_ios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_layout.h
  ${CMAKE_CURRENT_LIST_DIR}/board_load.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_logic.h
  ${CMAKE_CURRENT_LIST_DIR}/board_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/board_selectors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_switches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/default_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/default_settings.h
  ${CMAKE_CURRENT_LIST_DIR}/kairozu_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kairozu_choice.h
  ${CMAKE_CURRENT_LIST_DIR}/part_kinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/part_kinds.h
  ${CMAKE_CURRENT_LIST_DIR}/serial_generator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/serial_generator.h
  ${CMAKE_CURRENT_LIST_DIR}/side_windows.h
  ${CMAKE_CURRENT_LIST_DIR}/wiring_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wiring_view.h
)
