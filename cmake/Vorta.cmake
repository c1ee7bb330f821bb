# Helpers every area uses: one static library per area or platform module,
# one GoogleTest executable per area, warnings as errors on our own code.
find_package(GTest REQUIRED)
include(GoogleTest)
find_package(PkgConfig REQUIRED)

set(VORTA_WARNINGS -Wall -Wextra -Werror)

# Every test keeps the copies it shares with the others (the loaded schema,
# the day's demo database; database/KeptFile.h) in one folder of the build,
# each named by the content key of what builds it.
set(VORTA_TEST_CACHE "VORTA_CACHE_DIR=set:${CMAKE_BINARY_DIR}/cache")
# The host flows' and the sweeps' prints and preferences go to a folder of
# the build, never to the spool and preferences of the person who runs them
# (a flow that reads its prints back names a folder of its own; the test
# programs' main gives each run its own).
set(VORTA_TEST_KEPT_FILES "${VORTA_TEST_CACHE}"
    "XDG_DATA_HOME=set:${CMAKE_BINARY_DIR}/test-home/data"
    "XDG_CONFIG_HOME=set:${CMAKE_BINARY_DIR}/test-home/config")


# What the sources of every library and test program share, compiled once:
# the standard library and the platform's headers (the tests add their
# framework). Reading them was most of every object's compile time. No
# header of the system's own code is among them, so that touching one still
# rebuilds only the objects that include it.
set(VORTA_PRECOMPILED
  <algorithm> <chrono> <cstdint> <cstdlib> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <sstream> <string> <string_view> <utility> <vector>
  [["platform/core/Classes.h"]] [["platform/core/Clock.h"]] [["platform/core/Currency.h"]]
  [["platform/core/DateTime.h"]] [["platform/core/Exceptions.h"]] [["platform/core/Format.h"]]
  [["platform/core/ScopeExit.h"]] [["platform/core/Variant.h"]]
  [["platform/db/Connection.h"]] [["platform/db/Database.h"]] [["platform/db/DataSet.h"]]
  [["platform/db/Fields.h"]] [["platform/db/MemTable.h"]] [["platform/db/Params.h"]]
  [["platform/db/Query.h"]]
  [["platform/ui/ComCtrls.h"]] [["platform/ui/Controls.h"]] [["platform/ui/DBCtrls.h"]]
  [["platform/ui/DBGrids.h"]] [["platform/ui/Forms.h"]] [["platform/ui/Interaction.h"]]
  [["platform/ui/Menus.h"]] [["platform/ui/ScriptedInteraction.h"]] [["platform/ui/StdCtrls.h"]]
  [["platform/i18n/Translation.h"]])
set(VORTA_TEST_PRECOMPILED <gtest/gtest.h> <gmock/gmock.h> ${VORTA_PRECOMPILED})

# ccache reuses objects compiled with a precompiled header only when it may
# ignore the header's own defines and time macros; a machine whose ccache has
# no such setting gets it from here, for the targets that use one.
set(VORTA_PRECOMPILED_LAUNCHER)
if(CCACHE_PROGRAM)
  set(VORTA_PRECOMPILED_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()

# The settings of a target compiled against a precompiled header that another
# target owns: g++ refuses a header precompiled under other code-generation
# options, so owner and users share these.
function(vorta_precompiled_settings name)
  if(VORTA_PRECOMPILED_LAUNCHER)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "${VORTA_PRECOMPILED_LAUNCHER}")
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Against a precompiled standard library g++ inlines a string
    # concatenation differently and reports its small-string buffer as
    # overrun where it is not.
    target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # A precompiled header that records no time stays valid when ccache
    # brings it back.
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

function(vorta_library_settings name)
  vorta_precompiled_settings(${name})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The same false report, as an overread, in the libraries' longer
    # concatenations of a message.
    target_compile_options(${name} PRIVATE -Wno-stringop-overread)
  endif()
endfunction()

