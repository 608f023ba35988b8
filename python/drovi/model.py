"""The readable input as plain data: load, read and change fields by path, save."""

import copy
import json
import math
import os
import re
import tempfile

from . import _host
from .errors import AnalysisError, ModelError

_TOKEN = re.compile(r"\.?([A-Za-z_][A-Za-z0-9_]*)|\[(\d+)\]")


def parse_path(path):
    """'soil.layers[0].cohesion' -> ['soil', 'layers', 0, 'cohesion']."""
    if not isinstance(path, str) or not path:
        raise ModelError([f"{path!r}: a path is text such as loads[0].shear"])
    keys, at = [], 0
    while at < len(path):
        m = _TOKEN.match(path, at)
        if not m or (m.group(1) and m.group(0).startswith(".") == (at == 0)):
            raise ModelError([f"{path}: cannot read the path at character {at + 1} (write it as "
                              "soil.layers[0].cohesion)"])
        keys.append(m.group(1) if m.group(1) else int(m.group(2)))
        at = m.end()
    return keys


def _plain(value):
    """Numbers of numpy as Python's, tuples and arrays as lists, for JSON."""
    if hasattr(value, "tolist"):  # numpy scalars and arrays
        return value.tolist()
    if isinstance(value, (list, tuple)):
        return [_plain(v) for v in value]
    if isinstance(value, dict):
        return {k: _plain(v) for k, v in value.items()}
    return value


def _label(keys):
    return "".join(f"[{k}]" if isinstance(k, int) else (f".{k}" if i else k) for i, k in enumerate(keys))


def _unwritable(node, keys=()):
    """The path and fault of the first value JSON cannot hold, or None."""
    if isinstance(node, float) and not math.isfinite(node):
        return _label(list(keys)), "expected a finite number, found NaN or infinity"
    if isinstance(node, (dict, list)):
        for key, value in node.items() if isinstance(node, dict) else enumerate(node):
            found = _unwritable(value, keys + (key,))
            if found is not None:
                return found
    elif not isinstance(node, (str, int, float, bool, type(None))):
        return _label(list(keys)), f"expected a number, a text, a list or fields, found {node!r}"
    return None


def dumps(data):
    try:
        return json.dumps(data, indent=1, allow_nan=False)
    except (TypeError, ValueError) as e:
        where, fault = _unwritable(data) or ("the model", str(e))
        raise ModelError([f"{where or 'the model'}: {fault}"]) from None


def assign(data, path, value):
    """Sets `path` in the nested data, making the containers it names; no checks
    beyond the structure (the host makes those)."""
    keys = parse_path(path)
    node = data
    for i, key in enumerate(keys):
        last = i + 1 == len(keys)
        new = _plain(value) if last else ([] if isinstance(keys[i + 1], int) else {})
        if isinstance(key, int):
            if not isinstance(node, list):
                raise ModelError([f"{_label(keys[:i])}: is not a list, so [{key}] cannot follow it"])
            if key > len(node):
                raise ModelError([f"{_label(keys[:i + 1])}: index out of range; {_label(keys[:i])} has "
                                  f"{len(node)} item(s), and a new one goes at [{len(node)}]"])
            if key == len(node):
                node.append(new)
            elif last:
                node[key] = new
        else:
            if isinstance(node, list):
                raise ModelError([f"{_label(keys[:i])}: is a list; name one of its items, as "
                                  f"{_label(keys[:i])}[0].{key}"])
            if not isinstance(node, dict):
                raise ModelError([f"{_label(keys[:i])}: holds no fields, so .{key} cannot follow it"])
            if last or key not in node:
                node[key] = new
        node = node[key]


def check_data(data, host=None):
    """The host's messages about the data (`drovi check`), each without the
    temporary file's name; empty when the host accepts it."""
    host = _host.host_path(host)
    text = dumps(data)
    with tempfile.TemporaryDirectory(prefix="drovi-check-") as folder:
        with open(os.path.join(folder, "model.json"), "w") as f:
            f.write(text)
        r = _host.call(host, ["check", "model.json"], cwd=folder)
    if r.returncode == 0:
        return []
    messages = []
    for line in (r.stdout + r.stderr).splitlines():
        m = re.match(r"model\.json(?::\d+:\d+)?: ?(.*)$", line)
        if m:
            messages.append(m.group(1))
        elif messages and line.strip():
            messages[-1] += "\n" + line
    return messages or [(r.stdout + r.stderr).strip() or f"drovi check ended with exit status {r.returncode}"]


