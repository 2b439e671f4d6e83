# Our own build-time generators, run as the build runs them.
target_sources(logic_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/default_ini_test.cpp
)
target_compile_definitions(logic_tests PRIVATE SERTAVO_DEFAULT_INI_TOOL="$<TARGET_FILE:default_ini>")
add_dependencies(logic_tests default_ini)

# The subsystems reach each other only through the core's services, and Qt begins where
# the tree says it does.
add_test(NAME subsystem_includes
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/subsystem_includes.cmake)
# The check itself, against small trees that break each rule in each spelling.
add_test(NAME subsystem_includes_cases
  COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_CURRENT_LIST_DIR}/subsystem_includes.cmake
          -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/subsystem_includes_cases
          -P ${CMAKE_CURRENT_LIST_DIR}/subsystem_includes_cases.cmake)
