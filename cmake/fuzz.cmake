# libFuzzer targets for the file readers (fuzz/fuzz_*.cpp). Off by default;
# they need clang:
#   cmake -S . -B fuzz-build -DOMBRIX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
#   cmake --build fuzz-build -j8 --target fuzz_optionsfile fuzz_highscorefile fuzz_shrink
# The library is then built with coverage instrumentation and with the
# address and undefined-behaviour sanitizers, so the tests of that build run
# under the sanitizers too. See fuzz/README.md.
option(OMBRIX_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang++)" OFF)

if(OMBRIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "OMBRIX_FUZZ needs clang++: add -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(OMBRIX_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
  foreach(floor IN LISTS OMBRIX_FLOORS)
    target_compile_options(${floor} PRIVATE -fsanitize=fuzzer-no-link ${OMBRIX_SANITIZERS})
    target_link_options(${floor} PUBLIC -fsanitize=address,undefined)
  endforeach()

  file(GLOB OMBRIX_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
  foreach(fuzz_src ${OMBRIX_FUZZERS})
    get_filename_component(fuzz_name ${fuzz_src} NAME_WE)
    add_executable(${fuzz_name} ${fuzz_src})
    target_link_libraries(${fuzz_name} PRIVATE ombrix_lib)
    target_compile_options(${fuzz_name} PRIVATE -fsanitize=fuzzer ${OMBRIX_SANITIZERS})
    target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
