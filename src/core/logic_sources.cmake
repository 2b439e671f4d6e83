# The simulator core without windows: chip image, settings, wiring, scan engine.
target_sources(sertavo_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chip_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_source.h
  ${CMAKE_CURRENT_LIST_DIR}/run_modes.h
  ${CMAKE_CURRENT_LIST_DIR}/satellite_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scan_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services.h
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings.h
  ${CMAKE_CURRENT_LIST_DIR}/sim_state.h
  ${CMAKE_CURRENT_LIST_DIR}/simulator.h
  ${CMAKE_CURRENT_LIST_DIR}/twips.h
  ${CMAKE_CURRENT_LIST_DIR}/wiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wiring.h
)
