# Third-party libraries. All are Debian packages; tools/setup lists them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PNG REQUIRED)
find_package(CLI11 REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
# Of Boost only the header-only WebSocket protocol and the network layer beneath it, which only the WebSocket library
# uses.
find_package(Boost 1.81 REQUIRED)
pkg_check_modules(tls REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
  sdl2 pangocairo pangoft2 fontconfig sndfile gio-2.0)
# Only their headers: these are opened when first used, so that a launch need not load them and what they need.
pkg_check_modules(opened_late REQUIRED IMPORTED_TARGET libcurl SDL2_image icu-uc libzip libsecret-1 openal)
add_library(opened_late_headers INTERFACE)
target_include_directories(opened_late_headers
  INTERFACE $<TARGET_PROPERTY:PkgConfig::opened_late,INTERFACE_INCLUDE_DIRECTORIES>)

# A call stack is captured by Boost's headers, and its names and lines are read by the libbacktrace that comes with the
# compiler's runtime (libgcc-12-dev), linked in whole, so that a launch loads no library for it.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} --print-file-name=libbacktrace.a
                OUTPUT_VARIABLE BACKTRACE_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(BACKTRACE_HEADER ${BACKTRACE_LIBRARY}/../include/backtrace.h ABSOLUTE)
if(NOT EXISTS ${BACKTRACE_LIBRARY} OR NOT EXISTS ${BACKTRACE_HEADER})
  message(FATAL_ERROR "The compiler's libbacktrace is missing: install libgcc-12-dev")
endif()

add_library(SQLiteCpp INTERFACE)
target_link_libraries(SQLiteCpp INTERFACE ${SQLITECPP_LIBRARY} PkgConfig::sqlite)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
  PkgConfig::system PNG::PNG SQLiteCpp spdlog::spdlog_header_only nlohmann_json::nlohmann_json opened_late_headers
  ${CMAKE_DL_LIBS})
