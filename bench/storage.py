"""Scanning a tree shaped like a home folder, and refreshing its stored index."""

import os
import random
import subprocess
from concurrent.futures import ProcessPoolExecutor

FOLDERS = 40_000
FILES_PER_FOLDER = 10
CHANGES = 100
# The share of the tree under each top-level folder.
SHARES = {"Projects": 0.85, "Documents": 0.05, "Pictures": 0.04, "Music": 0.03, "Downloads": 0.02, ".cache": 0.01}
# Chains of folders whose paths grow past 100 KB.
CHAIN_DEPTH = 1_500
CHAIN_NAME = "nineteen-byte-name-"
EXTENSIONS = [".js", ".py", ".json", ".txt", ".pdf", ".jpg", ".png", ".mp3", ".mov", ".o", ""]


def make_file(path, rng):
    """Most files stay empty, which costs a scan the same and spares the disk; one in 1,000 is large."""
    luck = rng.random()
    with open(path, "wb", buffering=0) as file:
        if luck < 0.1:
            os.posix_fallocate(file.fileno(), 0, rng.randint(1, 2_000_000 if luck < 0.002 else 20_000))


def fill_folder(folder):
    rng = random.Random(os.path.basename(folder))
    for number in range(rng.randint(0, 2 * FILES_PER_FOLDER)):
        make_file(f"{folder}/file-{number}{rng.choice(EXTENSIONS)}", rng)


def make_tree(root, folder_count):
    """Gives the folders below the top level."""
    rng = random.Random(1)
    below = []
    for top, share in SHARES.items():
        folders = [f"{root}/{top}"]
        os.makedirs(folders[0])
        for number in range(int(folder_count * share)):
            folders.append(f"{rng.choice(folders)}/{top[-4:]}-{number}")
            os.mkdir(folders[-1])
        below += folders[1:]
    with ProcessPoolExecutor() as pool:
        list(pool.map(fill_folder, below, chunksize=500))
    os.sync()
    return below


def change(folders):
    """Creates, grows, deletes and renames files and adds folders, each in a folder of its own."""
    rng = random.Random(2)
    for number, folder in enumerate(rng.sample(folders, CHANGES)):
        files = sorted(entry.path for entry in os.scandir(folder) if entry.is_file())
        kind = number % 5 if files else 0
        if kind == 0:
            make_file(f"{folder}/new.pdf", rng)
        elif kind == 1:
            with open(files[0], "ab") as file:
                file.write(bytes(50_000))
        elif kind == 2:
            os.remove(files[0])
        elif kind == 3:
            os.rename(files[0], f"{folder}/renamed.mov")
        else:
            os.mkdir(f"{folder}/new")
            fill_folder(f"{folder}/new")
    os.sync()


def has_true_totals(run, root):
    blocks = subprocess.check_output(["find", root, "-type", "f", "-printf", "%b\n"]).split()
    return (run.number("files"), run.number("bytes")) == (len(blocks), 512 * sum(map(int, blocks)))


def measure_scans(bench, root, larger):
    index = bench.folder / "measured.json"
    scan, gdu, larger_scan, measured = bench.race(lambda: bench.engine("scan", root),
                                                  lambda: bench.run("gdu", "-np", root),
                                                  lambda: bench.engine("scan", larger),
                                                  lambda: bench.engine("measure", root, "--index", index))
    bench.check(f"totals of {scan.number('files'):,} files equal find's", has_true_totals(scan, root))
    bench.ratio("scan / gdu", scan, gdu, at_most=0.6)
    # What the storage screen waits for: the scan with its folder trees, its largest files and the saved index.
    bench.ratio("scan, result and saving / gdu", measured, gdu, at_most=1.0)
    bench.limit("peak memory of the scan", scan.peak_megabytes, at_most=100, unit="MB")
    bench.ratio("scan of 4 × the files / scan", larger_scan, scan, at_most=4.5)


def make_chain(root, depth):
    """One folder in another, each holding two small files, opened by name from the one above, since the
    path soon grows longer than the system takes."""
    os.makedirs(root)
    folder = os.open(root, os.O_RDONLY | os.O_DIRECTORY)
    for _ in range(depth):
        for name in ("notes.txt", "photo.jpg"):
            os.close(os.open(name, os.O_WRONLY | os.O_CREAT, dir_fd=folder))
        os.mkdir(CHAIN_NAME, dir_fd=folder)
        inner = os.open(CHAIN_NAME, os.O_RDONLY | os.O_DIRECTORY, dir_fd=folder)
        os.close(folder)
        folder = inner
    os.close(folder)


def measure_chains(bench):
    """A deep tree costs in proportion to its folders, however long its paths."""
    short, deep = bench.folder / "chain-short", bench.folder / "chain-deep"
    make_chain(short, CHAIN_DEPTH)
    make_chain(deep, 4 * CHAIN_DEPTH)
    short_scan, deep_scan, du = bench.race(lambda: bench.engine("scan", short),
                                           lambda: bench.engine("scan", deep),
                                           lambda: bench.run("du", "-s", deep))
    bench.check(f"a chain {4 * CHAIN_DEPTH:,} folders deep is read whole",
                deep_scan.number("files") == 2 * 4 * CHAIN_DEPTH)
    bench.ratio(f"scan of a chain {4 * CHAIN_DEPTH:,} deep / du", deep_scan, du, at_most=1.5)
    bench.ratio("scan of a chain 4 × as deep / scan", deep_scan, short_scan, at_most=5)
    # Too deep for Python's own removal of the temporary folder.
    subprocess.run(["rm", "-rf", short, deep], check=True)


def measure_refresh(bench, root, folders):
    stored, fresh = bench.folder / "stored.json", bench.folder / "fresh.json"
    bench.engine("refresh", root, "--index", stored)
    change(folders)

    def scan_and_save():
        fresh.unlink(missing_ok=True)
        return bench.engine("refresh", root, "--index", fresh)

    refresh, scan = bench.race(lambda: bench.engine("refresh", root, "--index", stored), scan_and_save)
    bench.check("refreshed totals equal find's", refresh.number("folders") > 0 and has_true_totals(refresh, root))
    bench.ratio("load and refresh / scan and save", refresh, scan, at_most=1.0)


def run(bench):
    root, larger = bench.folder / "tree", bench.folder / "larger"
    folders = make_tree(root, FOLDERS)
    make_tree(larger, 4 * FOLDERS)
    measure_scans(bench, root, larger)
    measure_refresh(bench, root, folders)
    measure_chains(bench)
