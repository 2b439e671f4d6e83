# The generated pictures beside the program.
sertavo_add_qt_test(picgen_kairozu_test ${CMAKE_CURRENT_LIST_DIR}/kairozu_pictures_test.cpp)
target_link_libraries(picgen_kairozu_test PRIVATE sertavo_diagrams)
target_compile_definitions(picgen_kairozu_test PRIVATE
  SERTAVO_PROGRAM_FOLDER="$<TARGET_FILE_DIR:sertavo>")
add_dependencies(picgen_kairozu_test sertavo_pictures)

# The register hints: the converted hint list and the pages it names.
sertavo_add_qt_test(picgen_hint_pictures_test ${CMAKE_CURRENT_LIST_DIR}/hint_pictures_test.cpp)
target_include_directories(picgen_hint_pictures_test PRIVATE ${CMAKE_SOURCE_DIR}/tools/picgen)
target_compile_definitions(picgen_hint_pictures_test PRIVATE
  SERTAVO_PROGRAM_FOLDER="$<TARGET_FILE_DIR:sertavo>")
add_dependencies(picgen_hint_pictures_test sertavo_pictures guide_texts)
