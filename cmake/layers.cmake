# pelmora_layer(NAME KIND FOLDERS folder... [OPTIMISED])
#
# Makes a library of every source below the given folders of src/. Its include path is a folder of links to just
# those folders, so that an include in the wrong direction does not compile. An OPTIMISED layer is fast in every build.
function(pelmora_layer name kind)
  cmake_parse_arguments(LAYER "OPTIMISED" "" "FOLDERS" ${ARGN})
  set(includes ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} ${kind} ${sources})
  target_include_directories(${name} PUBLIC ${includes})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  if(LAYER_OPTIMISED)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()

# pelmora_row(NAME)
#
# Makes one row of the game, above the row made before it: an object library of every source in src/NAME, which may be
# empty as yet. Its headers and sources see only the rows beneath it, which a file that includes all its headers checks
# as it builds.
function(pelmora_row name)
  get_property(below GLOBAL PROPERTY PELMORA_ROWS)
  list(POP_BACK below beneath)
  if(NOT beneath)
    set(beneath engine platform skin)
  endif()

  pelmora_layer(${name} OBJECT FOLDERS ${name})
  get_target_property(sources ${name} SOURCES)
  if(NOT sources)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/rows/${name}.cpp CONTENT "// The ${name} row has no sources yet.\n")
    target_sources(${name} PRIVATE ${CMAKE_BINARY_DIR}/rows/${name}.cpp)
  endif()
  target_link_libraries(${name} PUBLIC ${beneath})

  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${name}/*.h)
  list(TRANSFORM headers REPLACE "(.+)" "#include \"\\1\"\n")
  list(JOIN headers "" includes)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/rows/${name}_headers.cpp CONTENT "// Every header of the ${name} row.\n${includes}")
  add_library(${name}_headers OBJECT ${CMAKE_BINARY_DIR}/rows/${name}_headers.cpp)
  target_link_libraries(${name}_headers PRIVATE ${name})

  # The rows, lowest first, as the check of includes and names (tools/rows) reads them too.
  set_property(GLOBAL APPEND PROPERTY PELMORA_ROWS ${name})
endfunction()
