# The guidance windows: register hint window.
target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frm_hint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_hint.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_tabs.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_window_api.h
  ${CMAKE_CURRENT_LIST_DIR}/register_guide_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_guide_windows.h
)
