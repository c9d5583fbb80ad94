#!/usr/bin/env python3
"""End-to-end drag and drop: files dragged from another program onto the real program, a rule
typed, Process clicked, on a virtual X server.

Usage: test_e2e_drop.py PATH-TO-VORNALIX PATH-TO-DRAGSOURCE [TEST-NAME...]

The drag comes from a second X client (vornalix_dragsource), a small Qt program that starts a
drag of the files named on its command line when the mouse button goes down on it. The pointer
and the keys are the X server's own (the XTest extension, through libXtst), so the program gets
exactly what a user's hand would give it: the drag protocol between two processes, clicks and
key presses, the wheel. The test finds the controls and reads both lists through the
accessibility bus (AT-SPI, pyatspi), on a session bus of its own; whether the two lists' scroll
bars look alike it reads from the screen's pixels. Exits with 77 (skipped) when Xvfb, libX11,
libXtst, dbus-daemon or pyatspi is missing.
"""

import ctypes
import ctypes.util
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_e2e as e2e  # noqa: E402  (the X client, the program's start, Xvfb)

SKIP = 77
TIMEOUT = 15.0  # for each step that waits for the program or the drag source
PREFIX = "ok-"  # typed into "Prepend with"; keys that need no Shift on any layout's first level
REPORT_MARK = "--> "
# The texts the test looks for, in the languages it runs the program in.
ENGLISH = {"code": "", "hint": "Drag files onto this window...", "prepend": "Prepend with",
           "process": "Process"}
FRENCH = {"code": "fr", "hint": "Faites glisser des fichiers sur cette fen\u00eatre...",
          "prepend": "Ajouter au d\u00e9but", "process": "Traiter"}
ROW_HEIGHT = 20  # of the lists' rows at the default font, which the program gets here
FRAME = 2  # the lists' frame, above the first row
SCROLL_BAR = 20  # the horizontal scroll bar and the frame, below the last row


# --- Pointer and keys through XTest ---------------------------------------------------------------

