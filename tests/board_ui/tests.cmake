# Board window tests, one program each.
foreach(_test IN ITEMS frm_hard_test)
  sertavo_add_qt_test(board_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
endforeach()
