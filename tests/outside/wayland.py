"""Shows the program on a Wayland display alone, with no X display for it, and starts it again there."""

import os
import subprocess
import sys
import time
from contextlib import contextmanager
from pathlib import Path

from program import PATIENCE_SECONDS, Failure, Program, require

SOCKET = "pebblenix-smoke"


@contextmanager
def compositor():
    """A Wayland compositor in a window of the X display, drawing without a graphics card."""
    command = ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={SOCKET}", "--idle-time=0"]
    weston = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = Path(os.environ["XDG_RUNTIME_DIR"]) / SOCKET
    try:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not socket.exists():
            require(weston.poll() is None and time.monotonic() < deadline, "the compositor did not start")
            time.sleep(0.05)
        yield
    finally:
        weston.terminate()
        weston.wait()


def main():
    require(os.geteuid() != 0, "this must not run as root")
    wayland_alone = {"WAYLAND_DISPLAY": SOCKET, "XDG_SESSION_TYPE": "wayland", "DISPLAY": None}
    with compositor(), Program(sys.argv[1], wayland_alone) as program:
        try:
            program.see("개요")
            status = program.start_again({"XDG_ACTIVATION_TOKEN": "second-start"})
            require(status == 0, f"the second start ended with {status}")
            frames = program.frames()
            require(len(frames) == 1, f"the program shows {len(frames)} windows")
        finally:
            print(program.output(), end="", file=sys.stderr)
        require(not program.output(), "the program printed the warnings above")
    print("Showed the window on Wayland alone, and started again there")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"Failed: {failure}")
