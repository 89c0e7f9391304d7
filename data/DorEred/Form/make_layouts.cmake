# Writes the layouts of the printed cost tables into OUT:
#   TITLE.jfm                 title block and table heading
#   RowTitle.jfm, RowTitleDay.jfm, RowTitleCalenderDay.jfm  column headings
#   Sen.jfm                   closing rule (with the calendar-day rate)
#   [Day][R]n_s_m.jfm         the 32 row layouts: "Day" the calendar-day row
#                             (PRICE_2), "R" the unit with a superscript
#                             (RUBI_1), n/s/m 2 for a long name,
#                             size or grade (規格) or remark (wrapped, smaller).
# Usage: cmake -DOUT=<folder> -P make_layouts.cmake
# Lengths in 0.01 mm; rows are 700 high, a heading 800.
include(${CMAKE_CURRENT_LIST_DIR}/columns.cmake)
file(MAKE_DIRECTORY ${OUT})
set(HEAD "{\n \"paper\": {\"width\": 21000, \"height\": 29700},\n \"defaults\": {\"face\": \"ＭＳ 明朝\", \"size\": 9},\n \"layouts\": [\n  {\n")
set(TAIL "  }\n ]\n}\n")

function(box out l t r b)
  set(${out} "[${l}, ${t}, ${r}, ${b}]" PARENT_SCOPE)
endfunction()

