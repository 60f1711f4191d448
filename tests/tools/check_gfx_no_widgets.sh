#!/usr/bin/env bash
# Fails when a source of the graphic objects (src/gfx) includes a header of Qt Widgets: the
# graphics draw with QtGui only, so that the document below the views never needs the widgets.
set -u
src=${1:?gfx source folder}
widgets=${2:?folder of the Qt Widgets headers}
status=0
while IFS= read -r line; do
    header=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*<([^>]+)>.*/\1/' <<<"${line#*:*:}")
    if [ -e "$widgets/${header#QtWidgets/}" ] || [[ "$header" == QtWidgets/* ]]; then
        echo "Qt Widgets included by the graphics: $line"
        status=1
    fi
done < <(grep -rn --include='*.h' --include='*.cpp' -E '#[[:space:]]*include[[:space:]]*<Q' "$src")
exit $status
