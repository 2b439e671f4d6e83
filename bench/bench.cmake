# Timing of the application shell: the cost of a RUN tick and the time from program
# start to the first tick.
add_executable(sertavo_app_timing ${CMAKE_CURRENT_LIST_DIR}/app_timing.cpp)
target_link_libraries(sertavo_app_timing PRIVATE sertavo_ui)
