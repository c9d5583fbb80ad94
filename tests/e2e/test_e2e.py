#!/usr/bin/env python3
"""End-to-end checks of the real program on a virtual X server.

Usage: test_e2e.py PATH-TO-VORNALIX

Starts Xvfb on a free display, runs the executable as a user would (fresh preferences folder,
the xcb platform, no window manager) and closes its main window the way a window manager does,
with a WM_DELETE_WINDOW client message. Talks to the X server through libX11 with ctypes, so it
needs nothing beyond Python's standard library. Exits with 77 (skipped) when Xvfb or libX11 is
missing.

The version request never leaves the machine: every run points https_proxy at a local listener,
which either drops each connection at once (the request fails quickly) or accepts it and never
answers (the request waits for its time-out). One check instead gives the program, in a mount
namespace of its own (run as root, with unshare), a name server on the loopback interface that
never answers; it is skipped where that cannot be arranged.
"""

import ctypes
import ctypes.util
import os
import random
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SKIP = 77

PREFS_NAME = "vnx-prefs.ini"
PREFS_FRESH = b"0\n\n[output]\n\n[v]\n\n\n"
PREFS_DONATED = b"1\n\n[output]\n\n[v]\n2.7\n\n"

MAIN_TITLE = "Vornalix"
ABOUT_TITLE = "About Vornalix"

WINDOW_TIMEOUT = 15.0  # start-up, up to the windows on screen
EXIT_TIMEOUT = 10.0  # after the close request, up to the process's end


# --- A small libX11 client -----------------------------------------------------------------------

class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


IS_VIEWABLE = 2
CLIENT_MESSAGE = 33

X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


@X_ERROR_HANDLER
def _ignore_x_error(_display, _event):
    # A window can vanish between listing and asking (the program closes it): not a failure.
    return 0


def load_libx11():
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    try:
        lib = ctypes.CDLL(name)
    except OSError:
        return None
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XQueryTree.restype = ctypes.c_int
    lib.XQueryTree.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
        ctypes.POINTER(ctypes.c_uint)]
    lib.XGetWindowAttributes.restype = ctypes.c_int
    lib.XGetWindowAttributes.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
    lib.XGetWindowProperty.restype = ctypes.c_int
    lib.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    lib.XSendEvent.restype = ctypes.c_int
    lib.XSendEvent.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    lib.XTranslateCoordinates.restype = ctypes.c_int
    lib.XTranslateCoordinates.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_ulong)]
    lib.XFree.argtypes = [ctypes.c_void_p]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XSetErrorHandler.restype = ctypes.c_void_p
    lib.XSetErrorHandler.argtypes = [X_ERROR_HANDLER]
    lib.XSetErrorHandler(_ignore_x_error)
    return lib


