# The memory and register windows and their parts.
target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dump_glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_glyphs.h
  ${CMAKE_CURRENT_LIST_DIR}/dump_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_picture.h
  ${CMAKE_CURRENT_LIST_DIR}/dump_window_table.h
  ${CMAKE_CURRENT_LIST_DIR}/dump_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dump_windows.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_dump.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_dump_sel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_dump_sel.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_register.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_register.h
  ${CMAKE_CURRENT_LIST_DIR}/hex_entry_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hex_entry_box.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_tab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/keep_on_top.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keep_on_top.h
  ${CMAKE_CURRENT_LIST_DIR}/register_memwin_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_memwin_windows.h
  ${CMAKE_CURRENT_LIST_DIR}/write_dialog_requests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/write_dialog_requests.h
)
