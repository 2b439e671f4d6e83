# Board behaviour tests.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/board_cables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_ios_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_parts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_load_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_selectors_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_switches_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/default_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kairozu_choice_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/serial_generator_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wiring_view_test.cpp
)
