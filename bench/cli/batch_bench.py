#!/usr/bin/env python3
"""Times `kestravo run NAME --input FILE` on long batches and measures the
most memory each run held, the way a pipeline meets the runner.

  bench/cli/batch_bench.py [--lines N] [--strata N] [--runs R] PROGRAM

The batches: N cohort tables (10^6 by default) and N/10 lines of five
strata of cohort-strata, written once to a scratch directory. Each is run
as text, --json and --csv with --jobs 1, and the cohort tables as CSV
with --jobs 8 too; output goes to /dev/null. For each it prints the best
of R runs in seconds, microseconds a line, and the maximum resident memory
(MiB, from wait4). It then checks the goals: at most 16 MiB for any run,
--json at most 1.5 times the text run's time, --jobs 8 at least 6 times
faster than --jobs 1. Use a Release build; on a busy machine the figures
are only as good as the cores left free.
"""

import argparse
import os
import sys
import tempfile
import time


def cohort_lines(n):
    for i in range(n):
        yield f"{1 + i % 50},{100 + (i * 7) % 900},{1 + (i * 3) % 60},{100 + (i * 11) % 900}\n"


def strata_lines(n):
    for i in range(n):
        cells = []
        for s in range(5):
            k = i * 5 + s
            cells += [1 + k % 40, 100 + (k * 7) % 800, 1 + (k * 3) % 50, 100 + (k * 11) % 800]
        yield ",".join(map(str, cells)) + "\n"


def run(argv):
    """Seconds and maximum resident memory (KiB) of one process."""
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
                                       (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} exited {os.waitstatus_to_exitcode(status)}")
    return elapsed, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lines", type=int, default=1_000_000)
    parser.add_argument("--strata", type=int, default=None)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("program")
    args = parser.parse_args()
    strata = args.strata if args.strata is not None else args.lines // 10
    program = os.path.abspath(args.program)
    with tempfile.TemporaryDirectory() as scratch:
        batches = {}
        for name, analysis, lines in (("cohort", "cohort", cohort_lines(args.lines)),
                                      ("strata", "cohort-strata", strata_lines(strata))):
            path = os.path.join(scratch, name + ".csv")
            with open(path, "w") as f:
                f.writelines(lines)
            batches[name] = (analysis, path, args.lines if name == "cohort" else strata)
        results = {}
        cases = [(b, fmt, 1) for b in batches for fmt in ("text", "--json", "--csv")] + [("cohort", "--csv", 8),
                                                                                         ("cohort", "text", 8)]
        for batch, fmt, jobs in cases:
            analysis, path, n = batches[batch]
            argv = [program, "run", analysis, "--input", path, "--jobs", str(jobs)] + ([fmt] if fmt != "text" else [])
            best = min((run(argv) for _ in range(args.runs)), key=lambda r: r[0])
            results[(batch, fmt, jobs)] = best
            print(f"{n:>8} {batch:6} {fmt:6} --jobs {jobs}: {best[0]:7.2f} s  {best[0] / n * 1e6:6.1f} us/line  "
                  f"{best[1] / 1024:6.1f} MiB")
    failed = []
    most = max(r[1] for r in results.values()) / 1024
    if most > 16:
        failed.append(f"a run held {most:.1f} MiB")
    for batch in batches:
        ratio = results[(batch, "--json", 1)][0] / results[(batch, "text", 1)][0]
        print(f"{batch}: --json / text = {ratio:.2f}")
        if ratio > 1.5:
            failed.append(f"{batch}: --json takes {ratio:.2f} times the text run")
    for fmt in ("--csv", "text"):
        speedup = results[("cohort", fmt, 1)][0] / results[("cohort", fmt, 8)][0]
        print(f"cohort {fmt}: --jobs 8 is {speedup:.1f} times --jobs 1")
        if speedup < 6:
            failed.append(f"cohort {fmt}: --jobs 8 only {speedup:.1f} times faster")
    for f in failed:
        print("GOAL MISSED:", f)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
