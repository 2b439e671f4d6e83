# The memory and register windows' behaviour that needs no window.
target_sources(sertavo_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dump_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_pointing.cpp
)
