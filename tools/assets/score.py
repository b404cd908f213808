"""Reads a score from assets/music: ABC for the written voices, plus the groove lines that assets/README.md describes."""

import re
from dataclasses import dataclass, field
from fractions import Fraction

PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "sus2": (0, 2, 7),
    "sus4": (0, 5, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10), "dim7": (0, 3, 6, 9), "7sus4": (0, 5, 7, 10),
    "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14), "add9": (0, 4, 7, 14),
}  # fmt: skip
CHORD_SYMBOL = re.compile(r"([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?")
BAR_TOKEN = re.compile(
    r'"(?P<chord>[^"]*)"|![^!]*!|\{[^}]*\}|(?P<triplet>\(3)'
    r"|(?P<note>\[[^\]]*\]|[A-Ga-gz][,']*)(?P<times>\d*)(?:(?P<slash>/)(?P<over>\d*))?"
)


class ScoreError(ValueError):
    pass


@dataclass(frozen=True)
class Chord:
    root: int
    shape: tuple
    bass: int


@dataclass
class Part:
    key: str
    figures: dict
    drums: dict
    fill: dict = field(default_factory=dict)
    voices: dict = field(default_factory=dict)
    chords: list = field(default_factory=list)  # (bars from the part's start, Chord)

    @property
    def bars(self):
        return max(len(bars) for bars in self.voices.values())


@dataclass
class Score:
    fields: dict = field(default_factory=dict)
    players: dict = field(default_factory=dict)
    parts: dict = field(default_factory=dict)
    ring: float | None = None  # seconds that a track played once sounds past its last bar; None for a loop

    @property
    def bar_length(self):
        return Fraction(self.fields["M"])

    @property
    def form(self):
        return [self.parts[name] for name in self.fields["P"]]

    @property
    def bars(self):
        return sum(part.bars for part in self.form)

    @property
    def seconds(self):
        beat, per_minute = self.fields["Q"].split("=")
        return float(self.bars * self.bar_length / Fraction(beat) * 60 / int(per_minute))


def pitch_class(name):
    return (PITCH_CLASSES[name[0]] + name.count("#") - name.count("b")) % 12


def parse_chord(symbol):
    match = CHORD_SYMBOL.fullmatch(symbol)
    if not match or match[2] not in CHORD_SHAPES:
        raise ScoreError(f'unknown chord "{symbol}"')
    return Chord(pitch_class(match[1]), CHORD_SHAPES[match[2]], pitch_class(match[3] or match[1]))


def measure_bar(bar):
    """The bar's length and its chord symbols with their places, in unit notes."""
    length, chords, triplet_notes = Fraction(0), [], 0
    for token in BAR_TOKEN.finditer(bar):
        if token["chord"]:
            chords.append((length, parse_chord(token["chord"])))
        elif token["triplet"]:
            triplet_notes = 3
        elif token["note"]:
            note = Fraction(int(token["times"] or 1), int(token["over"] or 2) if token["slash"] else 1)
            length += note * Fraction(2, 3) if triplet_notes > 0 else note
            triplet_notes -= 1
    return length, chords


def settings(words):
    return dict(word.split("=") for word in words)


def add_bars(score, part, voice, text):
    units = score.bar_length / Fraction(score.fields["L"])
    bars = part.voices.setdefault(voice, [])
    for bar in filter(None, map(str.strip, text.split("|"))):
        length, chords = measure_bar(bar)
        if length != units:
            raise ScoreError(f"the bar '{bar}' has {length} units instead of {units}")
        part.chords += [(len(bars) + place / units, chord) for place, chord in chords]
        bars.append(re.sub(r'"[^"]*"', "", bar))


def start_part(score, name):
    """The key and the groove carry on from the part written above."""
    above = next(reversed(score.parts.values()), Part(score.fields["K"], {}, {}))
    score.parts[name] = Part(above.key, dict(above.figures), above.drums)


def restate(part, original, handovers):
    part.key, part.chords = original.key, list(original.chords)
    part.voices = {handovers.get(voice, voice): list(bars) for voice, bars in original.voices.items()}


def read_header_line(score, line):
    if line.startswith("%%once "):
        score.ring = float(line.split()[1])
    elif line.startswith("V:"):
        name, *words = line[2:].split()
        score.players[name] = {key: int(value) for key, value in settings(words).items()}
    elif line.startswith("P:") and "K" in score.fields:
        start_part(score, line[2:])
    else:
        name, value = line.split(":", 1)
        score.fields[name] = value


def read_part_line(score, line):
    part = next(reversed(score.parts.values()))
    head, *words = line.split()
    if head.startswith("[V:"):
        add_bars(score, part, head[3:-1], " ".join(words))
    elif head.startswith("P:"):
        start_part(score, head[2:])
    elif head.startswith("K:"):
        part.key = head[2:]
    elif head == "%%restate":
        restate(part, score.parts[words[0]], settings(words[1:]))
    elif head == "%%figures":
        part.figures = settings(words)
    elif head == "%%drums":
        part.drums = settings(words)
    elif head == "%%fill":
        part.fill = settings(words)
    else:
        raise ScoreError(f"cannot read '{line}'")


def check_part(score, name, part):
    for voice in [*part.voices, *part.figures]:
        if voice not in score.players:
            raise ScoreError(f"part {name}: no voice is called {voice}")
    for voice, bars in part.voices.items():
        if part.bars % len(bars):
            raise ScoreError(f"part {name}: {voice} has {len(bars)} bars, which do not fill {part.bars}")
    if part.figures and not (part.chords and part.chords[0][0] == 0):
        raise ScoreError(f"part {name}: its figures need a chord on the first beat")


def parse(text):
    score = Score()
    for number, line in enumerate(map(str.strip, text.splitlines()), 1):
        if not line or re.match("%(?!%)", line):
            continue
        try:
            (read_part_line if score.parts else read_header_line)(score, line)
        except (KeyError, ValueError) as error:
            raise ScoreError(f"line {number}: {error}") from error
    if set(score.fields.get("P", "?")) != set(score.parts):
        raise ScoreError("the P: field must name exactly the parts that are written")
    for name, part in score.parts.items():
        check_part(score, name, part)
    return score
