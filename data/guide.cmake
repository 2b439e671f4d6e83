# Guidance texts: the tour index and tours (NaviData/) and the register hint list
# (HintData/), kept here as UTF-8 with LF line ends and converted by the build into
# Shift-JIS (CP932) with CR LF in the same folders beside the program, the form the
# program reads. A character that Shift-JIS cannot hold exactly stops the build with
# the file, line and column.
#
# To add a text: put it under data/NaviData/ or data/HintData/ and list its path
# relative to data/ below, such as NaviData/NaviIndex.txt or HintData/RegsterHint.TXT
# (names are case-sensitive here). Pictures named by the hint list are not texts and
# are not listed here.
set(SERTAVO_GUIDE_TEXTS
  HintData/RegsterHint.TXT
  NaviData/NaviIndex.txt
  NaviData/NAVI01.TXT
  NaviData/NAVI02.TXT
  NaviData/NAVI03.TXT
  NaviData/NAVI04.TXT
  NaviData/NAVI05.TXT
  NaviData/NAVI06.TXT
  NaviData/NAVI07.TXT
  NaviData/NAVI08.TXT
  NaviData/NAVI09.TXT
  NaviData/NAVI10.TXT
)

get_target_property(_program_dir sertavo RUNTIME_OUTPUT_DIRECTORY)
if(NOT _program_dir)
  get_target_property(_program_dir sertavo BINARY_DIR)
endif()
sertavo_convert_guide_texts(guide_texts ${CMAKE_CURRENT_LIST_DIR} ${_program_dir}
  ${SERTAVO_GUIDE_TEXTS})
add_dependencies(sertavo guide_texts)
