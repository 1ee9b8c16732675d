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

# 16 MiB of one repeated text.
repeat16() { head -c $((16 * 1024 * 1024)) < <(yes "$1" | tr -d '\n'); }

# A launcher settings file of nothing but opening brackets.
mkdir -p "$work/heroic/.config/heroic/GamesConfig"
repeat16 '[' > "$work/heroic/.config/heroic/GamesConfig/game.json"

# Each Steam root's library list full of empty blocks.
for root in .steam/steam .local/share/Steam \
            .var/app/com.valvesoftware.Steam/.local/share/Steam \
            .var/app/com.valvesoftware.Steam/data/Steam; do
  mkdir -p "$work/steam-blocks/$root/steamapps"
  repeat16 '{}' > "$work/steam-blocks/$root/steamapps/libraryfolders.vdf"
done

# One library list naming 425 000 libraries.
mkdir -p "$work/steam-many/.local/share/Steam/steamapps"
awk 'BEGIN { print "\"libraryfolders\"\n{";
             for (i = 0; i < 425000; i++) printf "\t\"%d\"\t\"/nonexistent/library%d\"\n", i, i;
             print "}" }' > "$work/steam-many/.local/share/Steam/steamapps/libraryfolders.vdf"

for home in heroic steam-blocks steam-many; do
  /usr/bin/time -f "$home: %e s, %M KiB peak, exit %x" \
    env -u WINEPREFIX HOME="$work/$home" "$cli" list --edition zh --locate \
    > /dev/null 2> "$work/$home.err" || true
  tail -n 1 "$work/$home.err"
  echo "  stderr: $(wc -l < "$work/$home.err") lines, $(wc -c < "$work/$home.err") bytes"
done
