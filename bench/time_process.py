#!/usr/bin/env python3
"""Times whole processes of Kestravo, the way a user meets them.

  bench/time_process.py [--runs N] [--only run|screen] [--hello HELLO] PROGRAM [PROGRAM...]

For each PROGRAM (a kestravo binary; give two to compare builds side by
side) it times, over N runs interleaved with the others:

  run     `kestravo run cohort 10 90 5 95`, from start to exit, output to
          /dev/null, beside /bin/true as the floor of starting any process;
  screen  the full-screen program on a fresh 80 x 25 pseudo-terminal, from
          start to the last byte of its first whole frame, beside `cat` of
          that same frame as the floor of the terminal itself.

With --hello HELLO (build/bin/startup_hello, a C++ hello linked as the
program is) the run is also timed beside HELLO, and each program's run is
given as a ratio to it: the median of the ratios of runs taken one after
the other, so that a machine whose speed drifts moves both alike.

It prints the median and the spread (10th and 90th percentiles) in ms. The
programs run from a scratch directory with a scratch HOME, so no settings
file of yours is read or written; the language files are found beside each
program, as after a build. Needs only the Python standard library.
"""

import argparse
import fcntl
import os
import select
import signal
import statistics
import struct
import tempfile
import termios
import time

ROWS, COLUMNS = 25, 80
RUN_ARGS = ["run", "cohort", "10", "90", "5", "95"]


def spawn_to_null(argv, env):
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, env,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status = os.waitpid(pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{' '.join(argv)} failed")
    return elapsed


def open_terminal():
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
    return master, slave


def spawn_on_terminal(argv, env):
    master, slave = open_terminal()
    start = time.perf_counter_ns()
    # A session of its own, with the pseudo-terminal as its controlling one.
    pid = os.posix_spawn(argv[0], argv, env, setsid=True,
                         file_actions=[(os.POSIX_SPAWN_DUP2, slave, 0), (os.POSIX_SPAWN_DUP2, slave, 1),
                                       (os.POSIX_SPAWN_DUP2, slave, 2)])
    os.close(slave)
    return pid, master, start


def read_until(master, done, timeout):
    """Reads the terminal until done(bytes) holds or `timeout` seconds pass
    with nothing new; returns the bytes and the time of the last read (ns)."""
    data = bytearray()
    last = time.perf_counter_ns()
    while not done(data):
        ready, _, _ = select.select([master], [], [], timeout)
        if not ready:
            break
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
        last = time.perf_counter_ns()
    return bytes(data), last


def stop(pid, master):
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(master)


def first_frame(program, env):
    """The bytes of the program's first whole frame: everything it writes
    before falling silent for half a second."""
    pid, master, _ = spawn_on_terminal([program], env)
    deadline = time.monotonic() + 5
    frame, _ = read_until(master, lambda d: time.monotonic() > deadline, 0.5)
    stop(pid, master)
    if len(frame) < 1000:
        raise SystemExit(f"{program}: no full-screen frame ({len(frame)} bytes)")
    return frame


def time_frame(argv, env, frame_end):
    pid, master, start = spawn_on_terminal(argv, env)
    data, last = read_until(master, lambda d: d.endswith(frame_end), 2.0)
    stop(pid, master)
    if not data.endswith(frame_end):
        raise SystemExit(f"{' '.join(argv)}: the frame did not end as calibrated")
    return (last - start) / 1e6


def summary(times):
    q = statistics.quantiles(times, n=10)
    return statistics.median(times), q[0], q[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="+", help="kestravo binaries")
    parser.add_argument("--runs", type=int, default=400, help="runs of each measurement (default 400)")
    parser.add_argument("--only", choices=["run", "screen"], help="one of the two measurements")
    parser.add_argument("--hello", help="a C++ hello (startup_hello) to give each run as a ratio to")
    args = parser.parse_args()
    programs = [os.path.abspath(p) for p in args.programs]
    hello = os.path.abspath(args.hello) if args.hello else None

    scratch = tempfile.TemporaryDirectory()
    os.chdir(scratch.name)
    env = dict(os.environ, HOME=scratch.name, XDG_CONFIG_HOME=os.path.join(scratch.name, "config"),
               TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")

    rows = []
    ratio_rows = []
    if args.only in (None, "run"):
        jobs = [("/bin/true", ["/bin/true"])] + [(f"{p} run cohort", [p] + RUN_ARGS) for p in programs]
        if hello:
            jobs.append((f"{hello} (hello)", [hello]))
        times = [[] for _ in jobs]
        for _ in range(args.runs):
            for i, (_, argv) in enumerate(jobs):
                times[i].append(spawn_to_null(argv, env))
        rows += [(name, summary(times[i]), None) for i, (name, _) in enumerate(jobs)]
        if hello:
            for i, p in enumerate(programs, start=1):
                ratios = [t / h for t, h in zip(times[i], times[-1])]
                q = statistics.quantiles(ratios, n=10)
                ratio_rows.append(f"{p} run cohort / hello: median ratio {statistics.median(ratios):5.3f}"
                                  f"  (p10 {q[0]:5.3f}, p90 {q[-1]:5.3f})")

    if args.only in (None, "screen"):
        jobs = []
        for p in programs:
            frame = first_frame(p, env)
            frame_file = os.path.join(scratch.name, f"frame{len(jobs)}")
            with open(frame_file, "wb") as f:
                f.write(frame)
            end = frame[-32:]
            jobs.append((f"{p} full screen", [p], end))
            jobs.append((f"  cat of its frame ({len(frame)} bytes)", ["/bin/cat", frame_file], end))
        times = [[] for _ in jobs]
        for _ in range(args.runs // 4 or 1):
            for i, (_, argv, end) in enumerate(jobs):
                times[i].append(time_frame(argv, env, end))
        for i in range(0, len(jobs), 2):
            above = statistics.median(times[i]) - statistics.median(times[i + 1])
            rows.append((jobs[i][0], summary(times[i]), above))
            rows.append((jobs[i + 1][0], summary(times[i + 1]), None))

    width = max(len(name) for name, *_ in rows)
    for name, (median, low, high), above in rows:
        extra = f"   {above:6.2f} ms above the floor" if above is not None else ""
        print(f"{name:<{width}}  median {median:7.3f} ms  (p10 {low:7.3f}, p90 {high:7.3f}){extra}")
    for line in ratio_rows:
        print(line)


if __name__ == "__main__":
    main()
