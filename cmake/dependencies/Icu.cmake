# ICU: the code pages (GBK, Shift-JIS, Big5) of the text module and the table
# generator, and the case folding of the location module, on Linux. A Windows
# program uses the system's code pages instead and carries no ICU.
if(WIN32)
  treasure_skip("ICU" "a Windows build uses the system's code pages")
  return()
endif()
find_package(ICU REQUIRED COMPONENTS uc i18n)
