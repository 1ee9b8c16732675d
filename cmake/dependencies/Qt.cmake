# Qt 6: Widgets for the editor, Gui for the tools that draw (artwork, icons, the demo),
# Test for the window's tests and benchmarks, LinguistTools for the translations.
# A Windows cross build links the Qt that scripts/build-qt-windows.sh builds (the
# folder it prints, TREASURE_QT_WINDOWS), with the build machine's Qt tools (moc, rcc,
# uic, lrelease) of the same version.
if(NOT TREASURE_BUILD_GUI)
  return()
endif()
if(CMAKE_CROSSCOMPILING)
  # A build folder configured before with another Qt for Windows (an older cache
  # folder) keeps that Qt's package folders in its cache: they are dropped, so that
  # the Qt named now is the one found.
  string(FIND "${Qt6_DIR}" "${TREASURE_QT_WINDOWS}/" at)
  if(Qt6_DIR AND NOT at EQUAL 0)
    get_cmake_property(cached CACHE_VARIABLES)
    foreach(variable ${cached})
      if(variable MATCHES "^Qt6[A-Za-z0-9]*_DIR$")
        unset(${variable} CACHE)
      endif()
    endforeach()
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${TREASURE_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${TREASURE_QT_WINDOWS})
  set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools the cross build runs")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH
      "The CMake packages of the build machine's Qt")
endif()
set(treasure_qt_components Gui Widgets LinguistTools)
if(TREASURE_BUILD_TESTS OR TREASURE_BUILD_BENCH)
  list(APPEND treasure_qt_components Test)
endif()
find_package(Qt6 REQUIRED COMPONENTS ${treasure_qt_components})
