# Shared by the scripts that run the Windows programs under Wine in a prefix of their
# own (test.d/30-windows.sh, test.d/35-windows-package.sh, bench-window-wine.sh);
# sourced, not run.

# use_wine_of BUILD_DIR
# Takes Wine as the Windows build in BUILD_DIR found it (cmake/dependencies/Wine.cmake
# writes BUILD_DIR/wine.sh): $wine, $wineserver, and $wine_command, which starts a
# program as the build's tests start theirs.
use_wine_of() {
  if [ ! -f "$1/wine.sh" ]; then
    echo "$1/wine.sh is missing: configure the Windows build first (cmake --preset windows)," \
      "with Wine installed" >&2
    return 1
  fi
  source "$1/wine.sh"
}

# wine_fixed PROGRAM ARG...
# Runs a Windows program without address-space randomisation, as the tests do (see
# cmake/dependencies/Wine.cmake): a randomly placed heap can take the address Wine
# needs for Windows' shared user data, and the program then dies before it starts.
wine_fixed() { "${wine_command[@]}" "$@"; }

# new_wine_prefix [FOLDER]
# A throw-away prefix in FOLDER (else in a new temporary folder), so that nothing of
# the user's ~/.wine is touched; no window. Wine stays quiet while the prefix is made:
# a failing step there stops the script. Wine names the profile folder after USER,
# and links its Documents and Desktop to HOME's, which the caller may set first. The
# caller removes it with remove_wine_prefix, set on EXIT before this is called.
new_wine_prefix() {
  WINEPREFIX="${1:-$(mktemp -d)}"
  mkdir -p "$WINEPREFIX"
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY
  wine_fixed wineboot -i >/dev/null 2>&1
  "$wineserver" -w
}

remove_wine_prefix() {
  [ -z "${wineserver:-}" ] || "$wineserver" -k 2>/dev/null || true
  [ -z "${WINEPREFIX:-}" ] || rm -rf "$WINEPREFIX"
}

# keep_wine_server
# One Wine server for all the programs that follow, kept until remove_wine_prefix:
# letting each program start its own costs seconds a program. Its background services
# start here, with their output away from the callers' pipes, which they would
# otherwise hold open.
keep_wine_server() {
  "$wineserver" -p
  wine_fixed wineboot >/dev/null 2>&1 </dev/null
}
