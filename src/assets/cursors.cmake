# The two mouse cursors that mark operable parts.
target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mouse_cursors.cpp
)
