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

# The leak check at exit can trip over the thread-local storage of the software GL driver's threads and fail
# a test that passed; the sanitize test preset therefore runs with ASAN_OPTIONS=intercept_tls_get_addr=0.
if(QUILLORY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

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
