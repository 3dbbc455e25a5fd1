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
