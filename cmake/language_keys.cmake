# cmake -DRES=lang/KESTENG.RES -DOUT=program_language_keys.cpp -P language_keys.cmake
# Writes the definition of ProgramLanguageKeys(): every key of the English
# texts, which the French and Spanish files hold too.
file(STRINGS "${RES}" lines)
set(keys "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9]+)\t")
    string(APPEND keys "${CMAKE_MATCH_1}, ")
  endif()
endforeach()
file(WRITE "${OUT}.new"
  "// Generated from ${RES}; do not edit.\n"
  "#include \"shell/program_language_keys.h\"\n\n"
  "std::vector<int> ProgramLanguageKeys() { return {${keys}}; }\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
