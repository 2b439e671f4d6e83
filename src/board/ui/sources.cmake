# The board window and its side windows.
target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frm_default.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_default.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_edit_serial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_edit_serial.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_hard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_hard.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_kairozu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_kairozu.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_pelmo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_pelmo.h
  ${CMAKE_CURRENT_LIST_DIR}/kairozu_api.h
  ${CMAKE_CURRENT_LIST_DIR}/part_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/part_row.h
  ${CMAKE_CURRENT_LIST_DIR}/part_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/part_widget.h
  ${CMAKE_CURRENT_LIST_DIR}/register_board_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_windows.h
  ${CMAKE_CURRENT_LIST_DIR}/register_board_windows.h
)
