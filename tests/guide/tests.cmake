# Guidance tests.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cp932_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guide_source_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hostile_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navi_index_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navi_tour_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tour_corner_test.cpp
)

# The round-trip fixture goes through the same conversion as the program's texts.
set(_guide_converted ${CMAKE_CURRENT_BINARY_DIR}/tests/guide)
sertavo_convert_guide_texts(guide_test_texts ${CMAKE_CURRENT_LIST_DIR}/fixtures
  ${_guide_converted} round_trip.txt)
add_dependencies(logic_tests guide_test_texts)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/guide_source_text_test.cpp PROPERTIES
  COMPILE_DEFINITIONS
  "ROUND_TRIP_SOURCE=\"${CMAKE_CURRENT_LIST_DIR}/fixtures/round_trip.txt\";ROUND_TRIP_CONVERTED=\"${_guide_converted}/round_trip.txt\"")
