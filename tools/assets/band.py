"""Performs a score as MIDI: abc2midi plays the written voices, and this module adds the figures and the drums."""

import re
import struct
from fractions import Fraction

from score import ScoreError

TICKS_PER_WHOLE_NOTE = 4 * 480  # abc2midi's resolution
DRUM_CHANNEL = 9
MELODIC_CHANNELS = [channel for channel in range(16) if channel != DRUM_CHANNEL]
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91
ON_BEAT_VELOCITY, OFF_BEAT_VELOCITY = 92, 82
NOTE_GAP_TICKS = 12
STROKES = {"X": 118, "x": 96, "o": 66}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "floor": 41, "hat": 42, "pedal": 44, "tom": 45, "open": 46,
    "hightom": 48, "crash": 49, "ride": 51, "china": 52, "bell": 53, "tambourine": 54, "cowbell": 56, "bongo": 60,
    "conga": 63, "tumba": 64, "timbale": 65, "agogo": 67, "cabasa": 69, "maracas": 70, "guiro": 73, "claves": 75,
    "block": 76, "lowblock": 77, "triangle": 81, "shaker": 82, "sleigh": 83, "castanets": 85,
}  # fmt: skip


def channels(score):
    names = [name for name in score.players if name != "drums"]
    if len(names) > len(MELODIC_CHANNELS):
        raise ScoreError("too many voices")
    return {**dict(zip(names, MELODIC_CHANNELS)), "drums": DRUM_CHANNEL}


def written_out(score):
    """The written voices as plain ABC, with the form unrolled."""
    lines = ["X:1", *(f"{name}:{score.fields[name]}" for name in "TMLQK")]
    rest = f"z{score.bar_length / Fraction(score.fields['L'])}"
    written = [name for name in score.players if any(name in part.voices for part in score.form)]
    for number, name in enumerate(written, 1):
        lines += [f"V:{number}", f"%%MIDI channel {channels(score)[name] + 1}", "%%MIDI beat 102 96 88 1"]
        lines.append(f"%%MIDI transpose {12 * score.players[name].get('octave', 0)}")
        for part in score.form:
            bars = part.voices.get(name, [rest])
            lines += [f"K:{part.key}", "|".join(bars * (part.bars // len(bars))) + "|"]
    return "\n".join(lines) + "\n"


def steps(pattern, bar):
    """The (start, end, symbol) of what the pattern strikes in that bar of a part, in bars."""
    bars = pattern.split("|")
    cells = bars[bar % len(bars)]
    for step in re.finditer(r"[^.-]-*", cells):
        yield bar + Fraction(step.start(), len(cells)), bar + Fraction(step.end(), len(cells)), step[0][0]


def figure_pitches(symbol, chord, following, low):
    def placed(pitch):
        return low + (pitch - low) % 12

    if symbol == "c":
        return {placed(chord.root + interval) for interval in chord.shape}
    if symbol in "18":
        return {placed(chord.bass) + (12 if symbol == "8" else 0)}
    if symbol == ">":
        return {placed(following.bass) - 1}
    third, fifth, top = (*chord.shape, 12)[1:4]
    intervals = {"3": third, "5": fifth, "6": 9, "7": top, "9": 14, "t": third + 12, "w": fifth + 12, "v": fifth - 12}
    if symbol == "p":
        return {placed(chord.root) + interval for interval in (0, fifth, 12)}
    if symbol not in intervals:
        raise ScoreError(f"unknown figure step '{symbol}'")
    return {placed(chord.root) + intervals[symbol]}


def chord_at(part, place):
    return [chord for start, chord in part.chords if start <= place % part.bars][-1]


def figure_notes(part, pattern, low):
    """Yields (start, end, pitch, velocity). A note held over a change of chord is struck again."""
    for bar in range(part.bars):
        for start, end, symbol in steps(pattern, bar):
            cuts = [start, *(place for place, _ in part.chords if start < place < end), end]
            velocity = ON_BEAT_VELOCITY if start.denominator <= 4 else OFF_BEAT_VELOCITY
            for begin, finish in zip(cuts, cuts[1:]):
                for pitch in sorted(figure_pitches(symbol, chord_at(part, begin), chord_at(part, finish), low)):
                    yield begin, finish, pitch, velocity


def drum_notes(part):
    for bar in range(part.bars):
        patterns = part.fill if part.fill and bar == part.bars - 1 else part.drums
        for drum, pattern in patterns.items():
            for start, end, stroke in steps(pattern, bar):
                if drum not in DRUMS or stroke not in STROKES:
                    raise ScoreError(f"cannot play {drum}={pattern}")
                yield start, end, DRUMS[drum], STROKES[stroke]


def setup_events(score):
    for name, player in score.players.items():
        channel = channels(score)[name]
        yield 0, bytes([PROGRAM | channel, player["program"]])
        yield 0, bytes([CONTROL | channel, VOLUME, player["volume"]])
        yield 0, bytes([CONTROL | channel, PAN, 64 + player.get("pan", 0)])
        yield 0, bytes([CONTROL | channel, REVERB, player.get("reverb", 0)])


def groove_events(score):
    bar_ticks, first_bar = score.bar_length * TICKS_PER_WHOLE_NOTE, 0
    for part in score.form:
        lines = {name: figure_notes(part, figure, score.players[name]["low"]) for name, figure in part.figures.items()}
        for name, notes in {**lines, "drums": drum_notes(part)}.items():
            channel = channels(score)[name]
            for start, end, pitch, velocity in notes:
                yield round((first_bar + start) * bar_ticks), bytes([NOTE_ON | channel, pitch, velocity])
                yield round((first_bar + end) * bar_ticks) - NOTE_GAP_TICKS, bytes([NOTE_OFF | channel, pitch, 0])
        first_bar += part.bars


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def with_groove(midi, score, tail_seconds):
    """abc2midi's file with one more track, which also keeps the synthesiser running through the tail."""
    ticks = score.bars * score.bar_length * TICKS_PER_WHOLE_NOTE
    end = round(ticks * (1 + tail_seconds / score.seconds))
    events = [*setup_events(score), *groove_events(score), (end, bytes([CONTROL, VOLUME, 0])), (end, b"\xff\x2f\x00")]
    track, now = bytearray(), 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track += variable_length(tick - now) + message
        now = tick
    (tracks,) = struct.unpack_from(">H", midi, 10)
    return midi[:8] + struct.pack(">HH", 1, tracks + 1) + midi[12:] + b"MTrk" + struct.pack(">I", len(track)) + track
