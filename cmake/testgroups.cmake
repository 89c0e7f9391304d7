# Lists the tests of one GoogleTest executable and writes the ctest file that
# runs them in groups: up to GROUP consecutive tests of one suite in one run
# of the executable. Each run pays the start of a process that loads every
# library of the program (a quarter of a second, half the time of most
# tests), so one run per test would spend most of a two-core machine's test
# time starting processes; a group stays small enough that ctest can still
# spread the work over the cores.
#
#   cmake -D EXE=<executable> -D CTEST_FILE=<out> -D WORKDIR=<folder>
#         -D EXECUTOR=<list> -D GROUP=<n> -D PROPERTIES=<list> -P testgroups.cmake

execute_process(
  COMMAND ${EXECUTOR} ${EXE} --gtest_list_tests
  WORKING_DIRECTORY ${WORKDIR}
  TIMEOUT 600
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXE} failed (${result}):\n${errors}\n${listing}")
endif()

set(script "")
set(suite "")
set(names "")

# One ctest entry for the tests in names: "Suite.{A,B}" runs Suite.A and
# Suite.B, so ctest -R finds a test by its own name.
function(tv_flush_group)
  if(NOT names)
    return()
  endif()
  list(JOIN names "," shown)
  set(filters ${names})
  list(TRANSFORM filters PREPEND "${suite}.")
  list(JOIN filters ":" filter)
  list(LENGTH names count)
  if(count EQUAL 1)
    set(title "${suite}.${shown}")
  else()
    set(title "${suite}.{${shown}}")
  endif()
  set(command "")
  foreach(arg ${EXECUTOR} ${EXE} "--gtest_filter=${filter}")
    string(APPEND command " [==[${arg}]==]")
  endforeach()
  string(APPEND script "add_test([==[${title}]==]${command})\n")
  string(APPEND script "set_tests_properties([==[${title}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]")
  set(pairs ${PROPERTIES})
  while(pairs)
    list(POP_FRONT pairs key value)
    string(APPEND script " ${key} [==[${value}]==]")
  endwhile()
  string(APPEND script ")\n")
  set(script "${script}" PARENT_SCOPE)
  set(names "" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line ${lines})
  # A comment after a name (the type of a typed test, the value of a
  # parameterised one) is not part of it.
  string(REGEX REPLACE "[ ]*#.*$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^  (.+)$")
    list(APPEND names "${CMAKE_MATCH_1}")
    list(LENGTH names count)
    if(count EQUAL GROUP)
      tv_flush_group()
    endif()
  elseif(line MATCHES "^([^ ].*)\\.$")
    tv_flush_group()
    set(suite "${CMAKE_MATCH_1}")
  endif()
endforeach()
tv_flush_group()

file(WRITE ${CTEST_FILE}.new "${script}")
file(RENAME ${CTEST_FILE}.new ${CTEST_FILE})
