# Turns each shader into a string literal that the given source includes as "<file name>.inc", so that the plug-in
# needs no files at run time. A changed shader is picked up by the next build.
function(sparkfield_embed_shaders source)
    set(folder ${PROJECT_BINARY_DIR}/shaders)
    file(GLOB shaders CONFIGURE_DEPENDS src/Shaders/*.vert src/Shaders/*.frag)
    foreach(shader IN LISTS shaders)
        cmake_path(GET shader FILENAME name)
        file(READ ${shader} text)
        file(CONFIGURE OUTPUT ${folder}/${name}.inc CONTENT "R\"glsl(@text@)glsl\"\n" @ONLY)
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders})
    set_property(SOURCE ${source} APPEND PROPERTY INCLUDE_DIRECTORIES ${folder})
endfunction()
