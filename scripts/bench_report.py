#!/usr/bin/env python3
"""The table of scripts/bench: every figure beside its reference measured in the same run and
its budget, from the benchmark harness's JSON files and the game's own processes.

    scripts/bench_report.py OUT BUILD SESSION QUICK

OUT holds what scripts/bench gathered (core.json, render.json, window.json, playthrough*.json,
playthrough.txt, idle.txt, long_run.txt); BUILD is the build directory; SESSION the scripted
session; QUICK 1 when the long parts were left out. Peak memory is measured here, of the game's
own process, by /usr/bin/time.
"""
import json
import os
import re
import subprocess
import sys

out, build, session, quick = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == "1"


def load(name):
    path = os.path.join(out, name)
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        data = json.load(f)
    rows = {}
    for b in data.get("benchmarks", []):
        if b.get("aggregate_name") not in (None, "median"):
            continue
        rows[b["run_name"]] = b
    return rows


core, render, window = load("core.json"), load("render.json"), load("window.json")
playthrough, moves = load("playthrough.json"), load("playthrough_moves.json")
rows = []


def row(figure, measured, reference, budget, ok):
    rows.append((figure, measured, reference, budget, "-" if ok is None else ("met" if ok else "NOT MET")))


def find(table, prefix):
    for name, b in table.items():
        if name.startswith(prefix):
            return b
    return None


def ns(b):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale


# --- the tick ---
tick, every = find(core, "BM_TickQuestInProgress/0"), find(core, "BM_TickQuestInProgress/1")
idle_tick, title = find(core, "BM_TickIdleMap"), find(core, "BM_TickOnTitleScreen")
if tick and every:
    row("tick of a quest in progress (4 members, panel, one step), median",
        "%.1f ns (p99 %.0f ns)" % (ns(tick), tick.get("p99_ns", 0)),
        "panel refreshed every tick %.0f ns (%.3fx); idle map %.1f ns; title %.1f ns"
        % (ns(every), ns(tick) / ns(every), ns(idle_tick), ns(title)),
        "<= 100 ns", ns(tick) <= 100)

# --- walking ---
for name, what in (("BM_WalkVillageStreet", "walking step down the village street"),
                   ("BM_SailAcrossTheSeam", "sailing step across the wrap seam")):
    b, redraw = find(core, name), find(core, "BM_RedrawAll")
    if b and redraw:
        row(what + ": compositions, time",
            "%.2f per step, %.2f us" % (b["compositions/step"], ns(b) / 1e3),
            "full redraw %.0f cells, %.2f us" % (redraw["cells_redrawn/redraw"], ns(redraw) / 1e3),
            "<= %d (strip + 4)" % b["strip_plus_four"], b["compositions/step"] <= b["strip_plus_four"])


# --- frames, at the factor the window uses on each output ---
def frames(table):
    for size in ("640/480", "1920/1080", "2560/1440"):
        busy = find(table, "BM_SteadyBattleFrame/%s/" % size)
        empty = find(table, "BM_EmptyFrame/%s/" % size)
        if not busy or not empty:
            continue
        ratio = ns(busy) / ns(empty)
        clean = busy["uploads/frame"] == 0 and busy["rasterisations/frame"] == 0
        row("busy battle frame, %s at %dx, %s (12 foes, panel)" % (size.replace("/", "x"), busy["scale"],
                                                                   busy.get("label", "?")),
            "%.0f us = %.2fx; %d uploads, %d rasterisations" % (ns(busy) / 1e3, ratio, busy["uploads/frame"],
                                                            busy["rasterisations/frame"]),
            "empty clear-and-present frame %.0f us" % (ns(empty) / 1e3), "<= 1.5x, 0 uploads, 0 text",
            ratio <= 1.5 and clean)


frames(render)
frames(window)


# --- start to first frame, beside the minimal SDL program ---
def first_frame(table, where):
    first, empty = find(table, "BM_StartToFirstFrame"), find(table, "BM_StartToEmptyFrame")
    if first and "x_minimal" in first:
        # Each start of the game beside a start of the minimal program, in turn.
        ratio = first["x_minimal"]
        row("start to first frame, %s" % where, "%.1f ms = %.2fx" % (ns(first) / 1e6, ratio),
            "minimal SDL program (window, one present), started in turn with it: %.1f ms (alone, after: %.1f ms)"
            % (first["minimal_ms"], ns(empty) / 1e6 if empty else float("nan")), "<= 1.2x", ratio <= 1.2)
    elif first and empty:
        ratio = ns(first) / ns(empty)
        row("start to first frame, %s" % where, "%.1f ms = %.2fx" % (ns(first) / 1e6, ratio),
            "minimal SDL program (window, one present) %.1f ms" % (ns(empty) / 1e6), "<= 1.2x", ratio <= 1.2)


first_frame(render, "dummy video driver, software renderer")
first_frame(window, "window under Xvfb, its own renderer")

# --- headless speed ---
speed, idle_speed = find(core, "BM_HeadlessSession"), find(core, "BM_HeadlessOpeningIdle")
if speed:
    row("headless speed over %s (%.0f virtual s, %d commands)" % (os.path.basename(session),
                                                                   speed["virtual_ms"] / 1000, speed["commands"]),
        "%.0f virtual ms / wall ms" % speed["virtual_ms_per_wall_ms"],
        "idle on the opening %.0f" % idle_speed["virtual_ms_per_wall_ms"], ">= 2000",
        speed["virtual_ms_per_wall_ms"] >= 2000)
