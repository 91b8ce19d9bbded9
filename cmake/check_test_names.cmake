# Fails when a test of the build folder BUILD_DIR has a name longer than
# MAXIMUM characters: ctest pads every line of its log to the longest
# name, so one long name pushes every result past 80 columns.
#   cmake -DCTEST=... -DBUILD_DIR=... -DMAXIMUM=36 -P check_test_names.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD_DIR}")
endif()
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(too_long "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *Test +#[0-9]+: (.+)$")
    math(EXPR count "${count} + 1")
    string(LENGTH "${CMAKE_MATCH_1}" length)
    if(length GREATER MAXIMUM)
      string(APPEND too_long "\n  ${CMAKE_MATCH_1} (${length})")
    endif()
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "No tests listed in ${BUILD_DIR}")
endif()
if(too_long)
  message(FATAL_ERROR "Test names longer than ${MAXIMUM} characters:${too_long}")
endif()
message(STATUS "${count} test names, none longer than ${MAXIMUM} characters")
