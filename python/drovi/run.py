"""One analysis: the model written into a folder, the host run there."""

import os
import re
import shutil
import tempfile

from . import _host
from .errors import AnalysisError
from .model import Model, dumps
from .results import TABLES, Results, read_outcome

_INPUTS = (".inp", ".yaml", ".yml", ".json")


def execute(host, source, folder, timeout=None, html=False, name="pile"):
    """Runs `source` (a Model's data as a dict, or an input file's path) in
    `folder` with --csv; returns the stem of the outputs and the outcome.
    Raises AnalysisError when the host refused the input or could not run."""
    if isinstance(source, dict):
        path = os.path.join(folder, name + ".json")
        with open(path, "w") as f:
            f.write(dumps(source))
    else:
        path = os.path.abspath(os.fspath(source))
        if not os.path.isfile(path):
            raise FileNotFoundError(path)
    stem = os.path.join(folder, os.path.splitext(os.path.basename(path))[0])
    outcome_file = stem + "_outcome.json"
    # An earlier run's outcome and tables in a reused folder must not pass for
    # this run's: the host leaves them when it refuses the input, and writes
    # only the tables this run has.
    for old in [outcome_file] + [stem + suffix + ".csv" for suffix in TABLES.values()]:
        if os.path.isfile(old):
            os.remove(old)
    args = ["--csv", "--work-dir", folder] + (["--html"] if html else []) + [path]
    r = _host.call(host, args, cwd=folder, timeout=timeout)
    if not os.path.exists(outcome_file):
        text = (r.stderr or r.stdout).strip()
        # A refused input: the host's located messages, one a line; the
        # location in a model's temporary file means nothing to the caller.
        own = f"(?:{re.escape(path)}|{re.escape(os.path.basename(path))})" if isinstance(source, dict) else None
        lines = [re.sub(r"^" + own + r"(:\d+:\d+)?: ", "", line) if own else line
                 for line in text.splitlines() if not line.startswith("drovi: " + path)]
        message = "\n".join(line for line in lines if line.strip())
        if r.returncode == 1:
            raise AnalysisError(None, "the input was refused", message)
        raise AnalysisError(None, "the host could not run the analysis",
                            message or f"{host} ended with exit status {r.returncode} and wrote no outcome")
    outcome = read_outcome(outcome_file)
    if outcome["status"] <= 0 and outcome["message"]:
        # The engine ended normally but the host could not read its answer.
        raise AnalysisError(None, f"the analysis ended with status {outcome['status']}, but its results cannot be "
                            "read", outcome["message"])
    return stem, outcome


def run(model_or_path, workdir=None, keep=False, html=False, timeout=None, host=None):
    """Analyses a Model (or an input file) and returns its Results.

    The run happens in `workdir` (made when missing; its files stay) or in a
    temporary folder that is removed afterwards unless `keep`. A run that
    ends with an input or runtime error raises AnalysisError; warnings are
    kept on the result."""
    host_exe = _host.host_path(host or getattr(model_or_path, "host", None))
    source = model_or_path.data if isinstance(model_or_path, Model) else \
        Model(model_or_path).data if isinstance(model_or_path, dict) else model_or_path
    if source is model_or_path and not str(os.fspath(source)).lower().endswith(_INPUTS):
        raise ValueError(f"{source}: an input file is .inp, .yaml, .yml or .json")
    kept = bool(keep or workdir)
    if workdir:
        folder = os.path.abspath(os.fspath(workdir))
        os.makedirs(folder, exist_ok=True)
    else:
        folder = tempfile.mkdtemp(prefix="drovi-run-")
    try:
        stem, outcome = execute(host_exe, source, folder, timeout, html)
        if outcome["status"] > 0:
            raise AnalysisError(outcome["status"], outcome["meaning"], outcome["message"],
                                outcome["files"].get("report") if kept else None)
        results = Results(stem, outcome, kept, host_exe)
        if html and kept:
            results.page_file = stem + ".html"
        return results
    except Exception as e:
        # A kept temporary folder that the error does not name would be lost.
        if not workdir and getattr(e, "report", None) is None:
            kept = False
        raise
    finally:
        if not kept:
            shutil.rmtree(folder, ignore_errors=True)
