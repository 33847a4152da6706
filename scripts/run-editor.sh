#!/bin/sh
# Installs what is missing, builds, writes the sample skin and opens it in the editor.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh pavona pavona-sample-skin
build/tools/pavona-sample-skin sample-skin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY to the X display the editor should open on." >&2
  exit 1
fi
exec build/pavona sample-skin/skin.xml
