"""What an asset is to the build: a job that makes one file, and the cache that remembers it."""

import fcntl
import hashlib
import os
import shutil
import subprocess
import threading
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional


class AssetError(Exception):
    """A fault in a source. The message starts with the file's name."""

    def __init__(self, source, message):
        super().__init__(f"{source}: {message}")


@dataclass(frozen=True)
class Job:
    """Makes one file of the built assets.

    output    its path below the output folder
    source    the file to name in errors
    key       a `digest` of everything that the result depends on
    render    writes the result to the path it is given, which has the output's suffix; runs on any thread
    describe  gives the asset's line in its section's manifest, from the finished file; may depend only on the key
    cached    whether the result is costly enough to keep in the shared cache
    """

    output: str
    source: Path
    key: str
    render: Callable[[Path], None]
    describe: Optional[Callable[[Path], str]] = None
    cached: bool = True


def digest(*parts):
    """A hash of texts, bytes and numbers."""
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()[:32]


def run_tool(source, command, stdin=b""):
    """Runs a program and returns its output. A failure is blamed on `source`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise AssetError(source, f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise AssetError(source, f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def write_atomically(path, write):
    """Lets `write` fill a temporary file, so that no reader ever sees half of `path`."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{os.getpid()}-{threading.get_ident()}-{path.name}")
    try:
        write(temporary)
        temporary.replace(path)
    finally:
        temporary.unlink(missing_ok=True)


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zephlin-assets"


def cached_result(job):
    """The job's result in the cache. Of several builds that want it at once, one renders and the others wait."""
    path = cache_folder() / job.key[:2] / (job.key + Path(job.output).suffix)
    if path.exists():
        return path
    path.parent.mkdir(parents=True, exist_ok=True)
    lock_path = path.with_suffix(".lock")
    with open(lock_path, "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            if not path.exists():
                write_atomically(path, job.render)
        finally:
            lock_path.unlink(missing_ok=True)
    return path


def produce(job, destination):
    if job.cached:
        result = cached_result(job)
        write_atomically(destination, lambda path: shutil.copyfile(result, path))
    else:
        write_atomically(destination, job.render)


def copy_job(output, source):
    data = source.read_bytes()
    return Job(output, source, digest(data), lambda path: path.write_bytes(data), cached=False)
