# Guidance tests.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cp932_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navi_index_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navi_tour_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_file_test.cpp
)
