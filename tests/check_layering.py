#!/usr/bin/env python3
"""The house, read from the includes: every #include "..." of the engine's
sources must point to its own floor or below, and the folders (and their
sub-folders) must include each other one way only.

    base/                     0  formatter, cells, channels, termination, warnings, tables
    model/                    1  the analysis model and the records of a run's state
    input/ section/ soil/     2  readers, section analysis, p-y criteria
    pile/                     3  discretization, solver, load-case iteration
    report/ study/            4  reports; studies that re-run load cases
    engine/                   5  DGO and the run driver
    readable/                 3  the model read and written outside the engine
                                 (sees model/ and input/, never the engine above)
    cli/                      beside: the host sees DGO, the version and readable/

Usage: check_layering.py ROOT. Prints every offending include; exit 1 if any."""
import os
import re
import sys

FLOORS = {'base': 0, 'model': 1, 'input': 2, 'section': 2, 'soil': 2, 'pile': 3, 'report': 4, 'study': 4,
          'engine': 5}
# Above model/ and input/, below cli/; no engine folder may include it.
READABLE = 'readable'
READABLE_MAY_INCLUDE = {'base', 'model', 'input'}
# Same-floor arrows that are part of the design (never the reverse).
SIDEWAYS = {('input', 'section'), ('study', 'report')}
CLI_MAY_INCLUDE = {'engine/dgo.h', 'base/version.h'}
CLI_MAY_INCLUDE_FOLDERS = {READABLE}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def sources(root):
    for top in list(FLOORS) + [READABLE, 'cli']:
        for d, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith(('.h', '.cpp')):
                    yield os.path.relpath(os.path.join(d, f), root)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    problems, edges = [], {}
    for src in sorted(sources(root)):
        src_dir, src_top = os.path.dirname(src), src.split(os.sep)[0]
        for n, line in enumerate(open(os.path.join(root, src), errors='replace'), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            inc = m.group(1)
            dst_top = inc.split('/')[0]
            if not os.path.exists(os.path.join(root, inc)):
                problems.append(f'{src}:{n}: "{inc}" is not a path from the project root')
                continue
            dst_dir = os.path.dirname(inc)
            if dst_dir != src_dir:
                edges.setdefault(src_dir, set()).add(dst_dir)
            if src_top == 'cli':
                if dst_top != 'cli' and inc not in CLI_MAY_INCLUDE and dst_top not in CLI_MAY_INCLUDE_FOLDERS:
                    problems.append(f'{src}:{n}: the host includes "{inc}"; it sees only '
                                    f'{sorted(CLI_MAY_INCLUDE)} and {READABLE}/')
                continue
            if dst_top == src_top:
                continue
            if src_top == READABLE:
                if dst_top not in READABLE_MAY_INCLUDE:
                    problems.append(f'{src}:{n}: {READABLE}/ includes "{inc}"; it sees only '
                                    f'{sorted(READABLE_MAY_INCLUDE)}')
                continue
            if dst_top == READABLE:
                problems.append(f'{src}:{n}: the engine includes "{inc}"; {READABLE}/ lies above it')
                continue
            if dst_top not in FLOORS:
                problems.append(f'{src}:{n}: "{inc}" lies outside the engine')
            elif FLOORS[dst_top] > FLOORS[src_top] or (
                    FLOORS[dst_top] == FLOORS[src_top] and (src_top, dst_top) not in SIDEWAYS):
                problems.append(f'{src}:{n}: {src_top}/ (floor {FLOORS[src_top]}) includes "{inc}" '
                                f'(floor {FLOORS[dst_top]})')
    # Folders, sub-folders included, in a cycle.
    state = {}

    def visit(v, path):
        state[v] = 1
        for w in sorted(edges.get(v, ())):
            if state.get(w) == 1:
                problems.append('folders in a cycle: ' + ' -> '.join(path[path.index(w):] + [w]))
            elif w not in state:
                visit(w, path + [w])
        state[v] = 2

    for v in sorted(edges):
        if v not in state:
            visit(v, [v])
    for p in problems:
        print(p)
    print(f'{len(problems)} problem(s) in the includes of {len(edges)} folders')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
