# Runs PROGRAM with ARGS and no display, and checks its exit code (CODE) and that its
# standard output and error together match PATTERN (and, when ABSENT is given, do not match it).
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
# A run that must start from a fresh player names its data folder in CLEAN.
if(CLEAN)
  file(REMOVE_RECURSE "${CLEAN}")
endif()
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${code}" STREQUAL "${CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "output does not match: ${PATTERN}")
endif()
if(ABSENT AND "${out}${err}" MATCHES "${ABSENT}")
  message(FATAL_ERROR "output matches what must be absent: ${ABSENT}")
endif()
