"""Renders each sprite to a PNG strip.

Manifest line: name width height frames origin-x origin-y speed density mask-shape mask-numbers...
"""

import math
import re
from dataclasses import dataclass

import sprite_sources
from jobs import AssetError, Job, digest, run_tool

VERSION = 1
LARGEST_FRAME = 4088  # Texels; with its border it fits the texture size that every supported graphics card has.
LARGEST_STRIP = 1_000_000  # Texels; beyond it each frame is a file, so the game loads only those that it shows.
COMMENT = re.compile(r"<!--.*?-->", re.DOTALL)
ROOT = re.compile(r"""<svg\b(?:[^>"']|"[^"]*"|'[^']*')*>""")
ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*(["'])(.*?)\2""", re.DOTALL)


@dataclass(frozen=True)
class Sprite:
    drawing: sprite_sources.Drawing
    width: int
    height: int
    frames: int
    origin: list
    speed: float
    density: float
    mask_shape: str
    mask: list

    def texels(self):
        """A frame's size in the strip."""
        return [max(1, math.ceil(side * self.density)) for side in (self.width, self.height)]

    def manifest_line(self):
        facts = [self.width, self.height, self.frames, *self.origin, self.speed, self.density]
        words = [self.drawing.name, *(f"{n:g}" for n in facts), self.mask_shape, *(f"{n:g}" for n in self.mask)]
        return " ".join(words)


def numbers(attribute, text, count=None):
    try:
        values = [float(word.removesuffix("px")) for word in text.replace(",", " ").split()]
    except ValueError:
        raise ValueError(f'{attribute}="{text}" is not numeric') from None
    if count is not None and len(values) != count:
        raise ValueError(f'{attribute}="{text}" needs {count} number(s)')
    return values


def whole(attribute, text):
    [value] = numbers(attribute, text, 1)
    if value < 1 or not value.is_integer():
        raise ValueError(f'{attribute}="{text}" is not a positive whole number')
    return int(value)


def read_mask(text):
    shape, *rest = text.split(None, 1) or [""]
    values = numbers("data-mask", "".join(rest))
    is_area = shape in ("box", "ellipse") and len(values) == 4 and values[0] < values[2] and values[1] < values[3]
    is_polygon = shape == "polygon" and len(values) >= 6 and len(values) % 2 == 0
    if not (is_area or is_polygon or (shape == "none" and not values)):
        raise ValueError(f'data-mask="{text}" is no box, ellipse, polygon or none')
    return shape, values


def root_attributes(svg):
    root = ROOT.search(COMMENT.sub("", svg))
    if not root:
        raise ValueError("no <svg> element")
    return {name: value for name, _, value in ATTRIBUTE.findall(root[0])}


def read_sprite(drawing):
    root = root_attributes(drawing.svg)
    strip, height = (whole(side, root.get(side, "")) for side in ("width", "height"))
    frames = whole("data-frames", root.get("data-frames", "1"))
    if strip % frames:
        raise ValueError(f"a width of {strip} does not divide into {frames} frames")
    origin = numbers("data-origin", root.get("data-origin", "0 0"), 2)
    [speed] = numbers("data-speed", root.get("data-speed", "1"), 1)
    [density] = numbers("data-density", root.get("data-density", "2"), 1)
    mask = read_mask(root.get("data-mask", f"box 0 0 {strip // frames} {height}"))
    sprite = Sprite(drawing, strip // frames, height, frames, origin, speed, density, *mask)
    if density <= 0 or max(sprite.texels()) > LARGEST_FRAME:
        raise ValueError(f"data-density must be positive and keep a frame within {LARGEST_FRAME} texels")
    return sprite


def sprites_in(path, palette):
    found = []
    for drawing in sprite_sources.drawings_in(path, palette):
        try:
            found.append(read_sprite(drawing))
        except ValueError as error:
            raise AssetError(drawing.origin, error) from None
    return found


def rendering(sprite, output, first, count, describe):
    """The job that renders `count` frames from `first` on."""
    _, origin, svg = sprite.drawing
    width, height = sprite.texels()
    strip = ["-w", width * sprite.frames, "-h", height]
    page = [f"--left={-first * width}", "--page-width", count * width, "--page-height", height]
    cut = page if count < sprite.frames else []

    def render(path):
        run_tool(origin, ["rsvg-convert", *strip, *cut, "-o", path], svg.encode())

    return Job(output, origin, digest(VERSION, svg, *cut), render, describe)


def strip_job(sprite):
    return rendering(sprite, f"sprites/{sprite.drawing.name}.png", 0, sprite.frames, lambda _: sprite.manifest_line())


def jobs_for(sprite):
    strip = strip_job(sprite)
    if sprite.frames == 1 or math.prod(sprite.texels()) * sprite.frames <= LARGEST_STRIP:
        return [strip]
    folder = f"sprites/{sprite.drawing.name}"
    return [rendering(sprite, f"{folder}/{n}.png", n, 1, None if n else strip.describe) for n in range(sprite.frames)]


def plan(source):
    folder = source / "sprites"
    return [job for sprite in sprites_in(folder, sprite_sources.read_palette(folder)) for job in jobs_for(sprite)]
