#!/usr/bin/env bash
# Sets everything up and starts the editor.
#
# The editor finds the game through a Wine prefix: the user's own (WINEPREFIX, else
# ~/.wine) when the game is installed there, otherwise a demo prefix with both
# editions, demo treasures and pictures, written into the build folder on first use.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default

# Either edition's install key in the prefix's registry file means the game is there.
# Wine writes each backslash of a key doubled; keys are case-insensitive.
has_game() {
  local reg="$1/user.reg"
  [ -f "$reg" ] && grep -qiF -e 'Nobunaga12PK\\Install]' -e 'Nobunaga12PK Tc\\Install]' "$reg"
}

own_prefix="${WINEPREFIX:-$HOME/.wine}"
demo_prefix="$PWD/build/demo-prefix"
if has_game "$own_prefix"; then
  prefix="$own_prefix"
  echo "run: using the game installed in the Wine prefix $prefix"
else
  prefix="$demo_prefix"
  if [ ! -f "$prefix/user.reg" ]; then
    build/bin/treasure-make-demo "$prefix"
  fi
  echo "run: the game is not installed in $own_prefix;"
  echo "run: using the demo prefix $prefix (delete it to start afresh)"
fi

editor="build/bin/treasure-editor"
if [ ! -x "$editor" ]; then
  echo "run: $editor was not built" >&2
  exit 1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "run: start it on a virtual X server instead:  xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

WINEPREFIX="$prefix" exec "$editor"
