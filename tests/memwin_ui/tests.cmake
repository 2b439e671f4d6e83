# Memory and register window tests, one program each.
foreach(_test IN ITEMS hex_entry_box_test frm_dump_test frm_dump_sel_test frm_register_test
  frm_edit_memory_test frm_edit_register_test frm_memory_read_test)
  sertavo_add_qt_test(memwin_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
endforeach()
