# The game itself.

add_executable(pelmora ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(pelmora PRIVATE app)
add_dependencies(pelmora assets)
