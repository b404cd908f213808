#!/usr/bin/env python3
"""Draws a labelled contact sheet of sprites on the game's sky."""

import argparse
import base64
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import sprite_sources
import sprites
from jobs import AssetError, cached_result, run_tool

SPRITES_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sprites"
SKY = "#0a0c1a"
SHEET_WIDTH = 1600
GAP = 12
LABEL_HEIGHT = 16
LETTER_WIDTH = 6.7


def mask_outline(sprite):
    if sprite.mask_shape == "polygon":
        return f'<polygon points="{" ".join(map(str, sprite.mask))}"/>'
    if sprite.mask_shape == "none":
        return ""
    left, top, right, bottom = sprite.mask
    width, height = right - left, bottom - top
    corners = f' rx="{width / 2}" ry="{height / 2}"' if sprite.mask_shape == "ellipse" else ""
    return f'<rect x="{left}" y="{top}" width="{width}" height="{height}"{corners}/>'


def overlay(sprite, scale):
    """Each frame's mask in magenta and its origin in cyan."""
    x, y = sprite.origin
    marks = f'{mask_outline(sprite)}<circle cx="{x}" cy="{y}" r="{2.5 / scale}" fill="#0ff" stroke="none"/>'
    frames = "".join(f'<g transform="translate({n * sprite.width})">{marks}</g>' for n in range(sprite.frames))
    return f'<g fill="none" stroke="#f0f" stroke-width="{1 / scale}">{frames}</g>'


def tile(sprite, options):
    """A sprite's labelled strip, shrunk if it is wider than the sheet, as (width, height, SVG)."""
    name, strip = sprite.drawing.name, sprite.width * sprite.frames
    scale = min(options.scale, (SHEET_WIDTH - 2 * GAP) / strip)
    png = base64.b64encode(cached_result(sprites.strip_job(sprite)).read_bytes()).decode()
    picture = f'<image width="{strip}" height="{sprite.height}" preserveAspectRatio="none" '
    picture += ('filter="url(#grey)" ' if options.grey else "") + f'href="data:image/png;base64,{png}"/>'
    picture += overlay(sprite, scale) if options.masks else ""
    svg = f'<text y="11">{name}</text><g transform="translate(0 {LABEL_HEIGHT}) scale({scale})">{picture}</g>'
    return round(max(strip * scale, len(name) * LETTER_WIDTH)), round(sprite.height * scale) + LABEL_HEIGHT, svg


def arrange(tiles):
    x, y, right, bottom, placed = GAP, GAP, GAP, GAP, []
    for width, height, svg in tiles:
        if x > GAP and x + width + GAP > SHEET_WIDTH:
            x, y = GAP, bottom
        placed.append(f'<g transform="translate({x} {y})">{svg}</g>')
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + height + GAP)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{right}" height="{bottom}">
        <filter id="grey" color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0"/></filter>
        <rect width="100%" height="100%" fill="{SKY}"/>
        <g font-family="DejaVu Sans Mono" font-size="11" fill="#9aa3c0">{"".join(placed)}</g></svg>"""


def draw_sheet(options):
    palette = sprite_sources.read_palette(SPRITES_FOLDER)
    shown = [sprite for path in options.sources for sprite in sprites.sprites_in(path, palette)]
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        tiles = list(pool.map(lambda sprite: tile(sprite, options), shown))
    options.out.parent.mkdir(parents=True, exist_ok=True)
    run_tool(options.out, ["rsvg-convert", "--unlimited", "-o", options.out], arrange(tiles).encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("sources", type=Path, nargs="+", help="sprite files, series or folders")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--masks", action="store_true", help="outline masks and mark origins")
    parser.add_argument("--grey", action="store_true")
    try:
        draw_sheet(parser.parse_args())
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
