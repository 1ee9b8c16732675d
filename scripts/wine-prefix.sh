# Shared by the scripts that run the Windows programs under Wine in a prefix of their
# own (test.d/30-windows.sh, test.d/35-windows-package.sh, bench-window-wine.sh);
# sourced, not run.

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
# Wine programs start without address-space randomisation, as the tests do (see
# cmake/toolchain-mingw64.cmake): a randomly placed heap can take the address Wine
# needs for Windows' shared user data, and the program then dies before it starts.
wine_fixed() { setarch "$(uname -m)" -R "$wine" "$@"; }
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver64 || command -v wineserver)"

# new_wine_prefix
# A throw-away prefix, so that nothing of the user's ~/.wine is touched; no window.
# Wine stays quiet while the prefix is made: a failing step there stops the script.
# Wine names the profile folder after USER, which the caller may set first. The
# caller removes it with remove_wine_prefix, set on EXIT before this is called.
new_wine_prefix() {
  WINEPREFIX="$(mktemp -d)"
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY
  wine_fixed wineboot -i >/dev/null 2>&1
  "$wineserver" -w
}

remove_wine_prefix() {
  "$wineserver" -k 2>/dev/null || true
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
