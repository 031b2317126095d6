"""The window on a virtual display: its first frame, and how long it ever keeps a person waiting."""

import datetime
import os
import shutil
import subprocess
import time
from contextlib import contextmanager

import storage
from harness import Run

LARGE_FILES = 2_000
GROUPS = REMOVED = 5_000
FILE_BYTES = 1 << 20
FILES_IN_A_FOLDER = 100
PHOTOS, PHOTOS_IN_A_FOLDER = 50_000, 500
SAMPLE_DATE = b"2024:05:03 14:22:09"
LONGEST_STALL = 100
PHOTO_MEGABYTES = 450
SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
PATIENCE = 30


@contextmanager
def virtual_display(bench):
    """A black one, whose pixels lie in a file of the section's folder."""
    command = ["Xvfb", "-displayfd", "1", "-br", "-noreset", "-fbdir", bench.folder,
               "-screen", "0", f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        bench.environment |= {"DISPLAY": f":{int(server.stdout.readline())}", "QT_QPA_PLATFORM": "xcb",
                              "DBUS_SESSION_BUS_ADDRESS": "disabled:", "XDG_RUNTIME_DIR": str(bench.folder),
                              "LC_ALL": "C.UTF-8"}
        try:
            yield
        finally:
            server.terminate()


def wait_for_screen(bench, is_lit):
    """Watches the pixel in its middle."""
    deadline = time.monotonic() + PATIENCE
    with open(bench.folder / "Xvfb_screen0", "rb", buffering=0) as screen:
        middle = screen.seek(-4 * (SCREEN_HEIGHT // 2 * SCREEN_WIDTH - SCREEN_WIDTH // 2), os.SEEK_END)
        while any(os.pread(screen.fileno(), 3, middle)) != is_lit:
            if time.monotonic() > deadline:
                raise TimeoutError("no window came or went")
            time.sleep(0.002)


def first_frame(bench, program):
    wait_for_screen(bench, is_lit=False)
    start = time.perf_counter()
    with subprocess.Popen([bench.programs / program], env=bench.environment) as process:
        try:
            wait_for_screen(bench, is_lit=True)
            seconds = time.perf_counter() - start
        finally:
            process.kill()
        usage = os.wait4(process.pid, 0)[2]
    return Run(seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss * 1024 / 1e6, "")


def new_file(home, number):
    folder = home / f"Documents/folder {number // FILES_IN_A_FOLDER}"
    folder.mkdir(parents=True, exist_ok=True)
    return open(folder / f"file {number}.bin", "wb")


def make_large_files(home):
    storage.make_tree(home, storage.FOLDERS)
    for number in range(LARGE_FILES):
        with new_file(home, number) as file:
            os.posix_fallocate(file.fileno(), 0, FILE_BYTES + number)
    os.sync()


def make_duplicates(home):
    """Pairs, and one group with all the copies to remove. The files are mostly holes, to spare the disk."""
    for number, group in enumerate([*range(GROUPS), *range(1, GROUPS), *[0] * REMOVED]):
        with new_file(home, number) as file:
            file.write(b"%d" % group)
            file.truncate(FILE_BYTES)
    os.sync()


def make_photos(bench, home):
    """Screenshots only, so that one grid holds them all, each taken a second after the last, so that none is
    a duplicate."""
    bench.photos("samples", bench.folder)
    content = (bench.folder / "small.jpg").read_bytes()
    first = datetime.datetime(2024, 5, 3)
    for number in range(PHOTOS):
        folder = home / f"Pictures/Screenshots/{number // PHOTOS_IN_A_FOLDER}"
        folder.mkdir(parents=True, exist_ok=True)
        taken = (first + datetime.timedelta(seconds=number)).strftime("%Y:%m:%d %H:%M:%S").encode()
        (folder / f"Screenshot {number}.jpg").write_bytes(content.replace(SAMPLE_DATE, taken))
    os.sync()


def measure_start(bench):
    ours, empty = bench.race(lambda: first_frame(bench, "pebblenix"),
                             lambda: first_frame(bench, "pebblenix-empty-window"), rounds=9)
    bench.ratio("first frame / an empty window's", ours, empty, at_most=2.0)


def measure_stalls(bench, command, make_files, labels):
    home = bench.folder / command
    make_files(home)
    longest = bench.window(command, home)
    for name, label in labels.items():
        bench.limit(label, longest.number(name), at_most=LONGEST_STALL, unit="ms")
    shutil.rmtree(home)
    return longest


def run(bench):
    with virtual_display(bench):
        measure_start(bench)
        measure_stalls(bench, "large-files", make_large_files,
                       {"scan": "longest stall in a storage scan",
                        "scrolling": f"longest frame, {LARGE_FILES:,} large files"})
        measure_stalls(bench, "duplicates", make_duplicates,
                       {"search": "longest stall in a duplicate search",
                        "scrolling": f"longest frame, {GROUPS:,} duplicate groups",
                        "removal": f"longest stall in removing {REMOVED:,} files"})
        photos = measure_stalls(bench, "photos", lambda home: make_photos(bench, home),
                                {"tab": f"longest stall in showing {PHOTOS:,} screenshots",
                                 "scrolling": f"longest frame, {PHOTOS:,} thumbnails"})
        bench.limit(f"peak memory, {PHOTOS:,} photos scrolled through", photos.peak_megabytes,
                    at_most=PHOTO_MEGABYTES, unit="MB")
