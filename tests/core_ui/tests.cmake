# Window tests of the application shell, one program each.
foreach(_test IN ITEMS main_window_test messages_test startup_test version_window_test
                       window_registry_test)
  sertavo_add_qt_test(core_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
endforeach()