class XDisplay:
    def __init__(self, lib, name):
        self.lib = lib
        self.dpy = lib.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + name)
        self.root = lib.XDefaultRootWindow(self.dpy)
        atom = lambda n: lib.XInternAtom(self.dpy, n, False)
        self.net_wm_name = atom(b"_NET_WM_NAME")
        self.utf8_string = atom(b"UTF8_STRING")
        self.wm_protocols = atom(b"WM_PROTOCOLS")
        self.wm_delete_window = atom(b"WM_DELETE_WINDOW")
        self.net_client_list = atom(b"_NET_CLIENT_LIST")
        self.net_supporting_wm_check = atom(b"_NET_SUPPORTING_WM_CHECK")
        self.xa_window = atom(b"WINDOW")
        self.xa_cardinal = atom(b"CARDINAL")
        self.net_frame_extents = atom(b"_NET_FRAME_EXTENTS")

    def close(self):
        self.lib.XCloseDisplay(self.dpy)

    def _children(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return []
        windows = [children[i] for i in range(count.value)]
        if children:
            self.lib.XFree(children)
        return windows

    def _property(self, window, name, kind, length):
        """A window's property of the given type: its bytes (for 8-bit items) or its items as a
        list of numbers, or None without the property."""
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        items, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.lib.XGetWindowProperty(
            self.dpy, window, name, 0, length, False, kind,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(items),
            ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            if actual_format.value == 8:
                return ctypes.string_at(data.value, items.value)
            # 32-bit items come as longs, whatever the size of a long.
            values = ctypes.cast(data.value, ctypes.POINTER(ctypes.c_long))
            return [values[i] for i in range(items.value)]
        finally:
            self.lib.XFree(data)

    def _windows_property(self, window, name):
        """The window ids that a property of type WINDOW holds, or None without the property."""
        return self._property(window, name, self.xa_window, 65536)

    def window_manager_running(self):
        return bool(self._windows_property(self.root, self.net_supporting_wm_check))

    def _top_levels(self):
        # A window manager puts each top-level window into a frame of its own and lists the
        # windows it manages; without one they are the root window's children.
        managed = self._windows_property(self.root, self.net_client_list)
        return managed if managed is not None else self._children()

    def _title(self, window):
        title = self._property(window, self.net_wm_name, self.utf8_string, 1024)
        return None if title is None else title.decode("utf-8", "replace")

    def _viewable(self, window):
        attributes = XWindowAttributes()
        if not self.lib.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE

    def shown_windows(self):
        """Title -> window id of every top-level window on screen."""
        self.lib.XSync(self.dpy, False)
        shown = {}
        for window in self._top_levels():
            if self._viewable(window):
                title = self._title(window)
                if title is not None:
                    shown[title] = window
        return shown

    def frame_rect(self, window):
        """(x, y, width, height) on the screen of the window with the frame that the window
        manager put around it; None until the window manager has told the frame's extents."""
        self.lib.XSync(self.dpy, False)
        extents = self._property(window, self.net_frame_extents, self.xa_cardinal, 4)
        if extents is None or len(extents) != 4:
            return None
        left, right, top, bottom = extents
        attributes = XWindowAttributes()
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        if not (self.lib.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes))
                and self.lib.XTranslateCoordinates(self.dpy, window, self.root, 0, 0,
                                                   ctypes.byref(x), ctypes.byref(y),
                                                   ctypes.byref(child))):
            return None
        return (x.value - left, y.value - top, attributes.width + left + right,
                attributes.height + top + bottom)

    def request_close(self, window):
        """What a window manager sends when the user clicks the close button."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.wm_protocols
        event.xclient.format = 32
        event.xclient.data[0] = self.wm_delete_window
        event.xclient.data[1] = 0  # CurrentTime
        self.lib.XSendEvent(self.dpy, window, False, 0, ctypes.byref(event))
        self.lib.XSync(self.dpy, False)


# --- Local stand-ins for the way to the product server -------------------------------------------

class Proxy:
    """A local HTTP proxy that either drops every connection at once or accepts it and never
    answers. Records the first bytes of each request it saw."""

    def __init__(self, silent):
        self.silent = silent
        self.requests = []
        self.connected = threading.Event()
        self._held = []
        self._server = socket.socket()
        self._server.bind(("127.0.0.1", 0))
        self._server.listen(8)
        self._server.settimeout(0.2)
        self._stop = False
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    @property
    def url(self):
        return "http://127.0.0.1:%d" % self._server.getsockname()[1]

    def _serve(self):
        while not self._stop:
            try:
                connection, _ = self._server.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            connection.settimeout(2.0)
            try:
                self.requests.append(connection.recv(4096))
            except OSError:
                self.requests.append(b"")
            self.connected.set()
            if self.silent:
                self._held.append(connection)
            else:
                connection.close()

    def stop(self):
        self._stop = True
        self._thread.join()
        for connection in self._held:
            connection.close()
        self._server.close()


class SilentNameServer:
    """A name server on a loopback address of its own that takes every query and never answers,
    like one behind a broken network: the system's resolver waits out its time-outs (5 s a try,
    two tries). The program sees it through a resolv.conf of its own (private_resolver)."""

    def __init__(self):
        self.queried = threading.Event()
        self._socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        while True:
            address = "127.%d.%d.%d" % tuple(random.randint(1, 254) for _ in range(3))
            try:
                self._socket.bind((address, 53))
                break
            except OSError:
                continue
        self._socket.settimeout(0.2)
        self.folder = tempfile.mkdtemp(prefix="vnx-e2e-dns-")
        self.resolv_conf = os.path.join(self.folder, "resolv.conf")
        with open(self.resolv_conf, "w") as f:
            f.write("nameserver %s\n" % address)
        self._stop = False
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def _serve(self):
        while not self._stop:
            try:
                self._socket.recvfrom(4096)
            except socket.timeout:
                continue
            except OSError:
                return
            self.queried.set()

    def stop(self):
        self._stop = True
        self._thread.join()
        self._socket.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def private_resolver(resolv_conf):
    """The command words that run a program with resolv_conf in place of /etc/resolv.conf, in a
    mount namespace of its own (the program keeps its process id); None where that is not
    possible (not root, no unshare, namespaces not allowed)."""
    unshare = shutil.which("unshare")
    if os.geteuid() != 0 or not unshare:
        return None
    words = [unshare, "--mount", "sh", "-c", 'mount --bind "$0" /etc/resolv.conf && exec "$@"',
             resolv_conf]
    probe = subprocess.run(words + ["true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return words if probe.returncode == 0 else None


# --- The program under test ----------------------------------------------------------------------

class Run:
    """One start of the program with its own preferences folder."""

    def __init__(self, executable, display, prefs=None, proxy=None, extra_env=None, before=None,
                 wrapper=()):
        self.home = tempfile.mkdtemp(prefix="vnx-e2e-")
        self.config = os.path.join(self.home, "config")
        os.mkdir(self.config)
        if before is not None:
            before(self)
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        if prefs is not None:
            with open(self.prefs_path, "wb") as f:
                f.write(prefs)
        env = {k: v for k, v in os.environ.items()
               if k.lower() not in ("http_proxy", "https_proxy", "all_proxy", "no_proxy")
               and not k.startswith("QT_")}
        env.update({
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": "",
        })
        if proxy is not None:
            env["https_proxy"] = proxy.url
        env.update(extra_env or {})
        self.log = open(os.path.join(self.home, "output.txt"), "w+b")
        self.process = subprocess.Popen(list(wrapper) + [executable], env=env, cwd=self.home,
                                        stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    @property
    def prefs_path(self):
        return os.path.join(self.config, PREFS_NAME)

    def prefs(self):
        with open(self.prefs_path, "rb") as f:
            return f.read()

    def output(self):
        self.log.seek(0)
        return self.log.read().decode("utf-8", "replace")

    def wait_exit(self, timeout):
        """The exit code, or None when the process still runs after the time-out (it is then
        killed, after its threads' stacks have been collected when gdb is at hand)."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            stacks = stack_dump(self.process.pid)
            self.process.kill()
            self.process.wait()
            sys.stderr.write("The program did not end; its stacks:\n" + stacks + "\n")
            return None

    def finish(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)


def stack_dump(pid):
    gdb = shutil.which("gdb")
    if not gdb:
        return "(gdb not found)"
    result = subprocess.run([gdb, "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    return result.stdout.decode("utf-8", "replace")


def start_xvfb(size="1280x1024", dpi=None):
    """Starts Xvfb on a display that it picks itself, with a screen of the size (and the dots
    per inch, when given); returns (process, ':N')."""
    read_end, write_end = os.pipe()
    words = [XVFB, "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"]
    if dpi is not None:
        words += ["-dpi", str(dpi)]
    process = subprocess.Popen(words, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as f:
        number = f.readline().strip()
    if not number:
        process.kill()
        process.wait()
        raise RuntimeError("Xvfb did not start")
    return process, ":" + number.decode()


def start_window_manager(x, display):
    """Starts openbox on the display and waits until it manages windows; returns its process,
    or None when openbox is not installed."""
    openbox = shutil.which("openbox")
    if not openbox:
        return None
    env = dict(os.environ, DISPLAY=display)
    process = subprocess.Popen([openbox, "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + WINDOW_TIMEOUT
    while not x.window_manager_running():
        if process.poll() is not None or time.monotonic() > deadline:
            process.kill()
            process.wait()
            raise RuntimeError("openbox did not start")
        time.sleep(0.05)
    return process


# --- The checks ----------------------------------------------------------------------------------

class StartAndClose(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.xvfb, cls.display = start_xvfb()
        cls.x = XDisplay(LIBX11, cls.display)

    @classmethod
    def tearDownClass(cls):
        cls.x.close()
        cls.xvfb.terminate()
        cls.xvfb.wait()

    def setUp(self):
        self.proxy = None
        self.name_server = None
        self.run_ = None

    def tearDown(self):
        if self.run_ is not None:
            self.run_.finish()
        if self.proxy is not None:
            self.proxy.stop()
        if self.name_server is not None:
            self.name_server.stop()

    def fail_run(self, message):
        self.fail(message + "\nProgram output:\n" + self.run_.output())

    def start(self, prefs=None, silent_proxy=False, before=None):
        self.proxy = Proxy(silent=silent_proxy)
        self.run_ = Run(EXECUTABLE, self.display, prefs=prefs, proxy=self.proxy, before=before)
        return self.run_

    def wait_for(self, titles, timeout=WINDOW_TIMEOUT):
        """Waits until windows with all the titles are shown; returns title -> window."""
        deadline = time.monotonic() + timeout
        while True:
            shown = self.x.shown_windows()
            if all(t in shown for t in titles):
                return shown
            if self.run_.process.poll() is not None:
                self.fail_run("the program ended (code %d) before showing %s"
                          % (self.run_.process.returncode, titles))
            if time.monotonic() > deadline:
                self.fail_run("not shown within %g s: %s (shown: %s)"
                          % (timeout, titles, sorted(shown)))
            time.sleep(0.05)

    def close_main_and_expect_exit(self, shown):
        self.x.request_close(shown[MAIN_TITLE])
        code = self.run_.wait_exit(EXIT_TIMEOUT)
        if code is None:
            self.fail_run("the program did not end after its main window was closed")
        if code != 0:
            self.fail_run("the program ended with code %d" % code)

    def test_first_start_shows_about_and_saves_fresh_preferences(self):
        run = self.start()
        shown = self.wait_for([MAIN_TITLE, ABOUT_TITLE])
        # The version request is made (the proxy drops it) before anything is closed.
        self.assertTrue(self.proxy.connected.wait(WINDOW_TIMEOUT), "no version request was made")
        self.assertTrue(self.proxy.requests[0].startswith(b"CONNECT "), self.proxy.requests[0])
        # Closing the About window leaves the program running with its main window.
        self.x.request_close(shown[ABOUT_TITLE])
        deadline = time.monotonic() + WINDOW_TIMEOUT
        while ABOUT_TITLE in self.x.shown_windows():
            if time.monotonic() > deadline:
                self.fail_run("the About window did not close")
            time.sleep(0.05)
        time.sleep(0.5)
        if run.process.poll() is not None:
            self.fail_run("closing the About window ended the program")
        self.assertIn(MAIN_TITLE, self.x.shown_windows())
        self.close_main_and_expect_exit(shown)
        self.assertEqual(run.prefs(), PREFS_FRESH)

    def test_closing_at_once_quits(self):
        run = self.start()
        shown = self.wait_for([MAIN_TITLE])
        self.close_main_and_expect_exit(shown)
        self.assertEqual(run.prefs(), PREFS_FRESH)

    def test_closing_while_the_version_request_waits_quits(self):
        run = self.start(silent_proxy=True)
        shown = self.wait_for([MAIN_TITLE, ABOUT_TITLE])
        self.assertTrue(self.proxy.connected.wait(WINDOW_TIMEOUT), "no version request was made")
        connected_at = time.monotonic()
        # The proxy holds the request unanswered: the program is waiting for it now.
        self.assertTrue(self.proxy.requests[0].startswith(b"CONNECT "), self.proxy.requests[0])
        self.assertIsNone(run.process.poll())
        self.close_main_and_expect_exit(shown)
        # The request's own time-out (5 s from the moment it was sent) did not end the wait:
        # closing did. The margin is wide; closing takes a fraction of a second.
        self.assertLess(time.monotonic() - connected_at, 4.0,
                        "the program ended only when the version request timed out")
        self.assertEqual(run.prefs(), PREFS_FRESH)

    def test_closing_while_the_name_lookup_hangs_quits_at_once(self):
        # The version request's name lookup gets no answer; the system's resolver gives up only
        # after about 10 s, and nothing can stop it. The window is closed while the request
        # waits for the lookup, and once more after the request has timed out (5 s) while the
        # lookup goes on: the program must end at once, with the preferences saved.
        for wait_after_query in (0.0, 6.0):
            with self.subTest(wait_after_query=wait_after_query):
                try:
                    self.close_during_a_hanging_lookup(wait_after_query)
                finally:
                    self.tearDown()
                    self.setUp()

    def close_during_a_hanging_lookup(self, wait_after_query):
        self.name_server = SilentNameServer()
        wrapper = private_resolver(self.name_server.resolv_conf)
        if wrapper is None:
            self.skipTest("needs root and unshare for a name server of its own")
        outdated = b"1\n\n[output]\n\n[v]\n2.6\n\n"  # read as not donated; saved anew
        run = self.run_ = Run(EXECUTABLE, self.display, prefs=outdated, wrapper=wrapper)
        shown = self.wait_for([MAIN_TITLE, ABOUT_TITLE])
        self.assertTrue(self.name_server.queried.wait(WINDOW_TIMEOUT), "no name lookup was made")
        time.sleep(wait_after_query)
        self.assertIsNone(run.process.poll())
        closed_at = time.monotonic()
        self.close_main_and_expect_exit(shown)
        # Waiting for the lookup took 4 s or more here; ending takes a few hundredths.
        self.assertLess(time.monotonic() - closed_at, 2.0,
                        "the program waited for the name lookup before it ended")
        self.assertEqual(run.prefs(), PREFS_FRESH)

    def test_after_a_donation_no_about_window(self):
        run = self.start(prefs=PREFS_DONATED)
        shown = self.wait_for([MAIN_TITLE])
        deadline = time.monotonic() + 2.0
        while time.monotonic() < deadline:
            self.assertNotIn(ABOUT_TITLE, self.x.shown_windows())
            time.sleep(0.1)
        self.close_main_and_expect_exit(shown)
        self.assertEqual(run.prefs(), PREFS_DONATED)

    def test_start_finishes_a_rename_that_a_kill_interrupted(self):
        # A file left on its temporary name by a program killed between the two steps of a
        # rename, and the step's record beside the preferences. The names hold a Latin-1 byte,
        # which is not valid UTF-8: the file must end up under exactly the recorded bytes.
        def leave_half_done_rename(run):
            folder = os.path.join(run.home, "files")
            os.mkdir(folder)
            temporary = os.path.join(os.fsencode(folder), b"Caf\xe9.jpg (renaming 0000abcd)")
            with open(temporary, "wb") as f:
                f.write(b"photo")
            journal = os.path.join(run.config, "vnx-rename-steps")
            os.mkdir(journal)
            with open(os.path.join(journal, "step-0000000000000001"), "wb") as f:
                f.write(b"Vornalix rename step\n"
                        b"folder %s\n" % (os.fsencode(folder) + b"/").hex().encode()
                        + b"old %s\n" % b"caf\xe9.jpg".hex().encode()
                        + b"new %s\n" % b"Caf\xe9.jpg".hex().encode()
                        + b"mark 0000abcd\n"
                        + b"end\n")

        run = self.start(prefs=PREFS_DONATED, before=leave_half_done_rename)
        shown = self.wait_for([MAIN_TITLE])
        self.assertEqual(os.listdir(os.fsencode(os.path.join(run.home, "files"))),
                         [b"Caf\xe9.jpg"])
        self.assertEqual(os.listdir(os.path.join(run.config, "vnx-rename-steps")), [])
        self.close_main_and_expect_exit(shown)


class WindowOnTheScreen(unittest.TestCase):
    """The main window opens whole on the screen, frame included, under a window manager: at
    its designed size where that fits, else as large as the screen allows."""

    DESIGNED = (751, 736)  # the content area with the menu bar and the toolbar, at 96 dpi

    def opened(self, size, dpi):
        """Starts the program on a screen of the size with the font resolution (QT_FONT_DPI),
        under openbox; gives the client size and the frame's rectangle once the window has
        kept one place for a moment."""
        xvfb, display = start_xvfb(size)
        x = XDisplay(LIBX11, display)
        proxy = Proxy(silent=False)
        window_manager = run = None
        try:
            window_manager = start_window_manager(x, display)
            if window_manager is None:
                self.skipTest("needs openbox")
            run = Run(EXECUTABLE, display, prefs=PREFS_DONATED, proxy=proxy,
                      extra_env={"QT_FONT_DPI": str(dpi)})
            deadline = time.monotonic() + WINDOW_TIMEOUT
            seen = []
            while True:
                window = x.shown_windows().get(MAIN_TITLE)
                frame = x.frame_rect(window) if window else None
                if frame is not None:
                    seen.append(frame)
                    # The window settles within a few turns of its event loop after it shows.
                    if len(seen) >= 10 and len(set(seen[-10:])) == 1:
                        break
                if run.process.poll() is not None or time.monotonic() > deadline:
                    self.fail("the window did not settle (frames seen: %s)\nProgram output:\n%s"
                              % (sorted(set(seen)), run.output()))
                time.sleep(0.05)
            attributes = XWindowAttributes()
            x.lib.XGetWindowAttributes(x.dpy, window, ctypes.byref(attributes))
            x.request_close(window)
            self.assertEqual(run.wait_exit(EXIT_TIMEOUT), 0, run.output())
            return (attributes.width, attributes.height), frame
        finally:
            if run is not None:
                run.finish()
            proxy.stop()
            x.close()
            for process in (window_manager, xvfb):
                if process is not None:
                    process.terminate()
                    process.wait()

    def test_window_fits_the_screen(self):
        # At 144 dpi the designed window is 1126 x 1104 pixels, taller than both screens.
        for size, dpi in (("1600x1000", 144), ("1280x1024", 144),
                          ("1600x1000", 96), ("1280x1024", 96)):
            with self.subTest(screen=size, dpi=dpi):
                client, frame = self.opened(size, dpi)
                width, height = (int(n) for n in size.split("x"))
                left, top, frame_width, frame_height = frame
                self.assertTrue(left >= 0 and top >= 0 and left + frame_width <= width
                                and top + frame_height <= height,
                                "frame %r on a screen of %s" % (frame, size))
                if dpi == 96:
                    self.assertEqual(client, self.DESIGNED)
                else:
                    # As tall as the screen allows, and as wide as designed (1.5 x 751).
                    self.assertEqual(client[0], 1126)
                    self.assertGreaterEqual(frame_height, height - 4)


def main():
    global EXECUTABLE, XVFB, LIBX11
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    EXECUTABLE = os.path.abspath(sys.argv[1])
    XVFB = shutil.which("Xvfb")
    if not XVFB:
        print("SKIP: Xvfb not found")
        return SKIP
    LIBX11 = load_libx11()
    if LIBX11 is None:
        print("SKIP: libX11 not found")
        return SKIP
    program = unittest.main(argv=[sys.argv[0], "-v"], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
