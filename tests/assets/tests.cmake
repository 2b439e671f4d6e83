# Picture tests.
sertavo_add_qt_test(assets_test ${CMAKE_CURRENT_LIST_DIR}/assets_test.cpp)
sertavo_add_qt_test(assets_commentary_images_test ${CMAKE_CURRENT_LIST_DIR}/commentary_images_test.cpp)
