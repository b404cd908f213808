#!/usr/bin/env python3
"""Renders the asset sources into the files that the game loads, redoing only what changed.

A section is a function `plan(source_folder)` that returns its `jobs.Job`s. The lines that describe a section's assets
are gathered in `manifest/<section>.txt`.
"""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import audio
import data
import fonts
import names
import sprites
from jobs import AssetError, produce, write_atomically

SECTIONS = {
    "audio": audio.plan,
    "data": data.plan,
    "fonts": fonts.plan,
    "sprites": sprites.plan,
}


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        write_atomically(path, lambda temporary: temporary.write_text(text, encoding="utf-8"))


def by_output(jobs):
    unique = {}
    for job in jobs:
        first = unique.setdefault(job.output, job)
        if first is not job:
            raise AssetError(job.source, f"{job.output} is already made by {first.source}")
    return unique


class Section:
    """One section's outputs, and the record of the key and manifest line that each was last built with."""

    def __init__(self, name, out):
        self.out = out
        self.manifest = out / "manifest" / f"{name}.txt"
        self.record = out / ".state" / f"{name}.json"
        self.built = json.loads(self.record.read_text(encoding="utf-8")) if self.record.exists() else {}

    def update(self, jobs, pool):
        """Brings the outputs up to date and returns the errors of the jobs that failed."""
        wanted = by_output(jobs)
        for output in self.built.keys() - wanted.keys():
            (self.out / output).unlink(missing_ok=True)
            del self.built[output]
        errors = [error for error in pool.map(self.build, filter(self.is_stale, wanted.values())) if error]
        self.save(wanted)
        return errors

    def is_stale(self, job):
        return self.built.get(job.output, {}).get("key") != job.key or not (self.out / job.output).exists()

    def build(self, job):
        destination = self.out / job.output
        try:
            produce(job, destination)
            self.built[job.output] = {"key": job.key, "line": job.describe(destination) if job.describe else ""}
        except AssetError as error:
            return error
        return None

    def save(self, outputs):
        lines = (self.built[output]["line"] for output in outputs if output in self.built)
        write_if_changed(self.manifest, "".join(line + "\n" for line in lines if line))
        write_if_changed(self.record, json.dumps(self.built, sort_keys=True))


def build(source, out, sections):
    errors = []
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        for name in sections:
            try:
                errors += Section(name, out).update(SECTIONS[name](source), pool)
            except AssetError as error:
                errors.append(error)
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("--only", choices=SECTIONS, action="append")
    parser.add_argument("--code", type=Path, help="fail if the C++ below this folder names an asset that was not built")
    arguments = parser.parse_args()
    errors = build(arguments.source, arguments.out, arguments.only or SECTIONS)
    if arguments.code and not errors:
        errors = names.missing(arguments.code, arguments.out)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
