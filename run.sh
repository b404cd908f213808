#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$0")"

tools/build.sh default zephlin
exec build/zephlin
