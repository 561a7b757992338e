#!/usr/bin/env python3
# The README's run command on a second start (a timed program, not a test): how long
# `bash scripts/run.sh` takes to show Korvane's window when nothing has changed since the
# run before, against the program it starts (build/app/Korvane/Korvane) started directly.
# Both run on a private X server (Xvfb) that this program starts, on a private session bus
# (dbus-daemon) and in a fresh HOME, with KORVANE_FIRST_WINDOW set: each prints the
# monotonic time of its first painted window, and the time counted is from just before the
# start of the process to that moment. One unmeasured run of the script first (it installs
# and builds whatever is missing, as a first run does), then the two alternate over the
# rounds. Prints each start and ends with
# "run: second-start-ms <x> program-ms <y> overhead-ms <x - y>" (medians).
#
#   python3 bench/run_bench.py [--rounds 7] [--script scripts/run.sh] [--xvfb /usr/bin/Xvfb]
#
# Build the program once beforehand with a bounded number of jobs on a shared machine
# (the script's own first build uses every core):
#   cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_BUILD_TESTS=OFF
#   cmake --build build/app --target Korvane -j 6

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def first_line(process, what, timeout=20.0):
    """The first line a helper process prints when it is ready."""
    deadline = time.monotonic() + timeout
    out = b""
    while b"\n" not in out:
        left = deadline - time.monotonic()
        if left <= 0 or process.poll() is not None:
            sys.exit(f"{what} did not start")
        ready, _, _ = select.select([process.stdout], [], [], left)
        if ready:
            chunk = os.read(process.stdout.fileno(), 4096)
            if not chunk:
                sys.exit(f"{what} did not start")
            out += chunk
    return out.split(b"\n", 1)[0].strip().decode()


def start_once(command, env, timeout=600.0):
    """Milliseconds from the start of `command` to its first window; None when it never came."""
    started = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    shown = None
    out = b""
    deadline = time.monotonic() + timeout
    try:
        while shown is None and time.monotonic() < deadline:
            ready, _, _ = select.select([process.stdout], [], [], 0.5)
            if not ready:
                if process.poll() is not None:
                    break
                continue
            chunk = os.read(process.stdout.fileno(), 4096)
            if not chunk:
                break
            out += chunk
            for line in out.split(b"\n")[:-1]:
                if line.startswith(b"first-window "):
                    shown = int(line.split()[1])
    finally:
        # The script replaces itself with the program (exec): its process group is the program's.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()
        process.stdout.close()
    return None if shown is None else (shown - started) / 1e6


def main():
    parser = argparse.ArgumentParser(description="The run command on a second start against the program alone.")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--script", default=os.path.join(ROOT, "scripts", "run.sh"))
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "app", "Korvane", "Korvane"))
    parser.add_argument("--xvfb", default="/usr/bin/Xvfb")
    args = parser.parse_args()

    xvfb = subprocess.Popen([args.xvfb, "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                             "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        display = first_line(xvfb, "Xvfb")
        bus_address = first_line(bus, "dbus-daemon")
        with tempfile.TemporaryDirectory() as home:
            runtime = os.path.join(home, "runtime")
            os.mkdir(runtime, 0o700)
            env = dict(os.environ)
            env.update({
                "DISPLAY": ":" + display,
                "QT_QPA_PLATFORM": "xcb",
                "KORVANE_FIRST_WINDOW": "1",
                "DBUS_SESSION_BUS_ADDRESS": bus_address,
                "HOME": home,
                "XDG_RUNTIME_DIR": runtime,
                "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            })
            script = ["bash", args.script]
            program = [args.program]
            # The first run: whatever it still has to install or build.
            first = start_once(script, env)
            if first is None:
                sys.exit(f"{args.script} showed no window")
            print(f"first run {first:9.1f} ms", flush=True)
            times = {"script": [], "program": []}
            for round_ in range(1, max(1, args.rounds) + 1):
                for name, command in (("script", script), ("program", program)):
                    ms = start_once(command, env)
                    if ms is None:
                        sys.exit(f"{' '.join(command)} showed no window")
                    times[name].append(ms)
                    print(f"round {round_} {name:<8} {ms:7.1f} ms", flush=True)
    finally:
        for helper in (xvfb, bus):
            helper.terminate()
            helper.wait()
    x = statistics.median(times["script"])
    y = statistics.median(times["program"])
    print(f"run: second-start-ms {x:.1f} program-ms {y:.1f} overhead-ms {x - y:.1f}")


if __name__ == "__main__":
    main()
