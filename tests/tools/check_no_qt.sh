#!/usr/bin/env bash
# Fails when a Qt header is included by a source of the Qt-free layers (model, run-time
# libraries, platform). Only src/ihm, src/app/gui and src/gfx may use Qt.
set -u
src=${1:?source folder}
hits=$(grep -rn --include='*.h' --include='*.cpp' -E '#[[:space:]]*include[[:space:]]*<Q' "$src" \
    | grep -v -E "^$src/(ihm|app/gui|gfx)/")
if [ -n "$hits" ]; then
    echo "Qt included in a Qt-free layer:"
    echo "$hits"
    exit 1
fi
exit 0
