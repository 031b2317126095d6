"""The running program as a user meets it: read through the accessibility bus, worked with a real pointer."""

import os
import subprocess
import tempfile
import time
from contextlib import contextmanager
from fnmatch import fnmatchcase

import pyatspi
from gi.repository import GLib
from Xlib import X, display
from Xlib.ext import xtest
from Xlib.protocol.event import ClientMessage

PATIENCE_SECONDS = 60


class Failure(Exception):
    pass


def require(holds, otherwise):
    if not holds:
        raise Failure(otherwise)


def visible_below(node):
    for child in node:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield child
            yield from visible_below(child)


class Program:
    """Names are patterns, in which * stands for any text."""

    def __init__(self, path, environment=None):
        """`environment` is added to the program's own; a variable that it sets to None is left out."""
        self._path = path
        self._environment = environment or {}
        self._screen = display.Display()
        self._desktop = pyatspi.Registry.getDesktop(0)
        self._output = tempfile.TemporaryFile()
        # Startup notices are sent to the root window, and read there as a launcher reads them.
        self._screen.screen().root.change_attributes(event_mask=X.PropertyChangeMask)
        self._screen.sync()
        self._startup_pieces = {}
        self._startup_notices = []
        self._process = self._start()

    def _start(self, environment=None):
        variables = {**os.environ, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", **self._environment}
        variables |= environment or {}
        return subprocess.Popen(
            [self._path],
            env={name: value for name, value in variables.items() if value is not None},
            stdout=self._output,
            stderr=subprocess.STDOUT,
        )

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._process.kill()
        self._process.wait()

    def output(self):
        self._output.seek(0)
        return self._output.read().decode(errors="replace")

    def wait_for(self, what, attempt):
        """The first true result of `attempt`."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline:
            require(self._process.poll() is None, f"the program ended with {self._process.returncode}")
            try:
                if result := attempt():
                    return result
            except (GLib.Error, LookupError):
                pass  # An item went away while it was being read.
            time.sleep(0.05)
        shown = [item.name for item in self._items() if item.name]
        raise Failure(f"waited in vain for {what}; the window shows {shown}")

    def see(self, name):
        self.wait_for(f"'{name}'", lambda: self._find(name) is not None)

    def is_enabled(self, name):
        """As a screen reader announces the control."""
        control = self.wait_for(f"'{name}'", lambda: self._find(name))
        return control.getState().contains(pyatspi.STATE_ENABLED)

    def controls_within(self, name):
        return self.wait_for(
            f"controls in '{name}'",
            lambda: [item.name for item in visible_below(self._find(name) or []) if self._is_usable(item)],
        )

    def click(self, name, within=None):
        last_place = None

        def resting_place():
            nonlocal last_place
            control = self._find(name, within, must_be_usable=True)
            place, last_place = last_place, None if control is None else self._middle_of(control)
            return place == last_place and place

        x, y = self.wait_for(f"the control '{name}'", resting_place)
        xtest.fake_input(self._screen, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self._screen, X.ButtonPress, 1)
        xtest.fake_input(self._screen, X.ButtonRelease, 1)
        self._screen.sync()

    def start_again(self, environment):
        """Starts the program a second time, as a launcher that adds `environment` does, and gives that start's
        exit status."""
        second = self._start(environment)
        try:
            return second.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the second start did not end") from None
        finally:
            second.kill()
            second.wait()

    def frames(self):
        """The windows of every start of the program, as the accessibility bus knows them on any display."""
        return [window for window in self._items() if window.getRole() == pyatspi.ROLE_FRAME]

    def windows(self):
        """The windows of every start of the program that are on the screen, from the bottom up."""
        return [window for window in self._shown_windows() if window.get_wm_class() == ("pebblenix", "Pebblenix")]

    def is_in_front(self):
        """Whether the window of the first start is above all others and has the keyboard focus."""
        shown = self._shown_windows()
        pid = shown[-1].get_full_property(self._screen.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
        focus = self._screen.get_input_focus().focus
        return pid is not None and pid.value[0] == self._process.pid and focus == shown[-1]

    def startup_notices(self):
        """The startup notification messages that reached the screen so far."""
        first, next_piece = map(self._screen.intern_atom, ("_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO"))
        while self._screen.pending_events():
            event = self._screen.next_event()
            if event.type != X.ClientMessage or event.client_type not in (first, next_piece):
                continue
            sender = event.window.id
            if event.client_type == first:
                self._startup_pieces[sender] = b""
            message = self._startup_pieces.get(sender, b"") + bytes(event.data[1])
            if b"\0" in message:
                self._startup_notices.append(message.split(b"\0")[0].decode())
                self._startup_pieces.pop(sender, None)
            else:
                self._startup_pieces[sender] = message
        return self._startup_notices

    @contextmanager
    def covered(self):
        """Puts a window of another program over everything, with the focus."""
        screen = self._screen.screen()
        size = (screen.width_in_pixels, screen.height_in_pixels)
        cover = screen.root.create_window(0, 0, *size, 0, screen.root_depth, background_pixel=screen.white_pixel)
        cover.map()
        self._screen.sync()
        cover.set_input_focus(X.RevertToParent, X.CurrentTime)
        self._screen.sync()
        try:
            yield
        finally:
            cover.destroy()
            self._screen.sync()

    def close_window(self):
        """Asks as a window manager does, and gives the program's exit status."""
        atom = self._screen.intern_atom
        for window in self._shown_windows():
            request = (32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])
            window.send_event(ClientMessage(window=window, client_type=atom("WM_PROTOCOLS"), data=request))
        self._screen.sync()
        return self._process.wait(PATIENCE_SECONDS)

    def _shown_windows(self):
        children = self._screen.screen().root.query_tree().children
        return [window for window in children if window.get_attributes().map_state == X.IsViewable]

    def _items(self):
        for application in self._desktop:
            if application is not None:
                yield from visible_below(application)

    def _find(self, name, within=None, must_be_usable=False):
        scope = self._find(within) if within else None
        if within and scope is None:
            return None
        for item in visible_below(scope) if within else self._items():
            if fnmatchcase(item.name, name) and (not must_be_usable or self._is_usable(item)):
                return item
        return None

    @staticmethod
    def _is_usable(item):
        is_text = item.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_HEADING, pyatspi.ROLE_DIALOG)
        return not is_text and item.getState().contains(pyatspi.STATE_ENABLED)

    @staticmethod
    def _middle_of(item):
        box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2
