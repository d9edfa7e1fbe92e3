# With KESTRAVO_SANITIZE every target is built and linked with ASan and UBSan,
# and undefined behaviour stops the program instead of being reported only.
if(KESTRAVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
