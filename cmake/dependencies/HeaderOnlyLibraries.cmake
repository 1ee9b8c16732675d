# The header-only libraries of the command-line tool, the tools and the text module:
# JSON, the command line, PNG writing and the character diff, as the targets
# nlohmann_json::nlohmann_json, CLI11::CLI11, treasure::stb and treasure::dtl.
#
# A native build on Linux finds them as usual. A cross build has no Windows packages
# of them, but headers need none: it copies their folders out of the build machine's
# include folder into host-headers/ of its build folder. Only those folders, never the
# whole of /usr/include, reach the cross compiler, whose C and C++ headers the build
# machine's would otherwise hide. A build on Windows, which has no such packages, can
# use a cross build's copies through TREASURE_HEADER_COPIES.

set(TREASURE_HEADER_COPIES "" CACHE PATH
    "Folder with json/, cli11/, stb/ and dtl/ as a cross build's host-headers/ holds them")

if(NOT CMAKE_CROSSCOMPILING AND NOT TREASURE_HEADER_COPIES)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(CLI11 CONFIG REQUIRED)
  find_path(TREASURE_STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
  add_library(treasure_stb INTERFACE)
  target_include_directories(treasure_stb SYSTEM INTERFACE ${TREASURE_STB_INCLUDE_DIR})
  add_library(treasure::stb ALIAS treasure_stb)
  find_path(TREASURE_DTL_INCLUDE_DIR dtl/dtl.hpp REQUIRED)
  add_library(treasure_dtl INTERFACE)
  target_include_directories(treasure_dtl SYSTEM INTERFACE ${TREASURE_DTL_INCLUDE_DIR})
  add_library(treasure::dtl ALIAS treasure_dtl)
  return()
endif()

if(TREASURE_HEADER_COPIES)
  set(_copies ${TREASURE_HEADER_COPIES})
else()
  set(TREASURE_HOST_INCLUDE_DIR /usr/include CACHE PATH
      "The build machine's include folder, where a cross build finds header-only libraries")
  set(_copies ${CMAKE_BINARY_DIR}/host-headers)
  set(_wanted
    nlohmann json
    CLI cli11
    stb/stb_image_write.h stb
    stb/stb_image.h stb
    stb/stb_image_resize.h stb
    dtl dtl)
  while(_wanted)
    list(POP_FRONT _wanted found into)
    if(NOT EXISTS ${TREASURE_HOST_INCLUDE_DIR}/${found})
      message(FATAL_ERROR "${TREASURE_HOST_INCLUDE_DIR}/${found} is missing: run scripts/install-deps.sh")
    endif()
    file(COPY ${TREASURE_HOST_INCLUDE_DIR}/${found} DESTINATION ${_copies}/${into})
  endwhile()
endif()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_copies}/json)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${_copies}/cli11)
add_library(treasure_stb INTERFACE)
target_include_directories(treasure_stb SYSTEM INTERFACE ${_copies}/stb)
add_library(treasure::stb ALIAS treasure_stb)
add_library(treasure_dtl INTERFACE)
target_include_directories(treasure_dtl SYSTEM INTERFACE ${_copies}/dtl)
add_library(treasure::dtl ALIAS treasure_dtl)
