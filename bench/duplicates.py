"""Searching large files for duplicates, first without and then with the hash cache."""

import os
import random

TOTAL_BYTES = 3_600_000_000
MEBIBYTE = 1 << 20
FOLDERS = 20


def make_files(root):
    """Originals with, in turn, copies, strangers of the same size, and twins but for the last byte."""
    rng = random.Random(1)
    noise = rng.randbytes(12 * MEBIBYTE)
    for folder in range(FOLDERS):
        (root / f"folder-{folder}").mkdir(parents=True)
    written = number = 0
    while written < TOTAL_BYTES:
        original = rng.randbytes(16) + noise[:rng.randint(MEBIBYTE, 12 * MEBIBYTE - 16)]
        copies = [original] * rng.randint(1, 2)
        stranger = rng.randbytes(16) + original[16:]
        near_twin = original[:-1] + bytes([original[-1] ^ 1])
        for place, content in enumerate([original] + [copies, [stranger], [near_twin]][number % 3]):
            written += (root / f"folder-{rng.randrange(FOLDERS)}/{number}-{place}.bin").write_bytes(content)
        number += 1
    os.sync()


def groups_in(listing):
    return {frozenset(group.splitlines()) for group in listing.strip().split("\n\n")}


def run(bench):
    root, cache, listing = bench.folder / "files", bench.folder / "cache.json", bench.folder / "groups"
    make_files(root)

    def first_search():
        cache.unlink(missing_ok=True)
        return bench.engine("duplicates", root, "--cache", cache)

    search, jdupes, cached = bench.race(first_search,
                                        lambda: bench.run("jdupes", "-rq", root),
                                        lambda: bench.engine("duplicates", root, "--cache", cache),
                                        rounds=3)
    for label, options in [("groups", []), ("cached groups", ["--cache", cache])]:
        count = bench.engine("duplicates", root, "--list", listing, *options).number("groups")
        bench.check(f"{count} {label} equal jdupes'", groups_in(listing.read_text()) == groups_in(jdupes.output))
    bench.ratio("duplicates / jdupes", search, jdupes, at_most=1.0)
    bench.ratio("with the cache / the first search", cached, search, at_most=0.1)
