# Cross build for 64-bit Windows with mingw-w64; the programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
# The posix thread model: its libstdc++ has std::thread and std::mutex, which the
# win32 model of older compilers lacks.
find_program(CMAKE_C_COMPILER NAMES ${_mingw}-gcc-posix ${_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${_mingw}-g++-posix ${_mingw}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows as scripts/build-qt-windows.sh builds it (the folder it prints):
# with it the editor and its tests are built too. Qt's DLLs use the shared mingw
# runtime, so the programs then link the same runtime rather than a copy of their
# own, and the build copies it beside them with Qt's DLLs.
set(TREASURE_QT_WINDOWS "" CACHE PATH "Qt 6 built for mingw-w64 (scripts/build-qt-windows.sh)")
if(TREASURE_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TREASURE_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${TREASURE_QT_WINDOWS})
  # Qt's build tools (moc, rcc, uic) are the build machine's, of the same version.
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH "")
else()
  # Everything linked in, so that no mingw DLL has to lie beside the test programs
  # (CMakeLists.txt adds -static to every program's link).
  set(TREASURE_STATIC_RUNTIME ON)
endif()

# Google Benchmark as scripts/build-benchmark-windows.sh builds it (the folder it
# prints): with it the benchmarks are built too. Debian has it only for the build
# machine.
set(TREASURE_BENCHMARK_WINDOWS "" CACHE PATH "Google Benchmark built for mingw-w64 (scripts/build-benchmark-windows.sh)")
if(TREASURE_BENCHMARK_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TREASURE_BENCHMARK_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${TREASURE_BENCHMARK_WINDOWS})
endif()

# libpng and libjpeg-turbo as scripts/build-image-libraries-windows.sh builds them (the
# folder it prints), static: treasure-cli reads images through them. Debian has them
# only for the build machine; its zlib for mingw-w64 is linked in statically too.
set(TREASURE_IMAGE_LIBRARIES_WINDOWS "" CACHE PATH "libpng and libjpeg-turbo built for mingw-w64 (scripts/build-image-libraries-windows.sh)")
if(TREASURE_IMAGE_LIBRARIES_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TREASURE_IMAGE_LIBRARIES_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${TREASURE_IMAGE_LIBRARIES_WINDOWS})
endif()
set(ZLIB_USE_STATIC_LIBS ON)

# Test discovery and ctest start the programs through Wine.
find_program(TREASURE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT TREASURE_WINE)
  find_program(TREASURE_WINE NAMES wine64 wine)
endif()
# Without address-space randomisation: Wine needs the fixed address 0x7ffe0000 for
# Windows' shared user data, and with randomisation the kernel puts the loader's
# heap anywhere in the gigabyte above the loader, which holds that address. In
# roughly one start in five thousand the heap covers it and the program dies before
# main ("failed to map the shared user data: c0000018"). Without randomisation the
# heap always lies at the same, harmless place below it.
find_program(TREASURE_SETARCH setarch)
if(TREASURE_WINE AND TREASURE_SETARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TREASURE_SETARCH} ${CMAKE_HOST_SYSTEM_PROCESSOR} -R ${TREASURE_WINE})
elseif(TREASURE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TREASURE_WINE})
endif()
