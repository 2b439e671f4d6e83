target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/placeholder_ui.cpp
)
