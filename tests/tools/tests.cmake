# Our own build-time generators, run as the build runs them.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/default_ini_test.cpp
)
target_compile_definitions(logic_tests PRIVATE SERTAVO_DEFAULT_INI_TOOL="$<TARGET_FILE:default_ini>")
add_dependencies(logic_tests default_ini)
