# Build helpers shared by every folder.
#
# tv_module(<target> <STATIC|SHARED> DIR <folder> [WIDGETS] [DEPS ...])
#   One library from every .cpp/.h under <folder> (tests/ and bench/ excluded).
#   The folder's parent is the include root, so code includes "vb/vbformat.h"
#   inside common/ and "common/vb/vbformat.h" from elsewhere. WIDGETS: the
#   library builds widgets (its precompiled header holds the widget headers).
#
# tv_deliverable(<target> <SHARED|PROGRAM> DIR <folder> [CORE <name>] [DEPS ...])
#   A deliverable as a core and its forms; see below.
#
# tv_tests(<name> DIR <folder> DEPS ...)
#   One GoogleTest executable <name>_tests for every tests/*_test.cpp and
#   tests/forms/*_test.cpp under <folder>; run one test with
#   --gtest_filter=Suite.Name (ctest runs the tests in small groups of one
#   suite, each group named after its tests: see cmake/testgroups.cmake).

# The sources below folder, without the sub-folders named in EXCLUDE (and
# never tests/ or bench/). Matched on the path inside folder, so the folder
# may itself lie anywhere.
function(tv_sources var folder)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(skip tests bench ${A_EXCLUDE})
  list(JOIN skip "|" skip)
  list(FILTER srcs EXCLUDE REGEX "(^|/)(${skip})/")
  list(TRANSFORM srcs PREPEND ${folder}/)
  set(${var} ${srcs} PARENT_SCOPE)
endfunction()

