# The bench, and the bare window that it compares the game with. Figures taken under the sanitizers would mean nothing.

if(NOT PELMORA_SANITIZE)
  pkg_check_modules(bare REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
  # The bench itself starts as the game does, without the picture library.
  pkg_check_modules(bench_window REQUIRED IMPORTED_TARGET sdl2)
  # The game as a player starts it is watched through the display.
  pkg_check_modules(bench_display REQUIRED IMPORTED_TARGET x11)
  add_executable(pelmora-bare ${PROJECT_SOURCE_DIR}/tools/bench/bare.cpp)
  target_link_libraries(pelmora-bare PRIVATE PkgConfig::bare)

  add_executable(pelmora-bench ${PROJECT_SOURCE_DIR}/tools/bench/main.cpp ${PROJECT_SOURCE_DIR}/tools/bench/program.cpp)
  target_link_libraries(pelmora-bench PRIVATE drive PkgConfig::bench_window PkgConfig::bench_display)
  add_dependencies(pelmora-bench assets pelmora-bare pelmora)
endif()
