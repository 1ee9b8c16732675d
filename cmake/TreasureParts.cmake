# treasure_skip(PART REASON)
# Records a part of the build that this configuration leaves out, and why. The end of
# the configure prints every one (treasure_print_skipped), so that a build without,
# say, the window's tests says so rather than passing with fewer tests in silence.
function(treasure_skip part reason)
  set_property(GLOBAL APPEND PROPERTY TREASURE_SKIPPED_PARTS "${part}: ${reason}")
endfunction()

function(treasure_print_skipped)
  get_property(skipped GLOBAL PROPERTY TREASURE_SKIPPED_PARTS)
  if(NOT skipped)
    message(STATUS "This build has every part")
    return()
  endif()
  set(text "Parts this build leaves out:\n")
  foreach(part IN LISTS skipped)
    string(APPEND text " * ${part}\n")
  endforeach()
  message(STATUS "${text}")
endfunction()