class Model:
    """A pile problem as the readable input's fields, in plain dicts and lists
    (the names and units of docs/input/reference.md)."""

    def __init__(self, data=None, host=None):
        if isinstance(data, Model):
            data = data.data
        self.data = copy.deepcopy(_plain(data)) if data is not None else {}
        if not isinstance(self.data, dict):
            raise ModelError(["a model is built from a dict of the input's fields"])
        self.host = host

    @classmethod
    def from_dict(cls, data, host=None):
        return cls(data, host)

    def to_dict(self):
        return copy.deepcopy(self.data)

    def copy(self):
        return Model(self.data, self.host)

    def __repr__(self):
        loads = self.data.get("loads") or []
        layers = (self.data.get("soil") or {}).get("layers") or []
        return f"<drovi.Model {self.data.get('units', '?')}: {len(layers)} soil layer(s), {len(loads)} load case(s)>"

    def __eq__(self, other):
        return isinstance(other, Model) and self.data == other.data

    def get(self, path, *default):
        """The value at `path` (e.g. 'loads[0].shear'). A field the input
        format knows but this model leaves out gives `default`, or KeyError
        without one; an unknown field gives the host's message (ModelError)."""
        keys = parse_path(path)
        node = self.data
        for i, key in enumerate(keys):
            if isinstance(key, int):
                if not isinstance(node, list) or key >= len(node):
                    count = len(node) if isinstance(node, list) else 0
                    raise ModelError([f"{_label(keys[:i + 1])}: index out of range; {_label(keys[:i])} has "
                                      f"{count} item(s)"])
            elif not isinstance(node, dict) or key not in node:
                self._known(path)
                if default:
                    return default[0]
                raise KeyError(f"{path}: not set in this model (the analysis takes its default)")
            node = node[key]
        return copy.deepcopy(node)

    def _known(self, path):
        """Raises the host's message when the input format has no such field."""
        probe = copy.deepcopy(self.data)
        assign(probe, path, 0)
        # Only the messages about this path: the model may have other faults.
        messages = [m for m in check_data(probe, self.host)
                    if "unknown field" in m and path.startswith(m.split(":")[0])]
        if messages:
            raise ModelError(messages)

    def set(self, path, value, check=True):
        """Sets `path` to `value`; with `check` the host checks the whole model
        and a refusal leaves the model as it was (ModelError with the host's
        messages). Returns the model, so calls can be chained."""
        changed = copy.deepcopy(self.data)
        assign(changed, path, value)
        if check:
            messages = check_data(changed, self.host)
            if messages:
                raise ModelError(messages)
        self.data = changed
        return self

    def check(self):
        """The host's messages about the model; empty when it accepts it."""
        return check_data(self.data, self.host)

    def to_json(self):
        return dumps(self.data)

    def save(self, path, overwrite=True):
        """Writes the model in the format of the extension: .json, .yaml or
        .yml (readable) or .inp (the current format), through `drovi convert`,
        which checks it first."""
        host = _host.host_path(self.host)
        path = os.path.abspath(os.fspath(path))
        if not overwrite and os.path.exists(path):
            raise FileExistsError(path)
        with tempfile.TemporaryDirectory(prefix="drovi-save-") as folder:
            with open(os.path.join(folder, "model.json"), "w") as f:
                f.write(self.to_json())
            # Named from its folder, so that the messages carry no temporary path.
            r = _host.call(host, ["convert", "--force", "model.json", "-o", path], cwd=folder)
        if r.returncode != 0:
            messages = [re.sub(r"^model\.json(:\d+:\d+)?: ", "", line)
                        for line in (r.stdout + r.stderr).splitlines()
                        if line.strip() and not line.startswith("drovi: model.json is refused")]
            raise ModelError(messages or [f"{path}: {host} convert ended with exit status {r.returncode}"])
        return path


def load(path, host=None):
    """Reads any input the host reads (.inp of any layout, .yaml, .yml,
    .json) into a Model, through `drovi convert`."""
    host_exe = _host.host_path(host)
    source = os.path.abspath(os.fspath(path))
    if not os.path.isfile(source):
        raise FileNotFoundError(source)
    with tempfile.TemporaryDirectory(prefix="drovi-load-") as folder:
        target = os.path.join(folder, "model.json")
        r = _host.call(host_exe, ["convert", source, "-o", target], cwd=folder)
        if r.returncode != 0 or not os.path.exists(target):
            raise ModelError([line for line in (r.stdout + r.stderr).splitlines() if line.strip()] or
                             [f"{source}: {host_exe} convert ended with exit status {r.returncode} and wrote no model"])
        with open(target) as f:
            data = json.load(f)
    return Model(data, host)


def as_model(model_or_path, host=None):
    if isinstance(model_or_path, Model):
        return model_or_path
    if isinstance(model_or_path, dict):
        return Model(model_or_path, host)
    return load(model_or_path, host)


__all__ = ["Model", "load", "parse_path", "AnalysisError"]
