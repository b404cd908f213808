#!/bin/sh
# Installs those packages of packages.txt that are missing.
set -eu

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system: install the equivalents of tools/packages.txt yourself." >&2
  exit 0
fi

installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=$(grep '^[a-z0-9]' "$(dirname "$0")/packages.txt" | grep -vxF "$installed" || true)
[ -n "$missing" ] || exit 0

as_root=
[ "$(id -u)" -eq 0 ] || as_root=sudo
echo "Installing" $missing
$as_root apt-get update
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
