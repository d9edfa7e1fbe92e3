# With KESTRAVO_SANITIZE every target is built and linked with ASan and UBSan,
# and undefined behaviour stops the program instead of being reported only.
if(KESTRAVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

# With KESTRAVO_FUZZ every library carries libFuzzer's coverage counters and
# comparison hooks, not only the fuzz targets themselves: the fuzzer sees the
# branches of the code it calls and steers its inputs by them. The targets
# link libFuzzer (fuzz/CMakeLists.txt); the other programs of this build only
# the sanitizers' runtime, which has the counters' defaults.
if(KESTRAVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KESTRAVO_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  if(NOT KESTRAVO_SANITIZE)
    message(FATAL_ERROR "KESTRAVO_FUZZ needs KESTRAVO_SANITIZE=ON")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
