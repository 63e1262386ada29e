# A folder named in ZIRTA_UNITY_CHECK is compiled a second time, as one file, into objects that
# nothing links: in a plain build this catches two of its files that define one internal name, as a
# unity build does. The target's sources, include folders, definitions, options and libraries (for
# their usage requirements) are the same.
function(zirta_unity_check target folder)
  if(ZIRTA_UNITY_BUILD OR NOT folder IN_LIST ZIRTA_UNITY_CHECK)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set(check ${target}_as_one_file)
  get_target_property(sources ${target} SOURCES)
  add_library(${check} OBJECT ${sources})
  set_target_properties(${check} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  zirta_copy_build_settings(${target} ${check})
endfunction()

# Gives the objects-only target `check` the include folders, definitions, options and libraries (for
# their usage requirements) of `target`, so that it compiles as that target's own files do.
function(zirta_copy_build_settings target check)
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    get_target_property(values ${target} ${property})
    if(values)
      set_property(TARGET ${check} PROPERTY ${property} ${values})
    endif()
  endforeach()
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if(libraries)
    target_link_libraries(${check} PRIVATE ${libraries})
  endif()
endfunction()

# One static library per source folder. Sources are picked up by glob so that a new window or
# routine needs no edit here; CONFIGURE_DEPENDS re-runs the glob when files are added.
function(zirta_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS;DEFS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_definitions(${target} PUBLIC ${ARG_DEFS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    target_compile_definitions(${target} INTERFACE ${ARG_DEFS})
  endif()
  zirta_unity_check(${target} src/${folder})
endfunction()

# GoogleTest's header (with the standard headers it pulls in, some hundred thousand lines, a quarter
# of what a test file costs to compile) is parsed once for the test programs, into a precompiled
# header, in a plain build; a unity build parses it once per folder anyway. A precompiled header is
# read before the file's first line, and so could hide an include that the file misses when compiled
# on its own. A test file gets it only where that changes nothing: the file's code lines up to its
# `#include <gtest/gtest.h>` are all includes (no macro or code read before GoogleTest), and each
# header they name compiles on its own: a system header; a header of src/ that is the first line of its
# own source file, compiled on its own there (no library has a precompiled header); any other header
# is compiled on its own once more, in a file of its own (the objects `<test program>_headers_alone`,
# which nothing links). Then the file sees the same declarations before its own code either way, only
# GoogleTest's first. Any other test file is compiled as it is. The choice is made at configure time,
# which scripts/test.sh runs each time.
function(zirta_gtest_pch target)
  if(ZIRTA_UNITY_BUILD OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(with_pch "")
  set(headers_alone "")
  foreach(source ${sources})
    get_filename_component(source_dir ${source} DIRECTORY)
    # The lines that are neither blank nor comments, in order.
    file(STRINGS ${source} lines REGEX "^[ \t]*[^ \t/]")
    set(eligible OFF)
    set(needed "")
    foreach(line ${lines})
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<gtest/gtest\\.h>[ \t]*(//.*)?$")
        set(eligible ON)
        break()
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<[^>]+>[ \t]*(//.*)?$")
        continue()
      elseif(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"[ \t]*(//.*)?$")
        break()
      endif()
      set(name ${CMAKE_MATCH_1})
      # Found as the compiler finds it: beside the file, then in src/, then in tests/.
      set(header "")
      foreach(dir ${source_dir} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
        if(EXISTS ${dir}/${name})
          set(header ${dir}/${name})
          break()
        endif()
      endforeach()
      if(NOT header)
        break()
      endif()
      # A header of src/ that its own source file includes first is compiled on its own there.
      string(REGEX REPLACE "\\.h$" ".cpp" own ${header})
      set(proven OFF)
      if(header MATCHES "^${CMAKE_SOURCE_DIR}/src/(.+)$" AND EXISTS ${own})
        set(relative ${CMAKE_MATCH_1})
        file(STRINGS ${own} own_lines REGEX "^[ \t]*[^ \t/]" LIMIT_COUNT 1)
        if(own_lines MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
          if(CMAKE_MATCH_1 STREQUAL relative)
            set(proven ON)
          endif()
        endif()
      endif()
      if(NOT proven)
        list(APPEND needed ${header})
      endif()
    endforeach()
    if(eligible)
      list(APPEND with_pch ${source})
      list(APPEND headers_alone ${needed})
    else()
      set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  if(NOT with_pch)
    return()
  endif()
  # One precompiled header serves every test program: GCC takes it where each definition it was made
  # with is made alike, and the test programs differ only in definitions of their own, which
  # GoogleTest does not read; so it is made in a target of none (`zirta_gtest_pch`). The Qt test
  # program compiles position-independent code for Qt, and has one made with Qt's flags.
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(owner zirta_gtest_pch)
  if(libraries MATCHES "Qt6::|zirta_qtbridge")
    set(owner zirta_gtest_pch_qt)
  endif()
  if(NOT TARGET ${owner})
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${owner}.cpp)
    if(NOT EXISTS ${file})
      file(WRITE ${file} "")
    endif()
    add_library(${owner} OBJECT ${file})
    target_link_libraries(${owner} PRIVATE GTest::gtest)
    if(owner STREQUAL "zirta_gtest_pch_qt")
      target_link_libraries(${owner} PRIVATE Qt6::Widgets Qt6::PrintSupport)
    endif()
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
      target_compile_options(${owner} PRIVATE -O1 -g1)
    endif()
    target_precompile_headers(${owner} PRIVATE <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
  # Each header once in the build, with the settings of the first test program that needs it.
  get_property(checked GLOBAL PROPERTY ZIRTA_HEADERS_ALONE)
  if(headers_alone)
    list(REMOVE_DUPLICATES headers_alone)
    list(REMOVE_ITEM headers_alone ${checked})
  endif()
  if(headers_alone)
    set_property(GLOBAL APPEND PROPERTY ZIRTA_HEADERS_ALONE ${headers_alone})
    set(check ${target}_headers_alone)
    set(check_sources "")
    foreach(header ${headers_alone})
      file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${header})
      string(REGEX REPLACE "[/.]" "_" name ${name})
      set(file ${CMAKE_CURRENT_BINARY_DIR}/${check}/${name}.cpp)
      set(text "#include \"${header}\"\n")
      # Written only when it changes, so that a new configure does not compile it again.
      if(EXISTS ${file})
        file(READ ${file} old)
      else()
        set(old "")
      endif()
      if(NOT old STREQUAL text)
        file(WRITE ${file} ${text})
      endif()
      list(APPEND check_sources ${file})
    endforeach()
    add_library(${check} OBJECT ${check_sources})
    zirta_copy_build_settings(${target} ${check})
  endif()
endfunction()

# One GoogleTest executable per test folder, linked against the given libraries.
function(zirta_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" id "${folder}")
  set(target test_${id})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    ZIRTA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZIRTA_TEST_GOLDEN_DIR="${CMAKE_SOURCE_DIR}/tests/golden")
  # The test code itself (not the libraries it checks, which keep the build's flags) is optimised
  # lightly, with line tables for a failure's stack: GoogleTest's macros made -O2 -g cost twice as much.
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O1 -g1)
  endif()
  # Tests that run the program thousands of times take a share of their cases under the sanitizers.
  if(ZIRTA_SANITIZE)
    target_compile_definitions(${target} PRIVATE ZIRTA_SANITIZED_BUILD)
  endif()
  zirta_gtest_pch(${target})
  # Under the sanitizers a program's start costs a third of a second of its own (the shadow memory,
  # the leak check at its end), more than most of its tests take: every test in a process of its own
  # cost four of the six minutes of the checked tests. There each program runs its tests in
  # ZIRTA_TEST_SHARDS shards (GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX: every test in
  # exactly one shard), each a test of its own, so that two cores still share them; the plain build
  # keeps one test per test case, each in a fresh process, so a test that leans on one run before it
  # fails there. Each shard writes the tests it ran, and `<folder>/shards` (tests/shards.cmake),
  # after them, finds every test the program lists run by exactly one shard.
  if(ZIRTA_SANITIZE)
    set(shard_dir ${CMAKE_BINARY_DIR}/test-shards)
    file(MAKE_DIRECTORY ${shard_dir})
    set(ran "")
    math(EXPR last_shard "${ZIRTA_TEST_SHARDS} - 1")
    foreach(shard RANGE ${last_shard})
      set(name ${folder}/shard-${shard})
      set(output ${shard_dir}/${id}-${shard}.xml)
      list(APPEND ran ${output})
      add_test(NAME ${name} COMMAND ${target} --gtest_output=xml:${output})
      set(env "GTEST_TOTAL_SHARDS=${ZIRTA_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
      if(ARG_ENV)
        list(APPEND env "${ARG_ENV}")
      endif()
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" FIXTURES_SETUP ${folder}/shards)
    endforeach()
    string(JOIN "," ran ${ran})
    add_test(NAME ${folder}/shards
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DRAN=${ran}
                     -P ${CMAKE_SOURCE_DIR}/tests/shards.cmake)
    set_tests_properties(${folder}/shards PROPERTIES FIXTURES_REQUIRED ${folder}/shards)
    if(ARG_ENV)
      set_tests_properties(${folder}/shards PROPERTIES ENVIRONMENT "${ARG_ENV}")
    endif()
    zirta_unity_check(${target} tests/${folder})
    return()
  endif()
  # The data folder needs no variable: the toolkit falls back to the source tree's data/. A folder may
  # ask for one more variable (one only: the discovered tests' property cannot carry a list).
  if(ARG_ENV)
    gtest_discover_tests(${target} TEST_PREFIX "${folder}/" DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "${ARG_ENV}")
  else()
    gtest_discover_tests(${target} TEST_PREFIX "${folder}/" DISCOVERY_MODE PRE_TEST)
  endif()
  zirta_unity_check(${target} tests/${folder})
endfunction()
