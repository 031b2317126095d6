"""Runs sections of the benchmark: run.py BUILD_FOLDER [SECTION...], all of them by default.

A section is a module of this folder with a function run(bench).
"""

import importlib
import os
import sys
import tempfile
from pathlib import Path

from harness import Bench

SECTIONS = ["storage", "duplicates", "similarity", "photos", "window"]


def main(programs, *sections):
    if not set(sections) <= set(SECTIONS):
        sys.exit(f"The sections are: {' '.join(SECTIONS)}")
    misses = 0
    for section in sections or SECTIONS:
        print(f"== {section} (load average {os.getloadavg()[0]:.1f})", flush=True)
        with tempfile.TemporaryDirectory(prefix="pebblenix-bench-") as folder:
            bench = Bench(Path(programs).resolve(), Path(folder))
            importlib.import_module(section).run(bench)
            misses += bench.misses
    sys.exit(1 if misses else 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
