"""The drovi host program: where it is and how it is called."""

import os
import shutil
import subprocess

from .errors import AnalysisError


def host_path(host=None):
    """The host to call: `host`, else $DROVI_HOST, else `drovi` on PATH."""
    path = host or os.environ.get("DROVI_HOST") or shutil.which("drovi")
    if not path:
        raise AnalysisError(None, "drovi host not found",
                            "set DROVI_HOST to the drovi program, or put drovi on PATH")
    if not os.path.isfile(path) or not os.access(path, os.X_OK):
        raise AnalysisError(None, "drovi host not found", f"{path} is not an executable file")
    return os.path.abspath(path)


def call(host, args, cwd=None, timeout=None):
    """Runs the host; returns the CompletedProcess (output as text)."""
    try:
        # errors="replace": a message may quote bytes of an input that is not UTF-8.
        return subprocess.run([host, *args], cwd=cwd, capture_output=True, text=True, errors="replace",
                              timeout=timeout, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise AnalysisError(None, "stopped", f"the host did not end within {timeout} s") from None
    except OSError as e:
        raise AnalysisError(None, "the host could not be started", f"{host}: {e}") from None
