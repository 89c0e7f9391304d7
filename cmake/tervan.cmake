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
    set_target_properties(${exe} PROPERTIES AUTOMOC ON
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${exe}
      WORKING_DIRECTORY ${A_DIR}/tests
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;TV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
