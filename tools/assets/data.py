"""The sources that the game reads as they are."""

from jobs import copy_job

FOLDERS = ("rooms", "texts", "shaders")


def plan(source):
    files = (path for folder in FOLDERS for path in sorted((source / folder).rglob("*")) if path.is_file())
    return [copy_job(path.relative_to(source).as_posix(), path) for path in files]
