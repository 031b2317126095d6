"""Runs sections of the benchmark: run.py PROGRAM [SECTION...], all of them by default.

A section is a module of this folder with a function run(bench).
"""

import importlib
import sys
import tempfile
from pathlib import Path

from harness import Bench

SECTIONS = ["storage", "duplicates", "similarity", "photos"]


def main(program, *sections):
    if not set(sections) <= set(SECTIONS):
        sys.exit(f"The sections are: {' '.join(SECTIONS)}")
    misses = 0
    for section in sections or SECTIONS:
        print(f"== {section}", flush=True)
        with tempfile.TemporaryDirectory(prefix="pebblenix-bench-") as folder:
            bench = Bench(Path(program).resolve(), Path(folder))
            importlib.import_module(section).run(bench)
            misses += bench.misses
    sys.exit(1 if misses else 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
