# The contact sheets: every picture drawn in code on a few PNG files, for looking at the
# drawings together. Built with the program and run by hand, never by the build or ctest.
add_executable(sertavo_contact_sheet ${CMAKE_CURRENT_LIST_DIR}/contact_sheet.cpp)
target_link_libraries(sertavo_contact_sheet PRIVATE sertavo_ui)
