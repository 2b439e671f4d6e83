# Simulator core tests.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/answers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chip_image_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/noise_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_modes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/satellite_display_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scan_engine_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
)
