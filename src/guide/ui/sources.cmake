# The guidance windows: tour list, tour window, register hint window.
target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frm_hint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_hint.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_navi_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_navi_list.h
  ${CMAKE_CURRENT_LIST_DIR}/frm_navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_navigation.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_tabs.h
  ${CMAKE_CURRENT_LIST_DIR}/navi_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navi_row.h
  ${CMAKE_CURRENT_LIST_DIR}/register_guide_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guide_windows.h
  ${CMAKE_CURRENT_LIST_DIR}/register_guide_windows.h
)
