# karvelon_library(NAME SOURCES... [DEPS targets...])
# One static library per subsystem folder.
function(karvelon_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${KARVELON_SRC})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC KARVELON_ASSETS_DIR="${KARVELON_ASSETS}")
endfunction()

# karvelon_test(NAME SOURCES... [DEPS targets...])
# One GoogleTest binary per tested folder, registered with CTest test by test.
function(karvelon_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${KARVELON_SRC} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KARVELON_ASSETS_DIR=${KARVELON_ASSETS}")
endfunction()
