# Stand-ins for the Windows facilities.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bmp_header_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_replace_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outside_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_file_test.cpp
)
