#!/usr/bin/env python3
"""How a track meets its own start when it is played twice end to end. Run on files to print what it hears."""

import sys
from array import array
from dataclasses import dataclass
from itertools import accumulate
from pathlib import Path

from mastering import RATE, decibels, run, sox, statistics

END_SECONDS = 0.15
NEAR_SECONDS = 0.1
GAP_SECONDS = 0.01

LARGEST_DC = 0.001  # 60 dB under full scale
DEEPEST_END_DB = -6.0  # a last bar that fades away further makes every repeat take a breath
DEEPEST_GAP_DB = -30.0  # a rest still rings; only a hole in the sound falls so far


@dataclass(frozen=True)
class Join:
    dc: tuple  # the mean of each channel
    end_db: float  # the level of the last END_SECONDS against the rest
    step: float  # the largest jump of a channel from the last sample to the first
    nearby_step: float  # the largest jump between neighbouring samples within NEAR_SECONDS of the join, but not at it
    gap_db: float  # the quietest GAP_SECONDS within NEAR_SECONDS of the join, against the level of the whole

    def faults(self, looping):
        """What no track may do, and what a loop must not do where it starts again, in words."""
        found = []
        if max(map(abs, self.dc)) > LARGEST_DC:
            found.append(f"it carries a DC offset of {max(self.dc, key=abs):+.4f}")
        if looping and self.end_db < DEEPEST_END_DB:
            found.append(f"its last {END_SECONDS * 1000:.0f} ms fall {-self.end_db:.1f} dB below the rest")
        if looping and self.step > self.nearby_step:
            found.append(f"it clicks where it starts again, with a step of {self.step:.4f}")
        if looping and self.gap_db < DEEPEST_GAP_DB:
            found.append(f"it falls silent where it starts again, {-self.gap_db:.0f} dB down")
        return found


def frames(path):
    return int(run("sox", "--i", "-s", path).stdout)


def stereo(path, *effects):
    return array("f", sox(path, "-c", 2, "-t", "f32", "-", *effects).stdout)


def power(samples):
    return sum(sample * sample for sample in samples) / max(len(samples), 1)


def measure(path):
    length, near, end = frames(path), round(NEAR_SECONDS * RATE), round(END_SECONDS * RATE)
    table = statistics(path)
    whole = 10 ** (float(table["RMS lev dB"][0]) / 10)
    last = stereo(path, "trim", f"{length - end}s")
    rest = (whole * length - power(last) * end) / (length - end)
    joined = stereo(path, "trim", f"{length - near}s") + stereo(path, "trim", 0, f"{near}s")
    pairs = list(zip(joined[::2], joined[1::2]))
    steps = [max(abs(after[0] - before[0]), abs(after[1] - before[1])) for before, after in zip(pairs, pairs[1:])]
    gap, energy = round(GAP_SECONDS * RATE), [0, *accumulate(left * left + right * right for left, right in pairs)]
    quietest = min(energy[at + gap] - energy[at] for at in range(len(energy) - gap)) / (2 * gap)
    return Join(
        dc=tuple(map(float, table["DC offset"][1:])),
        end_db=decibels(power(last)) - decibels(rest),
        step=steps[near - 1],
        nearby_step=max(steps[: near - 1] + steps[near:]),
        gap_db=decibels(quietest) - decibels(whole),
    )


def main():
    print(f"{'track':24} {'DC left':>8} {'DC right':>8} {'end dB':>7} {'step':>7} {'nearby':>7} {'gap dB':>7}")
    for path in map(Path, sys.argv[1:]):
        join = measure(path)
        dc = " ".join(f"{mean:+8.4f}" for mean in join.dc)
        print(f"{path.stem:24} {dc} {join.end_db:+7.1f} {join.step:7.4f} {join.nearby_step:7.4f} {join.gap_db:+7.1f}")


if __name__ == "__main__":
    main()
