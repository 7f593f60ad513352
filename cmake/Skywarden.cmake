set(SKYWARDEN_PCH_HEADERS <vector> <string> <memory> <functional> <algorithm> <map> <optional>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/core.h>)

# Helpers for the layer libraries, the tests and the benchmarks.

# Every .cpp below a folder joins one layer library; folders can be added without touching a shared list.
function(skywarden_layer target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# skywarden_test(NAME LABELS l1 [l2] SOURCES a.cpp ... LIBS ...)
# One executable a folder of tests; every GoogleTest case becomes a ctest test with the labels.
function(skywarden_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # The sanitized build runs plays three to four times slower.
  if(SKYWARDEN_SANITIZE)
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${T_TIMEOUT})
  # Lists do not pass whole through the discovery's properties (a second label became a property name and took
  # the timeout with it), so labels and environment are set on the discovered tests by a file of their own.
  set(properties "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
  set(environment "SKYWARDEN_SOURCE_DIR=${PROJECT_SOURCE_DIR};SKYWARDEN_TEST_TIMEOUT=${T_TIMEOUT}")
  file(WRITE "${properties}" "foreach(test IN LISTS ${name}_TESTS)
  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${T_LABELS}\" ENVIRONMENT \"${environment}\")
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties}")
endfunction()
