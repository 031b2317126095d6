"""Times programs against each other and prints what was reached beside what must be."""

import os
import statistics
import subprocess
import time
from dataclasses import dataclass, replace


@dataclass
class Run:
    seconds: float
    cpu_seconds: float
    peak_megabytes: float
    output: str

    def number(self, name):
        """The integer that the program printed as name=N."""
        return int(dict(pair.split("=", 1) for pair in self.output.split() if "=" in pair)[name])

    def timed_part(self):
        """With the times that the program measured itself."""
        return replace(self, seconds=self.number("microseconds") / 1e6,
                       cpu_seconds=self.number("cpu_microseconds") / 1e6)

    def scaled(self, factor):
        return replace(self, seconds=self.seconds * factor, cpu_seconds=self.cpu_seconds * factor)


class Bench:
    """One section's view of the benchmark: the programs, a folder for its data, and the verdicts."""

    def __init__(self, programs, folder):
        self.programs = programs
        self.folder = folder
        self.misses = 0
        home = folder / "home"
        home.mkdir()
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        self.environment["HOME"] = str(home)

    def run(self, *command):
        """Runs a command once, with a throw-away home."""
        # A child of this script would start out with the script's own peak memory; one of `time` does not.
        usage = self.folder / "usage"
        timed = ["/usr/bin/time", "--format=%U %S %M", f"--output={usage}", *map(str, command)]
        start = time.perf_counter()
        done = subprocess.run(timed, env=self.environment, stdout=subprocess.PIPE, text=True, check=True)
        seconds = time.perf_counter() - start
        user, system, kilobytes = map(float, usage.read_text().split())
        return Run(seconds, user + system, kilobytes * 1024 / 1e6, done.stdout)

    def engine(self, *arguments):
        return self.run(self.programs / "pebblenix-bench", *arguments)

    def photos(self, *arguments):
        return self.run(self.programs / "pebblenix-photo-bench", *arguments)

    def window(self, *arguments):
        return self.run(self.programs / "pebblenix-window-bench", *arguments)

    def race(self, *contestants, rounds=5):
        """Calls functions that return a Run in turns, after a round to warm the caches, and gives the
        median Run of each."""
        runs = [[contestant() for contestant in contestants] for _ in range(rounds + 1)][1:]
        return [_median(of_one) for of_one in zip(*runs)]

    def ratio(self, label, run, reference, at_most):
        value = run.seconds / reference.seconds
        detail = (f"{run.seconds:.3f} s against {reference.seconds:.3f} s; "
                  f"processor {run.cpu_seconds:.2f} s against {reference.cpu_seconds:.2f} s")
        self._report(value <= at_most, label, f"{value:.2f} × (at most {at_most} ×)  {detail}")

    def limit(self, label, value, at_most, unit):
        self._report(value <= at_most, label, f"{value:.0f} {unit} (at most {at_most} {unit})")

    def check(self, label, holds):
        self._report(holds, label, "")

    def _report(self, is_met, label, text):
        self.misses += not is_met
        print(f"{'ok  ' if is_met else 'MISS'} {label:<44} {text}".rstrip(), flush=True)


def _median(runs):
    return Run(statistics.median(run.seconds for run in runs),
               statistics.median(run.cpu_seconds for run in runs),
               max(run.peak_megabytes for run in runs),
               runs[-1].output)
