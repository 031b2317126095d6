"""Grouping the signatures of a small and of a ten times larger library."""

import json
import random
from dataclasses import replace

# Seconds between scenes: a library shot over years, and one imported at once with no capture dates of its own.
PACES = {"spread out": 120, "all at once": 0.001}


def make_library(folder, count, pace):
    """Scenes of one to four like shots, listed by name as a library lists them. Returns the number of groups."""
    rng = random.Random(1)
    assets, signatures = [], {}
    time, groups = 1_600_000_000, 0
    while len(assets) < count:
        time += rng.uniform(1, 2) * pace
        scene, color = rng.getrandbits(64), list(rng.randbytes(3))
        shots = min(rng.choice([1, 1, 2, 4]), count - len(assets))
        groups += shots > 1
        for _ in range(shots):
            name = f"album {rng.randrange(100):02}/IMG_{len(assets):06}.JPG"
            resource = [name, "photo", name, rng.randrange(2_000_000, 5_000_000)]
            assets.append([name, "photo", False, False, 4032, 3024, 0, time, False, [resource], 0, False])
            signatures[name] = [0, scene ^ 1 << rng.randrange(64) ^ 1 << rng.randrange(64), *color]
    folder.mkdir()
    index = {"version": 1, "savedAt": 0, "limitedAccess": False, "assets": sorted(assets),
             "similarGroups": [], "similarityAnalyzed": False, "similarityUnavailable": 0}
    (folder / "photo-index.json").write_text(json.dumps(index))
    (folder / "similarity-cache.json").write_text(json.dumps(signatures))
    return groups


def run(bench):
    def grouping(folder):
        whole = bench.engine("group", folder)
        seconds = whole.number("cpu_microseconds") / 1e6
        return replace(whole, seconds=seconds, cpu_seconds=seconds)

    for label, pace in PACES.items():
        small, large = bench.folder / f"{label} small", bench.folder / f"{label} large"
        make_library(small, 10_000, pace)
        scenes = make_library(large, 100_000, pace)
        few, many = bench.race(lambda: grouping(small), lambda: grouping(large))
        bench.check(f"{many.number('groups')} groups for {scenes} scenes",
                    abs(many.number("groups") - scenes) <= scenes / 1000)
        bench.ratio(f"100,000 / 10,000 signatures, {label}", many, few, at_most=12)
