# The game itself.

add_executable(pelmora ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(pelmora PRIVATE app)
add_dependencies(pelmora assets)

# An installed game finds its assets in ../share/pelmora. The large fonts stay links to the system's own.
install(TARGETS pelmora DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/pelmora PATTERN ".*" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/pelmora.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/sprites/app_icon.png DESTINATION share/pixmaps RENAME pelmora.png)
