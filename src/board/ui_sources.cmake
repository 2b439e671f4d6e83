# The board window and its side windows.
target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/board_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_hard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/part_widget.cpp
)
