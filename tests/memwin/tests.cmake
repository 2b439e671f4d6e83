# Memory and register window behaviour tests.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dump_cells_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_read_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_write_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_bits_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_write_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scan_invariants_test.cpp
)
