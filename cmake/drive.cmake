# The driver. All but its `main` also serves the tests, as an object library, because nothing names a command's file.

file(GLOB_RECURSE drive_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/drive/*.cpp)
list(FILTER drive_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(drive OBJECT ${drive_sources})
target_link_libraries(drive PUBLIC app levels)
target_precompile_headers(drive PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

add_executable(pelmora-drive ${PROJECT_SOURCE_DIR}/tools/drive/main.cpp ${PROJECT_SOURCE_DIR}/tests/support/known_leaks.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/environment_guard.cpp)
target_include_directories(pelmora-drive PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(pelmora-drive PRIVATE drive CLI11::CLI11)
add_dependencies(pelmora-drive assets)
pelmora_guard_environment(pelmora-drive)

# The same guard as a library that the window test loads into the real game. A sanitizer's runtime would have to come
# first.
if(NOT PELMORA_SANITIZE AND NOT PELMORA_THREADS)
  add_library(pelmora_environment_guard MODULE ${PROJECT_SOURCE_DIR}/tests/support/environment_guard.cpp)
  target_link_libraries(pelmora_environment_guard PRIVATE ${CMAKE_DL_LIBS})
  set_target_properties(pelmora_environment_guard PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_dependencies(pelmora pelmora_environment_guard)
endif()
