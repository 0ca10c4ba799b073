# What every target of this project is compiled with. None of it reaches a host.

option(SPARKFIELD_PRECOMPILE "Precompile the headers of OGRE, GoogleTest and the standard library" ON)
set(SPARKFIELD_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=, such as address,undefined")

if(PROJECT_IS_TOP_LEVEL AND NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "The kind of build" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
add_compile_options(-Wall -Wextra -Wpedantic)
# g++ 12 objects to any local object that links itself into a list, even though its destructor unlinks it.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-pointer>)

if(SPARKFIELD_SANITIZERS)
    add_compile_options(-fsanitize=${SPARKFIELD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(SPARKFIELD_SANITIZED)
    add_link_options(-fsanitize=${SPARKFIELD_SANITIZERS})
    # Ogre::Singleton casts itself to the derived class before that has been constructed.
    set_source_files_properties(src/Runtime/SparkfieldSystemManager.cpp PROPERTIES
        COMPILE_OPTIONS -fno-sanitize=vptr SKIP_PRECOMPILE_HEADERS ON)
endif()

if(PROJECT_IS_TOP_LEVEL)
    find_program(SPARKFIELD_CCACHE ccache)
    if(SPARKFIELD_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
        # What ccache needs to work with precompiled headers, and without preprocessing them again for each file.
        set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=1
            CCACHE_DEPEND=1 ${SPARKFIELD_CCACHE})
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            # CMake would also name the header itself, by an absolute path that ccache takes into its hash.
            set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
        endif()
    endif()

    find_program(SPARKFIELD_LLD ld.lld)
    if(SPARKFIELD_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Precompiles what nearly every source includes, and any further headers that are named.
function(sparkfield_precompile target)
    if(NOT SPARKFIELD_PRECOMPILE)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <functional> <memory> <optional> <span> <string_view> <unordered_map> <vector>
        <OgreCamera.h> <OgreLogManager.h> <OgreMaterialManager.h> <OgreMovableObject.h> <OgreRoot.h>
        <OgreSceneManager.h> <OgreSceneNode.h> <OgreScriptCompiler.h> <OgreScriptTranslator.h>
        ${ARGN})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # The precompiled file holds the path of the build folder. With this stand-in for its checksum, checkouts share
        # their objects in ccache; the headers inside still count, as clang lists them among each file's dependencies.
        file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT ${target})
    endif()
    # A time stamp would make each precompiled header, and so all that is built on it, new to ccache.
    target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endfunction()
