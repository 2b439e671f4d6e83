# Our own generators, built with the program and run by the build.

# guide_text: a guidance text from UTF-8 with LF to Shift-JIS (CP932) with CR LF.
add_executable(guide_text ${CMAKE_CURRENT_LIST_DIR}/guide_text.cpp)
target_link_libraries(guide_text PRIVATE sertavo_logic)

# sertavo_convert_guide_texts(<target> <source folder> <output folder> <file>...)
# Adds <target>, which converts each <source folder>/<file> into <output folder>/<file>
# (the same relative path) whenever the source or the converter changes.
function(sertavo_convert_guide_texts target source_dir output_dir)
  set(outputs)
  foreach(file IN LISTS ARGN)
    set(output ${output_dir}/${file})
    add_custom_command(OUTPUT ${output}
      COMMAND guide_text ${source_dir}/${file} ${output}
      DEPENDS guide_text ${source_dir}/${file}
      COMMENT "Converting guidance text ${file} to Shift-JIS"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# default_ini: the recommended settings file for a program folder that has none.
add_executable(default_ini ${CMAKE_CURRENT_LIST_DIR}/default_ini.cpp)
target_link_libraries(default_ini PRIVATE sertavo_logic)
