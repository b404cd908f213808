"""Measuring and encoding waves, for the music and the sounds alike."""

import math
import re
import subprocess
from array import array

RATE = 44100
CEILING_DB = -1.5  # leaves room for the encoder's overshoot
SILENCE_LUFS = -70.0
# The two stages of the ITU-R BS.1770 K-weighting, for 44.1 kHz. The first needs the headroom of K_PAD_DB.
K_PAD_DB = -6
K_WEIGHTING = (
    f"gain {K_PAD_DB} biquad 1.530841230 -2.650979995 1.169079080 1 -1.663655113 0.712595428"
    " biquad 1 -2 1 1 -1.989169674 0.989199036"
).split()


class AudioError(ValueError):
    pass


def run(*command):
    """Runs a tool. Clipping, which sox only warns of, is a failure too."""
    try:
        result = subprocess.run(list(map(str, command)), capture_output=True, stdin=subprocess.DEVNULL)
    except FileNotFoundError:
        raise AudioError(f"{command[0]} is not installed") from None
    complaints = result.stderr.decode(errors="replace")
    if result.returncode or "clipped" in complaints:
        raise AudioError(f"{command[0]}: {complaints.strip() or result.stdout.decode(errors='replace')}")
    return result


def sox(*arguments):
    return run("sox", "-R", "-D", *arguments)


def decibels(power):
    return 10 * math.log10(max(power, 1e-20))


def statistics(path):
    """sox's table: the name of each row, and its figures overall and for each channel."""
    text = sox(path, "-n", "stats").stderr.decode()
    return {match[1]: match[2].split() for match in re.finditer(r"^(\S+(?: \S+)*?) {2,}(.*)$", text, re.M)}


def peak_db(path):
    return float(statistics(path)["Pk lev dB"][0])


def seconds(path):
    return float(run("sox", "--i", "-D", path).stdout)


def slice_powers(path):
    """The K-weighted power of each 100 ms, as heard from two speakers."""
    samples = array("f", sox(path, "-c", 2, "-t", "f32", "-", *K_WEIGHTING).stdout)
    frames, scale = RATE // 10, 10 ** ((-0.691 - K_PAD_DB) / 10)
    return [scale * math.hypot(*samples[at : at + 2 * frames]) ** 2 / frames for at in range(0, len(samples), 2 * frames)]


def integrated_lufs(path):
    slices = slice_powers(path)
    blocks = [sum(slices[at : at + 4]) / 4 for at in range(len(slices) - 3)]
    blocks = [block for block in blocks if decibels(block) > SILENCE_LUFS]
    if not blocks:
        raise AudioError("it is silent")
    gate = sum(blocks) / len(blocks) / 10
    blocks = [block for block in blocks if block > gate]
    return decibels(sum(blocks) / len(blocks))


def encode(wave, gain, quality, target, scratch):
    sox(wave, "-b", 16, scratch / "final.wav", "gain", gain)
    run("oggenc", "--quiet", "--serial", 1, "-q", quality, "-o", target, scratch / "final.wav")
