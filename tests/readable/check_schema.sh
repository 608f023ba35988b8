#!/bin/sh
# The committed schema validates every current-format input of the
# repository written as YAML and JSON, and the readable inputs of the
# repository, and refuses the damaged ones.
#   check_schema.sh WRITE_INPUTS_BINARY SOURCE_DIR
set -e
writer=$1
src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$writer" "$out" "$src"/examples/*.inp "$src"/tests/fuzz/seeds/*.inp "$src"/tests/soil/criteria/fixtures/*.inp \
    "$src"/bench/*.inp
/usr/bin/python3 "$src"/tests/readable/check_schema.py "$src"/docs/input/drovi-input.schema.json \
    "$out"/*.yaml "$out"/*.json "$src"/tests/readable/inputs/*.yaml $(ls "$src"/examples/*.yaml 2>/dev/null) \
    --refused "$src"/tests/readable/inputs/refused/*.yaml
