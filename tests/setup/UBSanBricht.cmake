# Runs PROGRAMM, which has undefined behaviour: its report must end the process with a failure,
# or a suite with such a report would pass.
execute_process(COMMAND ${PROGRAMM} RESULT_VARIABLE ergebnis OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT fehler MATCHES "runtime error:")
    message(FATAL_ERROR "no UndefinedBehaviorSanitizer report (exit ${ergebnis}):\n${aus}${fehler}")
endif()
if(ergebnis EQUAL 0 OR aus MATCHES "weiter nach dem Ueberlauf")
    message(FATAL_ERROR "the report did not end the process (exit ${ergebnis}):\n${aus}${fehler}")
endif()
