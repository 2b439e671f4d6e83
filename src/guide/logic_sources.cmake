# Guidance behaviour that needs no window: the CP932 text files, the tour index, the
# tours, their corner of the screen and the hint list.
target_sources(sertavo_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cp932.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cp932.h
  ${CMAKE_CURRENT_LIST_DIR}/guide_source_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guide_source_text.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_list.h
  ${CMAKE_CURRENT_LIST_DIR}/list_line.h
  ${CMAKE_CURRENT_LIST_DIR}/navi_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navi_index.h
  ${CMAKE_CURRENT_LIST_DIR}/navi_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navi_line.h
  ${CMAKE_CURRENT_LIST_DIR}/navi_tour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navi_tour.h
  ${CMAKE_CURRENT_LIST_DIR}/text_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_file.h
  ${CMAKE_CURRENT_LIST_DIR}/tour_corner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tour_corner.h
)
