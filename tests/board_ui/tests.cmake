# Board window tests, one program each.
foreach(_test IN ITEMS frm_hard_test diagram_and_commentary_test default_settings_window_test
    serial_generator_window_test)
  sertavo_add_qt_test(board_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
endforeach()
# The diagram window reads the pictures the build draws.
add_dependencies(board_ui_diagram_and_commentary_test sertavo_pictures)
