# The program folder's own files, copied beside the executable.
# BEEP.WAV is made by tools/make_beep.py and committed.
add_custom_command(TARGET sertavo POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${CMAKE_CURRENT_LIST_DIR}/BEEP.WAV $<TARGET_FILE_DIR:sertavo>/BEEP.WAV
  VERBATIM)

# SERTAVO.INI with the maker's recommended values, so that the first start shows the
# recommended layout instead of the all-zero settings of a missing file. It runs on
# every build (the tool is instant) but writes only where no file stands, so the
# learner's own saved settings survive every later build.
add_custom_target(program_settings
  COMMAND default_ini $<TARGET_FILE_DIR:sertavo>/SERTAVO.INI
  COMMENT "Placing the recommended SERTAVO.INI where none is"
  VERBATIM)
add_dependencies(sertavo program_settings)
