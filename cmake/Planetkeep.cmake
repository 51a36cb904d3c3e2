# Shared build rules for the game's folders.

function(pk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-unused-parameter -Wno-missing-field-initializers)
  if(PK_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# pk_library(<name> [DEPS <targets...>]): a library of every .cpp below the calling folder.
function(pk_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  pk_warnings(${name})
endfunction()

# pk_test(<name> <folder> [TIMEOUT <seconds>] DEPS <targets...>): one GoogleTest binary of every *Test.cpp
# in tests/<folder>; TIMEOUT replaces the run's default limit for each of its tests.
function(pk_test name folder)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*Test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE pk_test_support ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  pk_warnings(${name})
  set(limit "")
  if(ARG_TIMEOUT)
    set(limit TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "PK_DATA_ROOT=${CMAKE_SOURCE_DIR}/data" ${limit})
endfunction()
