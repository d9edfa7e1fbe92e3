#!/usr/bin/env python3
"""Times `kestravo outbreak` on a large line list, the way a user meets it.

  bench/linelist/outbreak_bench.py [--rows N] [--items K] [--runs R] PROGRAM

Writes once, to a scratch directory, a CSV line list of N rows (10^6 by
default): an id, K yes/no food items (50), a few of them missing, the
outcome ill (0/1, its risk raised by the first items) and a four-valued
age group. Then it runs, R times each, output to /dev/null:

  all      kestravo outbreak FILE --outcome ill  (every two-valued column)
  named    the same with --exposures naming the K items
  strata   all, with --by agegroup (the Mantel-Haenszel ratio per item)
  json     all, with --json

and prints for each the best wall time in seconds and the most memory the
run held (MiB, from wait4), then checks the goal: the whole process of
`all` within 2 s. Use a Release build on an idle core.
"""

import argparse
import os
import random
import sys
import tempfile
import time


def write_line_list(path, rows, items):
    rng = random.Random(2026)
    with open(path, "w", buffering=1 << 20) as f:
        f.write("id," + ",".join(f"item{k}" for k in range(1, items + 1)) + ",ill,agegroup\n")
        ages = ("0-14", "15-39", "40-64", "65+")
        for i in range(1, rows + 1):
            ate = [rng.random() < 0.5 for _ in range(items)]
            risk = 0.05 + 0.2 * ate[0] + 0.1 * ate[1] + 0.05 * ate[2]
            cells = ["" if rng.random() < 0.002 else ("yes" if a else "no") for a in ate]
            ill = "1" if rng.random() < risk else "0"
            f.write(f"{i}," + ",".join(cells) + f",{ill},{ages[i % 4]}\n")


def timed(args):
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.execv(args[0], args)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(args)} exited {os.waitstatus_to_exitcode(status)}")
    return elapsed, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--items", type=int, default=50)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("program")
    a = parser.parse_args()
    program = os.path.abspath(a.program)
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "line_list.csv")
        write_line_list(path, a.rows, a.items)
        print(f"{a.rows} rows, {a.items} items: {os.path.getsize(path) / 2**20:.0f} MiB")
        base = [program, "outbreak", path, "--outcome", "ill"]
        named = ",".join(f"item{k}" for k in range(1, a.items + 1))
        cases = {
            "all": base,
            "named": base + ["--exposures", named],
            "strata": base + ["--by", "agegroup"],
            "json": base + ["--json"],
        }
        best = {}
        for name, args in cases.items():
            runs = [timed(args) for _ in range(a.runs)]
            seconds = min(r[0] for r in runs)
            mib = max(r[1] for r in runs)
            best[name] = seconds
            print(f"{name:8s} {seconds:7.3f} s  {mib:7.1f} MiB")
        ok = best["all"] <= 2.0
        print(("goal met" if ok else "goal missed") + f": all in {best['all']:.3f} s (at most 2 s)")
        return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
