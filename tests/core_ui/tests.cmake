# Window tests of the application shell.
foreach(_shell_test IN ITEMS startup_test main_window_test messages_test version_window_test window_registry_test)
  sertavo_add_qt_test(core_ui_${_shell_test}
    ${CMAKE_CURRENT_LIST_DIR}/${_shell_test}.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_fixture.h)
  target_compile_definitions(core_ui_${_shell_test} PRIVATE
    SERTAVO_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endforeach()
