# Writes the JSON Schema of every analysis's `kestravo run NAME --json`
# into a directory, one NAME.schema.json each, from the program itself.
# Usage: cmake -DKESTRAVO=PROGRAM -DOUT=DIR -P write_schemas.cmake
execute_process(COMMAND "${KESTRAVO}" list --json OUTPUT_VARIABLE list RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "kestravo list --json failed (${code})")
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
string(JSON count LENGTH "${list}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${list}" ${i} name)
  execute_process(COMMAND "${KESTRAVO}" schema "${name}" OUTPUT_FILE "${OUT}/${name}.schema.json"
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "kestravo schema ${name} failed (${code})")
  endif()
endforeach()
# The attack-rate table's command, beside the analyses.
execute_process(COMMAND "${KESTRAVO}" schema outbreak OUTPUT_FILE "${OUT}/outbreak.schema.json" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "kestravo schema outbreak failed (${code})")
endif()
