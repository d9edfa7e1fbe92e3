#!/usr/bin/env python3
"""Times `kestravo epicurve` on a line list of 10^6 rows, the whole process
from start to exit, the way a user meets it.

  bench/linelist/epicurve_bench.py [--rows N] [--runs R] PROGRAM

The line list: N rows (10^6 by default) of 12 columns, among them an
onset date-time over six weeks ("2026-06-13 14:30"; one row in 40 empty,
one in 500 not a date), a yes/no outcome and a stratum of 6 values, written
once to the temporary directory and kept for later runs. The runs:

  day      --onset onset --outcome ill, the cases of each day as text
  stacked  the same stacked by the stratum, by 6 hours, into a PNG chart
  dmy      the onsets written day/month/year, told apart from the values

For each it prints the best and the median of R runs in seconds and the
maximum resident memory (MiB, from wait4), then checks the goal: every run
in at most 2 s. Use a Release build (build-rel/bin/kestravo); on a busy
machine the figures are only as good as the cores left free.
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

GOAL_SECONDS = 2.0


def write_line_list(path, rows, day_first):
    with open(path + ".part", "w") as out:
        out.write("id,onset,ill,ward,age,sex,salad,chicken,dessert,village,notes,score\n")
        for i in range(rows):
            h = (i * 2654435761) % 4294967296
            minute = (h >> 3) % (42 * 24 * 60)
            day, rest = divmod(minute, 24 * 60)
            month, mday = (6, 13 + day) if day < 18 else (7, day - 17)
            if i % 40 == 0:
                onset = ""
            elif i % 500 == 1:
                onset = "unknown"
            elif day_first:
                onset = f"{mday:02d}/{month:02d}/2026 {rest // 60:02d}:{rest % 60:02d}"
            else:
                onset = f"2026-{month:02d}-{mday:02d} {rest // 60:02d}:{rest % 60:02d}"
            ill = "1" if (h >> 11) % 3 else "0"
            out.write(f"{i + 1},{onset},{ill},w{(h >> 13) % 6},{(h >> 5) % 90},{'FM'[(h >> 7) % 2]},"
                      f"{'yes' if (h >> 9) % 2 else 'no'},{'yes' if (h >> 10) % 2 else 'no'},"
                      f"{'yes' if (h >> 12) % 2 else 'no'},{(h >> 15) % 40},text{(h >> 4) % 50},"
                      f"{(h >> 6) % 1000}.{h % 10}\n")
    os.rename(path + ".part", path)


def line_list(rows, day_first):
    name = f"kestravo-bench-epicurve-{rows}{'-dmy' if day_first else ''}.csv"
    path = os.path.join(tempfile.gettempdir(), name)
    if not os.path.exists(path):
        write_line_list(path, rows, day_first)
    return path


def run(argv):
    """Seconds and maximum resident memory (KiB) of one process."""
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} failed with {os.waitstatus_to_exitcode(status)}")
    return seconds, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rows", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("program")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    iso, dmy = line_list(args.rows, False), line_list(args.rows, True)
    chart = os.path.join(tempfile.gettempdir(), "kestravo-bench-epicurve.png")
    cases = [
        ("day", [program, "epicurve", iso, "--onset", "onset", "--outcome", "ill"]),
        ("stacked", [program, "epicurve", iso, "--onset", "onset", "--outcome", "ill", "--by", "ward",
                     "--interval", "6h", "--out", chart]),
        ("dmy", [program, "epicurve", dmy, "--onset", "onset", "--outcome", "ill"]),
    ]
    print(f"{args.rows} rows, {os.path.getsize(iso) / 2**20:.0f} MiB of CSV; best and median of {args.runs} runs")
    slow = []
    for name, argv in cases:
        runs = [run(argv) for _ in range(args.runs)]
        times = [t for t, _ in runs]
        rss = max(m for _, m in runs) / 1024
        print(f"  {name:8s} best {min(times):.3f} s  median {statistics.median(times):.3f} s  max RSS {rss:.1f} MiB")
        if statistics.median(times) > GOAL_SECONDS:
            slow.append(name)
    if slow:
        sys.exit(f"over {GOAL_SECONDS} s: {', '.join(slow)}")
    print(f"all within {GOAL_SECONDS} s")


if __name__ == "__main__":
    main()
