# Unpacks the Windows zip and runs the program in it under wine:
#   cmake -DZIP=... -DWINE=... -DEXPECTED_VERSION=... -DWORK=... -P CheckZip.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${WORK}
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE unpacked RELATIVE ${WORK} ${WORK}/*)
list(SORT unpacked)
get_filename_component(folder ${ZIP} NAME_WLE)
set(expected "${folder}/README.txt;${folder}/quorvel-cli.exe")
if(NOT unpacked STREQUAL expected)
    message(FATAL_ERROR "The zip holds ${unpacked}, not ${expected}")
endif()
execute_process(COMMAND ${WINE} ${WORK}/${folder}/quorvel-cli.exe --version
                OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version STREQUAL "quorvel-cli ${EXPECTED_VERSION}\n")
    message(FATAL_ERROR "quorvel-cli.exe --version gave status ${status}: '${version}'")
endif()
message(STATUS "${ZIP}: ${unpacked}; ${version}")
