# What the test programs share: GoogleTest, a web server on loopback, and the libraries that make their fixtures.

find_package(GTest REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# For making the archives, clips and certificates that the engine is tested on.
pkg_check_modules(fixtures REQUIRED IMPORTED_TARGET libzip sndfile libcrypto)
include(GoogleTest)

# pelmora_test_program(NAME)
#
# Readies a test program of the game: it sees tests/ and the sources' folder, links GoogleTest and the fixtures'
# libraries, and refuses a write to the environment once a second thread runs.
function(pelmora_test_program name)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE PELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" PELMORA_NODE="${NODE}")
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock PkgConfig::httplib PkgConfig::fixtures SQLiteCpp)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h <gmock/gmock.h> <gtest/gtest.h>)
  pelmora_guard_environment(${name})
endfunction()
