"""Copies the faces that `fonts/fonts.txt` names and measures them, so that the game lays out text without a window.

Manifest line: name face size row baseline code advance code advance ...
"""

import functools
from pathlib import Path

from jobs import AssetError, Job, copy_job, digest
from typeface import Typeface

VERSION = 3
SYSTEM_FONTS = Path("/usr/share/fonts")
FALLBACK_FACE = "DejaVuSans-Bold.ttf"
DIGITS = range(0x30, 0x3A)
CHARACTERS = [
    *range(0x20, 0x7F),
    *range(0xA0, 0x180),  # Accented Latin.
    *range(0x400, 0x460),  # Cyrillic, for names.
    *map(ord, "–—‘’‚“”„•…€™←↑→↓∞★☆♥♪✓"),
]


@functools.cache
def typeface(path):
    return Typeface(path.read_bytes())


def find_face(origin, name):
    for path in SYSTEM_FONTS.glob(f"*/*/{name}"):
        return path
    raise AssetError(origin, f"the font {name} is not installed")


def advances(face, fallback, size, tracking):
    ems = {code: typeface(face).advance(code) or typeface(fallback).advance(code) or 0 for code in CHARACTERS}
    # Digits of one width keep a running clock from trembling.
    ems |= dict.fromkeys(DIGITS, (ems[ord("0")] + max(ems[code] for code in DIGITS)) / 2)
    return " ".join(f"{code} {round(em * size + tracking, 2):g}" for code, em in ems.items())


def font_job(origin, line, fallback):
    try:
        name, face_name, *metrics = line.split()
        size, row, baseline, tracking = map(float, metrics)
    except ValueError:
        raise AssetError(origin, "expected: name face size row baseline tracking") from None
    face = find_face(origin, face_name)
    data, file = face.read_bytes(), name + face.suffix

    def describe(_):
        return f"{name} {file} {size:g} {row:g} {baseline:g} {advances(face, fallback, size, tracking)}"

    key = digest(VERSION, line, data, CHARACTERS)
    return Job(f"fonts/{file}", origin, key, lambda path: path.write_bytes(data), describe, cached=False)


def plan(source):
    table = source / "fonts" / "fonts.txt"
    fallback = find_face(table, FALLBACK_FACE)
    lines = enumerate(table.read_text(encoding="utf-8").splitlines(), 1)
    jobs = [font_job(f"{table}:{number}", line, fallback) for number, line in lines if line and line[0] != "#"]
    return [*jobs, copy_job("fonts/fallback.ttf", fallback)]
