# The content compiler, the `content` step that runs it, and the manifest that this step generates.

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS tools/content/*.cpp)
list(FILTER content_sources EXCLUDE REGEX "/tools/content/(rope/.*|main\\.cpp)$")
add_library(tovrel_content STATIC ${content_sources})
target_link_libraries(tovrel_content PUBLIC tovrel_rope)
# It handles gigabytes of pixels, so it is optimised whatever the preset.
target_compile_options(tovrel_content PRIVATE -O2)
set_property(SOURCE tools/content/build.cpp PROPERTY COMPILE_DEFINITIONS TOVREL_VERSION="${PROJECT_VERSION}")

# Defines the macro NAME as a digest of the sources that match the globs. It is part of the cache keys, so a change
# to those sources remakes what they made, and any other change remakes nothing.
function(tovrel_code_digest name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
  set(digest ${name})
  foreach(source ${sources})
    file(SHA256 ${source} part)
    string(SHA256 digest ${digest}${part})
  endforeach()
  set_property(SOURCE tools/content/studio.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${name}="${digest}")
endfunction()

tovrel_code_digest(TOVREL_TYING_CODE tools/content/rope/* src/engine/render/gltf/writer.cpp)
tovrel_code_digest(TOVREL_NECKTIE_CODE tools/content/necktie/*)
tovrel_code_digest(TOVREL_DRAWING_CODE tools/content/pictures/*
  src/engine/render/gl/* src/engine/render/picture.cpp src/engine/render/bundle_format.cpp)

tovrel_program(tovrel-content SOURCES tools/content/main.cpp LIBRARIES tovrel_content)
target_compile_definitions(tovrel-content PRIVATE TOVREL_CONTENT_FOLDER="${CMAKE_SOURCE_DIR}/content")

# Runs in every build. With nothing to do it takes a moment and touches no file. What ships is complete: a text left
# untranslated or a knot without a diagram fails the build.
set(manifest_source ${CMAKE_BINARY_DIR}/generated/content_manifest.cpp)
add_custom_target(content ALL COMMAND tovrel-content build --complete BYPRODUCTS ${manifest_source}
  COMMENT "Building the content" USES_TERMINAL)

add_library(tovrel_manifest STATIC ${manifest_source})
target_include_directories(tovrel_manifest PRIVATE src)
add_dependencies(tovrel_manifest content)
# Named as a file, not as a target: then only linking waits for the content, and the floors compile meanwhile.
target_link_libraries(tovrel_model INTERFACE ${CMAKE_BINARY_DIR}/libtovrel_manifest.a)
