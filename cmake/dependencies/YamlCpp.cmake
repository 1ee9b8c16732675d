# yaml-cpp (Debian's libyaml-cpp-dev), through which the location module reads the
# launchers that keep YAML (Lutris, Bottles): Linux only, as those launchers are. Its
# package config names the target yaml-cpp up to 0.7 (Debian 12) and
# yaml-cpp::yaml-cpp from 0.8 on; the build links yaml-cpp::yaml-cpp.
if(WIN32)
  return()
endif()
find_package(yaml-cpp 0.6 CONFIG REQUIRED)
if(NOT TARGET yaml-cpp::yaml-cpp)
  add_library(yaml-cpp::yaml-cpp ALIAS yaml-cpp)
endif()
