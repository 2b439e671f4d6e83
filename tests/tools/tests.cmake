# Our own build-time generators, run as the build runs them.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/default_ini_test.cpp
)
target_compile_definitions(logic_tests PRIVATE SERTAVO_DEFAULT_INI_TOOL="$<TARGET_FILE:default_ini>")
add_dependencies(logic_tests default_ini)

# The subsystems reach each other only through the core's services.
add_test(NAME subsystem_includes
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -P ${CMAKE_SOURCE_DIR}/tests/tools/subsystem_includes.cmake)
