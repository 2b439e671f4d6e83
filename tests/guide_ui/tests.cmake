# Guidance window tests, one program each.
foreach(_test IN ITEMS tour_windows_test hint_window_test)
  sertavo_add_qt_test(guide_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
endforeach()

# The tours followed in the whole program, and the fit of their lines: they read the
# tours and hints that the build converts and draws beside the program.
foreach(_test IN ITEMS tour_text_fit_test tour01_run_modes_test tour02_scan_control_test
    tour03_do_word_test tour04_di_change_test tour05_faults_test tour06_cascade_test
    tour07_hazard_test tour08_ios_pwm_test tour09_serial_test tour10_full_half_test)
  sertavo_add_qt_test(guide_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
  add_dependencies(guide_ui_${_test} guide_texts sertavo_pictures)
endforeach()
