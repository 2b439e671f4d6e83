# Guidance window tests, one program each.
foreach(_test IN ITEMS tour_windows_test hint_window_test)
  sertavo_add_qt_test(guide_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
endforeach()

# The fit of the tours' lines: it reads the tours that the build converts.
sertavo_add_qt_test(guide_ui_tour_text_fit_test ${CMAKE_CURRENT_LIST_DIR}/tour_text_fit_test.cpp)
add_dependencies(guide_ui_tour_text_fit_test guide_texts)

# The tours followed in the whole program, with the tours, hints and circuit diagrams the
# build makes beside the program, on the learner's screens: the smallest they use and a
# large one (screens/, the offscreen window system's screen configuration).
foreach(_test IN ITEMS tour01_run_modes_test tour02_scan_control_test
    tour03_do_word_test tour04_di_change_test tour05_faults_test tour06_cascade_test
    tour07_hazard_test tour08_ios_pwm_test tour09_serial_test tour10_full_half_test)
  sertavo_add_qt_test(guide_ui_${_test} ${CMAKE_CURRENT_LIST_DIR}/${_test}.cpp)
  add_dependencies(guide_ui_${_test} guide_texts sertavo_pictures)
  set_property(TEST guide_ui_${_test} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/screens/learner_1366x768.json")
  add_test(NAME guide_ui_${_test}_1920x1080 COMMAND guide_ui_${_test})
  get_test_property(guide_ui_${_test} ENVIRONMENT _environment)
  list(APPEND _environment
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/screens/learner_1920x1080.json")
  set_tests_properties(guide_ui_${_test}_1920x1080 PROPERTIES ENVIRONMENT "${_environment}" TIMEOUT 300)
endforeach()
