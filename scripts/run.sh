#!/usr/bin/env bash
# Sets everything up and starts the editor.
#
# The editor finds the game in the user's Wine or Proton prefixes (WINEPREFIX, ~/.wine,
# Steam, Bottles, Lutris, Heroic ...) when it is installed there; otherwise it is started
# on a demo prefix with both editions, demo treasures and pictures, written into the
# build folder on first use.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default

# Whether the game is found is asked of treasure-cli, which searches the prefixes as the
# editor does, so this script never disagrees with the editor about where the game is.
# When several prefixes hold it and none was chosen yet, the tool refuses to pick one
# (exit code 5), but the game is there: the editor asks which, and remembers the answer
# for both.
game_found() {
  local edition code
  for edition in ja zh; do
    code=0
    build/bin/treasure-cli list --edition "$edition" --locate >/dev/null 2>&1 || code=$?
    case "$code" in
      0 | 5) return 0 ;;
    esac
  done
  return 1
}

demo_prefix="$PWD/build/demo-prefix"
editor_arguments=()
if game_found; then
  echo "run: using the game found in your Wine or Proton prefixes"
else
  if [ ! -f "$demo_prefix/user.reg" ]; then
    build/bin/treasure-make-demo "$demo_prefix"
  fi
  echo "run: the game was not found in WINEPREFIX, ~/.wine or any Steam, Bottles, Lutris"
  echo "run: or Heroic prefix; using the demo prefix $demo_prefix (delete it to start afresh)"
  editor_arguments=(--prefix "$demo_prefix")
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

exec "$editor" "${editor_arguments[@]}"
