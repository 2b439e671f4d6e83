# Board window tests.
sertavo_add_qt_test(board_ui_frm_hard_test
  ${CMAKE_CURRENT_LIST_DIR}/frm_hard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_ui_fixture.h)