def load_libxtst():
    name = ctypes.util.find_library("Xtst") or "libXtst.so.6"
    try:
        lib = ctypes.CDLL(name)
    except OSError:
        return None
    lib.XTestFakeMotionEvent.argtypes = [
        ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    lib.XTestFakeButtonEvent.argtypes = [
        ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    lib.XTestFakeKeyEvent.argtypes = [
        ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    return lib


class Hand:
    """The user's mouse and keyboard, as the X server sees them."""

    def __init__(self, x):
        self.x = x
        x11 = x.lib
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]

    def _flush(self):
        self.x.lib.XFlush(self.x.dpy)

    def move(self, point):
        XTST.XTestFakeMotionEvent(self.x.dpy, -1, int(point[0]), int(point[1]), 0)
        self._flush()

    def button(self, press):
        XTST.XTestFakeButtonEvent(self.x.dpy, 1, 1 if press else 0, 0)
        self._flush()

    def click(self, point):
        self.move(point)
        time.sleep(0.1)
        self.button(True)
        time.sleep(0.05)
        self.button(False)
        time.sleep(0.1)

    def drag(self, start, end, over_target, steps=20):
        """Presses the button at start, moves to end in steps, the way a hand does, and lets
        go there once over_target() is true."""
        self.move(start)
        time.sleep(0.2)
        self.button(True)
        time.sleep(0.3)  # the drag source starts its drag on the press
        for i in range(1, steps + 1):
            self.move((start[0] + (end[0] - start[0]) * i / steps,
                       start[1] + (end[1] - start[1]) * i / steps))
            time.sleep(0.04)
        # Small moves over the target until it has taken the drag.
        deadline = time.monotonic() + TIMEOUT
        wiggle = 1
        while not over_target() and time.monotonic() < deadline:
            self.move((end[0] + wiggle, end[1]))
            wiggle = -wiggle
            time.sleep(0.1)
        self.button(False)

    def wheel(self, point, notches):
        """Turns the wheel over the point: down (towards the end) for notches > 0, else up."""
        self.move(point)
        time.sleep(0.1)
        for _ in range(abs(notches)):
            button = 5 if notches > 0 else 4
            XTST.XTestFakeButtonEvent(self.x.dpy, button, 1, 0)
            XTST.XTestFakeButtonEvent(self.x.dpy, button, 0, 0)
            self._flush()
            time.sleep(0.05)

    def key(self, keysym_name):
        keysym = self.x.lib.XStringToKeysym(keysym_name.encode())
        keycode = self.x.lib.XKeysymToKeycode(self.x.dpy, keysym)
        if not keycode:
            raise RuntimeError("no key for " + keysym_name)
        XTST.XTestFakeKeyEvent(self.x.dpy, keycode, 1, 0)
        XTST.XTestFakeKeyEvent(self.x.dpy, keycode, 0, 0)
        self._flush()
        time.sleep(0.03)

    def chord(self, keysym_names):
        """Holds the keys down in their order, then lets them go in the reverse order (Alt+F4)."""
        codes = []
        for name in keysym_names:
            keysym = self.x.lib.XStringToKeysym(name.encode())
            code = self.x.lib.XKeysymToKeycode(self.x.dpy, keysym)
            if not code:
                raise RuntimeError("no key for " + name)
            codes.append(code)
        for code in codes:
            XTST.XTestFakeKeyEvent(self.x.dpy, code, 1, 0)
            self._flush()
            time.sleep(0.03)
        for code in reversed(codes):
            XTST.XTestFakeKeyEvent(self.x.dpy, code, 0, 0)
            self._flush()
            time.sleep(0.03)

    def type(self, text):
        names = {"-": "minus", " ": "space", ".": "period", "/": "slash"}
        for character in text:
            self.key(names.get(character, character))


def window_rect(x, window):
    attributes = e2e.XWindowAttributes()
    if not x.lib.XGetWindowAttributes(x.dpy, window, ctypes.byref(attributes)):
        return None
    # Where the window is on the screen: under a window manager its parent is the manager's
    # frame, not the root window.
    left, top, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x.lib.XTranslateCoordinates.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
    if not x.lib.XTranslateCoordinates(x.dpy, window, x.root, 0, 0, ctypes.byref(left),
                                       ctypes.byref(top), ctypes.byref(child)):
        return None
    return (left.value, top.value, attributes.width, attributes.height)


def pixels(x, rect):
    """The colours of the screen's pixels in rect (x, y, width, height), row by row."""
    lib = x.lib
    lib.XGetImage.restype = ctypes.c_void_p
    lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.XGetPixel.restype = ctypes.c_ulong
    lib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    lib.XDestroyImage.argtypes = [ctypes.c_void_p]
    all_planes, z_pixmap = 0xFFFFFFFF, 2
    image = lib.XGetImage(x.dpy, x.root, rect[0], rect[1], rect[2], rect[3], all_planes, z_pixmap)
    if not image:
        raise RuntimeError("cannot read the screen at %r" % (rect,))
    try:
        return tuple(lib.XGetPixel(image, column, row)
                     for row in range(rect[3]) for column in range(rect[2]))
    finally:
        lib.XDestroyImage(image)


def all_start(rows, start):
    """The rows when every one starts with start; else raises, naming them."""
    if rows and all(row.startswith(start) for row in rows):
        return rows
    raise AssertionError(rows)


def centre(rect):
    return (rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)


# --- The program's window as the accessibility bus shows it ---------------------------------------

class Screen:
    """The main window's controls and list rows, read through AT-SPI."""

    def __init__(self, pid):
        self.pid = pid

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            if application is not None and application.get_process_id() == self.pid:
                # What the list shows changes all the time: read it anew every time.
                application.clear_cache()
                return application
        return None

    def _main_frame(self):
        application = self._application()
        if application is None:
            return None
        for i in range(application.childCount):
            frame = application.getChildAtIndex(i)
            if frame.getRole() == pyatspi.ROLE_FRAME and frame.name == e2e.MAIN_TITLE:
                return frame
        return None

    @staticmethod
    def _all(node, role, found):
        if node.getRole() == role:
            found.append(node)
        # Menus hold no control of interest (and their popups are not on screen); a list holds
        # only its cells, which are many.
        if node.getRole() in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_POPUP_MENU) or (
                node.getRole() == pyatspi.ROLE_TREE and role != pyatspi.ROLE_TABLE_CELL):
            return found
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                Screen._all(child, role, found)
        return found

    @staticmethod
    def rect(node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (extents.x, extents.y, extents.width, extents.height)

    def shown(self):
        return self._main_frame() is not None

    def lists(self):
        """The left and the right list."""
        trees = self._all(self._main_frame(), pyatspi.ROLE_TREE, [])
        trees.sort(key=lambda tree: self.rect(tree)[0])
        if len(trees) != 2:
            raise AssertionError("expected two lists, found %d" % len(trees))
        return trees

    def rows(self, list_index):
        tree = self.lists()[list_index]
        return [cell.name for cell in self._all(tree, pyatspi.ROLE_TABLE_CELL, [])]

    def row_count(self, list_index):
        tree = self.lists()[list_index]
        first = tree.getChildAtIndex(0)
        # The column's header counts as a child, though the list does not show it.
        header = first is not None and first.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER
        return tree.childCount - (1 if header else 0)

    def last_row(self, list_index):
        tree = self.lists()[list_index]
        cell = tree.getChildAtIndex(tree.childCount - 1)
        return None if cell is None else cell.name

    def row_at(self, list_index, y):
        """The text of the row that the list shows at this height on screen, or None."""
        tree = self.lists()[list_index]
        tx, ty, tw, th = self.rect(tree)
        cell = tree.queryComponent().getAccessibleAtPoint(tx + tw // 4, y, pyatspi.DESKTOP_COORDS)
        if cell is None or cell.getRole() != pyatspi.ROLE_TABLE_CELL:
            return None
        cell.clear_cache()  # a cell object may stand for another row by now
        return cell.name

    def shown_rows(self, list_index):
        """The texts of the top row and of the last row that a list shows whole."""
        tx, ty, tw, th = self.rect(self.lists()[list_index])
        return (self.row_at(list_index, ty + FRAME + ROW_HEIGHT // 2),
                self.row_at(list_index, ty + th - SCROLL_BAR - ROW_HEIGHT // 2))

    def scroll_bar(self, list_index):
        """Where the list's vertical scroll bar is on screen: a line of pixels down its middle."""
        tx, ty, tw, th = self.rect(self.lists()[list_index])
        return (tx + tw - FRAME - SCROLL_BAR // 2, ty + FRAME, 1, th - FRAME - SCROLL_BAR)

    def field_beside(self, caption):
        """The text field on the same line as the label with this caption, right of it."""
        frame = self._main_frame()
        labels = [label for label in self._all(frame, pyatspi.ROLE_LABEL, [])
                  if label.name == caption]
        if len(labels) != 1:
            raise AssertionError("no single label %r" % caption)
        lx, ly, lw, lh = self.rect(labels[0])
        fields = []
        for field in self._all(frame, pyatspi.ROLE_TEXT, []):
            fx, fy, fw, fh = self.rect(field)
            if fx >= lx + lw and abs((fy + fh / 2) - (ly + lh / 2)) <= lh / 2:
                fields.append((fx, field))
        if not fields:
            raise AssertionError("no field beside %r" % caption)
        return min(fields, key=lambda item: item[0])[1]

    def button(self, caption):
        for button in self._all(self._main_frame(), pyatspi.ROLE_PUSH_BUTTON, []):
            if button.name == caption:
                return button
        raise AssertionError("no button %r" % caption)


# --- The drag source ------------------------------------------------------------------------------

class DragSource:
    TITLE = "Vornalix drag source"

    def __init__(self, display, paths):
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb",
                    "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        self.lines = []
        self._changed = threading.Condition()
        self.process = subprocess.Popen([DRAGSOURCE] + paths, env=env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for raw in self.process.stdout:
            with self._changed:
                self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))
                self._changed.notify_all()

    def wait_line(self, start, timeout=TIMEOUT):
        """The first output line that starts with start, or None after the time-out."""
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                for line in self.lines:
                    if line.startswith(start):
                        return line
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    return None
                self._changed.wait(left)

    def last_line(self, start):
        """The last output line that starts with start, or None."""
        with self._changed:
            for line in reversed(self.lines):
                if line.startswith(start):
                    return line
        return None

    def output(self):
        return "\n".join(self.lines)

    def finish(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._reader.join(5)
        self.process.stdout.close()


# --- The checks -----------------------------------------------------------------------------------

def start_session_bus():
    """A D-Bus session bus of the test's own; the accessibility bus starts on it on demand."""
    process = subprocess.Popen([DBUS_DAEMON, "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    address = process.stdout.readline().decode().strip()
    if not address:
        process.kill()
        process.wait()
        raise RuntimeError("dbus-daemon did not start")
    return process, address


class DropSession(unittest.TestCase):
    """A virtual X server with a session bus, the program started on it and files dragged onto
    its window; the checks are in the classes below."""

    @classmethod
    def setUpClass(cls):
        # The accessibility bus keeps its socket in the runtime folder: a folder of the test's
        # own, so that test runs side by side never reach each other's bus.
        cls.runtime = tempfile.mkdtemp(prefix="vnx-e2e-runtime-")
        os.chmod(cls.runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = cls.runtime
        cls.xvfb, cls.display = e2e.start_xvfb()
        cls.bus, cls.bus_address = start_session_bus()
        cls.x = e2e.XDisplay(e2e.LIBX11, cls.display)
        cls.hand = Hand(cls.x)
        # The accessibility bus and its registry, up before the program looks for them.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.bus_address
        os.environ["DISPLAY"] = cls.display
        global pyatspi
        import pyatspi
        pyatspi.Registry.getDesktop(0)

    @classmethod
    def tearDownClass(cls):
        cls.x.close()
        cls.bus.terminate()
        cls.bus.wait()
        cls.xvfb.terminate()
        cls.xvfb.wait()
        shutil.rmtree(cls.runtime, ignore_errors=True)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="vnx-e2e-drop-").encode()
        self.proxy = e2e.Proxy(silent=False)
        self.run_ = None
        self.source = None

    def tearDown(self):
        if self.source is not None:
            self.source.finish()
        if self.run_ is not None:
            self.run_.finish()
        self.proxy.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def fail_run(self, message):
        details = "\nProgram output:\n" + self.run_.output()
        if self.source is not None:
            details += "\nDrag source output:\n" + self.source.output()
        self.fail(message + details)

    def wait_until(self, what, condition, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        last = None
        while True:
            try:
                last = condition()
                if last:
                    return last
            except (AssertionError, RuntimeError) as error:
                last = error
            if self.run_.process.poll() is not None:
                self.fail_run("the program ended (code %d) while waiting for %s"
                              % (self.run_.process.returncode, what))
            if time.monotonic() > deadline:
                self.fail_run("%s: not within %g s (last seen: %r)" % (what, timeout, last))
            time.sleep(0.1)

    def make_files(self, names):
        """Files with the names (bytes) and contents of their own; returns their paths."""
        paths = []
        for name in names:
            path = os.path.join(self.folder, name)
            with open(path, "wb") as f:
                f.write(b"contents of " + name)
            paths.append(path)
        return paths

    def start_and_drop(self, names, language=ENGLISH, wrapper=(), count_only=False):
        """Starts the program in the language (LANGUAGE), whose captions are given, drags the
        files onto its left list and waits until the list holds them; gives the program's
        screen. The program runs under the wrapper's command, when one is given."""
        paths = self.make_files(names)
        # No About window (a donation is on record), so the main window has the focus.
        self.run_ = e2e.Run(EXECUTABLE, self.display, prefs=e2e.PREFS_DONATED, proxy=self.proxy,
                            extra_env={"DBUS_SESSION_BUS_ADDRESS": self.bus_address,
                                       "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                       "LANGUAGE": language["code"]},
                            wrapper=wrapper)
        screen = Screen(self.run_.process.pid)
        self.wait_until("the main window", screen.shown, e2e.WINDOW_TIMEOUT)
        self.wait_until("the hint row", lambda: screen.rows(0) == [language["hint"]])

        self.source = DragSource(self.display, paths)
        if self.source.wait_line("ready") is None:
            self.fail_run("the drag source did not show its window")
        source_window = self.x.shown_windows().get(DragSource.TITLE)
        self.assertIsNotNone(source_window, "the drag source's window is not on screen")
        target = centre(Screen.rect(screen.lists()[0]))
        self.hand.drag(centre(window_rect(self.x, source_window)), target,
                       lambda: self.source.last_line("action ") == "action copy")
        if self.source.wait_line("dropped") is None:
            self.fail_run("the drag did not end")

        if count_only:  # many files: their rows are counted, not read
            self.wait_until("the dropped files in the left list",
                            lambda: screen.row_count(0) == len(names))
        else:
            self.wait_until("the dropped files in the left list",
                            lambda: len(screen.rows(0)) == len(names))
        return screen

    def drop_type_and_process(self, names, before_process=None, prefix=PREFIX, language=ENGLISH):
        """Drags the files onto the left list, types the prefix into "Prepend with" with
        Return, calls before_process (when given) once the preview shows, clicks Process, and
        gives the left list's rows at the end."""
        screen = self.start_and_drop(names, language)
        self.assertEqual(screen.rows(0), screen.rows(1))

        self.hand.click(centre(Screen.rect(screen.field_beside(language["prepend"]))))
        self.hand.type(prefix)
        self.hand.key("Return")
        self.wait_until("the preview", lambda: all_start(screen.rows(1), prefix))
        self.assertEqual(screen.rows(1), [prefix + row for row in screen.rows(0)])

        if before_process is not None:
            before_process()
        self.hand.click(centre(Screen.rect(screen.button(language["process"]))))
        return self.wait_until("the report", lambda: all_start(screen.rows(0), REPORT_MARK))

    def close(self):
        shown = self.x.shown_windows()
        self.x.request_close(shown[e2e.MAIN_TITLE])
        code = self.run_.wait_exit(e2e.EXIT_TIMEOUT)
        if code != 0:
            self.fail_run("the program ended with code %r" % code)

    def assert_renamed_on_disk(self, names):
        self.assertEqual(sorted(os.listdir(self.folder)),
                         sorted(PREFIX.encode() + name for name in names))
        for name in names:
            with open(os.path.join(self.folder, PREFIX.encode() + name), "rb") as f:
                self.assertEqual(f.read(), b"contents of " + name, name)



class DropAndProcess(DropSession):
    def test_dropped_files_are_renamed(self):
        # Spaces, markup, the separator that the program keeps between path and name, and a
        # name that only looks like a path's end.
        names = ["holiday photo 1.jpg", "<b>bold<b> &amp; <i>it.txt",
                 "a~~~b.txt", "~~~", " leading and trailing .txt "]
        report = self.drop_type_and_process([name.encode() for name in names])
        self.assertEqual(sorted(report), sorted(
            "--> renamed : '%s' to '%s%s'" % (name, PREFIX, name) for name in names))
        self.assert_renamed_on_disk([name.encode() for name in names])
        self.close()

    def assert_lists_in_step(self, screen, what):
        """Waits until both lists show the same rows with scroll bars alike, then checks that
        they still do a moment later (a view may still scroll on a timer of its own). Gives the
        top and the bottom row shown, and what the scroll bars look like."""
        def in_step():
            left, right = screen.shown_rows(0), screen.shown_rows(1)
            if left != right or None in left:
                raise AssertionError("rows shown: left %r, right %r" % (left, right))
            bars = [pixels(self.x, screen.scroll_bar(i)) for i in (0, 1)]
            if bars[0] != bars[1]:
                raise AssertionError("the scroll bars differ (rows shown %r)" % (left,))
            return left, bars[0]
        shown = self.wait_until(what + ": both lists alike", in_step, 5)
        time.sleep(0.8)
        try:
            self.assertEqual(in_step(), shown)
        except AssertionError as error:
            self.fail_run("%s: %s" % (what, error))
        return shown

    def test_lists_stay_in_step_after_delete(self):
        names = [b"f%02d" % i for i in range(1, 41)]
        screen = self.start_and_drop(names)
        (top, bottom), bar = self.assert_lists_in_step(screen, "after the drop")
        self.assertEqual(bottom, "f40", "the preview leaves both lists at the end")
        seen = {top: bar}

        # A click on the fourth row from the bottom of the left list, then Delete.
        x, y, width, height = Screen.rect(screen.lists()[0])
        click_y = y + height - SCROLL_BAR - ROW_HEIGHT * 3 - ROW_HEIGHT // 2
        removed = screen.row_at(0, click_y)
        self.assertEqual(removed, "f37")
        self.hand.click((x + width // 4, click_y))
        self.hand.key("Delete")
        self.wait_until("the removal", lambda: len(screen.rows(0)) == len(names) - 1
                        and removed not in screen.rows(1))
        (top, bottom), bar = self.assert_lists_in_step(screen, "after Delete")
        seen[top] = bar

        # The wheel over either list moves both, and the scroll bars with them.
        for list_index, notches in ((0, 3), (1, -1), (1, 3), (0, -4)):
            before = top
            self.hand.wheel(centre(Screen.rect(screen.lists()[list_index])), notches)
            (top, bottom), bar = self.assert_lists_in_step(
                screen, "after %d wheel notches over list %d" % (notches, list_index))
            self.assertTrue(top > before if notches > 0 else top < before, (before, top))
            self.assertNotIn(bar, [other for row, other in seen.items() if row != top],
                             "the scroll bars show row %s at the top as another row" % top)
            seen[top] = bar

    def test_names_that_are_not_utf8_are_renamed_byte_exactly(self):
        names = [b"caf\xe9.txt", b"\xff\xfe two.txt", b"plain.txt"]
        report = self.drop_type_and_process(names)
        for line in report:
            self.assertTrue(line.startswith("--> renamed : '"), line)
        self.assert_renamed_on_disk(names)
        self.close()

    def test_file_saved_over_after_the_preview_is_renamed(self):
        # An editor saves by writing a new file and renaming it over the old one: the file the
        # user sees under the dropped name is renamed, with what the editor saved.
        names = [b"notes.txt", b"other.txt"]

        def save_in_editor():
            saved = os.path.join(self.folder, b".notes.txt.swp")
            with open(saved, "wb") as f:
                f.write(b"saved by the editor")
            os.rename(saved, os.path.join(self.folder, b"notes.txt"))

        report = self.drop_type_and_process(names, save_in_editor)
        self.assertEqual(sorted(report), [
            "--> renamed : 'notes.txt' to 'ok-notes.txt'",
            "--> renamed : 'other.txt' to 'ok-other.txt'"])
        self.assertEqual(sorted(os.listdir(self.folder)), [b"ok-notes.txt", b"ok-other.txt"])
        with open(os.path.join(self.folder, b"ok-notes.txt"), "rb") as f:
            self.assertEqual(f.read(), b"saved by the editor")
        self.close()

    def test_reasons_read_in_the_users_language(self):
        # A new name holding "/" is refused with the program's own reason, in French as the
        # rest of the window; the files keep their names.
        names = [b"a.txt", b"b.txt"]
        report = self.drop_type_and_process(names, prefix="x/", language=FRENCH)
        self.assertEqual(report, [
            "--> Un nom de fichier ne peut pas contenir \u00ab\u00a0/\u00a0\u00bb : '%s'"
            % name.decode() for name in names])
        self.assertEqual(sorted(os.listdir(self.folder)), names)
        self.close()


class CloseDuringRun(DropSession):
    """The main window closed in the middle of a rename run, under a window manager (openbox),
    as a user closes it to stop a wrong batch: the run stops after the file at hand and the
    program ends. Each rename is made to take a few milliseconds (strace delays the program's
    renameat2 calls), so that the close surely comes while the run goes on."""

    COUNT = 600
    DELAY_US = 8000  # per rename: the whole run would take about five seconds

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.window_manager = e2e.start_window_manager(cls.x, cls.display)

    @classmethod
    def tearDownClass(cls):
        if cls.window_manager is not None:
            cls.window_manager.terminate()
            cls.window_manager.wait()
        super().tearDownClass()

    def setUp(self):
        if self.window_manager is None or STRACE is None:
            self.skipTest("openbox or strace not found")
        super().setUp()

    def progress_note_shown(self):
        """Whether a second window titled like the main window (the progress note) is up."""
        titles = [self.x._title(w) for w in self.x._top_levels() if self.x._viewable(w)]
        return titles.count(e2e.MAIN_TITLE) >= 2

    def renamed(self, names):
        return [name for name in names
                if os.path.exists(os.path.join(self.folder, PREFIX.encode() + name))]

    def close_during_run(self, close):
        names = [b"f%04d.txt" % i for i in range(self.COUNT)]
        # -D: the program keeps the process id that the test started (strace is its grandchild).
        slow = [STRACE, "-D", "-f", "--seccomp-bpf", "-qq", "-o", "/dev/null",
                "-e", "trace=renameat2", "-e", "inject=renameat2:delay_enter=%d" % self.DELAY_US]
        screen = self.start_and_drop(names, wrapper=slow, count_only=True)
        self.hand.click(centre(Screen.rect(screen.field_beside(ENGLISH["prepend"]))))
        self.hand.type(PREFIX)
        self.hand.key("Return")
        self.wait_until("the preview", lambda: screen.last_row(1) == PREFIX + names[-1].decode())
        os.remove(self.run_.prefs_path)  # the close saves them anew

        self.hand.click(centre(Screen.rect(screen.button(ENGLISH["process"]))))
        self.wait_until("the run", lambda: self.progress_note_shown() and self.renamed(names))
        close()
        closed = time.monotonic()
        code = self.run_.wait_exit(e2e.EXIT_TIMEOUT)
        ended = time.monotonic() - closed
        if code != 0:
            self.fail_run("the program ended with code %r" % code)
        # Within a second, asked of the program; the test allows a loaded machine twice that.
        self.assertLess(ended, 2.0, "the program ended %.2f s after the close" % ended)

        # Every file under exactly its old or its new name, with its contents; the files not
        # reached keep their names.
        on_disk = sorted(os.listdir(self.folder))
        renamed = self.renamed(names)
        self.assertEqual(on_disk, sorted([PREFIX.encode() + name for name in renamed]
                                         + [name for name in names if name not in renamed]))
        self.assertTrue(0 < len(renamed) < len(names), len(renamed))
        for name in names:
            actual = PREFIX.encode() + name if name in renamed else name
            with open(os.path.join(self.folder, actual), "rb") as f:
                self.assertEqual(f.read(), b"contents of " + name)
        self.assertEqual(self.run_.prefs(), e2e.PREFS_DONATED)

    def test_alt_f4_during_a_run_ends_the_program(self):
        # The progress note is on screen; the keys go to the window with the focus.
        self.close_during_run(lambda: self.hand.chord(["Alt_L", "F4"]))

    def test_exit_during_a_run_ends_the_program(self):
        # Edit > Exit from the keyboard: Alt+E opens the menu, X chooses Exit.
        def exit_from_menu():
            self.hand.chord(["Alt_L", "e"])
            time.sleep(0.3)
            self.hand.key("x")
        self.close_during_run(exit_from_menu)


def main():
    global EXECUTABLE, DRAGSOURCE, XTST, DBUS_DAEMON, STRACE
    if len(sys.argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    EXECUTABLE = os.path.abspath(sys.argv[1])
    DRAGSOURCE = os.path.abspath(sys.argv[2])
    e2e.XVFB = shutil.which("Xvfb")
    DBUS_DAEMON = shutil.which("dbus-daemon")
    STRACE = shutil.which("strace")
    e2e.LIBX11 = e2e.load_libx11()
    XTST = load_libxtst()
    missing = [what for what, found in (("Xvfb", e2e.XVFB), ("dbus-daemon", DBUS_DAEMON),
                                        ("libX11", e2e.LIBX11), ("libXtst", XTST)) if not found]
    # Imported only once the test's own bus is up: it connects on import.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi")
    if missing:
        print("SKIP: not found: " + ", ".join(missing))
        return SKIP
    program = unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
