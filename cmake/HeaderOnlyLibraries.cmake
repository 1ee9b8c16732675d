# The header-only libraries of the command-line tool and the tools: JSON, the command
# line and PNG writing, as the targets nlohmann_json::nlohmann_json, CLI11::CLI11 and
# treasure::stb.
#
# A native build finds them as usual. A cross build has no Windows packages of them,
# but headers need none: it copies their folders out of the build machine's include
# folder. Only those folders, never the whole of /usr/include, reach the cross
# compiler, whose C and C++ headers the build machine's would otherwise hide.

if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(CLI11 CONFIG REQUIRED)
  find_path(TREASURE_STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
  add_library(treasure_stb INTERFACE)
  target_include_directories(treasure_stb SYSTEM INTERFACE ${TREASURE_STB_INCLUDE_DIR})
  add_library(treasure::stb ALIAS treasure_stb)
  return()
endif()

set(TREASURE_HOST_INCLUDE_DIR /usr/include CACHE PATH
    "The build machine's include folder, where the cross build finds header-only libraries")
set(_copied ${CMAKE_BINARY_DIR}/host-headers)

# Copies one library's folder (or file) from the build machine into _copied/<into>.
function(_treasure_copy_headers found into)
  file(COPY ${found} DESTINATION ${_copied}/${into})
endfunction()

foreach(check nlohmann/json.hpp CLI/CLI.hpp stb/stb_image_write.h stb/stb_image.h)
  if(NOT EXISTS ${TREASURE_HOST_INCLUDE_DIR}/${check})
    message(FATAL_ERROR "${TREASURE_HOST_INCLUDE_DIR}/${check} is missing: run scripts/install-deps.sh")
  endif()
endforeach()
_treasure_copy_headers(${TREASURE_HOST_INCLUDE_DIR}/nlohmann json)
_treasure_copy_headers(${TREASURE_HOST_INCLUDE_DIR}/CLI cli11)
_treasure_copy_headers(${TREASURE_HOST_INCLUDE_DIR}/stb/stb_image_write.h stb)
_treasure_copy_headers(${TREASURE_HOST_INCLUDE_DIR}/stb/stb_image.h stb)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_copied}/json)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${_copied}/cli11)
add_library(treasure_stb INTERFACE)
target_include_directories(treasure_stb SYSTEM INTERFACE ${_copied}/stb)
add_library(treasure::stb ALIAS treasure_stb)
