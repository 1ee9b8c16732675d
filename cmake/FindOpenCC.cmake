# FindOpenCC: OpenCC, the Chinese variant converter, through its pkg-config file
# (Debian's libopencc-dev installs no CMake package). Defines OpenCC_FOUND and the
# imported target OpenCC::OpenCC.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(PC_OpenCC QUIET opencc)
endif()
find_path(OpenCC_INCLUDE_DIR opencc/opencc.h HINTS ${PC_OpenCC_INCLUDE_DIRS})
find_library(OpenCC_LIBRARY NAMES opencc HINTS ${PC_OpenCC_LIBRARY_DIRS})
set(OpenCC_VERSION ${PC_OpenCC_VERSION})

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(OpenCC
  REQUIRED_VARS OpenCC_LIBRARY OpenCC_INCLUDE_DIR
  VERSION_VAR OpenCC_VERSION)

if(OpenCC_FOUND AND NOT TARGET OpenCC::OpenCC)
  add_library(OpenCC::OpenCC UNKNOWN IMPORTED)
  set_target_properties(OpenCC::OpenCC PROPERTIES
    IMPORTED_LOCATION ${OpenCC_LIBRARY}
    # The headers include each other from their own folder.
    INTERFACE_INCLUDE_DIRECTORIES "${OpenCC_INCLUDE_DIR};${OpenCC_INCLUDE_DIR}/opencc")
endif()
mark_as_advanced(OpenCC_INCLUDE_DIR OpenCC_LIBRARY)
