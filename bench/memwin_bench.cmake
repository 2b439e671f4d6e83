# Timing of a RUN tick with the board, register and all three memory windows open.
add_executable(sertavo_memwin_timing ${CMAKE_CURRENT_LIST_DIR}/memwin_timing.cpp)
target_link_libraries(sertavo_memwin_timing PRIVATE sertavo_ui)
