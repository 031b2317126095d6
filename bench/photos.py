"""Making signatures of camera photos, reloading a large library, and backing it up."""

import os
import random
import shutil

CAMERA_PHOTOS = 200
FEW, MANY = 1_000, 20_000
PHOTOS_IN_A_FOLDER = 500
VIDEOS, VIDEO_BYTES = 4, 250_000_000

COPY_AND_COMPARE = 'cp "$1"/* "$2" && sync "$2"/* && openssl dgst -sha256 "$1"/* && openssl dgst -sha256 "$2"/*'


def make_home(bench, sample, count):
    home = bench.folder / f"{count} of {sample}"
    content = (bench.folder / sample).read_bytes()
    for number in range(count):
        folder = home / f"Pictures/{number // PHOTOS_IN_A_FOLDER}"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"IMG_{number}.jpg").write_bytes(content)
    os.sync()
    return home


def empty_disk(bench):
    disk = bench.folder / "disk"
    shutil.rmtree(disk, ignore_errors=True)
    disk.mkdir()
    os.sync()
    return disk


def back_up(bench, home):
    return bench.photos("backup", home, "--to", empty_disk(bench)).timed_part()


def measure_signatures(bench):
    home = make_home(bench, "camera.jpg", CAMERA_PHOTOS)
    signed, decoded = bench.race(lambda: bench.photos("signatures", home).timed_part(),
                                 lambda: bench.photos("decode", home).timed_part(), rounds=3)
    bench.check("every photo has a signature", signed.number("photos") == decoded.number("photos") == CAMERA_PHOTOS)
    bench.ratio("signatures / decoding alone", signed, decoded, at_most=1.3)


def measure_reload(bench, home):
    first, again = bench.race(lambda: bench.photos("load", home).timed_part(),
                              lambda: bench.photos("reload", home).timed_part())
    bench.check(f"a reload of {first.number('photos')} photos opens none",
                again.number("opened") == again.number("changed") == 0)
    bench.ratio("reload / the first load", again, first, at_most=0.1)


def measure_photo_backup(bench, home):
    few, many = back_up(bench, make_home(bench, "small.jpg", FEW)), back_up(bench, home)
    bench.check("every small copy is verified", (few.number("verified"), many.number("verified")) == (FEW, MANY))
    bench.ratio(f"backup per item, of {MANY} / of {FEW}", many.scaled(FEW / MANY), few, at_most=1.5)


def measure_video_backup(bench):
    pictures = bench.folder / "videos/Pictures"
    pictures.mkdir(parents=True)
    rng = random.Random(1)
    for number in range(VIDEOS):
        (pictures / f"{number}.mov").write_bytes(rng.randbytes(VIDEO_BYTES))
    backup, tools = bench.race(lambda: back_up(bench, pictures.parent),
                               lambda: bench.run("sh", "-c", COPY_AND_COMPARE, "sh", pictures, empty_disk(bench)),
                               rounds=3)
    bench.check("every large copy is verified", backup.number("verified") == VIDEOS)
    bench.ratio("backup / cp, sync and two digests", backup, tools, at_most=1.42)


def run(bench):
    bench.photos("samples", bench.folder)
    measure_signatures(bench)
    home = make_home(bench, "small.jpg", MANY)
    measure_reload(bench, home)
    measure_photo_backup(bench, home)
    measure_video_backup(bench)
