# Warnings for the project's own targets: kestravo_warnings(target).
# GCC 12 reports -Wrestrict and -Wnull-dereference false positives inside
# libstdc++'s string code at -O2, so those two stay off.
function(kestravo_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()
