# Run by the tests <core>_refuses_widgets (cmake -P): compiles small files with
# a core's include directories and definitions. A widget header, named either
# way, must not compile; a QtCore header must, so that a command that cannot
# compile anything never passes the check.
#   CXX, STD            the compiler and its C++20 option
#   INCLUDES, DEFINES   the core's, separated by |
#   WORK                a scratch folder
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" defines "${DEFINES}")
list(REMOVE_DUPLICATES includes)
set(flags ${STD} -fsyntax-only)
foreach(d ${includes})
  list(APPEND flags -I${d})
endforeach()
foreach(d ${defines})
  list(APPEND flags -D${d})
endforeach()
file(MAKE_DIRECTORY ${WORK})

function(probe name text expect)
  file(WRITE ${WORK}/${name}.cpp "${text}\n")
  execute_process(COMMAND ${CXX} ${flags} ${WORK}/${name}.cpp
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect STREQUAL "compiles" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: a QtCore header does not compile with the core's flags:\n${out}")
  elseif(expect STREQUAL "refused" AND rc EQUAL 0)
    message(FATAL_ERROR "${name}: a widget header compiles in the core:\n${text}")
  endif()
  message(STATUS "${name}: ${expect}")
endfunction()

probe(qtcore "#include <QString>\nQString s;" compiles)
probe(widget "#include <QPushButton>" refused)
probe(qualified_widget "#include <QtWidgets/QPushButton>" refused)
