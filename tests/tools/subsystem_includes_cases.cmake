# The include check against tiny source trees of one file each: every spelling of a
# forbidden include fails it, and what the layers allow passes. Run as
#   cmake -DCHECK=<subsystem_includes.cmake> -DWORK_DIR=<scratch folder> -P subsystem_includes_cases.cmake
cmake_minimum_required(VERSION 3.25)

# <expected> <file> <its include line>; "\t" stands for a tab.
set(cases
  [[fault src/board/a.cpp #include "memwin/dump_layout.h"]]
  [[fault src/board/a.cpp # include "memwin/dump_layout.h"]]
  [[fault src/board/a.cpp     #include "memwin/dump_layout.h"]]
  [[fault src/board/a.cpp \t#\tinclude <memwin/dump_layout.h>]]
  [[fault src/board/a.cpp #include<memwin/dump_layout.h>]]
  [[fault src/board/ui/a.cpp #include <guide/ui/frm_hint.h>]]
  [[fault src/board/ui/a.cpp #include "../../guide/ui/frm_hint.h"]]
  [[fault src/memwin/ui/a.h #  include "board/ui/board_windows.h"]]
  [[fault src/assets/a.h #include "board/board_pictures.h"]]
  [[fault src/assets/a.h #include <board/board_pictures.h>]]
  [[fault src/assets/a.cpp #include "core/ui/app.h"]]
  [[fault src/core/a.h #include "guide/navi_index.h"]]
  [[fault src/core/ui/a.cpp #include "memwin/ui/frm_dump.h"]]
  [[fault src/platform/a.cpp #include "../board/board_logic.h"]]
  [[fault src/shared/ui/a.cpp #include "memwin/memory_write.h"]]
  [[fault src/core/a.cpp #include "core/ui/app.h"]]
  [[fault src/memwin/a.cpp #include "assets/art_canvas.h"]]
  [[fault src/guide/a.h #include <shared/ui/hex_entry_box.h>]]
  [[fault tools/a.cpp #include "board/ui/frm_hard.h"]]
  [[fault tools/picgen/a.cpp  # include <memwin/ui/frm_dump.h>]]
  [[fault src/newsub/a.cpp #include "core/settings.h"]]
  [[clean src/board/ui/a.cpp #include "board/ui/frm_hard.h"]]
  [[clean src/board/ui/a.cpp #include "board/part_kinds.h"]]
  [[clean src/board/ui/a.cpp #include "core/ui/app.h"]]
  [[clean src/board/ui/a.cpp #include <assets/board_images.h>]]
  [[clean src/board/ui/a.cpp #include "shared/ui/hex_entry_box.h"]]
  [[clean src/board/a.cpp #include "shared/board_pictures.h"]]
  [[clean src/board/a.cpp #include "platform/number_text.h"]]
  [[clean src/board/a.cpp #include <QString>]]
  [[clean src/assets/a.h #include "shared/board_pictures.h"]]
  [[clean src/assets/a.cpp #include "core/twips.h"]]
  [[clean src/core/ui/a.cpp #include "assets/mouse_cursors.h"]]
  [[clean src/main.cpp #include "board/ui/register_board_windows.h"]]
  [[clean tools/a.cpp #include "board/default_settings.h"]]
  [[clean tools/picgen/a.cpp #include "assets/art_canvas.h"]]
  [[clean tools/picgen/a.cpp #include "memwin/register_bits.h"]]
  [[clean tools/picgen/a.cpp #include "diagrams.h"]]
)

set(failed "")
set(n 0)
foreach(case IN LISTS cases)
  math(EXPR n "${n} + 1")
  if(NOT case MATCHES "^([a-z]+) ([^ ]+) (.*)$")
    message(FATAL_ERROR "unreadable case: ${case}")
  endif()
  set(expected "${CMAKE_MATCH_1}")
  set(file "${CMAKE_MATCH_2}")
  string(REPLACE "\\t" "\t" line "${CMAKE_MATCH_3}")
  set(tree "${WORK_DIR}/case-${n}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/${file}" "#pragma once\n${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "fault")
    string(FIND "${out}" "${file}: " named)
    if(rc EQUAL 0 OR named EQUAL -1)
      list(APPEND failed "not caught: ${file}: ${line}")
    endif()
  elseif(NOT rc EQUAL 0)
    list(APPEND failed "refused: ${file}: ${line}\n${out}")
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()
if(failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "The include check is wrong about:\n  ${text}")
endif()
message(STATUS "${n} cases")
