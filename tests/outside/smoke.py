"""Takes the program through every screen and one removal with its undo. scripts/smoke prepares its home."""

import json
import os
import sys
from pathlib import Path

from program import Failure, Program, require

HOME = Path.home()
DATA = HOME / ".local/share"
SIDEBAR = "사이드바"

# Each row of the sidebar, and something that only its screen shows.
SCREENS = {
    "개요": "Mac의 공간을 더 가볍게.",
    "디스크 분석": "공간을 차지하는 파일을 확인합니다.",
    "사진 정리": "소중한 추억은*",
    "대용량 · 중복 파일": "크고 오래된 파일과*",
    "앱 관리 · 삭제": "Lumen Studio*",
    "스마트 정리": "캐시와 중복 파일을 한 번에*",
    "백업 및 검증": "모든 사진 · 25장*",
    "정리 기록": "지난 정리 작업과*",
    "설정": "Pebblenix를 원하는*",
}
# The same for the screens that share a row with another.
SECOND_TABS = {
    "대용량 · 중복 파일": ("중복 파일", "폴더 선택…"),
    "스마트 정리": ("캐시 정리", "npm 캐시"),
}


def files_below(folder):
    """Tells a file that came back from a copy of it, without reading a gigabyte."""
    statuses = {path: path.stat() for path in folder.rglob("*") if path.is_file()}
    return {path: (status.st_ino, status.st_size, status.st_mtime_ns) for path, status in statuses.items()}


def open_screen(program, title):
    program.click(title, within=SIDEBAR)
    program.see(f"*, {title}")


def visit_every_screen(program):
    rows = program.controls_within(SIDEBAR)
    require(rows == list(SCREENS), f"the sidebar's rows are {rows}")
    for title, landmark in SCREENS.items():
        open_screen(program, title)
        program.see(landmark)
        if title in SECOND_TABS:
            tab, landmark = SECOND_TABS[title]
            program.click(tab)
            program.see(landmark)
        print(f"Opened {title}", flush=True)


def remove_and_undo(program):
    video = HOME / "Movies/제주 여행 원본.mov"
    trash = DATA / "Trash/files"
    before = files_below(video.parent)

    open_screen(program, "대용량 · 중복 파일")
    program.click("분석 시작")
    program.click(video.name)
    program.click("휴지통으로 이동…")
    program.click("휴지통을 거치지 않고 바로 삭제")
    require(not program.is_enabled("바로 삭제"), "a screen reader hears that 바로 삭제 can be pressed unacknowledged")
    program.click("휴지통을 거치지 않고 바로 삭제")
    program.click("휴지통으로 이동")
    program.see("*휴지통으로 이동 1개*")
    require(files_below(trash) == {trash / video.name: before[video]}, "the Trash does not hold just that file")
    require(files_below(video.parent).keys() == before.keys() - {video}, "not just that file has left")
    journals = [json.loads(path.read_bytes()) for path in DATA.glob("Pebblenix/FileCleanup/run-*.json")]
    recorded = [record["original"] for journal in journals for record in journal["records"]]
    require(recorded == [str(video)], f"the journal records {recorded}")

    program.click("되돌리기")
    program.see("1개를 원래 위치로 되돌렸습니다.*")
    require(files_below(video.parent) == before and not files_below(trash), "the file did not come back")
    print("Removed a file and put it back", flush=True)


def start_again(program):
    """A second start must bring the first window forward and end, so that one window works on the journals."""
    with program.covered():
        require(not program.is_in_front(), "another window cannot be put over the program's")
        status = program.start_again({"DESKTOP_STARTUP_ID": "second-start_TIME0"})
        require(status == 0, f"the second start ended with {status}")
        program.wait_for("the first window in front, with the focus", program.is_in_front)
        # Else the launcher would show the second start as starting until it gave up.
        program.wait_for("the end of the second start's notice", lambda: program.startup_notices())
        notices = program.startup_notices()
        require(notices == ["remove: ID=second-start_TIME0"], f"the launcher was told {notices}")
    shown = program.windows()
    require(len(shown) == 1, f"the program shows {len(shown)} windows")
    print("Started again; the first window came forward", flush=True)


def main():
    require(os.geteuid() != 0, "this must not run as root")
    with Program(sys.argv[1]) as program:
        try:
            remove_and_undo(program)
            visit_every_screen(program)
            start_again(program)
            status = program.close_window()
        finally:
            print(program.output(), end="", file=sys.stderr)
        require(status == 0, f"closing the window ended the program with {status}")
        require(not program.output(), "the program printed the warnings above")
    print("Closed the window; the program ended cleanly")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"Failed: {failure}")
