# What a subsystem shares with the folders below it, without Qt.
target_sources(sertavo_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/board_pictures.h
)
