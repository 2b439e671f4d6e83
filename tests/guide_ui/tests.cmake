# Guidance window tests, one program each.
foreach(_test IN ITEMS tour_windows_test hint_window_test)
  sertavo_add_qt_test(guide_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
endforeach()
