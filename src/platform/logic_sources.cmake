# Stand-ins for the Windows facilities: reading and saving the files beside the
# program, the profile file and the number reader.
target_sources(sertavo_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ascii_text.h
  ${CMAKE_CURRENT_LIST_DIR}/bmp_header.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bmp_header.h
  ${CMAKE_CURRENT_LIST_DIR}/file_replace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_replace.h
  ${CMAKE_CURRENT_LIST_DIR}/number_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_text.h
  ${CMAKE_CURRENT_LIST_DIR}/outside_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outside_file.h
  ${CMAKE_CURRENT_LIST_DIR}/profile_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_file.h
)
