# Runs EXAMPLE with ARGS (a list), or with INPUT as standard input, and
# checks its exit status against EXPECT_EXIT (0 or NONZERO) and its stdout
# (STREAM OUT) or stderr (STREAM ERR) against REGEX.
set(input_option)
if(INPUT)
  set(input_option INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND ${EXAMPLE} ${ARGS} ${input_option}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

if(EXPECT_EXIT STREQUAL "NONZERO")
  if(status EQUAL 0)
    message(FATAL_ERROR "expected a failure, got exit 0\nstdout:\n${out}\nstderr:\n${err}")
  endif()
elseif(NOT status EQUAL EXPECT_EXIT)
  message(FATAL_ERROR "expected exit ${EXPECT_EXIT}, got ${status}\nstdout:\n${out}\nstderr:\n${err}")
endif()

if(STREAM STREQUAL "OUT")
  set(text "${out}")
else()
  set(text "${err}")
endif()
if(NOT text MATCHES "${REGEX}")
  message(FATAL_ERROR "${STREAM} does not match \"${REGEX}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
