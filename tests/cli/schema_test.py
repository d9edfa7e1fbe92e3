#!/usr/bin/env python3
"""Every golden case's `kestravo run NAME ARGS --json` output, report or
error object, validates against `kestravo schema NAME`; so do the objects of
a batch with a refused line, and `kestravo outbreak --json` against
`kestravo schema outbreak`. A number an analysis records that its
descriptor does not name fails here (the schema's "numbers" are closed).

    schema_test.py PROGRAM SOURCE_DIR
"""
import json
import pathlib
import subprocess
import sys

import jsonschema

program, source = sys.argv[1], pathlib.Path(sys.argv[2])
lang = source / "lang"


def run(*args, stdin=None):
    return subprocess.run([program, *args], capture_output=True, text=True, cwd=lang, input=stdin)


def cases(path):
    """The (args, lang, conf) of each case of a golden file."""
    args, language, conf, started = [], "eng", "95", False
    for line in path.read_text().splitlines():
        if line.startswith("@@ case"):
            if started:
                yield args, language, conf
            args, language, conf, started = [], "eng", "95", True
        elif line.startswith("@@ args"):
            args = line[len("@@ args "):].split()
        elif line.startswith("@@ lang"):
            language = line.split()[2]
        elif line.startswith("@@ conf"):
            conf = line.split()[2]
    if started:
        yield args, language, conf


failures, checked = [], 0
for golden in sorted(p for p in (source / "tests/golden").glob("*.txt") if p.name != "CMakeLists.txt"):
    name = golden.stem
    schema = json.loads(run("schema", name).stdout)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    outputs = []
    for args, language, conf in cases(golden):
        result = run("run", name, *args, "--lang", language, "--conf", conf, "--json")
        outputs.append((" ".join(args), result.stdout))
    # A batch of the first case's values twice, a refused line between.
    first = next(cases(golden))[0]
    if first and not any(a.startswith("--") for a in first):
        batch = run("run", name, "--input", "-", "--json", stdin=",".join(first) + "\nx\n" + ",".join(first) + "\n")
        outputs += [("--input line " + str(i + 1), line) for i, line in enumerate(batch.stdout.splitlines())]
    for what, text in outputs:
        checked += 1
        try:
            validator.validate(json.loads(text))
        except (ValueError, jsonschema.ValidationError) as error:
            failures.append(f"{name} {what}: {str(error).splitlines()[0]}")

# The attack-rate table of the outbreak line list, each design, with and
# without strata, and a refusal.
schema = json.loads(run("schema", "outbreak").stdout)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
line_list = str(source / "tests/linelist/data/outbreak.csv")
for args in (["--outcome", "ill"], ["--outcome", "ill", "--by", "agegroup"],
             ["--outcome", "ill", "--design", "case-control", "--lang", "fra"],
             ["--outcome", "ill", "--design", "case-control", "--by", "sex", "--exposures", "salad=no,rapid"],
             ["--outcome", "nurse1"]):
    checked += 1
    result = run("outbreak", line_list, *args, "--json")
    try:
        validator.validate(json.loads(result.stdout))
    except (ValueError, jsonschema.ValidationError) as error:
        failures.append(f"outbreak {' '.join(args)}: {str(error).splitlines()[0]}")

for failure in failures:
    print("FAIL:", failure)
print(f"{checked} outputs checked, {len(failures)} failed")
sys.exit(1 if failures else 0)
