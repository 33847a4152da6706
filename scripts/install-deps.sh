#!/bin/sh
# Installs what building, running, testing and packaging Pavona needs on Debian 12; quiet and
# quick when everything is already there. librsvg2-bin draws the icon's pictures; the tests
# check the menu entry and store description with desktop-file-utils and appstream; dpkg-dev
# gives the Debian package its dependencies. --fuzz adds clang and its libFuzzer for the fuzz
# targets.
set -eu
packages="g++ make cmake pkg-config qt6-base-dev libbenchmark-dev zlib1g-dev libxxhash-dev \
  fontconfig fonts-dejavu-core fonts-liberation librsvg2-bin desktop-file-utils appstream \
  dpkg-dev file"
if [ "${1:-}" = "--fuzz" ]; then
  packages="$packages clang libclang-rt-14-dev"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
