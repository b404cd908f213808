"""Expands includes, series and colour families into one complete SVG text for each sprite."""

import functools
import json
import os
import re
from pathlib import Path
from typing import NamedTuple

from jobs import AssetError

VALUES = r'((?:\s+[\w-]+="[^"]*")*)'
INCLUDE = re.compile(r"<\?include\s+([^\s?]+)" + VALUES + r"\s*\?>")
SERIES_LINE = re.compile(r"(\S+)\s+(\S+)" + VALUES)
PAIR = re.compile(r'([\w-]+)="([^"]*)"')
FIELD = re.compile(r"\{([\w-]+)\}")
COLOURS = re.compile(r"""data-colours=["']([^"']*)["']""")
DEEPEST_INCLUDE = 16


class Drawing(NamedTuple):
    name: str
    origin: str  # The file, and for a series its line.
    svg: str


@functools.cache
def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def fill(text, values):
    """Replaces the known `{fields}` only: others may be filled later, or be CSS."""
    return FIELD.sub(lambda field: values.get(field[1], field[0]), text) if values else text


def paste(origin, folder, name, values, depth=0):
    path = os.path.join(folder, name)
    if depth > DEEPEST_INCLUDE:
        raise AssetError(origin, f"{name} includes itself")
    try:
        text = fill(read(path), values)
    except (OSError, UnicodeError):
        raise AssetError(origin, f"cannot read {path}") from None

    def included(match):
        return paste(origin, os.path.dirname(path), match[1], values | dict(PAIR.findall(match[2])), depth + 1)

    text = INCLUDE.sub(included, text)
    if "<?include" in text:
        raise AssetError(origin, f"malformed include in {path}")
    return text


def series(path):
    for number, line in enumerate(read(path).splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        origin = f"{path}:{number}"
        match = SERIES_LINE.fullmatch(line.strip())
        if not match:
            raise AssetError(origin, 'expected: s_name _fragment.svg key="value" ...')
        yield Drawing(match[1], origin, paste(origin, path.parent, match[2], dict(PAIR.findall(match[3]))))


def in_colours(drawing, palette):
    if "{colour}" not in drawing.name:
        yield drawing
        return
    chosen = COLOURS.search(drawing.svg)
    for colour in chosen[1].split() if chosen else palette:
        if colour not in palette:
            raise AssetError(drawing.origin, f"the palette has no colour {colour}")
        values = {"colour": colour, **palette[colour]}
        yield Drawing(fill(drawing.name, values), drawing.origin, fill(drawing.svg, values))


def drawings_in(path, palette):
    """The sprites of one source file, or of all those below a folder."""
    if path.is_dir():
        return [drawing for child in sorted(path.iterdir()) for drawing in drawings_in(child, palette)]
    found = []
    if path.suffix == ".series":
        found = series(path)
    elif path.suffix == ".svg" and not path.name.startswith("_"):
        found = [Drawing(path.stem, str(path), paste(path, path.parent, path.name, {}))]
    return [coloured for drawing in found for coloured in in_colours(drawing, palette)]


def read_palette(sprites_folder):
    path = Path(sprites_folder) / "palette.json"
    try:
        return json.loads(read(path))
    except (OSError, ValueError) as error:
        raise AssetError(path, error) from None
