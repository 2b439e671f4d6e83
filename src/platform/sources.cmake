target_sources(sertavo_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/number_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_file.cpp
)
