#!/bin/sh
# Installs the packages that are missing, then builds a target of a preset: tools/build.sh default zephlin
set -eu
cd "$(dirname "$0")/.."

tools/install_packages.sh
cmake --preset "$1" --log-level WARNING >/dev/null
cmake --build --preset "$1" --target "$2"