speed, alone = find(playthrough, "BM_HeadlessSession"), find(moves, "BM_HeadlessSession")
if speed and alone:
    row("headless speed over the whole playthrough (%.0f virtual s, %d commands)" % (speed["virtual_ms"] / 1000,
                                                                                    speed["commands"]),
        "%.0f virtual ms / wall ms" % speed["virtual_ms_per_wall_ms"],
        "the same without its state and world reads %.0f" % alone["virtual_ms_per_wall_ms"], ">= 5000",
        speed["virtual_ms_per_wall_ms"] >= 5000)


# --- peak resident memory of the game's own process ---
# Each run of a session is one `velmora --headless` process (in one working directory, so a later
# run opens what an earlier one saved), measured by /usr/bin/time; the reference is a process
# that only starts and quits.
def runs_of(path):
    runs = []
    for line in open(path):
        if line.startswith("#! seed "):
            runs.append((line.split()[2], []))
        elif line.strip() and not line.startswith("#"):
            if not runs:
                runs.append(("1", []))
            runs[-1][1].append(line)
    return runs


TIME = "/usr/bin/time"


def peak_kb(runs, name):
    quests = os.path.join(out, "rss-" + name)
    os.makedirs(quests, exist_ok=True)
    most = 0
    for seed, lines in runs:
        commands, report = os.path.join(out, "commands.txt"), os.path.join(out, "time.txt")
        with open(commands, "w") as f:
            f.write("".join(lines) + "quit\n")
        with open(commands) as f:
            subprocess.run([TIME, "-f", "%M", "-o", report, os.path.join(build, "velmora"), "--headless", "--seed",
                            seed], stdin=f, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=quests,
                           check=False)
        with open(report) as f:
            most = max(most, int(f.read().split()[-1]))
    return most


if os.access(TIME, os.X_OK):
    start_kb = peak_kb([("1", [])], "startup")
    sources = [(os.path.basename(session), session)]
    if os.path.exists(os.path.join(out, "playthrough.txt")):
        sources.append(("the whole playthrough", os.path.join(out, "playthrough.txt")))
    for name, path in sources:
        kb = peak_kb(runs_of(path), name.replace(" ", "-"))
        row("peak resident memory, velmora --headless over %s (/usr/bin/time %%M)" % name, "%.1f MB" % (kb / 1024),
            "start and quit alone %.1f MB" % (start_kb / 1024), "<= 64 MB", kb / 1024 <= 64)
else:
    row("peak resident memory", "not measured (/usr/bin/time needed: apt-get install time)", "", "<= 64 MB", None)

# --- the idle map in the real window ---
idle = {}
if os.path.exists(os.path.join(out, "idle.txt")):
    for line in open(os.path.join(out, "idle.txt")):
        parts = line.split()
        if len(parts) == 3:
            idle[parts[0]] = 100.0 * int(parts[1]) / (10 * int(parts[2]))
if "map" in idle:
    row("idle map in the window under Xvfb, CPU of one core over 10 s", "%.1f %%" % idle["map"],
        "opening screen %.1f %%" % idle.get("opening", -1), "<= 3 %", idle["map"] <= 3)
else:
    row("idle map in the window under Xvfb", "not measured (xvfb-run and xdotool needed)", "", "<= 3 %", None)

# --- an hour of simulated play ---
if not quick and os.path.exists(os.path.join(out, "long_run.txt")):
    text = open(os.path.join(out, "long_run.txt")).read()
    lines = [l for l in text.splitlines() if l.startswith("minute")]
    verdicts = [l for l in text.splitlines() if l.startswith(("heap in use:", "resident:", "textures:"))]
    if lines and len(verdicts) == 3:
        first_l, last_l = lines[9] if len(lines) > 9 else lines[0], lines[-1]

        def grab(l, k):
            return int(re.search(k + r" +(\d+)", l).group(1))

        row("an hour of simulated play: resident memory, heap in use, textures",
            "minute 60: %.1f MB, heap %.1f MB, %d textures" % (grab(last_l, "resident") / 1024,
                                                               grab(last_l, "heap") / 1024, grab(last_l, "textures")),
            "minute 10: %.1f MB, heap %.1f MB, %d textures" % (grab(first_l, "resident") / 1024,
                                                               grab(first_l, "heap") / 1024, grab(first_l, "textures")),
            "flat", all("flat" in v for v in verdicts))
        for v in verdicts:
            rows.append(("  " + v, "", "", "", ""))

cpu = "?"
for line in open("/proc/cpuinfo"):
    if line.startswith("model name"):
        cpu = line.split(":", 1)[1].strip()
        break
load = os.getloadavg()
print("VELMORA performance: %s, %d logical CPUs, load %.1f / %.1f / %.1f (1, 5, 15 min) at the end"
      % (cpu, os.cpu_count(), load[0], load[1], load[2]))
header = ("figure", "measured", "reference (same run)", "budget", "")
widths = [max(len(r[i]) for r in rows + [header]) for i in range(5)]
for r in [header] + rows:
    print("  ".join(r[i].ljust(widths[i]) for i in range(5)).rstrip())
