#!/usr/bin/env python3
"""The CSV tables of `drovi csv`, read back with pandas.

For each example: drovi runs it and writes its tables; pandas reads every one;
each column is an identifier, a text, or a number whose name ends with its
unit in parentheses, in the plot file's unit system; numbers come back as
numbers (integers for counters, floats for values, booleans for the flags),
and the nodal results and the load-case summary hold the plot file's own
numbers (Lines 10 and 13, read here by column).

Exit status 77 (skipped) when pandas is missing; Debian's python3-pandas in
/usr/bin/python3 is used when the running interpreter lacks it.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

SKIPPED = 77
try:
    import pandas as pd
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        if subprocess.run(["/usr/bin/python3", "-c", "import pandas"], capture_output=True).returncode == 0:
            os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    print("SKIPPED: pandas is not installed (Debian: python3-pandas)")
    sys.exit(SKIPPED)

UNITS = {1: {"in", "lb", "in-lb", "lb/in", "lb-in^2", "rad/in", "rad", "-", "kip", "in-lb/rad",
             "in-lb/in"},
         2: {"m", "kN", "kN-m", "kN/m", "kN-m^2", "rad/m", "rad", "-", "kN-m/rad", "kN-m/m"}}
INTEGERS = {"Load case", "Node", "Curve", "Point", "Section", "Thrust level", "Trial", "Load type", "Level"}
TEXTS = {"Soil", "Run message", "Capacity", "Cracked depths", "Yield depths"}
FLAGS = {"Cracked", "Steel yields"}


class Failure(Exception):
    pass


def plot_records(path):
    """Line 1's unit system, the nodes of every load case, Line 13's and Line 14's records."""
    units, cases, summary, stiffness = 0, [], [], []
    with open(path) as f:
        for line in f:
            record = int(re.search(r"Line (\d+)", line).group(1))
            fields = [float(line[i:i + 15]) for i in range(0, 90, 15)] if record == 10 else \
                [float(line[i:i + 15]) for i in range(0, 75, 15)] if record == 13 else []
            if record == 1:
                units = int(line[5:10])
            elif record == 10:
                if line[line.index("Line 10(") + 8:].split(")")[0].strip() == "1":
                    cases.append([])
                cases[-1].append(fields[:6])
            elif record == 13:
                summary.append(fields[:5])
            elif record == 14:
                stiffness.append([float(line[i:i + 15]) for i in range(0, 120, 15)])
    return units, cases, summary, stiffness


def check_columns(name, frame, units):
    for column in frame.columns:
        if frame.empty:  # a header alone: every column reads as text
            unit = re.search(r"\(([^()]*)\)$", column)
            if re.sub(r" \(.*\)$", "", column) not in INTEGERS | TEXTS | FLAGS and not unit:
                raise Failure(f"{name}: column {column!r} has no unit")
            continue
        base = re.sub(r" \(.*\)$", "", column)
        if base in INTEGERS:
            if frame[column].notna().all() and frame[column].dtype.kind != "i":
                raise Failure(f"{name}: column {column!r} reads as {frame[column].dtype}, not integers")
            continue
        if base in TEXTS:
            continue
        if base in FLAGS:
            if frame[column].notna().all() and frame[column].dtype != bool:
                raise Failure(f"{name}: column {column!r} reads as {frame[column].dtype}, not booleans")
            continue
        unit = re.search(r"\(([^()]*)\)$", column)
        if not unit:
            raise Failure(f"{name}: column {column!r} has no unit")
        if unit.group(1).removesuffix("/rad") not in UNITS[units] and unit.group(1) not in UNITS[units]:
            raise Failure(f"{name}: column {column!r}: unit {unit.group(1)} is not of unit system {units}")
        if frame[column].notna().any() and frame[column].dtype.kind != "f" and frame[column].dtype.kind != "i":
            raise Failure(f"{name}: column {column!r} reads as {frame[column].dtype}, not numbers")


def close(a, b):
    return abs(a - b) <= 1e-7 * max(abs(a), abs(b)) + 1e-300


def check_example(drovi, example, out):
    stem = os.path.splitext(os.path.basename(example))[0]
    run = subprocess.run([drovi, "--work-dir", out, example], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise Failure(f"drovi exit {run.returncode}: {run.stdout}{run.stderr}")
    plot = os.path.join(out, stem + ".plt")
    run = subprocess.run([drovi, "csv", plot], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise Failure(f"drovi csv exit {run.returncode}: {run.stdout}{run.stderr}")
    units, cases, summary, stiffness = plot_records(plot)
    tables = {}
    for suffix in ("", "_summary", "_py", "_sections", "_length", "_stiffness"):
        path = os.path.join(out, stem + suffix + ".csv")
        if os.path.exists(path):
            tables[suffix] = pd.read_csv(path)
            check_columns(stem + suffix + ".csv", tables[suffix], units)
    length = "in" if units == 1 else "m"
    nodal = tables[""]
    if len(nodal) != sum(len(c) for c in cases):
        raise Failure(f"{stem}.csv: {len(nodal)} rows, the plot file has {sum(len(c) for c in cases)} nodes")
    for i, (_, row) in enumerate(nodal.iterrows()):
        node = cases[int(row["Load case"]) - 1][int(row["Node"]) - 1]
        if not close(row[f"Depth ({length})"], node[0]) or not close(row[f"Deflection ({length})"], node[1]):
            raise Failure(f"{stem}.csv row {i + 1}: {row.tolist()} against the plot file's {node}")
    if summary:
        s = tables["_summary"]
        for c, record in enumerate(summary):
            if not close(s[f"Head deflection ({length})"][c], record[1]) or not close(
                    s["Head rotation (rad)"][c], record[4]):
                raise Failure(f"{stem}_summary.csv load case {c + 1} against Line 13 {record}")
    if ("_stiffness" in tables) != bool(stiffness):
        raise Failure(f"{stem}_stiffness.csv against {len(stiffness)} Line 14 records")
    if stiffness:
        k = tables["_stiffness"]
        if len(k) != len(stiffness) or list(k["Level"]) != list(range(1, len(stiffness) + 1)):
            raise Failure(f"{stem}_stiffness.csv: levels {list(k['Level'])} against {len(stiffness)} records")
        for level, record in enumerate(stiffness):
            row = k.iloc[level].tolist()[1:]
            if not all(close(a, b) for a, b in zip(row, record)):
                raise Failure(f"{stem}_stiffness.csv level {level + 1}: {row} against Line 14 {record}")
    return f"{len(tables)} tables, {sum(len(t) for t in tables.values())} rows"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--drovi", required=True)
    parser.add_argument("inputs", nargs="+")
    args = parser.parse_args()
    failures = 0
    with tempfile.TemporaryDirectory(prefix="drovi-csv-") as out:
        for example in args.inputs:
            try:
                print(f"ok   {os.path.basename(example)}: {check_example(args.drovi, example, out)}")
            except (Failure, KeyError, ValueError, subprocess.TimeoutExpired) as e:
                failures += 1
                print(f"FAIL {os.path.basename(example)}: {e!r}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
