# Timing of a RUN tick with the board window open.
add_executable(sertavo_board_timing ${CMAKE_CURRENT_LIST_DIR}/board_timing.cpp)
target_link_libraries(sertavo_board_timing PRIVATE sertavo_ui)
