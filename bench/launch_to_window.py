#!/usr/bin/env python3
"""Starts a program and times it from launch until its window is on the screen.

    launch_to_window.py [--title TITLE] [--timeout S] [--hold S] -- PROGRAM [ARGS...]

Watches the root window from outside (no window manager needed, e.g. under Xvfb), so every
program is timed the same way. The window counted is the first top-level one of the started
process (_NET_WM_PID) whose title (_NET_WM_NAME) is TITLE, or any when no title is given. Two
moments are taken: the X server maps the window (MapNotify), and the program first draws into
it (the first DAMAGE event; a Qt window has no background of its own, so mapping alone draws
nothing). At the first drawing the CPU time the process has used (all its threads, from
/proc/PID/task/*/schedstat) is read too: unlike wall times it hardly depends on what else the
machine runs. The program then runs HOLD more seconds; its peak memory (VmHWM) is read and it
is ended. Prints one line:
    <ms to first drawing> <ms to mapped> <CPU ms to first drawing> <VmHWM in kB>
Fails with a message and status 1 when the program ends or has drawn nothing within TIMEOUT.
"""

import argparse
import ctypes
import os
import select
import signal
import subprocess
import sys
import time

CREATE_NOTIFY = 16
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
ANY_PROPERTY_TYPE = 0
DAMAGE_REPORT_NON_EMPTY = 3  # one event when nothing drawn turns into something drawn
DAMAGE_NOTIFY = 0


class XAnyWindowEvent(ctypes.Structure):
    # The head shared by CreateNotify, MapNotify and DamageNotify: the window follows `parent`
    # (CreateNotify), `event` (MapNotify) or is `drawable` itself (DamageNotify).
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("first", ctypes.c_ulong), ("second", ctypes.c_ulong)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("any", XAnyWindowEvent), ("pad", ctypes.c_long * 24)]


def fail(message):
    print(f"launch_to_window: {message}", file=sys.stderr)
    sys.exit(1)


def library(name, package):
    try:
        return ctypes.CDLL(name)
    except OSError:
        fail(f"{name} is needed (Debian package {package})")


class Display:
    def __init__(self):
        self.x11 = library("libX11.so.6", "libx11-6")
        self.damage = library("libXdamage.so.1", "libxdamage1")
        x11 = self.x11
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x11.XPending.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
        self.damage.XDamageQueryExtension.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

        self.handle = x11.XOpenDisplay(None)
        if not self.handle:
            fail(f"cannot open the X display {os.environ.get('DISPLAY', '(DISPLAY not set)')}")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.handle, ctypes.byref(event_base), ctypes.byref(error_base)):
            fail("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value + DAMAGE_NOTIFY
        # A window that is gone before it is looked at is no error here.
        self.ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x11.XSetErrorHandler(ctypes.cast(self.ignore_errors, ctypes.c_void_p))
        x11.XSelectInput(self.handle, x11.XDefaultRootWindow(self.handle), SUBSTRUCTURE_NOTIFY_MASK)
        x11.XSync(self.handle, 0)
        self.fd = x11.XConnectionNumber(self.handle)

    def property(self, window, name):
        atom = self.x11.XInternAtom(self.handle, name.encode(), 0)
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        status = self.x11.XGetWindowProperty(self.handle, window, atom, 0, 1024, 0, ANY_PROPERTY_TYPE,
                                             ctypes.byref(actual_type), ctypes.byref(actual_format),
                                             ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data:
            return None
        try:
            if actual_format.value == 32:  # Xlib hands 32-bit items over as longs
                return [ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[i] for i in range(count.value)]
            return bytes(data[: count.value * actual_format.value // 8])
        finally:
            self.x11.XFree(data)

    def events(self):
        """Yields ("mapped" | "drawn", window) for the top-level windows, as they come."""
        event = XEvent()
        while self.x11.XPending(self.handle):
            self.x11.XNextEvent(self.handle, ctypes.byref(event))
            if event.type == CREATE_NOTIFY:
                # Watched from its creation on, before the program can draw into it.
                self.damage.XDamageCreate(self.handle, event.any.second, DAMAGE_REPORT_NON_EMPTY)
                self.x11.XFlush(self.handle)
            elif event.type == MAP_NOTIFY:
                yield "mapped", event.any.second
            elif event.type == self.damage_notify:
                yield "drawn", event.any.first


def cpu_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        except OSError:  # the thread has just ended
            pass
    return total


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def end(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--title")
    parser.add_argument("--timeout", type=float, default=10)
    parser.add_argument("--hold", type=float, default=2)
    parser.add_argument("command", nargs="+")
    options = parser.parse_args()

    display = Display()
    name = os.path.basename(options.command[0])
    start = time.monotonic_ns()
    try:
        process = subprocess.Popen(options.command, stdout=subprocess.DEVNULL)
    except OSError as error:
        fail(f"cannot start {options.command[0]}: {error}")
    window = mapped = drawn = None
    drawn_before_mapped = set()
    try:
        deadline = time.monotonic() + options.timeout
        while drawn is None:
            for kind, which in display.events():
                now = time.monotonic_ns()
                if kind == "drawn":
                    if which == window:
                        drawn, cpu = now, cpu_ns(process.pid)
                        break
                    drawn_before_mapped.add(which)
                elif window is None:
                    pid = display.property(which, "_NET_WM_PID")
                    title = display.property(which, "_NET_WM_NAME")
                    if pid and pid[0] == process.pid and (
                            options.title is None or (title or b"").decode("utf-8", "replace") == options.title):
                        window, mapped = which, now
                        if which in drawn_before_mapped:  # the program drew before the map
                            drawn, cpu = now, cpu_ns(process.pid)
                            break
            if drawn is not None:
                break
            if process.poll() is not None:
                fail(f"{name} ended with status {process.returncode} before showing its window")
            left = deadline - time.monotonic()
            if left <= 0:
                what = "drew nothing in its window" if window else "showed no window"
                fail(f"{name} {what} within {options.timeout:g} s")
            select.select([display.fd], [], [], min(left, 0.05))
        time.sleep(options.hold)
        if process.poll() is not None:
            fail(f"{name} ended with status {process.returncode} within {options.hold:g} s of showing its window")
        peak = peak_memory_kb(process.pid)
    finally:
        end(process)
    print(f"{(drawn - start) / 1e6:.1f} {(mapped - start) / 1e6:.1f} {cpu / 1e6:.1f} {peak}")


if __name__ == "__main__":
    main()
