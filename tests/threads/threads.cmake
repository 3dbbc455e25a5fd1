# Under the thread sanitizer: the tests of the threaded parts (workers, the main thread's queue, the atlas, the mixer,
# web requests, WebSockets, the keyring and the downloads' threads), and one start of each line in a real window on a
# virtual display, where the workers, the mixer and the graphics library's threads all run.

include(${PROJECT_SOURCE_DIR}/cmake/test_libraries.cmake)

set(thread_tests
  engine/audio/audio_test.cpp
  engine/core/main_thread_test.cpp
  engine/graphics/painter_test.cpp
  engine/net/web_request_test.cpp
  engine/storage/keyring_test.cpp
  engine/system/environment_test.cpp
  engine/system/window_test.cpp
  foundation/static_resources/static_controller_test.cpp
  online/game_server/socket_manager_test.cpp
  support/environment_guard.cpp
  support/main.cpp)
list(TRANSFORM thread_tests PREPEND ${PROJECT_SOURCE_DIR}/tests/)
add_executable(pelmora-thread-tests ${thread_tests})
pelmora_test_program(pelmora-thread-tests)
target_link_libraries(pelmora-thread-tests PRIVATE app)
add_dependencies(pelmora-thread-tests assets)

set(thread_options "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/threads/suppressions.txt second_deadlock_stack=1")
gtest_discover_tests(pelmora-thread-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
                     PROPERTIES TIMEOUT 600 ENVIRONMENT "${thread_options}")

foreach(line IN ITEMS main birds front-end)
  set(flag)
  if(NOT line STREQUAL "main")
    set(flag --${line})
  endif()
  # Long enough for the loading scene and the first screen of the line.
  add_test(NAME Threads.start.${line}
           COMMAND ${PROJECT_SOURCE_DIR}/tools/window_starts --life 25 $<TARGET_FILE:pelmora> 1 ${flag})
  set_tests_properties(Threads.start.${line} PROPERTIES TIMEOUT 300 ENVIRONMENT "${thread_options}")
endforeach()
