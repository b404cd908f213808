"""Finds the sprites, sounds, fonts and shaders that the code spells out but that have no source."""

import re

from jobs import AssetError

# ZEPHLIN_NAME(Sprite, s_door), Sprite("s_door") or Sprite kDoor{"s_door"}.
NAME = re.compile(r'(Sprite|Sound|Font|Shader)(?:, (?=\w+\);)|(?: \w+)?[({]")([a-z]+_\w+)')
MANIFESTS = {"Sprite": "sprites", "Sound": "audio", "Font": "fonts"}


def built(out):
    found = {("Shader", path.stem) for path in out.glob("shaders/*.frag")}
    for sort, section in MANIFESTS.items():
        for manifest in out.glob(f"manifest/{section}.txt"):
            found |= {(sort, line.split(" ", 1)[0]) for line in manifest.read_text(encoding="utf-8").splitlines()}
    return found


def missing(code, out):
    """An error for each place below the folder `code` that names something which is not in the folder `out`."""
    there, errors = built(out), []
    for path in sorted([*code.rglob("*.h"), *code.rglob("*.cpp")]):
        text = path.read_text(encoding="utf-8")
        for match in NAME.finditer(text):
            if match.groups() not in there:
                line = text.count("\n", 0, match.start()) + 1
                errors.append(AssetError(f"{path}:{line}", f"there is no {match[1].lower()} {match[2]}"))
    return errors
