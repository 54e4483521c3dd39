#!/usr/bin/env python3
"""The action benchmark: the game (bench_game actions) on the X display it is given, played with real
input from xdotool, each action repeated; for each, the time from the input event reaching the
game to the next frame it handed to the X server (see ActionReporter in
bench/game.cpp). Prints one line per action:
  action <name> <W>x<H> median_ms=<x> p90_ms=<y> runs=<n>
  action resize <W>x<H> median_ms=<x> p90_ms=<y> runs=<n> cpu_median_ms=<c>
  action resize-drag <W>x<H> frames=<drawn>/<sent> median_ms=<x> p90_ms=<y> cpu_per_size_ms=<c> load=<l>
and one line for the inputs of an action that changed nothing on screen (a zoom step past the
largest scale the window holds, Ctrl+9 on a chart that fits already), counted, not timed:
  unchanged <name> <W>x<H> inputs=<n>
cpu_median_ms is the processor time of all the program's threads from the resize to the end of
all that it does for it (until it has been quiet for 0.25 s: the exact drawing after the size
settled included); cpu_per_size_ms the same over the whole drag, per size sent. The border drag
runs twice: on the machine as it is (load=none), and while a process of the driver's keeps one core
busy (load=1-core), as another program would.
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

    def cpu_ns(self):
        """The processor time of all the game's threads so far (/proc/PID/task/*/schedstat)."""
        total = 0
        task_dir = f"/proc/{self.process.pid}/task"
        for task in os.listdir(task_dir):
            try:
                with open(os.path.join(task_dir, task, "schedstat")) as stat:
                    total += int(stat.read().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass  # a thread that ended meanwhile
        return total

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


def measure_scaling(game, send):
    """A zoom key: its time to the next frame, or None where the chart's scale stayed as it was,
    so that nothing was drawn for it (a frame after it is another's, the status bar's say)."""
    before = game.last_frame()["scale"]
    mark = game.mark()
    send()
    time.sleep(0.1)
    game.quiet()
    lines = game.since(mark)
    if game.last_frame()["scale"] == before:
        return None
    return latency(lines, "key")


def measure_cpu(game, send):
    """An action's time to its next frame, and the processor time of all it did for it."""
    cpu = game.cpu_ns()
    value = measure(game, "resize", send)
    return value, (game.cpu_ns() - cpu) / 1e6


class CoreBusy:
    """Another process keeping one core busy, for at most `limit` seconds."""

    def __init__(self, limit=60):
        self.process = subprocess.Popen([sys.executable, "-c",
                                         f"import time\nend = time.monotonic() + {limit}\n"
                                         "while time.monotonic() < end: pass"])
        time.sleep(0.2)  # running before the first input

    def end(self):
        self.process.terminate()
        self.process.wait(10)


def p90(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(0.9 * (len(ordered) - 1))))]


def report(name, screen, values, extra=""):
    values = [v for v in values if v is not None]
    if not values:
        print(f"action {name}{suffix} {screen} median_ms=nan p90_ms=nan runs=0{extra}", flush=True)
        return
    print(f"action {name}{suffix} {screen} median_ms={statistics.median(values):.1f} p90_ms={p90(values):.1f} "
          f"runs={len(values)}{extra}", flush=True)


def report_unchanged(name, screen, count):
    if count:
        print(f"unchanged {name}{suffix} {screen} inputs={count}", flush=True)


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
    # Ctrl+9 from 100 %; where the chart at 100 % fits the window already, it changes nothing.
    values, unchanged = [], 0
    for _ in range(runs):
        key("ctrl+0")()
        game.quiet()
        value = measure_scaling(game, key("ctrl+9"))
        unchanged += value is None
        values.append(value)
    report("fit", screen, values)
    report_unchanged("fit", screen, unchanged)

    # Each Ctrl+Plus step from 100 % up to 300 %, or up to the first step past the largest scale
    # the window holds (the scale stays there, and so would it at each step after it).
    values, unchanged = [], 0
    for _ in range(max(1, runs // 3)):
        key("ctrl+0")()
        game.quiet()
        for _ in range(6):
            value = measure_scaling(game, key("ctrl+plus"))
            if value is None:
                unchanged += 1
                break
            values.append(value)
    report("zoom-in", screen, values)
    report_unchanged("zoom-in", screen, unchanged)


def resizes(game, window, width, height, screen):
    # One window resize while the zoom fits the window: a new size each time.
    key("ctrl+9")()
    game.quiet()
    values, cpu = [], []
    for i in range(runs):
        w, h = width - 24 * (i + 1), height - 16 * (i + 1)
        value, used = measure_cpu(game, lambda: xdo("windowsize", window, w, h))
        values.append(value)
        cpu.append(used)
    report("resize", screen, values, f" cpu_median_ms={statistics.median(cpu):.1f}")

    # An interactive resize: 60 sizes, one every 16.7 ms, as a window manager sends them while the
    # border is dragged; on the machine as it is, then with one core kept busy.
    drag(game, window, width, height, screen, None)
    drag(game, window, width, height, screen, CoreBusy)


def drag(game, window, width, height, screen, load):
    sizes = [(width - 8 * i, height - 5 * i) for i in range(1, 61)]
    chain = []
    for w, h in sizes:
        chain += ["windowsize", window, w, h, "sleep", "0.0167"]
    busy = load() if load else None
    mark = game.mark()
    cpu = game.cpu_ns()
    try:
        xdo(*chain)
        game.quiet(0.5)
    finally:
        if busy:
            busy.end()
    used = (game.cpu_ns() - cpu) / 1e6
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
          f"median_ms={statistics.median(values):.1f} p90_ms={p90(values):.1f} "
          f"cpu_per_size_ms={used / len(sizes):.1f} load={'1-core' if load else 'none'}", flush=True)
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
