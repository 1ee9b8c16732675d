# treasure_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV VAR=VALUE ...])
# Builds one GoogleTest program and registers its tests with CTest. Discovery runs
# before the tests rather than at build time, so a cross build can still link.
# GoogleTest itself: cmake/dependencies/GoogleTest.cmake.
include(GoogleTest)

# Wine hands a Windows program no variable of the Unix environment whose name starts
# with QT_, but takes WINEQT_X as QT_X: the Qt tests name theirs through this prefix.
# Qt's offscreen platform finds fonts only in a folder it is given (Debian's Noto CJK
# has the game's characters), and a Windows program without a console sends QtTest's
# report to the debugger unless told otherwise.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(TREASURE_QT_ENV WINEQT_)
  set(TREASURE_QT_TEST_ENV
    WINEQT_QPA_FONTDIR=/usr/share/fonts/opentype/noto WINEQT_FORCE_STDERR_LOGGING=1)
else()
  set(TREASURE_QT_ENV QT_)
  set(TREASURE_QT_TEST_ENV "")
endif()

function(treasure_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
  # Properties the discovery cannot pass go into a script of our own, which
  # ctest reads after the discovery's and applies to the tests the discovery listed.
  set(properties "")
  if(ARG_ENV)
    # The discovery's PROPERTIES spread a list over its arguments (CMake 3.25), so every
    # variable after the first would be lost.
    string(APPEND properties " ENVIRONMENT [==[${ARG_ENV}]==]")
  endif()
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    # Under Wine a program can end without ever reaching main, for example when its
    # Wine server goes away; it then prints nothing and may still exit with 0. Only
    # GoogleTest's own verdict counts, so such a run fails and its empty output (with
    # Wine's error lines) tells it apart from a failed assertion.
    string(APPEND properties " PASS_REGULAR_EXPRESSION [==[\\[  PASSED  \\] 1 test\\.]==]")
  endif()
  if(properties)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
    file(WRITE "${script}"
      "if(${name}_TESTS)\n"
      "  set_tests_properties(\${${name}_TESTS} PROPERTIES${properties})\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
  endif()
endfunction()
