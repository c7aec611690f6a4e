option(QUILLORY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(QUILLORY_FUZZ "Build the fuzzers too, with clang; everything is instrumented for them" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# An options struct is filled in part on purpose: its other members have initialisers.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# NaN and infinity are signals, and a replay must give the same numbers in every build.
add_compile_options(-fno-fast-math -ffp-contract=off)

if(QUILLORY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quillory_add_sanitizer_defaults)
endif()

# Once every folder is read: each program carries the sanitizers' defaults of its own, so that it runs as it
# does in the suite however it is started (tests/runner/sanitizer_defaults.cpp says why).
function(quillory_add_sanitizer_defaults)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND folders ${subfolders})
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "EXECUTABLE")
                target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/runner/sanitizer_defaults.cpp)
            endif()
        endforeach()
    endwhile()
endfunction()

if(QUILLORY_FUZZ)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -fno-omit-frame-pointer -g)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