# Turns the automatic moc on for target only where one of its files declares
# a meta-object: moc costs a scan and a compile per target, and most targets
# have none. A file that gains Q_OBJECT, Q_GADGET or Q_NAMESPACE later is
# noticed at the next configure (a new file configures again by itself).
#
# moc is given the project's and Qt's include folders only. Handed the
# target's whole include path, the compiler's own folders included, it reads
# every standard header the Qt headers include, which is two thirds of its
# time; nothing in them bears on the code moc writes, which stays the same.
set(TV_MOC ${CMAKE_BINARY_DIR}/tv-moc)
get_target_property(TV_REAL_MOC Qt6::moc IMPORTED_LOCATION)
get_target_property(qt_core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
foreach(inc ${qt_core_includes})
  if(inc MATCHES "^(.*)/QtCore$")
    set(TV_QT_INCLUDE ${CMAKE_MATCH_1})
  endif()
endforeach()
file(CONFIGURE OUTPUT ${TV_MOC} CONTENT [=[#!/bin/sh
# moc with only the include folders of the project and of Qt.
set -- "$@" --tv-end
while [ "$1" != --tv-end ]; do
  case "$1" in
    -I@PROJECT_SOURCE_DIR@*|-I@CMAKE_BINARY_DIR@*|-I@TV_QT_INCLUDE@*|-I*/mkspecs/*) set -- "$@" "$1" ;;
    -I/*) ;;
    -I) shift ;;
    *) set -- "$@" "$1" ;;
  esac
  shift
done
shift
exec "@TV_REAL_MOC@" "$@"
]=] @ONLY)
file(CHMOD ${TV_MOC} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
function(tv_automoc target)
  foreach(f ${ARGN})
    file(STRINGS ${f} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(hits)
      set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${TV_MOC})
      return()
    endif()
  endforeach()
endfunction()

# Precompiled headers. Parsing the Qt headers (and GoogleTest's in tests)
# costs more than compiling most of our files, so three precompiled headers
# serve every target: CORE (the QtCore headers: common, platform, the cores),
# WIDGETS (ui, testsupport, the forms) and TESTS (GoogleTest with QtCore, the
# test executables). Each is made once, by the first target of its kind, and
# reused by the others, which compile with the same flags. They hold only
# headers of Qt, GoogleTest and the standard library, never our own, so they
# are made again only when the compile flags change.
set(TV_PCH_CORE <QString> <QStringList> <QByteArray> <QList> <QHash> <QVariant> <QFile> <QDir> <QFileInfo>)
set(TV_PCH_WIDGETS ${TV_PCH_CORE}
    <QWidget> <QDialog> <QMessageBox> <QPushButton> <QLabel> <QLineEdit> <QComboBox> <QCheckBox>
    <QRadioButton> <QGroupBox> <QTabWidget> <QSpinBox> <QTableView> <QHeaderView>
    <QBoxLayout> <QGridLayout> <QFormLayout>)
set(TV_PCH_TESTS ${TV_PCH_CORE} <QTemporaryDir> <gtest/gtest.h>)

function(tv_pch target kind)
  get_property(first GLOBAL PROPERTY TV_PCH_${kind}_TARGET)
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${TV_PCH_${kind}})
    set_property(GLOBAL PROPERTY TV_PCH_${kind}_TARGET ${target})
  endif()
endfunction()

# The files of a library or test executable are compiled in batches of this
# many (tv_unity).
set(TV_BATCH 8)

function(tv_has_cpp var)
  set(cpps ${ARGN})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(cpps)
    set(${var} TRUE PARENT_SCOPE)
  else()
    set(${var} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(tv_module target kind)
  cmake_parse_arguments(A "WIDGETS" "DIR" "DEPS" ${ARGN})
  tv_sources(srcs ${A_DIR})
  tv_has_cpp(has_code ${srcs})
  if(NOT has_code)
    # A folder whose code has not landed yet still links as a dependency.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${target} ${kind})
  tv_unity(${target} ${TV_BATCH} ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${A_DIR}/..)
  target_link_libraries(${target} PUBLIC ${A_DEPS})
  tv_automoc(${target} ${srcs})
  if(A_WIDGETS)
    tv_pch(${target} WIDGETS)
  else()
    tv_pch(${target} CORE)
  endif()
endfunction()

# Cores and forms.
#
# A deliverable is two targets. Its core holds the calculation folders (every
# sub-folder but forms/, app/, tools/, tests/ and bench/): records, checks,
# calculations and file formats, linked to QtCore only. A widget include in
# core code does not compile: the core sees cmake/corefence/ first, whose
# QtWidgets/qtwidgetsglobal.h (which every widget header includes) stops the
# compile, and the check <core>_refuses_widgets proves it for each core. Its
# forms (forms/) link the core and ui/.
#
#   SHARED   a library (Lumo13, Kovo13, Qost13): the cores and forms are
#            object libraries <target>_core and <target>_forms, and the shared
#            library <target> holds both. Tests and other deliverables link
#            <target>.
#   PROGRAM  the main program: the core is the static library CORE (what
#            the tests link), the forms the static library <target>_forms.
#
# An empty forms folder contributes nothing yet. DEPS are what the core links
# (common, platform, other deliverables).
function(tv_deliverable target kind)
  cmake_parse_arguments(A "" "DIR;CORE" "DEPS" ${ARGN})
  tv_sources(core_srcs ${A_DIR} EXCLUDE forms app tools)
  tv_sources(forms_srcs ${A_DIR}/forms)
  tv_has_cpp(has_forms ${forms_srcs})

  if(kind STREQUAL "SHARED")
    set(core ${target}_core)
    add_library(${core} OBJECT)
  elseif(kind STREQUAL "PROGRAM")
    set(core ${A_CORE})
    add_library(${core} STATIC)
  else()
    message(FATAL_ERROR "tv_deliverable: kind ${kind} is neither SHARED nor PROGRAM")
  endif()
  tv_unity(${core} ${TV_BATCH} ${core_srcs})
  target_include_directories(${core} PUBLIC ${PROJECT_SOURCE_DIR})
  target_include_directories(${core} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/corefence)
  target_link_libraries(${core} PUBLIC ${A_DEPS} Qt6::Core)
  tv_automoc(${core} ${core_srcs})
  tv_pch(${core} CORE)
  tv_core_check(${core})

  if(has_forms)
    set(forms ${target}_forms)
    if(kind STREQUAL "SHARED")
      add_library(${forms} OBJECT)
    else()
      add_library(${forms} STATIC)
    endif()
    tv_unity(${forms} ${TV_BATCH} ${forms_srcs})
    target_link_libraries(${forms} PUBLIC ${core} ui)
    tv_automoc(${forms} ${forms_srcs})
    tv_pch(${forms} WIDGETS)
  endif()

  if(kind STREQUAL "SHARED")
    add_library(${target} SHARED)
    target_link_libraries(${target} PUBLIC ${core})
    if(has_forms)
      # Private, so that a core linking this library (the main program's)
      # does not inherit the widgets; what shows the forms links ui itself.
      target_link_libraries(${target} PRIVATE ${forms})
    endif()
  endif()
endfunction()

# <core>_refuses_widgets: compiles, with the include directories and
# definitions of the core, a file that includes a widget header (both ways of
# naming one) and expects the compile to stop; a file with a QtCore header must
# compile, so the check cannot pass on a broken command.
function(tv_core_check core)
  add_test(NAME ${core}_refuses_widgets
    COMMAND ${CMAKE_COMMAND}
      -DCXX=${CMAKE_CXX_COMPILER}
      -DSTD=${CMAKE_CXX20_STANDARD_COMPILE_OPTION}
      "-DINCLUDES=$<JOIN:$<TARGET_PROPERTY:${core},INCLUDE_DIRECTORIES>,|>"
      "-DDEFINES=$<JOIN:$<TARGET_PROPERTY:${core},COMPILE_DEFINITIONS>,|>"
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${core}_refuses_widgets
      -P ${PROJECT_SOURCE_DIR}/cmake/corecheck.cmake)
endfunction()

# Batches (unity builds). Most of a file's compile time here is the fixed cost
# of loading the precompiled header and parsing the headers it shares with its
# neighbours, which a batch of files compiled as one translation unit pays
# once. tv_unity(<target> <size> <sources>) compiles the .cpp files among
# <sources> in batches of at most <size> files: each batch is a generated file
# under the target's build folder that includes its members by a path relative
# to itself, so no compile command names the folder of the checkout and the
# compiler cache serves a clone in any folder.
#
# Files of one batch share a translation unit, so two of them that define a
# helper of the same name at namespace scope would meet: a redefinition stops
# the build, an overload (same name, other parameters) would compile and
# quietly call the other file's helper. A file therefore joins the first batch
# that holds none of the names it defines at the start of a line (a helper,
# type or constant at namespace scope); a file that defines a macro at file
# scope, or declares a meta-object of its own (it includes its .moc), is
# compiled alone. A using-directive or -declaration at file scope reaches the
# files after it in the batch: the names it brings in count as the file's for
# the other files' helpers (a declaration's name; a directive's namespace when
# a header of that name lies beside the file), and a batch holds at most one
# file with any other using-directive, which comes last.
# One read of a file for tv_unity: the names it defines at the start of a line
# (tv_names), whether it must compile alone (tv_alone: a macro defined at file
# scope, or its own .moc included) and what its file-scope using lines name
# (tv_usings: "namespace ns" or "ns::name"). With DECLARED the file is a header and its declarations count
# as names too (lines that end in ";"), for a file that brings the header's
# namespace in with a using-directive; a header's names are read once.
function(tv_scan file)
  set(declared FALSE)
  if(ARGN STREQUAL "DECLARED")
    set(declared TRUE)
    get_property(known GLOBAL PROPERTY TV_DECLARED_${file} SET)
    if(known)
      get_property(tv_names GLOBAL PROPERTY TV_DECLARED_${file})
      set(tv_names ${tv_names} PARENT_SCOPE)
      return()
    endif()
  endif()
  file(STRINGS ${file} lines REGEX "^[A-Za-z#]" ENCODING UTF-8)
  set(names "")
  set(alone FALSE)
  set(usings "")
  foreach(l IN LISTS lines)
    if(l MATCHES "^#")
      if(l MATCHES "^#define " OR l MATCHES "^#include \"[^\"]*\\.moc\"")
        set(alone TRUE)
      endif()
      continue()
    endif()
    if(l MATCHES "^using (namespace [A-Za-z_:]+|[A-Za-z_:]+::[A-Za-z_]+);")
      list(APPEND usings "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(l MATCHES "^(TEST|INSTANTIATE_|namespace|return|template <[^>]*>$)")
      continue()
    endif()
    if(NOT declared AND l MATCHES ";[ ]*$" AND NOT l MATCHES "(=|^const |^constexpr )")
      continue()
    endif()
    if(l MATCHES "^(struct|class|enum class|enum|union) ([A-Za-z_][A-Za-z0-9_]*)")
      set(n ${CMAKE_MATCH_2})
    elseif(l MATCHES "^using ([A-Za-z_][A-Za-z0-9_]*) *=")
      set(n ${CMAKE_MATCH_1})
    elseif(l MATCHES "^[^(={[]*[ *&]([A-Za-z_][A-Za-z0-9_]*) *[(={[;]")
      set(n ${CMAKE_MATCH_1})
    else()
      continue()
    endif()
    if(n MATCHES "^(main|PrintTo|operator.*)$")
      continue()
    endif()
    list(APPEND names ${n})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(tv_names ${names} PARENT_SCOPE)
  if(declared)
    set_property(GLOBAL PROPERTY TV_DECLARED_${file} ${names})
  else()
    set(tv_alone ${alone} PARENT_SCOPE)
    set(tv_usings ${usings} PARENT_SCOPE)
  endif()
endfunction()

function(tv_unity target size)
  set(cpps ${ARGN})
  # OPEN_USINGS: the files' using-directives name namespaces of test helpers,
  # which the batches have always shared; the batch takes any number of them.
  set(open_usings FALSE)
  if(cpps MATCHES "^OPEN_USINGS;")
    set(open_usings TRUE)
    list(POP_FRONT cpps)
  endif()
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  # The batches follow the names the files define, so an edit of any of them
  # configures again (the batch files are rewritten only when they change).
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cpps})
  set(nb 0)
  set(alone "")
  foreach(f ${cpps})
    tv_scan(${f})
    if(tv_alone)
      list(APPEND alone ${f})
      continue()
    endif()
    set(names ${tv_names})
    # Names brought in: one named by a using-declaration, or those of a
    # namespace whose header of the same name lies beside the file
    # ("using namespace steelparts;" with steelparts.h).
    set(imported "")
    set(opaque FALSE)
    get_filename_component(here ${f} DIRECTORY)
    foreach(u ${tv_usings})
      if(u MATCHES "^namespace ([A-Za-z_:]*::)?([A-Za-z_]+)$")
        set(header ${here}/${CMAKE_MATCH_2}.h)
        if(EXISTS ${header})
          tv_scan(${header} DECLARED)
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
          list(APPEND imported ${tv_names})
        else()
          set(opaque TRUE)
        endif()
      elseif(u MATCHES "::([A-Za-z_]+)$")
        list(APPEND imported ${CMAKE_MATCH_1})
      endif()
    endforeach()
    set(b 0)
    while(TRUE)
      if(b EQUAL nb)
        math(EXPR nb "${nb} + 1")
        set(b_${b}_files "")
        set(b_${b}_first "")
        set(b_${b}_last "")
      endif()
      list(LENGTH b_${b}_files count)
      set(free TRUE)
      if(count GREATER_EQUAL size OR (opaque AND b_${b}_last AND NOT open_usings))
        set(free FALSE)
      else()
        foreach(n ${names})
          if(DEFINED b_${b}_has_${n} OR DEFINED b_${b}_imports_${n})
            set(free FALSE)
            break()
          endif()
        endforeach()
        foreach(n ${imported})
          if(DEFINED b_${b}_has_${n})
            set(free FALSE)
            break()
          endif()
        endforeach()
      endif()
      if(free)
        break()
      endif()
      math(EXPR b "${b} + 1")
    endwhile()
    if(opaque)
      list(APPEND b_${b}_last ${f})
    else()
      list(APPEND b_${b}_first ${f})
    endif()
    list(APPEND b_${b}_files ${f})
    foreach(n ${names})
      set(b_${b}_has_${n} 1)
    endforeach()
    foreach(n ${imported})
      set(b_${b}_imports_${n} 1)
    endforeach()
  endforeach()
  set(units ${alone})
  set(b 0)
  while(b LESS nb)
    list(LENGTH b_${b}_files count)
    if(count EQUAL 1)
      list(APPEND units ${b_${b}_files})
    else()
      set(text "// Generated by the build: one batch of ${target}'s files, compiled as one unit.\n")
      foreach(f ${b_${b}_first} ${b_${b}_last})
        file(RELATIVE_PATH rel ${dir} ${f})
        string(APPEND text "#include \"${rel}\"\n")
      endforeach()
      # Written only when the text changes, so a configure run alone does
      # not compile anything again.
      file(CONFIGURE OUTPUT ${dir}/batch_${b}.cpp CONTENT "${text}" @ONLY)
      list(APPEND units ${dir}/batch_${b}.cpp)
    endif()
    math(EXPR b "${b} + 1")
  endwhile()
  # A batch file left from a configuration with more batches is removed.
  file(GLOB written ${dir}/batch_*.cpp)
  list(REMOVE_ITEM written ${units})
  if(written)
    file(REMOVE ${written})
  endif()
  set(others ${ARGN})
  list(FILTER others EXCLUDE REGEX "(\\.cpp|^OPEN_USINGS)$")
  target_sources(${target} PRIVATE ${units} ${others})
  # A class whose member has a type from an anonymous namespace is the normal
  # case in an included file; the compiler's note on it says nothing here.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# PRINTS_LAYOUTS: the executable holds report matrix tests, which save the
# layouts they printed; the count over all of them (the test layouts_printed)
# runs after every test of such an executable, and the saved sets of an
# earlier run are removed before the first.
# COST: ctest starts the entries of a higher cost first where it has no times
# of an earlier run (a fresh clone); the executable that holds the longest
# groups gives them a head start, so that none of them is left running alone
# at the end of the run.
# TIMEOUT: seconds after which ctest ends one of its entries (a group of up
# to TV_TEST_GROUP tests) as hung (default TV_TEST_TIMEOUT). No test is
# bounded by time otherwise: this is a hang guard. The slowest group outside
# the program's own tests takes about two minutes on a core of its own while
# every other core is busy, and four times that with three busy processes on
# every core; the limit is several times the latter, so a crowded machine
# never fails a test that is right.
set(TV_TEST_TIMEOUT 1800)
# How many tests of one suite run in one process (cmake/testgroups.cmake).
set(TV_TEST_GROUP 6)

function(tv_tests name)
  cmake_parse_arguments(A "PRINTS_LAYOUTS" "DIR;TIMEOUT;COST" "DEPS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT ${TV_TEST_TIMEOUT})
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${A_DIR}/tests/*_test.cpp ${A_DIR}/tests/forms/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  file(GLOB helpers CONFIGURE_DEPENDS
       ${A_DIR}/tests/*_support.cpp ${A_DIR}/tests/*.h
       ${A_DIR}/tests/forms/*_support.cpp ${A_DIR}/tests/forms/*.h)
  set(exe ${name}_tests)
  add_executable(${exe})
  # Compiled in batches of test files (tv_unity): most of a test file's
  # compile time is the fixed cost of loading the precompiled header and
  # instantiating GoogleTest's machinery, which a batch pays once.
  tv_unity(${exe} ${TV_BATCH} OPEN_USINGS ${tests} ${helpers})
  target_link_libraries(${exe} PRIVATE ${A_DEPS} testsupport GTest::gtest)
  # The test code itself is compiled without optimisation: it only drives the
  # libraries, which stay optimised, and this cuts its compile time. Every
  # test executable compiles with the same flags, so they share one
  # precompiled header.
  target_compile_options(${exe} PRIVATE -O0)
  add_dependencies(${exe} tv_data)
  tv_automoc(${exe} ${tests} ${helpers})
  tv_pch(${exe} TESTS)
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                          INSTALL_RPATH "$ORIGIN/../bin")
  # Tests run (and are listed) through env(1) so that each one sees the
  # build's program folder and source tree without a display.
  set(executor "env;QT_QPA_PLATFORM=offscreen;TV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;TV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set(properties TIMEOUT ${A_TIMEOUT})
  if(A_COST)
    list(APPEND properties COST ${A_COST})
  endif()
  if(A_PRINTS_LAYOUTS)
    list(APPEND properties FIXTURES_SETUP tv_layouts FIXTURES_REQUIRED tv_layouts_reset)
  endif()
  # The tests are listed when the executable is built and run in small groups
  # of one suite (cmake/testgroups.cmake); until it is built, ctest shows one
  # entry that says so.
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${exe}_groups.cmake)
  add_custom_command(TARGET ${exe} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${exe}> -D CTEST_FILE=${ctest_file} -D WORKDIR=${A_DIR}/tests
            -D "EXECUTOR=${executor}" -D GROUP=${TV_TEST_GROUP} -D "PROPERTIES=${properties}"
            -P ${PROJECT_SOURCE_DIR}/cmake/testgroups.cmake
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${exe}_include.cmake
    "if(EXISTS \"${ctest_file}\")\n  include(\"${ctest_file}\")\nelse()\n  add_test(${exe}_NOT_BUILT ${exe}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${exe}_include.cmake)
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
#   One Google Benchmark executable per <folder>/bench/*_bench.cpp, left out of
#   the default build (the tests do not run them): build them with
#   "cmake --build build --target benches" and run them by hand from
#   build/bench/.
function(tv_bench prefix)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  file(GLOB benches CONFIGURE_DEPENDS ${A_DIR}/bench/*_bench.cpp)
  foreach(b ${benches})
    get_filename_component(name ${b} NAME_WE)
    set(exe ${prefix}_${name})
    add_executable(${exe} EXCLUDE_FROM_ALL ${b})
    target_link_libraries(${exe} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
    if(NOT TARGET benches)
      add_custom_target(benches)
    endif()
    add_dependencies(benches ${exe})
    add_dependencies(${exe} tv_data)
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
                                            INSTALL_RPATH "$ORIGIN/../bin")
  endforeach()
endfunction()

# Screenshot generators: the programs in DIR/tests/screenshots/ open the
# windows of a library as a person sees them and write each as PNG into
# docs/screenshots/ of the source tree (report pages go into docs/reports/,
# found through TV_SOURCE_DIR). They check nothing about the program,
# so they are no tests: they are built only for
#     cmake --build build --target screenshots
# which runs them without a display.
function(tv_screenshots name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB shots CONFIGURE_DEPENDS ${A_DIR}/tests/screenshots/*_shots.cpp)
  if(NOT shots)
    return()
  endif()
  file(GLOB helpers CONFIGURE_DEPENDS ${A_DIR}/tests/*_support.cpp ${A_DIR}/tests/forms/*_support.cpp)
  set(exe ${name}_screenshots)
  add_executable(${exe} EXCLUDE_FROM_ALL ${shots} ${helpers})
  target_link_libraries(${exe} PRIVATE ${A_DEPS} testsupport GTest::gtest)
  target_include_directories(${exe} PRIVATE ${A_DIR}/tests ${A_DIR}/tests/forms)
  target_compile_options(${exe} PRIVATE -O0)
  add_dependencies(${exe} tv_data)
  tv_automoc(${exe} ${shots} ${helpers})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools
                                          INSTALL_RPATH "$ORIGIN/../bin")
  set(out ${PROJECT_SOURCE_DIR}/docs/screenshots)
  add_custom_target(${exe}_run
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen TV_SCREENSHOT_DIR=${out}
            TV_BIN_DIR=${CMAKE_BINARY_DIR}/bin TV_SOURCE_DIR=${PROJECT_SOURCE_DIR} $<TARGET_FILE:${exe}>
    WORKING_DIRECTORY ${A_DIR}/tests
    COMMENT "Screenshots of ${name} into docs/screenshots/"
    VERBATIM)
  add_dependencies(${exe}_run ${exe})
  if(NOT TARGET screenshots)
    add_custom_target(screenshots)
  endif()
  add_dependencies(screenshots ${exe}_run)
endfunction()
