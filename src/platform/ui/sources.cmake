# Windows facilities that need Qt: the pictures beside the program.
target_sources(sertavo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/outside_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outside_picture.h
)
