# cmake -DPROGRAM=treasure-cli -DOUTPUT=commands.h2m -P command_pages.cmake
#
# Writes a help2man include file with a COMMANDS section that holds the help of each
# command the program's own help lists, so that the manual page describes every
# command as `treasure-cli COMMAND --help` does, and a new command appears in it
# without a change here.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE overview RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${failed}")
endif()

# The commands: the first word of each line of the block after "Subcommands:".
string(REGEX MATCH "Subcommands:\n(  [^\n]+\n)+" block "${overview}")
string(REGEX MATCHALL "\n  [^ \n]+" commands "${block}")
if(NOT commands)
  message(FATAL_ERROR "${PROGRAM} --help lists no commands:\n${overview}")
endif()

# Help text shown as it is printed: no filling, roff's escape character and the
# hyphen written out, a line that would start a request made plain.
function(as_roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(page "[COMMANDS]\n")
foreach(command ${commands})
  string(STRIP "${command}" command)
  execute_process(COMMAND ${PROGRAM} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${PROGRAM} ${command} --help failed: ${failed}")
  endif()
  string(STRIP "${help}" help)
  as_roff("${help}" help)
  string(APPEND page ".SS ${command}\n.nf\n${help}\n.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${page}")
