#!/usr/bin/env python3
"""Measures launch time and peak memory against a bare window, and the installed size.

Usage: bench/launch.py BUILD_FOLDER [ROOM...], after building the target `bench`. It needs a display; xvfb-run will do.
"""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LAUNCHES = 15
LARGEST_ROOMS = 4
LARGE_KINDS = ("o_foggenerator", "o_lava", "o_water", "o_towerbackground", "o_pianoboss")
HEAVIEST_SETTINGS = "[Settings]\nAntialiasing=8\nColorBlind=1\n3D=1\nWater Shader=1\n"
ROOMS = Path(__file__).resolve().parent.parent / "assets/rooms"


def run(command, settings=None, **environment):
    """Starts a program as a new user, with these settings if any. Gives the seconds until it says it is done, and its
    peak MiB by then."""
    with tempfile.TemporaryDirectory() as home:
        if settings:
            folder = Path(home, "Vestrel/Tour/Save Files")
            folder.mkdir(parents=True)
            (folder / "Settings.sav").write_text(settings)
        environment = os.environ | environment | {"XDG_DATA_HOME": home, "SDL_AUDIODRIVER": "dummy"}
        start = time.perf_counter()
        with subprocess.Popen(command, stdout=subprocess.PIPE, env=environment) as process:
            if process.stdout.readline() != b"done\n":
                sys.exit(f"{command[0]} failed")
            seconds = time.perf_counter() - start
            peak = re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())
            process.kill()
    return seconds, peak and int(peak[1]) / 1024


def report_launch(build):
    def launch(program):
        return run([build / program], LD_PRELOAD=build / "first_picture.so")[0]

    pairs = [(launch("bare_window"), launch("zephlin")) for _ in range(LAUNCHES)]
    bare, game = map(statistics.median, zip(*pairs))
    print(f"first frame: {game * 1000:.0f} ms, {game / bare:.2f} times a bare window's {bare * 1000:.0f} ms (at most 2)")


def placed_cells(text):
    """How many cells of a room's grids hold something."""
    rows = (line for line in text.splitlines() if line and " " not in line and not line.startswith("#"))
    return sum(len(row) - row.count(".") for row in rows)


def hungriest_rooms():
    """For each thing with a large picture, the room that has it and the most others; and the largest rooms, whose
    instances and grids weigh the most."""
    texts = {path.stem: path.read_text() for path in sorted(ROOMS.rglob("*.room"))}
    hungriest_first = sorted(texts, key=lambda name: -sum(kind in texts[name] for kind in LARGE_KINDS))
    pictured = [next(name for name in hungriest_first if kind in texts[name]) for kind in LARGE_KINDS]
    largest = sorted(texts, key=lambda name: -placed_cells(texts[name]))[:LARGEST_ROOMS]
    return list(dict.fromkeys(pictured + largest))


def report_memory(build, rooms):
    """Each room in a game of its own, as a player would play it after the menus."""
    bare = run([build / "bare_window"])[1]
    # The budget is for the default settings. Anti-aliasing keeps several samples of every pixel of the window, so what
    # it adds grows with the window; the heaviest settings are given beside, at the first window's size.
    for name, settings, budget in ("default", None, " (at most 60)"), ("heaviest", HEAVIEST_SETTINGS, ""):
        peaks = {room: run([build / "tour", "r_gamemode", room], settings)[1] for room in rooms}
        room = max(peaks, key=peaks.get)
        print(f"peak memory at the {name} settings: {peaks[room]:.1f} MiB, {peaks[room] - bare:.1f} above a bare window's",
              f"{bare:.1f}{budget}, in {room}, the hungriest of", *rooms)


def report_size(build):
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix, "--strip"], check=True, capture_output=True)
        size = sum(path.stat().st_size for path in Path(prefix).rglob("*") if path.is_file())
    print(f"installed size: {size / 1e6:.1f} MB (under 80)")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    report_launch(build)
    report_memory(build, sys.argv[2:] or hungriest_rooms())
    report_size(build)


if __name__ == "__main__":
    main()
