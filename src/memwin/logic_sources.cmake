# The memory and register windows' behaviour that needs no window.
target_sources(sertavo_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dump_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_cells.h
  ${CMAKE_CURRENT_LIST_DIR}/dump_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_layout.h
  ${CMAKE_CURRENT_LIST_DIR}/dump_pointing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_pointing.h
  ${CMAKE_CURRENT_LIST_DIR}/hex_entry_text.h
  ${CMAKE_CURRENT_LIST_DIR}/memory_read.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_read.h
  ${CMAKE_CURRENT_LIST_DIR}/memory_write.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_write.h
  ${CMAKE_CURRENT_LIST_DIR}/register_bits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_bits.h
  ${CMAKE_CURRENT_LIST_DIR}/register_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_view.h
  ${CMAKE_CURRENT_LIST_DIR}/register_write.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_write.h
)
