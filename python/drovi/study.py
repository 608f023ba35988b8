"""Many analyses of one model: sweeps over values and random samples."""

import concurrent.futures as cf
import copy
import itertools
import os
import shutil
import sys
import tempfile
import time

from . import _host
from .errors import AnalysisError, ModelError
from .model import as_model, assign, check_data, parse_path
from .results import read_records
from .run import execute


def run_task(task):
    """One run of a study, in whatever process or machine the executor picks:
    `task` is (host, model data, [(path, value), ...], timeout in seconds or
    None); returns the status, the error message, the warnings and the load
    cases as plain records. Module-level and plain in and out so that process
    pools and Dask can ship it."""
    host, data, assignments, timeout = task
    data = copy.deepcopy(data)
    folder = tempfile.mkdtemp(prefix="drovi-study-")
    try:
        for path, value in assignments:
            assign(data, path, value)
        stem, outcome = execute(host, data, folder, timeout)
        status = outcome["status"]
        if status > 0:
            return status, outcome["meaning"] + "\n" + outcome["message"], [], []
        summary = stem + "_summary.csv"
        cases = read_records(summary, "_summary") if os.path.exists(summary) else []
        return status, "", list(outcome["warnings"]), cases
    except (AnalysisError, ModelError) as e:
        return getattr(e, "status", None), str(e), [], []
    finally:
        shutil.rmtree(folder, ignore_errors=True)


class _Progress:
    """A bar on a terminal, nothing elsewhere."""

    def __init__(self, total, show):
        self.total, self.done, self.failed = total, 0, 0
        self.show = sys.stderr.isatty() if show is None else bool(show)
        self.start = time.monotonic()

    def step(self, failed):
        self.done += 1
        self.failed += failed
        if not self.show:
            return
        width = 30
        filled = width * self.done // max(self.total, 1)
        rate = self.done / max(time.monotonic() - self.start, 1e-9)
        sys.stderr.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {self.done}/{self.total} runs, "
                         f"{self.failed} failed, {rate:.1f}/s ")
        if self.done == self.total:
            sys.stderr.write("\n")
        sys.stderr.flush()


def _check_paths(model, paths):
    """A misspelt path ends the study before it starts, with the host's message."""
    for path in paths:
        parse_path(path)
        try:
            model.get(path)
        except KeyError:
            pass  # a field the format knows, left to its default


def _runs(model, combos, paths, jobs, executor, progress, host, timeout):
    import pandas as pd
    host = _host.host_path(host or model.host)
    tasks = [(host, model.data, list(zip(paths, values)), timeout) for values in combos]
    if hasattr(executor, "get_executor"):  # a dask.distributed.Client itself
        executor = executor.get_executor()
    own = executor is None
    if own:
        executor = cf.ThreadPoolExecutor(max_workers=jobs or os.cpu_count() or 1)
    bar = _Progress(len(tasks), progress)
    outcomes = [None] * len(tasks)
    try:
        futures = {executor.submit(run_task, task): i for i, task in enumerate(tasks)}
        for future in cf.as_completed(futures):
            i = futures[future]
            try:
                outcomes[i] = future.result()
            except Exception as e:  # the worker itself failed (lost, killed): a row all the same
                outcomes[i] = (None, f"{type(e).__name__}: {e}", [], [])
            bar.step(outcomes[i][0] is None or outcomes[i][0] > 0)
    finally:
        if own:
            executor.shutdown(wait=True, cancel_futures=True)
    rows = []
    for i, (values, (status, error, warnings, cases)) in enumerate(zip(combos, outcomes)):
        head = {"run": i, **dict(zip(paths, values)), "status": status, "error": error,
                "warnings": "\n\n".join(warnings)}
        rows.extend([{**head, **case} for case in cases] or [head])
    frame = pd.DataFrame(rows, columns=None if rows else ["run", *paths, "status", "error", "warnings"])
    for column in ("status", "load_case", "load_type"):
        if column in frame:
            frame[column] = frame[column].astype("Int64")
    return frame


def sweep(model, values, mode="grid", jobs=None, executor=None, progress=None, host=None, timeout=None):
    """Runs the model once per combination of `values` ({path: [value, ...]}):
    every combination with mode="grid", the lists side by side with
    mode="paired". Returns a DataFrame of one row per run and load case: the
    run's number, the varied values (columns named by their paths), `status`,
    `error` (the message of a failed run, which is a row of its own),
    `warnings` (the report's warning texts, "" when none) and the load case
    results of Results.cases.

    The runs go to `executor` (any concurrent.futures.Executor, such as a
    ProcessPoolExecutor or dask.distributed.Client(...).get_executor(), or the
    Client itself), else
    to a pool of `jobs` threads (default: one per core), each thread running
    host processes. `progress` draws a bar on standard error (default: when
    it is a terminal). A run still going after `timeout` seconds is stopped
    and its row says so."""
    model = as_model(model, host)
    paths = list(values)
    for p in paths:
        if isinstance(values[p], (str, bytes, dict)) or not hasattr(values[p], "__iter__"):
            raise ValueError(f"{p}: give a list of values, not {values[p]!r}")
    columns = [list(values[p]) for p in paths]
    if mode == "grid":
        combos = list(itertools.product(*columns))
    elif mode == "paired":
        if len({len(c) for c in columns}) > 1:
            raise ValueError("paired lists must be of one length: " +
                             ", ".join(f"{p} has {len(c)}" for p, c in zip(paths, columns)))
        combos = list(zip(*columns))
    else:
        raise ValueError(f"mode is 'grid' or 'paired', not {mode!r}")
    _check_paths(model, paths)
    return _runs(model, combos, paths, jobs, executor, progress, host, timeout)


def sample(model, distributions, n, seed=None, jobs=None, executor=None, progress=None, host=None, timeout=None):
    """Draws `n` values per path from `distributions` ({path: a scipy.stats
    distribution or anything with rvs(size=, random_state=), or a callable
    f(rng, n)}), in the order given, from numpy.random.default_rng(seed), and
    runs them like a paired sweep: the same seed gives the same samples."""
    import numpy as np
    rng = np.random.default_rng(seed)
    drawn = {}
    for path, d in distributions.items():
        if not hasattr(d, "rvs") and not callable(d):
            raise TypeError(f"{path}: a distribution has rvs(size=, random_state=) (scipy.stats) or is a callable "
                            f"f(rng, n), not {d!r}")
        values = d.rvs(size=n, random_state=rng) if hasattr(d, "rvs") else d(rng, n)
        values = np.asarray(values)
        if values.shape != (n,):
            raise ValueError(f"{path}: {values.shape[0] if values.ndim else 1} values drawn where {n} were asked")
        drawn[path] = values.tolist()
    return sweep(model, drawn, mode="paired", jobs=jobs, executor=executor, progress=progress, host=host,
                 timeout=timeout)
