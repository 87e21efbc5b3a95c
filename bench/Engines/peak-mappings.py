#!/usr/bin/env python3
"""Where the resident memory of two programs is at their peak, mapping by mapping.

Runs each command, reads /proc/PID/smaps every few milliseconds while it runs and keeps the reading
with the largest resident total (the peak as far as the polling sees it). Resident memory is summed
per mapped file (by file name, so the same library in two builds lines up) and per kind of
anonymous memory ([heap], [anon], [stack]). Prints both programs side by side and their difference,
largest difference first.

  bench/Engines/peak-mappings.py [--top N] [--interval MS] [--field NAME] -- COMMAND_A... -- COMMAND_B...

--field sums another line of smaps instead of Rss, e.g. Private_Dirty (memory no other process
can share and the system cannot drop; library code counts under Rss but mostly not here).

Each command's output goes to /dev/null. Run it under taskset like the rest of the bench.
"""
import os
import subprocess
import sys
import time


FIELD = "Rss:"


def read_smaps(pid):
    """{mapping name: KiB of FIELD} of one reading, or None when the process is gone."""
    try:
        with open(f"/proc/{pid}/smaps", "r", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    usage = {}
    name = None
    for line in text.splitlines():
        fields = line.split()
        if not fields:
            continue
        if "-" in fields[0] and not fields[0].endswith(":"):
            path = " ".join(fields[5:]) if len(fields) > 5 else "[anon]"
            name = os.path.basename(path) if path.startswith("/") else path
        elif fields[0] == FIELD and name is not None:
            usage[name] = usage.get(name, 0) + int(fields[1])
    return usage


def peak_of(command, interval):
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak, peak_total = {}, -1
    while process.poll() is None:
        reading = read_smaps(process.pid)
        if reading:
            total = sum(reading.values())
            if total > peak_total:
                peak, peak_total = reading, total
        time.sleep(interval)
    if process.returncode != 0:
        sys.exit(f"failed ({process.returncode}): {' '.join(command)}")
    return peak


def main(argv):
    global FIELD
    top, interval = 25, 0.01
    while argv and argv[0] != "--":
        option = argv.pop(0)
        if option == "--top":
            top = int(argv.pop(0))
        elif option == "--interval":
            interval = float(argv.pop(0)) / 1000.0
        elif option == "--field":
            FIELD = argv.pop(0) + ":"
        else:
            sys.exit(__doc__)
    if argv.count("--") != 2:
        sys.exit(__doc__)
    split = argv.index("--", 1)
    a, b = argv[1:split], argv[split + 1:]
    peak_a, peak_b = peak_of(a, interval), peak_of(b, interval)
    names = set(peak_a) | set(peak_b)
    rows = sorted(names, key=lambda n: -abs(peak_a.get(n, 0) - peak_b.get(n, 0)))
    total_a, total_b = sum(peak_a.values()), sum(peak_b.values())
    print(f"{'A KiB':>9} {'B KiB':>9} {'A-B KiB':>9}  mapping")
    print(f"{total_a:9d} {total_b:9d} {total_a - total_b:+9d}  (total {FIELD[:-1]} at the peak)")
    for name in rows[:top]:
        ka, kb = peak_a.get(name, 0), peak_b.get(name, 0)
        print(f"{ka:9d} {kb:9d} {ka - kb:+9d}  {name}")


if __name__ == "__main__":
    main(sys.argv[1:])
