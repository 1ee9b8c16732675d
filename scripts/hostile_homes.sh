#!/usr/bin/env bash
# Builds the hostile home folders the prefix search must survive, and measures the
# search in each: time and peak memory of `treasure-cli list --locate`, which finds
# no game in any of them and so searches everything. The search's goal: under 1 s and
# 128 MB in every home.
#
#   scripts/hostile_homes.sh [CLI]    (CLI defaults to build/bin/treasure-cli)
#
# The homes are written to a temporary folder and removed afterwards (about 250 MB:
# repeated files are hard links of one).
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

# HOME: 256 Heroic game settings files of just under 1 MiB, each naming some 17 600
# Wine prefixes (none of which exists).
heroic_prefixes() {
  local configs="$work/$1/.config/heroic/GamesConfig"
  mkdir -p "$configs"
  awk 'BEGIN { printf "{"; size = 1;
               for (i = 0; size < 1048000; i++) {
                 line = sprintf("\"game%d\": {\"winePrefix\": \"/home/nobody/Games/Heroic/Prefixes/default/p%d\"},", i, i);
                 printf "%s", line; size += length(line) }
               printf "\"version\": \"v0\"}" }' > "$configs/game000.json"
  for i in $(seq 1 255); do ln "$configs/game000.json" "$configs/game$(printf %03d "$i").json"; done
}

# HOME MIB: 256 Proton prefixes of a Steam library whose user.reg are one registry of
# MIB MiB, in the shape Wine writes (keys, time stamps, texts, numbers, binary values).
registry_prefixes() {
  local steam="$work/$1/.local/share/Steam/steamapps/compatdata" shared="$work/$1.reg"
  awk -v limit="$(($2 * 1024 * 1024))" 'BEGIN {
      printf "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n";
      size = 100;
      for (i = 0; size < limit; i++) {
        block = sprintf("\n[Software\\\\Vendor%d\\\\Product\\\\Settings%d] 1797251982\n#time=1dd8bc831362a5e\n\"Path\"=\"C:\\\\Program Files\\\\Vendor%d\\\\data\"\n\"Count\"=dword:%08x\n\"Blob\"=hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,17,\\\n  18,19,1a,1b,1c\n", i % 97, i, i % 97, i);
        printf "%s", block; size += length(block) } }' > "$shared"
  for i in $(seq 1 256); do
    mkdir -p "$steam/$i/pfx/drive_c"
    ln "$shared" "$steam/$i/pfx/user.reg"
  done
}

heroic heroic "$big"
heroic heroic-1m "$near"
steam_blocks steam-blocks "$big"
steam_blocks steam-blocks-1m "$near"
steam_many steam-many 425000
steam_many steam-many-1m 24000 # as many as fit in 1 MiB
heroic_prefixes heroic-prefixes
registry_prefixes registry-60m 60

for home in heroic heroic-1m steam-blocks steam-blocks-1m steam-many steam-many-1m \
            heroic-prefixes registry-60m; do
  /usr/bin/time -f "$home: %e s (processor %U s + %S s), %M KiB peak, exit %x" \
    env -u WINEPREFIX HOME="$work/$home" "$cli" list --edition zh --locate \
    > /dev/null 2> "$work/$home.err" || true
  tail -n 1 "$work/$home.err"
  echo "  stderr: $(wc -l < "$work/$home.err") lines, $(wc -c < "$work/$home.err") bytes"
done