# vorta_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...]): a static
# library compiled against the libraries' shared precompiled header. A source
# that must be compiled under other options says so with the source property
# SKIP_PRECOMPILE_HEADERS.
function(vorta_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT TARGET vorta_library_precompiled)
    # A library of its own, so that the header is compiled position-
    # independent as the libraries' sources are.
    add_library(vorta_library_precompiled STATIC ${PROJECT_SOURCE_DIR}/cmake/PrecompiledOwner.cpp)
    target_compile_options(vorta_library_precompiled PRIVATE ${VORTA_WARNINGS})
    target_include_directories(vorta_library_precompiled PRIVATE ${PROJECT_SOURCE_DIR})
    vorta_library_settings(vorta_library_precompiled)
    target_precompile_headers(vorta_library_precompiled PRIVATE ${VORTA_PRECOMPILED})
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VORTA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  vorta_library_settings(${name})
  target_precompile_headers(${name} REUSE_FROM vorta_library_precompiled)
  if(VORTA_UNITY_LIBS)
    vorta_unity_groups(${name} ${VORTA_UNITY_LIBS_BATCH} ${A_SOURCES})
  endif()
endfunction()

# The compile settings every test source shares, the precompiled header's
# own among them: a header precompiled under other settings would be refused.
function(vorta_test_settings name)
  target_compile_options(${name} PRIVATE ${VORTA_WARNINGS})
  target_compile_definitions(${name} PRIVATE VORTA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  vorta_precompiled_settings(${name})
endfunction()

# The sources of a test program are compiled a few at a time, as one object:
# most of each one's time went into the screen and fixture headers its
# neighbours read too. Names at file scope of a test source (its anonymous
# namespace among them) are therefore shared with the sources batched with
# it and must differ from theirs. OFF compiles each on its own, for working
# on one test source at a time.
option(VORTA_UNITY_TESTS "Compile each test program's sources in batches" ON)
set(VORTA_UNITY_TESTS_BATCH 8 CACHE STRING "Test sources compiled together as one object")

# The libraries' sources likewise: a screen's sources read the same frame and
# screen headers, which took most of each object's time. The same rule holds
# for them: a name at file scope of a library source (its anonymous namespace
# and its static functions among them) must differ from those of the other
# sources of its folder. A target that cannot be batched yet sets its
# UNITY_BUILD property OFF after it is declared; a source that cannot, the
# source property SKIP_UNITY_BUILD_INCLUSION.
option(VORTA_UNITY_LIBS "Compile each library's sources in batches" ON)
set(VORTA_UNITY_LIBS_BATCH 8 CACHE STRING "Library sources compiled together as one object")

# A batch holds sources of one folder only, in name order: they share that
# folder's headers (a test folder's fixture, a screen's own header), and a
# source added to one folder moves no other folder's sources into new
# company.
function(vorta_unity_groups target size)
  set(paths)
  set(folders)
  foreach(src IN LISTS ARGN)
    if(src MATCHES "\\.(cpp|cc|cxx)$")
      get_filename_component(path ${src} ABSOLUTE)
      get_filename_component(dir ${path} DIRECTORY)
      list(APPEND paths ${path})
      list(APPEND folders ${dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  list(SORT paths)
  set(number 0)
  foreach(dir IN LISTS folders)
    math(EXPR number "${number} + 1")
    set(batch 0)
    set(in_batch 0)
    foreach(path IN LISTS paths)
      get_filename_component(of ${path} DIRECTORY)
      if(NOT of STREQUAL dir)
        continue()
      endif()
      if(in_batch EQUAL size)
        math(EXPR batch "${batch} + 1")
        set(in_batch 0)
      endif()
      math(EXPR in_batch "${in_batch} + 1")
      set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                  PROPERTIES UNITY_GROUP "${target}_${number}_${batch}")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ takes a source included into a batch for a header, and warns of the
    # types its anonymous namespace holds (test fixtures, a screen's local
    # records) as it would of a header's.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# vorta_test(<name> SOURCES ... DEPS ... [LABELS ...] [COST n]): a GoogleTest
# executable whose tests CTest runs one by one, in parallel, each in a
# temporary folder of its own (platform/testing/TestMain.cpp). LABELS are
# CTest labels of every test it holds. COST, for a program whose tests take
# minutes each, starts them before the others (CTest runs the costliest
# first) on a build whose tests have not run yet: a fresh clone's suite
# would otherwise end on them.
function(vorta_test name)
  cmake_parse_arguments(A "" "COST" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT TARGET vorta_test_main)
    add_library(vorta_test_main STATIC ${PROJECT_SOURCE_DIR}/platform/testing/TestMain.cpp)
    target_compile_options(vorta_test_main PRIVATE ${VORTA_WARNINGS})
    target_link_libraries(vorta_test_main PUBLIC GTest::gtest)
    # The header is precompiled once for every test program: it is the same
    # for all of them, and each copy of it took 170 MB and ten seconds.
    add_executable(vorta_test_precompiled ${PROJECT_SOURCE_DIR}/platform/testing/PrecompiledOwner.cpp)
    vorta_test_settings(vorta_test_precompiled)
    target_link_libraries(vorta_test_precompiled PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(vorta_test_precompiled PRIVATE ${VORTA_TEST_PRECOMPILED})
  endif()
  add_executable(${name} ${A_SOURCES})
  vorta_test_settings(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPS} vorta_test_main GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM vorta_test_precompiled)
  if(VORTA_UNITY_TESTS)
    vorta_unity_groups(${name} ${VORTA_UNITY_TESTS_BATCH} ${A_SOURCES})
  endif()
  # Parameterised cases are named by their name generators; the value
  # gtest would print after the name is the raw bytes of the case's struct.
  set(labels)
  if(A_LABELS)
    set(labels LABELS "${A_LABELS}")
  endif()
  set(cost)
  if(A_COST)
    set(cost COST ${A_COST})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "VORTA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                                  ENVIRONMENT_MODIFICATION "${VORTA_TEST_CACHE}"
                                  ${labels} ${cost})
endfunction()

# vorta_runs(<target> <other targets>...): the programs and libraries the
# target starts or loads when it runs. They must be built before it is linked,
# not before its sources compile: as a plain target dependency they held the
# compiling of the last tests back until the host and the plug-ins were
# linked, at the end of a clean build.
function(vorta_runs target)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    foreach(other IN LISTS ARGN)
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${other}>)
    endforeach()
  else()
    add_dependencies(${target} ${ARGN})
  endif()
