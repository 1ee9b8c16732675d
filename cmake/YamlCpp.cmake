# yaml-cpp (Debian's libyaml-cpp-dev) as the target yaml-cpp::yaml-cpp, seen from
# every folder of the build (the libraries that link it pass it on to the programs
# that link them). Its package config names the target yaml-cpp up to 0.7 (Debian
# 12) and yaml-cpp::yaml-cpp from 0.8 on.
if(TARGET yaml-cpp::yaml-cpp)
  return()
endif()
find_package(yaml-cpp 0.6 CONFIG REQUIRED)
if(NOT TARGET yaml-cpp::yaml-cpp)
  set_target_properties(yaml-cpp PROPERTIES IMPORTED_GLOBAL TRUE)
  add_library(yaml-cpp::yaml-cpp ALIAS yaml-cpp)
endif()
