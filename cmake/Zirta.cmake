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
