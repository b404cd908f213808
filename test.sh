#!/bin/sh
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest: ./test.sh -R Player
set -eu
cd "$(dirname "$0")"

tools/build.sh default all
exec ctest --preset default --parallel "$(nproc)" "$@"
