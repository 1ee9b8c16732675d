# libpng and libjpeg-turbo, through which treasure-cli reads the players' images, and
# zlib, which the tests use to check the PNG files written. Debian has libpng and
# libjpeg-turbo only for the build machine: a cross build links the static ones
# scripts/build-image-libraries-windows.sh builds (the folder it prints,
# TREASURE_IMAGE_LIBRARIES_WINDOWS), with Debian's zlib for mingw-w64 linked in
# statically too.
set(TREASURE_IMAGE_LIBRARIES_WINDOWS "" CACHE PATH
    "libpng and libjpeg-turbo built for mingw-w64 (scripts/build-image-libraries-windows.sh)")
if(CMAKE_CROSSCOMPILING)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TREASURE_IMAGE_LIBRARIES_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${TREASURE_IMAGE_LIBRARIES_WINDOWS})
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(libjpeg-turbo CONFIG REQUIRED)
if(TARGET libjpeg-turbo::turbojpeg AND NOT CMAKE_CROSSCOMPILING)
  set(TREASURE_TURBOJPEG libjpeg-turbo::turbojpeg)
else()
  set(TREASURE_TURBOJPEG libjpeg-turbo::turbojpeg-static)
endif()
