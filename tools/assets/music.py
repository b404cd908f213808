"""Renders a score to Ogg Vorbis, at the loudness that all tracks share."""

import os
import re

import band
import loops
import score as scores
from mastering import CEILING_DB, RATE, AudioError, encode, integrated_lufs, peak_db, run, sox

SOUND_FONT = os.environ.get("ZEPHLIN_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1, "synth.lock-memory": 0, "synth.chorus.active": 0, "synth.default-soundfont": "",
    "synth.reverb.room-size": 0.65, "synth.reverb.damp": 0.35, "synth.reverb.width": 0.9, "synth.reverb.level": 0.8,
}  # fmt: skip
MUSIC_LUFS = -19.0
MUSIC_TOLERANCE_LU = 0.8
QUALITY = 2
SHORTEST_LOOP_SECONDS = 60
TAIL_SECONDS = 3
DC_CUTOFF_HZ = 20  # the lowest bass written, D1 at 37 Hz, loses 0.4 dB to it
LEAD_IN_FRAMES = RATE  # the filter settles in a few hundredths of a second


def perform(score, scratch):
    plain, midi = scratch / "score.abc", scratch / "score.mid"
    plain.write_text(band.written_out(score))
    report = run("abc2midi", plain, "-o", midi).stdout.decode()
    if re.search("Error|Warning", report):
        raise AudioError(report)
    midi.write_bytes(band.with_groove(midi.read_bytes(), score, TAIL_SECONDS))
    return midi


def synthesise(midi, wave):
    options = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
    run("fluidsynth", "-niq", "-f", os.devnull, *options, "-r", RATE, "-O", "float", "-F", wave, SOUND_FONT, midi)


def cut(score, wave, scratch):
    """A loop ends at its last bar line, and what still rings there is laid over its start. The DC goes, and a loop's
    filter starts already settled on its own end, so that the end runs into the start as it would after a repeat."""
    length, result = round(score.seconds * RATE), scratch / "cut.wav"
    if score.ring is not None:
        sox(wave, result, "highpass", DC_CUTOFF_HZ, "fade", "h", 0, score.seconds + score.ring, score.ring)
        return result
    loop, lead_in = scratch / "loop.wav", scratch / "lead-in.wav"
    sox(wave, scratch / "tail.wav", "trim", f"{length}s", TAIL_SECONDS, "fade", "h", 0, TAIL_SECONDS, 1)
    sox("-m", "-v", 1, wave, "-v", 1, scratch / "tail.wav", loop, "trim", 0, f"{length}s")
    sox(loop, lead_in, "trim", f"{length - LEAD_IN_FRAMES}s")
    sox(lead_in, loop, result, "highpass", DC_CUTOFF_HZ, "trim", f"{LEAD_IN_FRAMES}s")
    return result


def render(source, target, scratch):
    score = scores.parse(source.read_text())
    if score.ring is None and score.seconds < SHORTEST_LOOP_SECONDS:
        raise AudioError(f"the loop lasts only {score.seconds:.1f} s")
    synthesise(perform(score, scratch), scratch / "raw.wav")
    wave = cut(score, scratch / "raw.wav", scratch)
    gain, peak = MUSIC_LUFS - integrated_lufs(wave), peak_db(wave)
    if peak + gain > CEILING_DB + MUSIC_TOLERANCE_LU:
        raise AudioError(f"it would peak at {peak + gain:+.1f} dB: turn its sharpest voice down")
    encode(wave, min(gain, CEILING_DB - peak), QUALITY, target, scratch)
    if faults := loops.measure(target).faults(looping=score.ring is None):
        raise AudioError("; ".join(faults))
