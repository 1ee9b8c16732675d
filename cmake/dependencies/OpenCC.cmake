# OpenCC, the Chinese variant converter, an input of the build only: its dictionaries
# are exported with opencc_dict (Debian's opencc) and compiled into the text module
# (tools/gen_opencc), the table generator reads its variants through the library, and
# a test compares our converter with the library's. Debian's libopencc-dev installs
# only a pkg-config file. A build that takes the generated sources from another
# folder (TREASURE_GENERATED_DIR, the Windows build) needs none of it.
#   PkgConfig::OpenCC     the library
#   TREASURE_OPENCC_DICT  the dictionary tool
#   TREASURE_OPENCC_DATA  the folder of the dictionaries (STPhrases.ocd2 ...)
if(TREASURE_GENERATED_DIR)
  treasure_skip("OpenCC" "the generated sources come from ${TREASURE_GENERATED_DIR}")
  return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(OpenCC REQUIRED IMPORTED_TARGET GLOBAL opencc)
find_program(TREASURE_OPENCC_DICT opencc_dict REQUIRED)
find_path(TREASURE_OPENCC_DATA STPhrases.ocd2 PATH_SUFFIXES share/opencc REQUIRED)
