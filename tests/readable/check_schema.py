#!/usr/bin/python3
"""Validates readable inputs against the committed JSON Schema.

    check_schema.py SCHEMA GOOD... --refused BAD...

Every GOOD file (YAML or JSON) must validate; every BAD one must not (the
schema is as strict as the reader). Run with Debian's python3, which has
python3-jsonschema and python3-yaml."""
import json
import sys

import jsonschema
import yaml


def load(path):
    with open(path, encoding='utf-8') as f:
        return json.load(f) if path.endswith('.json') else yaml.safe_load(f)


def main():
    schema = load(sys.argv[1])
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    args = sys.argv[2:]
    bad = args[args.index('--refused') + 1:] if '--refused' in args else []
    good = args[:args.index('--refused')] if '--refused' in args else args
    failures = 0
    for path in good:
        errors = sorted(validator.iter_errors(load(path)), key=lambda e: list(e.path))
        for e in errors[:5]:
            print(f'{path}: {"/".join(map(str, e.path))}: {e.message}')
        failures += bool(errors)
    for path in bad:
        if validator.is_valid(load(path)):
            print(f'{path}: accepted, but the reader refuses it')
            failures += 1
    print(f'{len(good)} inputs valid, {len(bad)} refused as they should be' if not failures else f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
