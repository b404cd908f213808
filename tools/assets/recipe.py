"""Renders a sound's recipe to Ogg Vorbis. assets/README.md describes the format."""

import shlex

from mastering import CEILING_DB, RATE, SILENCE_LUFS, AudioError, decibels, encode, peak_db, run, slice_powers, sox

QUALITY = 5
EFFECT_HEADROOM_DB = -18
LAYER_PEAK_DB = -15
WAVEFORMS = {"sine", "triangle", "square", "sawtooth", "pluck", "whitenoise", "pinknoise", "brownnoise"}
FLOAT_MONO = "-e float -b 32 -c 1".split()
CLEAN_EDGES = "highpass 30 fade h 0.001 reverse fade h 0.01 reverse".split()


def speech(words, wave):
    voice, pitch, speed, text, *effects = words
    spoken = wave.with_suffix(".speech.wav")
    run("espeak-ng", "-z", "-a", 60, "-v", voice, "-p", pitch, "-s", speed, "-w", spoken, text)
    return [spoken], ["gain", EFFECT_HEADROOM_DB, "rate", RATE, *effects]


def tones(words):
    """sox gives each tone a channel of its own, at full scale."""
    end = words.index(":")
    channels = sum(word in WAVEFORMS for word in words[:end])
    effects = ["synth", *words[:end], "gain", EFFECT_HEADROOM_DB, "remix", "-", *words[end + 1 :]]
    return ["-r", RATE, "-c", channels, "-n"], effects


def render_layer(words, wave):
    start, gain, kind, *rest = words
    if kind not in ("say", "synth"):
        raise AudioError(f"a layer is `say` or `synth`, not `{kind}`")
    source, effects = speech(rest, wave) if kind == "say" else tones(rest)
    sox(*source, *FLOAT_MONO, wave, *effects, "gain", "-n", LAYER_PEAK_DB + float(gain), "pad", start)


def mix(source, wave):
    """Mixes the recipe's layers into `wave` and returns the level that it asks for."""
    level, finish, layers = None, [], []
    for words in filter(None, (shlex.split(line) for line in source.read_text().splitlines() if line[:1] != "#")):
        if words[0] == "level":
            level = float(words[1])
        elif words[0] == "finish":
            finish += words[1:]
        else:
            layers.append(wave.with_name(f"layer{len(layers)}.wav"))
            render_layer(words, layers[-1])
    if level is None or not layers:
        raise AudioError("a recipe needs a level and at least one layer")
    inputs = [word for layer in layers for word in ("-v", 1, layer)]
    sox(*(["-m"] if len(layers) > 1 else []), *inputs, wave, *finish, *CLEAN_EDGES)
    return level


def render(source, target, scratch):
    wave = scratch / "mix.wav"
    level = mix(source, wave)
    loudest = decibels(max(slice_powers(wave), default=0))
    if loudest < SILENCE_LUFS:
        raise AudioError("it is silent")
    if (peak := peak_db(wave) + level - loudest) > CEILING_DB:
        raise AudioError(f"it would peak at {peak:+.1f} dB: lower its level")
    encode(wave, level - loudest, QUALITY, target, scratch)
