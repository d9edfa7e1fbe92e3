#!/usr/bin/env python3
"""Rewrites the expected text of golden cases from the program's output.

    tests/golden/update.py BUILD/bin/kestravo [NAME ...]

Each case keeps its `@@` lines; the text under them becomes what
`kestravo run NAME ARGS --lang L --conf C` writes now (standard output for
exit code 0, standard error otherwise). Read the diff before committing:
the point of a golden file is that every changed line was looked at.
"""
import pathlib
import subprocess
import sys


def run_case(program, name, header):
    args, lang, conf = [], "eng", "95"
    for line in header:
        key, _, value = line[3:].partition(" ")
        if key == "args":
            args = value.split()
        elif key == "lang":
            lang = value
        elif key == "conf":
            conf = value
    result = subprocess.run([program, "run", name, *args, "--lang", lang, "--conf", conf],
                            capture_output=True, text=True, cwd=ROOT / "lang")
    return result.stdout if result.returncode == 0 else result.stderr


def update(program, path):
    lines = path.read_text().splitlines(keepends=True)
    out, i = [], 0
    while i < len(lines) and not lines[i].startswith("@@ case"):
        out.append(lines[i])
        i += 1
    while i < len(lines):
        header = []
        while i < len(lines) and lines[i].startswith("@@"):
            header.append(lines[i].rstrip("\n"))
            i += 1
        while i < len(lines) and not lines[i].startswith("@@ case"):
            i += 1
        out.extend(h + "\n" for h in header)
        text = run_case(program, path.stem, header).rstrip("\n")
        out.append(text + "\n\n" if i < len(lines) else text + "\n")
    path.write_text("".join(out))


ROOT = pathlib.Path(__file__).resolve().parents[2]
if __name__ == "__main__":
    program = str(pathlib.Path(sys.argv[1]).resolve())
    names = sys.argv[2:]
    files = [ROOT / "tests/golden" / f"{n}.txt" for n in names] if names else \
        sorted((ROOT / "tests/golden").glob("*.txt"))
    for f in files:
        update(program, f)
