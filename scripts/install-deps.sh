#!/usr/bin/env bash
# Installs every Debian package that the build, the tests, the fuzzers, the
# Windows cross-build and its zip test (unzip, xwininfo from x11-utils, xdotool) and the
# Debian package (cpack: dpkg-shlibdeps, file; its manual pages: help2man; its judge:
# lintian) need.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n
  libgl-dev
  libicu-dev libopencc-dev opencc libdtl-dev
  libstb-dev nlohmann-json3-dev libcli11-dev libyaml-cpp-dev libpng-dev libturbojpeg0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format clang-tidy
  fonts-noto-cjk xvfb xauth
  g++-mingw-w64-x86-64 libz-mingw-w64-dev wine64
  desktop-file-utils appstream dpkg-dev file help2man lintian
  unzip x11-utils xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
# sudo clears the environment, so the non-interactive front end is set on the far
# side of it: otherwise a package's configuration question would wait for an answer.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: run this as root, or install sudo, to install: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo "${as_root[@]}")
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
