# Widgets that several subsystems' windows use.
target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hex_entry_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hex_entry_box.h
)
