"""Sweeps and samples: the same rows as the runs one by one, on every executor."""

import concurrent.futures as cf
import multiprocessing
import os

import numpy as np
import pandas as pd
import pytest
import scipy.stats

import drovi

GRID = {"loads[0].shear": [10000.0, 1.0e5], "pile.sections[0].length": [55.0, 60.0]}


def one_by_one(model, grid):
    """The sweep's rows made from single runs."""
    rows, run = [], 0
    for shear in grid["loads[0].shear"]:
        for length in grid["pile.sections[0].length"]:
            m = model.copy().set("loads[0].shear", shear).set("pile.sections[0].length", length)
            head = {"run": run, "loads[0].shear": shear, "pile.sections[0].length": length}
            try:
                cases = drovi.run(m).cases
                rows += [{**head, "status": 0, **c} for c in cases.to_dict("records")]
            except drovi.AnalysisError as e:
                rows.append({**head, "status": e.status})
            run += 1
    return pd.DataFrame(rows)


def dask_executor():
    import distributed  # installed by tools/install-deps --tests: missing, the test fails
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None)
    client = distributed.Client(cluster)

    class Executor:
        def __enter__(self):
            return client  # the sweep takes the Client for its get_executor()

        def __exit__(self, *exc):
            client.close()
            cluster.close()

    return Executor()


EXECUTORS = {
    "threads": lambda: None,
    "processes": lambda: cf.ProcessPoolExecutor(2, mp_context=multiprocessing.get_context("spawn")),
    "dask": dask_executor,
}


@pytest.mark.parametrize("kind", EXECUTORS)
def test_sweep_grid_gives_the_rows_of_the_runs_one_by_one(clay, kind):
    executor = EXECUTORS[kind]()
    if executor is None:
        table = drovi.sweep(clay, GRID, jobs=2)
    else:
        with executor as e:
            table = drovi.sweep(clay, GRID, executor=e)
    expected = one_by_one(clay, GRID)
    assert list(table.run.unique()) == [0, 1, 2, 3]
    # The failed runs are rows of their own: a deflection beyond the limit.
    failed = table[table.status == 209]
    assert list(failed.run) == [2, 3] and failed.load_case.isna().all()
    assert failed.error.str.contains(r"\*\*\*\* Runtime Error No. 9 \*\*\*\*").all()
    assert (table[table.status == 0].error == "").all()
    columns = list(expected.columns)
    pd.testing.assert_frame_equal(table[columns].reset_index(drop=True), expected, check_dtype=False)
    assert len(table) == 2 * 5 + 2


def test_paired_lists_refused_values_and_bad_paths(clay):
    table = drovi.sweep(clay, {"loads[0].shear": [10000.0, 20000.0, 30000.0],
                               "pile.sections[0].length": [60.0, -1.0, 60.0]}, mode="paired", jobs=2)
    assert list(table.drop_duplicates("run")["loads[0].shear"]) == [10000.0, 20000.0, 30000.0]
    refused = table[table.run == 1]
    assert len(refused) == 1 and refused.status.isna().all()
    assert refused.error.iloc[0] == ("the input was refused\n"
                                     "pile.sections[0].length: expected a number above 0, found -1.0")
    assert (table[table.run != 1].status == 0).all() and len(table) == 11
    with pytest.raises(ValueError, match="one length"):
        drovi.sweep(clay, {"loads[0].shear": [1, 2], "loads[1].shear": [1]}, mode="paired")
    with pytest.raises(ValueError, match="'grid' or 'paired'"):
        drovi.sweep(clay, {"loads[0].shear": [1]}, mode="zip")
    for one in [5000.0, "free"]:  # a text would otherwise be its letters
        with pytest.raises(ValueError, match=r"loads\[0\].shear: give a list of values"):
            drovi.sweep(clay, {"loads[0].shear": one})
    # A value that is not a finite number, or not data at all, is its run's row, named.
    table = drovi.sweep(clay, {"loads[0].shear": [float("nan"), {1, 2}]})
    assert table.status.isna().all() and list(table.error) == [
        "loads[0].shear: expected a finite number, found NaN or infinity",
        "loads[0].shear: expected a number, a text, a list or fields, found {1, 2}"]
    # A misspelt path ends the study before any run, with the host's message.
    with pytest.raises(drovi.ModelError, match=r"loads\[0\].shaer: unknown field; did you mean shear\?"):
        drovi.sweep(clay, {"loads[0].shaer": [1, 2]})


def test_progress_bar_only_when_asked_or_on_a_terminal(clay, capsys):
    drovi.sweep(clay, {"loads[0].shear": [10000.0, 20000.0]}, jobs=1)
    assert capsys.readouterr().err == ""
    drovi.sweep(clay, {"loads[0].shear": [10000.0, 20000.0]}, jobs=1, progress=True)
    err = capsys.readouterr().err
    assert "2/2 runs, 0 failed" in err and err.endswith("\n")


def test_sample_is_reproducible_by_seed(linear):
    draws = {"loads[0].shear": scipy.stats.norm(30000, 3000),
             "loads[0].moment": lambda rng, n: rng.uniform(0.0, 1.0e5, n)}
    first = drovi.sample(linear, draws, n=12, seed=7, jobs=2)
    pd.testing.assert_frame_equal(first, drovi.sample(linear, draws, n=12, seed=7, jobs=2))
    assert not first.equals(drovi.sample(linear, draws, n=12, seed=8, jobs=2))
    rng = np.random.default_rng(7)
    shears = scipy.stats.norm(30000, 3000).rvs(size=12, random_state=rng)
    moments = rng.uniform(0.0, 1.0e5, 12)
    assert first["loads[0].shear"].tolist() == shears.tolist()
    assert first["loads[0].moment"].tolist() == moments.tolist()
    assert (first.status == 0).all() and len(first) == 12
    with pytest.raises(ValueError, match="3 values drawn where 12"):
        drovi.sample(linear, {"loads[0].shear": lambda rng, n: [1, 2, 3]}, n=12)
    with pytest.raises(TypeError, match=r"loads\[0\].shear: a distribution has rvs"):
        drovi.sample(linear, {"loads[0].shear": 30000.0}, n=12)


def test_sample_mean_of_a_linear_answer_is_the_answer_at_the_mean(linear):
    table = drovi.sample(linear, {"loads[0].shear": scipy.stats.lognorm(0.3, scale=30000)}, n=40, seed=1, jobs=2)
    mean_shear = table["loads[0].shear"].mean()
    at_mean = drovi.run(linear.copy().set("loads[0].shear", mean_shear)).cases.iloc[0]
    for column in ["head_deflection", "head_rotation", "max_moment"]:
        # The host prints four significant digits.
        assert float(f"{table[column].mean():.4g}") == float(f"{at_mean[column]:.4g}"), column
    # The probability of exceeding a limit is one line.
    assert 0 < (table.head_deflection > at_mean.head_deflection).mean() < 1
