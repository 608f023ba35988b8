"""Drovi from Python: pile models, runs, results as pandas tables, and studies
of many runs over threads, processes or a Dask cluster.

The package calls the drovi host program, found through the environment
variable DROVI_HOST or else on PATH; every analysis is a process of its own.
"""

from ._host import host_path
from .errors import AnalysisError, ModelError
from .model import Model, load
from .results import Results
from .run import run
from .study import run_task, sample, sweep

__all__ = ["AnalysisError", "Model", "ModelError", "Results", "host_path", "load", "run", "run_task", "sample",
           "sweep"]
