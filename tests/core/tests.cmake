target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chip_image_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
)
