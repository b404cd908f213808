#!/usr/bin/env python3
"""Checks that includes point one way, and that only the desktop layer uses the system's libraries."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"
LAYERS = "platform core player elements enemies menus story progression modes editor multiplayer".split()
DESKTOP = "platform/desktop/"
DESKTOP_ONLY = (DESKTOP, "SDL", "epoxy/", "GL/", "vorbis/", "curl/", "png.h", "ft2build.h")
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)')


def rank(path):
    layer = path.split("/")[0]
    return LAYERS.index(layer) if layer in LAYERS else None


def fault(file, header):
    if rank(file) is None:  # The files at the top put the layers together.
        return None
    if header.startswith(DESKTOP_ONLY) and not file.startswith(DESKTOP):
        return f"only {DESKTOP} may include {header}"
    if ".." in header or (rank(header) or 0) > rank(file):
        return f"{header} is not of this layer or an earlier one"
    return None


def faults():
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        file = path.relative_to(SOURCES).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (message := fault(file, include[1])):
                yield f"src/{file}:{number}: {message}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
