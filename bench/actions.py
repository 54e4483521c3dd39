#!/usr/bin/env python3
"""The action benchmark: the game (bench_game actions) on the X display it is given, played with real
input from xdotool, each action repeated; for each, the time from the input event reaching the
game to the next frame it handed to the X server (see ActionReporter in
bench/game.cpp). Prints one line per action:
  action <name> <W>x<H> median_ms=<x> p90_ms=<y> runs=<n>
  action resize-drag <W>x<H> frames=<drawn>/<sent> median_ms=<x> p90_ms=<y>
  actions.py BENCH_GAME RUNS [NAME-SUFFIX] [resize-only]
With resize-only (the bare window, bench_bare actions) only the two resizes are run.
Run by bench/run.sh inside a private Xvfb with a private home whose settings place the window."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

game_path, runs = sys.argv[1], int(sys.argv[2])
suffix = sys.argv[3] if len(sys.argv) > 3 else ""
resize_only = len(sys.argv) > 4 and sys.argv[4] == "resize-only"


class Game:
    """The game, its output going to a file read only between inputs: a thread reading the output
    as it came woke at every line the game printed, and on a machine of two cores took one from
    the game or the X server in the very frame being measured. The times measured are the game's
    own (see ActionReporter), so reading them later changes none of them."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(dir=os.environ.get("XDG_RUNTIME_DIR"))  # the private home's
        self.path = os.path.join(self.folder, "game.out")
        with open(self.path, "wb") as out:
            self.process = subprocess.Popen([game_path, "actions"], stdout=out)
        self.lines = []
        self.offset = 0
        self.changed = time.monotonic()

    def _read(self):
        with open(self.path, "rb") as out:
            out.seek(self.offset)
            data = out.read()
        whole = data[: data.rfind(b"\n") + 1]
        if whole:
            self.offset += len(whole)
            self.lines += [line.split() for line in whole.decode().splitlines() if line.strip()]
            self.changed = time.monotonic()

    def mark(self):
        self._read()
        return len(self.lines)

    def since(self, mark):
        self._read()
        return self.lines[mark:]

    def quiet(self, quiet=0.25, limit=5.0):
        """Waits until the game has said nothing for `quiet` seconds."""
        start = time.monotonic()
        while time.monotonic() - start < limit:
            self._read()
            if time.monotonic() - max(self.changed, start) >= quiet:
                return
            time.sleep(0.02)

    def last_frame(self):
        self._read()
        for parts in reversed(self.lines):
            if parts[0] == "frame":
                return dict(p.split("=") for p in parts[3:]) | {"size": parts[2]}
        return None

    def end(self):
        self.process.terminate()
        self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def latency(lines, kind):
    """From the first input of this kind to the next frame handed to the X server, in ms."""
    start = next((int(p[2]) for p in lines if p[0] == "input" and p[1] == kind), None)
    frame = next((int(p[1]) for p in lines if p[0] == "frame" and start is not None and int(p[1]) >= start), None)
    return (frame - start) / 1e6 if frame is not None else None


def measure(game, kind, send):
    mark = game.mark()
    send()
    time.sleep(0.1)  # the action's own frames come first, undisturbed
    game.quiet()
    return latency(game.since(mark), kind)


def p90(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(0.9 * (len(ordered) - 1))))]


def report(name, screen, values):
    values = [v for v in values if v is not None]
    if not values:
        print(f"action {name}{suffix} {screen} median_ms=nan p90_ms=nan runs=0", flush=True)
        return
    print(f"action {name}{suffix} {screen} median_ms={statistics.median(values):.1f} p90_ms={p90(values):.1f} "
          f"runs={len(values)}", flush=True)


def main():
    game = Game()
    start = time.monotonic()
    while game.last_frame() is None and time.monotonic() - start < 30:
        time.sleep(0.05)
    game.quiet(0.5)
    frame = game.last_frame()
    if frame is None:
        sys.exit("actions.py: the game drew no frame")
    window = frame["window"]
    width, height = map(int, frame["size"].split("x"))
    screen = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True).stdout.split()
    screen = "x".join(screen)
    xdo("windowfocus", "--sync", window)

    if not resize_only:
        zooms(game, screen)
    resizes(game, window, width, height, screen)
    if not resize_only:
        menus_and_play(game, width, screen)
    game.end()


