"""The game in a real window on a private Xvfb server, seen and driven from outside as a player
would: the pointer and buttons move by X input events (xdotool), the picture is read back from
the X server, and the close request is the one a window manager's close button sends."""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import X, display, protocol

# The game's interface is laid out on a 1920x1080 reference area, centre origin, y up; the
# canvas scales it by the smaller of the two ratios to the window.
REFERENCE_WIDTH, REFERENCE_HEIGHT = 1920, 1080
WINDOW_TITLE = "Quenhollow"


class TestFailure(Exception):
    pass


def _end_with_the_test():
    """In the child: end when the test's process ends, even when CTest kills it on a time-out."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class VirtualScreen:
    """A private Xvfb server; it picks a free display number itself (-displayfd)."""

    def __init__(self, width=1280, height=720):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_end_with_the_test)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.endswith(b"\n"):
            self.close()
            raise TestFailure("Xvfb did not report a display")
        self.name = ":" + number.decode().strip()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


class Lines:
    """Every line one stream of the game printed, collected by a thread, waited on by the test."""

    def __init__(self, stream):
        self.lines = []
        self.changed = threading.Condition()
        self.thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self.thread.start()

    def _read(self, stream):
        for raw in stream:
            with self.changed:
                self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))
                self.changed.notify_all()

    def count(self, line):
        with self.changed:
            return self.lines.count(line)

    def wait_for(self, line, after=0, timeout=30.0):
        """Waits until `line` appears at an index >= after; returns that index."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                for i in range(after, len(self.lines)):
                    if self.lines[i] == line:
                        return i
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TestFailure(f"no line \"{line}\" within {timeout:.0f} s")
                self.changed.wait(left)

    def end(self):
        with self.changed:
            return len(self.lines)

    def text(self):
        with self.changed:
            return "\n".join(self.lines)


class GameWindow:
    """build/quenhollow in a window on `screen`, with --trace, its own data folder and no sound."""

    def __init__(self, binary, screen, extra_flags=()):
        self.screen = screen
        self.data_dir = tempfile.mkdtemp(prefix="qh-window-")
        # Under AddressSanitizer the window libraries (X, the GL driver, fontconfig) leak at exit,
        # where no suppression can name them; the game's own code is still checked for errors.
        asan = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        env = dict(os.environ, DISPLAY=screen.name, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", ASAN_OPTIONS=asan)
        self.process = subprocess.Popen([binary, "--trace", "--data-dir", self.data_dir, *extra_flags],
                                        env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        preexec_fn=_end_with_the_test)
        self.out = Lines(self.process.stdout)
        self.trace = Lines(self.process.stderr)
        self.x = display.Display(screen.name)
        self.window = self._find_window(timeout=30)
        geometry = self.window.get_geometry()
        self.width, self.height = geometry.width, geometry.height
        self.scale = min(self.width / REFERENCE_WIDTH, self.height / REFERENCE_HEIGHT)

    def _find_window(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise TestFailure(f"the game ended before its window showed (exit {self.process.returncode}):\n"
                                  + self.trace.text())
            for child in self.x.screen().root.query_tree().children:
                try:
                    mapped = child.get_attributes().map_state == X.IsViewable
                    if mapped and child.get_wm_name() == WINDOW_TITLE:
                        return child
                except Exception:  # a window that went away while we looked
                    continue
            time.sleep(0.1)
        raise TestFailure(f"no window named {WINDOW_TITLE} within {timeout} s")

    # --- where things are: reference units (centre origin, y up) to window pixels
    def at(self, x, y):
        return round(self.width / 2 + x * self.scale), round(self.height / 2 - y * self.scale)

    # --- the player's hand: real X input events
    def _xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=self.screen.name), check=True,
                       timeout=30)

    def click(self, x, y):
        """Moves the pointer to window pixel (x, y), lets it rest a moment (a hover), and clicks."""
        self._xdotool("mousemove", "--window", self.window.id, x, y, "sleep", 0.1, "click", 1)

    def drag(self, x, y, dx, steps):
        """Holds the first button at (x, y) and moves it dx pixels across in small steps, as a hand does."""
        step = dx / steps
        moves = []
        for _ in range(steps):
            moves += ["mousemove_relative", "--", round(step), 0, "sleep", 0.02]
        self._xdotool("mousemove", "--window", self.window.id, x, y, "sleep", 0.1, "mousedown", 1, "sleep", 0.1,
                      *moves, "sleep", 0.1, "mouseup", 1)

    def request_close(self):
        """What a window manager's close button sends: WM_DELETE_WINDOW in a WM_PROTOCOLS message."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        offered = self.window.get_wm_protocols() or []
        if delete not in offered:
            raise TestFailure("the window does not take WM_DELETE_WINDOW; a window manager would kill it")
        message = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()

    # --- the player's eye
    def capture(self):
        """The window's pixels as shown, BGRX bytes row by row."""
        return self.window.get_image(0, 0, self.width, self.height, X.ZPixmap, 0xFFFFFFFF).data

    def bright_pixels(self, picture, threshold=200):
        """How many pixels have a green channel above threshold (the title's text is near white)."""
        green = bytes(picture[1::4])
        table = bytes(1 if v > threshold else 0 for v in range(256))
        return green.translate(table).count(1)

    def changed_share(self, before, after, top, bottom):
        """The share of pixels in rows top..bottom (every second pixel) whose green channel moved by
        more than a tenth of its range. Green, because the glow round the objects one can touch
        pulses from green to yellow: only its red channel changes while nothing else does."""
        stride = self.width * 4
        green_a = before[top * stride + 1:bottom * stride:8]
        green_b = after[top * stride + 1:bottom * stride:8]
        changed = sum(1 for p, q in zip(green_a, green_b) if abs(p - q) > 25)
        return changed / max(1, len(green_a))

    # --- the end
    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"the game did not end within {timeout} s of the close request")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.x.close()
        shutil.rmtree(self.data_dir, ignore_errors=True)

    def cpu_seconds(self):
        """User and system time of the game process so far, every thread included."""
        with open(f"/proc/{self.process.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        ticks = int(fields[11]) + int(fields[12])  # utime, stime
        return ticks / os.sysconf("SC_CLK_TCK")


def run_with_game(usage, name, body, log_on_failure=False):
    """The test's whole run: the game in a 1280x720 window on its own screen, given to body.
    Returns the exit code: 0 when body ends, 1 with one line naming the failure, 2 for a bad call."""
    if len(sys.argv) != 2:
        print(usage)
        return 2
    screen = VirtualScreen(1280, 720)
    game = None
    try:
        game = GameWindow(sys.argv[1], screen)
        body(game)
    except TestFailure as failure:
        print(f"{name}: FAILED: {failure}")
        if log_on_failure and game is not None:
            print("--- game log\n" + game.out.text() + "\n--- trace\n" + game.trace.text())
        return 1
    finally:
        if game is not None:
            game.close()
        screen.close()
    return 0
