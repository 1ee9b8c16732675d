# Wine, which runs a Windows cross build's programs on the build machine: test
# discovery and ctest start them through it (CMAKE_CROSSCOMPILING_EMULATOR), and the
# scripts that run them by hand take the same programs from wine.sh, written here into
# the build folder (scripts/wine-prefix.sh sources it).
#
# The programs start without address-space randomisation (setarch -R): Wine needs the
# fixed address 0x7ffe0000 for Windows' shared user data, and with randomisation the
# kernel puts the loader's heap anywhere in the gigabyte above the loader, which holds
# that address. In roughly one start in five thousand the heap covers it and the
# program dies before main ("failed to map the shared user data: c0000018"). Without
# randomisation the heap always lies at the same, harmless place below it.
if(NOT (CMAKE_CROSSCOMPILING AND WIN32))
  return()
endif()
# Debian's wine64 package keeps the 64-bit loader and server under /usr/lib/wine.
find_program(TREASURE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(TREASURE_WINE NAMES wine64 wine)
find_program(TREASURE_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(TREASURE_WINESERVER NAMES wineserver64 wineserver)
find_program(TREASURE_SETARCH setarch)
if(NOT TREASURE_WINE OR NOT TREASURE_WINESERVER)
  treasure_skip("running the Windows programs" "Wine is not installed (Debian package wine64)")
  return()
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${TREASURE_WINE})
if(TREASURE_SETARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TREASURE_SETARCH} ${CMAKE_HOST_SYSTEM_PROCESSOR} -R ${TREASURE_WINE})
endif()
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "' '" emulator)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine.sh CONTENT [[
# Written by CMake (cmake/dependencies/Wine.cmake): the Wine this build runs its
# programs with. Sourced by scripts/wine-prefix.sh.
wine='@TREASURE_WINE@'
wineserver='@TREASURE_WINESERVER@'
wine_command=('@emulator@')
]] @ONLY)