def key(*keys):
    return lambda: xdo("key", "--delay", 0, *keys)


def zooms(game, screen):
    # Ctrl+9 from 100 %.
    values = []
    for _ in range(runs):
        key("ctrl+0")()
        game.quiet()
        values.append(measure(game, "key", key("ctrl+9")))
    report("fit", screen, values)

    # Each Ctrl+Plus step from 100 % to 300 %.
    values = []
    for _ in range(max(1, runs // 3)):
        key("ctrl+0")()
        game.quiet()
        for _ in range(6):
            values.append(measure(game, "key", key("ctrl+plus")))
    report("zoom-in", screen, values)


def resizes(game, window, width, height, screen):
    # One window resize while the zoom fits the window: a new size each time.
    key("ctrl+9")()
    game.quiet()
    values = []
    for i in range(runs):
        w, h = width - 24 * (i + 1), height - 16 * (i + 1)
        values.append(measure(game, "resize", lambda: xdo("windowsize", window, w, h)))
    report("resize", screen, values)

    # An interactive resize: 60 sizes, one every 16.7 ms, as a window manager sends them while the
    # border is dragged.
    sizes = [(width - 8 * i, height - 5 * i) for i in range(1, 61)]
    chain = []
    for w, h in sizes:
        chain += ["windowsize", window, w, h, "sleep", "0.0167"]
    mark = game.mark()
    xdo(*chain)
    game.quiet(0.5)
    lines = game.since(mark)
    asked = {}
    for p in lines:
        if p[0] == "input" and p[1] == "resize" and p[3] not in asked:
            asked[p[3]] = int(p[2])
    drawn = {}
    for p in lines:
        if p[0] == "frame" and p[2] in asked and p[2] not in drawn:
            drawn[p[2]] = (int(p[1]) - asked[p[2]]) / 1e6
    values = list(drawn.values()) or [float("nan")]
    print(f"action resize-drag{suffix} {screen} frames={len(drawn)}/{len(sizes)} "
          f"median_ms={statistics.median(values):.1f} p90_ms={p90(values):.1f}", flush=True)
    xdo("windowsize", window, width, height)
    game.quiet()


def menus_and_play(game, width, screen):
    # The View menu opening over the chart, then closed again.
    values = []
    for _ in range(runs):
        values.append(measure(game, "key", key("alt+v")))
        key("Escape")()
        game.quiet()
        key("Escape")()
        game.quiet()
    report("menu-open", screen, values)

    # Play Common Elements and View, Show All, one after the other, each by its access key in its
    # open menu.
    common, everything = [], []
    for _ in range(runs):
        key("alt+p")()
        game.quiet()
        common.append(measure(game, "key", key("c")))
        key("alt+v")()
        game.quiet()
        everything.append(measure(game, "key", key("a")))
    report("play-common", screen, common)
    report("show-all", screen, everything)

    # The pointer from one cell of the revealed chart to the next, whose information is shown.
    frame = game.last_frame()
    x, y = map(int, frame["cell"].split(","))
    step = width // 22
    values = []
    for i in range(runs * 2):
        values.append(measure(game, "move", lambda: xdo("mousemove", x + (step if i % 2 else 0), y)))
    report("hover", screen, values)

    # A game of common elements, each tile dragged from the holder to its cell and dropped: the
    # drop with the next draw.
    key("alt+p")()
    game.quiet()
    key("c")()
    game.quiet()
    values = []
    for _ in range(runs):
        frame = game.last_frame()
        hx, hy = map(int, frame["holder"].split(","))
        cx, cy = map(int, frame["cell"].split(","))
        xdo("mousemove", hx, hy)
        game.quiet(0.1)
        xdo("mousedown", 1)
        for k in range(1, 6):
            xdo("mousemove", hx + (cx - hx) * k // 5, hy + (cy - hy) * k // 5)
            time.sleep(0.03)
        values.append(measure(game, "drop", lambda: xdo("mouseup", 1)))
    report("drop", screen, values)


main()
