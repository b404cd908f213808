"""The music and the sounds. Each has a manifest line `NAME music|sound FILE SECONDS`."""

import tempfile
from pathlib import Path

import band
import loops
import mastering
import music
import recipe
import score
from jobs import AssetError, Job, digest


def code_of(*modules):
    return digest(*(Path(module.__file__).read_bytes() for module in modules))


def audio_job(source, kind, renderer, code):
    output = f"{source.parent.name}/{source.stem}.ogg"

    def render(target):
        with tempfile.TemporaryDirectory() as scratch:
            try:
                renderer(source, target, Path(scratch))
            except ValueError as error:
                raise AssetError(source, error) from error

    def describe(path):
        return f"{source.stem} {kind} {output} {mastering.seconds(path):.4f}"

    return Job(output, source, digest(code, source.name, source.read_bytes()), render, describe)


def plan(source):
    music_code, sound_code = code_of(music, score, band, loops, mastering), code_of(recipe, mastering)
    return [
        *(audio_job(path, "music", music.render, music_code) for path in sorted(source.glob("music/*.abc"))),
        *(audio_job(path, "sound", recipe.render, sound_code) for path in sorted(source.glob("sounds/*.recipe"))),
    ]
