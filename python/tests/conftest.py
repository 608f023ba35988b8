import os
import pathlib
import re
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = ROOT / "examples"
# The package from this tree, also in the worker processes the tests start.
PACKAGE = str(ROOT / "python")
sys.path.insert(0, PACKAGE)
os.environ["PYTHONPATH"] = os.pathsep.join([PACKAGE] + [p for p in [os.environ.get("PYTHONPATH")] if p])

import drovi  # noqa: E402


@pytest.fixture(scope="session", autouse=True)
def host():
    """The built host; the suite fails (never skips) without one."""
    path = os.environ.get("DROVI_HOST")
    assert path and os.access(path, os.X_OK), "set DROVI_HOST to the built drovi host"
    return path


@pytest.fixture(scope="session")
def _clay():
    return drovi.load(EXAMPLES / "elastic_pile_in_soft_clay.yaml")


@pytest.fixture
def clay(_clay):
    """The soft-clay example: elastic pipe, nonlinear soil, five load cases."""
    return _clay.copy()


@pytest.fixture(scope="session")
def _linear():
    # The elastic pile on elastic subgrade soil, its free-head case alone:
    # the answer is linear in the head shear.
    m = drovi.load(EXAMPLES / "elastic_subgrade_two_sections.yaml")
    m.data["loads"] = [m.data["loads"][2]]
    return m


@pytest.fixture
def linear(_linear):
    return _linear.copy()


def plot_records(path):
    """The plot file read here, independently of the host: Line 1's unit
    system, Line 10's nodes per load case, Line 12's trials per load case,
    Line 13's and Line 14's records."""
    out = {"units": None, "nodes": [], "trials": {}, "summary": [], "stiffness": []}
    with open(path) as f:
        for line in f:
            record = int(re.search(r"Line (\d+)", line).group(1))
            fields = lambda n: [float(line[i:i + 15]) for i in range(0, 15 * n, 15)]
            if record == 1:
                out["units"] = int(line[5:10])
            elif record == 10:
                if int(re.search(r"Line 10\(\s*(\d+)\)", line).group(1)) == 1:
                    out["nodes"].append([])
                out["nodes"][-1].append(fields(6))
            elif record == 12:
                out["trials"].setdefault(len(out["nodes"]), []).append(fields(4))
            elif record == 13:
                out["summary"].append(fields(5))
            elif record == 14:
                out["stiffness"].append(fields(8))
    return out
