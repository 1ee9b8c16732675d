# GoogleTest and GoogleMock for the tests. The distribution's libraries are built for
# the build machine; a cross build compiles them from the sources Debian ships with
# them (libgtest-dev, libgmock-dev), whose build names its libraries GTest::gtest,
# GTest::gtest_main, GTest::gmock and GTest::gmock_main as the installed package does.
if(NOT TREASURE_BUILD_TESTS)
  return()
endif()
if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()
set(TREASURE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${TREASURE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