# Vertical rules at the column edges from top to bottom.
function(vlines out top bottom)
  set(items)
  foreach(x ${ARGN})
    list(APPEND items "{\"from\": [${x}, ${top}], \"to\": [${x}, ${bottom}], \"width\": 10}")
  endforeach()
  list(JOIN items ",\n    " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# --- column headings
function(column_heading file cols heads)
  set(texts)
  list(LENGTH heads n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    math(EXPR j "${i} + 1")
    list(GET cols ${i} l)
    list(GET cols ${j} r)
    list(GET heads ${i} h)
    list(APPEND texts "{\"box\": [${l}, 0, ${r}, 800], \"text\": \"${h}\", \"align\": \"center\", \"face\": \"ＭＳ ゴシック\"}")
  endforeach()
  list(JOIN texts ",\n    " texts)
  vlines(lines 0 800 ${cols})
  list(GET cols 0 l)
  list(GET cols -1 r)
  file(WRITE ${OUT}/${file} "${HEAD}   \"height\": 800,\n   \"texts\": [\n    ${texts}\n   ],\n   \"lines\": [\n    ${lines},\n    {\"from\": [${l}, 0], \"to\": [${r}, 0], \"width\": 20},\n    {\"from\": [${l}, 800], \"to\": [${r}, 800], \"width\": 10}\n   ]\n${TAIL}")
endfunction()
column_heading(RowTitle.jfm "${COLS_MONEY}" "${HEAD_MONEY}")
column_heading(RowTitleDay.jfm "${COLS_MONEY}" "${HEAD_DAYS}")
column_heading(RowTitleCalenderDay.jfm "${COLS_CAL}" "${HEAD_CAL}")

# --- title block and heading: the block drawn at the top of a breakdown page
# uses Page, TITLE and SUBTITLE; a heading (400 lower on a summary, 600 above
# the last position in a breakdown) uses TITLE and SUBTITLE or UtiwakeTitle,
# and ATARI.
file(WRITE ${OUT}/TITLE.jfm "${HEAD}   \"height\": 2200,
   \"fields\": [
    {\"name\": \"Page\", \"box\": [17500, 0, 19500, 400], \"align\": \"right\", \"size\": 9},
    {\"name\": \"TITLE\", \"box\": [1500, 0, 19500, 700], \"align\": \"center\", \"size\": 16, \"face\": \"ＭＳ ゴシック\", \"style\": \"bold\"},
    {\"name\": \"SUBTITLE\", \"box\": [1500, 700, 19500, 1200], \"align\": \"center\", \"size\": 11},
    {\"name\": \"UtiwakeTitle\", \"box\": [1500, 1300, 12000, 1900], \"size\": 12, \"face\": \"ＭＳ ゴシック\"},
    {\"name\": \"ATARI\", \"box\": [12000, 1500, 19500, 2000], \"align\": \"right\", \"size\": 10}
   ]
${TAIL}")

# --- closing rule, as wide as the tables
list(GET COLS_MONEY 0 table_l)
list(GET COLS_MONEY -1 table_r)
file(WRITE ${OUT}/Sen.jfm "${HEAD}   \"height\": 600,
   \"lines\": [
    {\"from\": [${table_l}, 0], \"to\": [${table_r}, 0], \"width\": 20}
   ],
   \"fields\": [
    {\"name\": \"Comment\", \"box\": [${table_l}, 100, 10000, 500], \"size\": 9}
   ]
${TAIL}")

# --- the 32 row layouts
# A long text starts at the size given and wraps, a little smaller at each
# try (9, 8.1, 7.3 pt from the table's size), until it fits. Its box reaches
# 0.3 mm past the 7 mm row at top and bottom: two lines of 7.3 pt take 7.5 mm
# with their line spacing, and their glyphs stay inside the row. A long name
# or remark starts at the table's own 9 pt, so that it stays on one line at
# 9 or 8.1 pt where its column holds it there and otherwise takes two lines of
# 7.3 pt; a long 規格 text starts at 7 pt, so that the longest grades take
# two lines at that size.
function(text_field out name l r long align size)
  if(long)
    set(fit "\"overflow\": \"wrap\", \"size\": ${size}")
    set(top -30)
    set(bottom 730)
  else()
    set(fit "\"overflow\": \"shrink\"")
    set(top 40)
    set(bottom 660)
  endif()
  math(EXPR l "${l} + 80")
  math(EXPR r "${r} - 80")
  set(${out} "{\"name\": \"${name}\", \"box\": [${l}, ${top}, ${r}, ${bottom}], \"align\": \"${align}\", ${fit}}" PARENT_SCOPE)
endfunction()

foreach(day 0 1)
  if(day)
    set(cols ${COLS_CAL})
    set(prefix Day)
  else()
    set(cols ${COLS_MONEY})
    set(prefix "")
  endif()
  foreach(rubi 0 1)
    foreach(n 1 2)
      foreach(s 1 2)
        foreach(m 1 2)
          set(name "${prefix}")
          if(rubi)
            string(APPEND name R)
          endif()
          string(APPEND name "${n}_${s}_${m}.jfm")
          list(GET cols 0 c0)
          list(GET cols 1 c1)
          list(GET cols 2 c2)
          list(GET cols 3 c3)
          list(GET cols 4 c4)
          list(GET cols 5 c5)
          list(GET cols 6 c6)
          list(GET cols 7 c7)
          set(long_n OFF)
          set(long_s OFF)
          set(long_m OFF)
          if(n EQUAL 2)
            set(long_n ON)
          endif()
          if(s EQUAL 2)
            set(long_s ON)
          endif()
          if(m EQUAL 2)
            set(long_m ON)
          endif()
          text_field(f_name NAME_1 ${c0} ${c1} ${long_n} left 9)
          text_field(f_kikaku KIKAKU_1 ${c1} ${c2} ${long_s} left 7)
          set(fields "${f_name}" "${f_kikaku}")
          if(rubi)
            # The superscript ("2" of m2) stands in a box at the top of the
            # row, right of the unit: 3.6 mm high, so that one line of its
            # 6 pt (about 3.1 mm from ascent to descent) fits without shrinking.
            math(EXPR split "${c3} - 380")
            list(APPEND fields
              "{\"name\": \"TAN_1\", \"box\": [${c2}, 40, ${split}, 660], \"align\": \"right\"}"
              "{\"name\": \"RUBI_1\", \"box\": [${split}, 20, ${c3}, 380], \"size\": 6}")
          else()
            list(APPEND fields "{\"name\": \"TAN_1\", \"box\": [${c2}, 40, ${c3}, 660], \"align\": \"center\"}")
          endif()
          math(EXPR r3 "${c4} - 80")
          math(EXPR r4 "${c5} - 80")
          math(EXPR r5 "${c6} - 80")
          list(APPEND fields
            "{\"name\": \"RYO_1\", \"box\": [${c3}, 40, ${r3}, 660], \"align\": \"right\"}"
            "{\"name\": \"TANKA_1\", \"box\": [${c4}, 40, ${r4}, 660], \"align\": \"right\"}"
            "{\"name\": \"PRICE_1\", \"box\": [${c5}, 40, ${r5}, 660], \"align\": \"right\"}")
          if(day)
            list(GET cols 8 c8)
            math(EXPR r6 "${c7} - 80")
            list(APPEND fields "{\"name\": \"PRICE_2\", \"box\": [${c6}, 40, ${r6}, 660], \"align\": \"right\"}")
            text_field(f_memo MEMO_1 ${c7} ${c8} ${long_m} left 9)
          else()
            text_field(f_memo MEMO_1 ${c6} ${c7} ${long_m} left 9)
          endif()
          list(APPEND fields "${f_memo}")
          list(JOIN fields ",\n    " fields)
          vlines(lines 0 700 ${cols})
          list(GET cols -1 cr)
          file(WRITE ${OUT}/${name} "${HEAD}   \"height\": 700,\n   \"fields\": [\n    ${fields}\n   ],\n   \"lines\": [\n    ${lines},\n    {\"from\": [${c0}, 700], \"to\": [${cr}, 700], \"width\": 0, \"style\": \"dot\"}\n   ]\n${TAIL}")
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endforeach()
