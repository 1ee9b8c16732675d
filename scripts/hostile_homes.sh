#!/usr/bin/env bash
# Builds the hostile home folders the prefix search must survive, and measures the
# search in each: time and peak memory of `treasure-cli list --locate`.
#
#   scripts/hostile_homes.sh [CLI]    (CLI defaults to build/bin/treasure-cli)
#
# The homes are written to a temporary folder and removed afterwards (about 100 MB).
set -euo pipefail
cli="${1:-build/bin/treasure-cli}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One repeated text, BYTES long: 16 MiB is far over the size a settings file is read
# up to; just under 1 MiB is read and parsed whole, the worst a search meets.
repeat() { head -c "$1" < <(yes "$2" | tr -d '\n'); }
big=$((16 * 1024 * 1024))
near=$((1024 * 1024 - 1))

# HOME BYTES: a launcher settings file of nothing but opening brackets.
heroic() {
  mkdir -p "$work/$1/.config/heroic/GamesConfig"
  repeat "$2" '[' > "$work/$1/.config/heroic/GamesConfig/game.json"
}

# HOME BYTES: each Steam root's library list full of empty blocks.
steam_blocks() {
  for root in .steam/steam .local/share/Steam \
              .var/app/com.valvesoftware.Steam/.local/share/Steam \
              .var/app/com.valvesoftware.Steam/data/Steam; do
    mkdir -p "$work/$1/$root/steamapps"
    repeat "$2" '{}' > "$work/$1/$root/steamapps/libraryfolders.vdf"
  done
}

# HOME COUNT: one library list naming COUNT libraries.
steam_many() {
  mkdir -p "$work/$1/.local/share/Steam/steamapps"
  awk -v n="$2" 'BEGIN { print "\"libraryfolders\"\n{";
                         for (i = 0; i < n; i++) printf "\t\"%d\"\t\"/nonexistent/lib%d\"\n", i, i;
                         print "}" }' > "$work/$1/.local/share/Steam/steamapps/libraryfolders.vdf"
}

heroic heroic "$big"
heroic heroic-1m "$near"
steam_blocks steam-blocks "$big"
steam_blocks steam-blocks-1m "$near"
steam_many steam-many 425000
steam_many steam-many-1m 24000 # as many as fit in 1 MiB

for home in heroic heroic-1m steam-blocks steam-blocks-1m steam-many steam-many-1m; do
  /usr/bin/time -f "$home: %e s (processor %U s + %S s), %M KiB peak, exit %x" \
    env -u WINEPREFIX HOME="$work/$home" "$cli" list --edition zh --locate \
    > /dev/null 2> "$work/$home.err" || true
  tail -n 1 "$work/$home.err"
  echo "  stderr: $(wc -l < "$work/$home.err") lines, $(wc -c < "$work/$home.err") bytes"
done
