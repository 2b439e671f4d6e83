# Pictures and cursors drawn in code.
target_sources(sertavo_assets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/art_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/art_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_images.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_parts_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cable_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_images.h
  ${CMAKE_CURRENT_LIST_DIR}/light_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_window_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_cursors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_hint_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/serial_generator_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/serial_generator_images.h
  ${CMAKE_CURRENT_LIST_DIR}/strobe_timing_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switch_art.cpp
)
