# Instrumented builds, each in a build folder of its own (scripts/sanitize,
# scripts/fuzz). Both stop at the first fault: a sanitizer report that only
# prints would let a test pass.
option(BREVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BREVANE_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)

set(brevane_sanitizers address,undefined)
if(BREVANE_SANITIZE OR BREVANE_FUZZ)
  add_compile_options(-fsanitize=${brevane_sanitizers} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${brevane_sanitizers} -fno-sanitize-recover=all)
endif()
if(BREVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BREVANE_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  # Coverage feedback from the program's own code, not only the targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