endfunction()

# vorta_area_sources(<var>): every .cpp of the calling folder and of its
# sub-folders (a large unit keeps its source in a folder of its own name),
# leaving out the tests.
function(vorta_area_sources var)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/tests/")
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# The tests labelled `host` run the host or load the plug-in libraries (the
# host flows, the host's and the exports' tests): CI runs them under the
# sanitizers too, building only the target host_tests (top-level list).
#
# vorta_host_flow(<name> <script> <check> [COMPANY n] [LIBRARY lib]): a
# person's script (tests/<script> of the calling area) run through the host
# on a new demo database, then the database read back by the check (a cmake -P
# file of tests/ that includes cmake/HostFlow.cmake). LIBRARY is the plug-in
# whose screen the flow opens (PatchVendas unless named).
function(vorta_host_flow name script check)
  cmake_parse_arguments(A "" "COMPANY;LIBRARY" "" ${ARGN})
  set(company)
  if(A_COMPANY)
    set(company -DCOMPANY=${A_COMPANY})
  endif()
  set(library PatchVendas)
  if(A_LIBRARY)
    set(library ${A_LIBRARY})
  endif()
  add_test(NAME host_${name}
    COMMAND ${CMAKE_COMMAND}
            -DHOST=$<TARGET_FILE:vorta-host>
            -DSQL=$<TARGET_FILE:vorta-sql>
            -DLIBRARY=$<TARGET_FILE:${library}>
            -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/tests/${script}
            -DDB=${CMAKE_CURRENT_BINARY_DIR}/${name}.db
            ${company}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/${check})
  set_tests_properties(host_${name} PROPERTIES ENVIRONMENT "VORTA_PASSWORD=demo"
                       ENVIRONMENT_MODIFICATION "${VORTA_TEST_KEPT_FILES}"
                       LABELS host)
endfunction()
