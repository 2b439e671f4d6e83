# Memory and register window tests, one program each.
foreach(_test IN ITEMS hex_entry_box_test)
  sertavo_add_qt_test(memwin_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
endforeach()
