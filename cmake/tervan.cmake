# Build helpers shared by every folder.
#
# tv_module(<target> <STATIC|SHARED> DIR <folder> [DEPS ...])
#   One library from every .cpp/.h under <folder> (tests/ and bench/ excluded).
#   The folder's parent is the include root, so code includes "vb/vbformat.h"
#   inside common/ and "common/vb/vbformat.h" from elsewhere.
#
# tv_tests(<prefix> DIR <folder> DEPS ...)
#   One GoogleTest executable per tests/*_test.cpp file under <folder>, so a
#   test file in progress never stops the others from building.

function(tv_module target kind)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${A_DIR}/*.cpp ${A_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/(tests|bench)/")
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A folder whose code has not landed yet still links as a dependency.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${target} ${kind} ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${A_DIR}/..)
  target_link_libraries(${target} PUBLIC ${A_DEPS})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

function(tv_tests prefix)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${A_DIR}/tests/*_test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${A_DIR}/tests/*_support.cpp ${A_DIR}/tests/*_support.h)
  foreach(t ${tests})
    get_filename_component(name ${t} NAME_WE)
    set(exe ${prefix}_${name})
    add_executable(${exe} ${t} ${helpers})
    target_link_libraries(${exe} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
    add_dependencies(${exe} tv_data)
    set_target_properties(${exe} PROPERTIES AUTOMOC ON
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Tests run (and are listed) through env(1) so that each one sees the
    # build's program folder and source tree without a display.
    set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR
      "env;QT_QPA_PLATFORM=offscreen;TV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;TV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${exe}
      WORKING_DIRECTORY ${A_DIR}/tests
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()

# Delivered data. Each rule puts one file under the build's bin/ folder (the
# program folder of the build tree) and its own small target, since a custom
# command's output is only known inside its folder; tv_finish_data() makes the
# target `tv_data` depend on all of them, and every test depends on tv_data.
#   tv_data_text(<dst under bin> <utf-8 source>)      CP932 with CR LF
#   tv_data_sqlite(<dst under bin> <src.sql> ...)     SQLite database from SQL
#   tv_data_copy(<dst under bin> <source>)            copied as it is
function(tv_data_text dst src)
  get_filename_component(src ${src} ABSOLUTE)
  add_custom_command(OUTPUT ${TV_DATA_OUT}/${dst}
    COMMAND datagen text ${TV_DATA_OUT}/${dst} ${src}
    DEPENDS datagen ${src} VERBATIM)
  tv_data_target(${dst})
endfunction()

function(tv_data_sqlite dst)
  set(srcs)
  foreach(s ${ARGN})
    get_filename_component(s ${s} ABSOLUTE)
    list(APPEND srcs ${s})
  endforeach()
  add_custom_command(OUTPUT ${TV_DATA_OUT}/${dst}
    COMMAND datagen sqlite ${TV_DATA_OUT}/${dst} ${srcs}
    DEPENDS datagen ${srcs} VERBATIM)
  tv_data_target(${dst})
endfunction()

function(tv_data_copy dst src)
  get_filename_component(src ${src} ABSOLUTE)
  add_custom_command(OUTPUT ${TV_DATA_OUT}/${dst}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${TV_DATA_OUT}/${dst}
    DEPENDS ${src} VERBATIM)
  tv_data_target(${dst})
endfunction()

function(tv_data_target dst)
  string(MAKE_C_IDENTIFIER "tvdata_${dst}" name)
  add_custom_target(${name} DEPENDS ${TV_DATA_OUT}/${dst})
  set_property(GLOBAL APPEND PROPERTY TV_DATA_TARGETS ${name})
endfunction()

function(tv_finish_data)
  get_property(targets GLOBAL PROPERTY TV_DATA_TARGETS)
  add_custom_target(tv_data ALL)
  if(targets)
    add_dependencies(tv_data ${targets})
  endif()
endfunction()

# tv_bench(<prefix> DIR <folder> DEPS ...)
#   One Google Benchmark executable per <folder>/bench/*_bench.cpp (built, not
#   run by the tests; run them by hand from build/bench/).
function(tv_bench prefix)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  file(GLOB benches CONFIGURE_DEPENDS ${A_DIR}/bench/*_bench.cpp)
  foreach(b ${benches})
    get_filename_component(name ${b} NAME_WE)
    set(exe ${prefix}_${name})
    add_executable(${exe} ${b})
    target_link_libraries(${exe} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
    add_dependencies(${exe} tv_data)
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endforeach()
endfunction()
