# The program folder's own files, copied beside the executable.
# BEEP.WAV is made by tools/make_beep.py and committed.
add_custom_command(TARGET sertavo POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${CMAKE_CURRENT_LIST_DIR}/BEEP.WAV $<TARGET_FILE_DIR:sertavo>/BEEP.WAV
  VERBATIM)
