#!/usr/bin/env bash
# Fails when a Qt header is included by a source of the Qt-free layers (model, run-time
# libraries, platform, the project document, the dialogs', block pages' and menus' logic). Only
# src/ihm (except src/ihm/doc, src/ihm/dialogs/logic, src/ihm/params/logic,
# src/ihm/frame/logic and src/ihm/frame/bars/logic), src/app/gui, src/gfx and the block libraries' page widgets
# (src/blocklibs/widgets, src/blocklibs/<id>/widgets) may use Qt.
set -u
src=${1:?source folder}
all=$(grep -rn --include='*.h' --include='*.cpp' -E '#[[:space:]]*include[[:space:]]*<Q' "$src")
hits=$( (echo "$all" | grep -v -E "^$src/(ihm|app/gui|gfx|blocklibs/widgets|blocklibs/[^/]+/widgets)/";
         echo "$all" | grep -E "^$src/ihm/(doc|dialogs/logic|params/logic|frame/logic|frame/bars/logic)/") \
    | grep -v -E '^$')
if [ -n "$hits" ]; then
    echo "Qt included in a Qt-free layer:"
    echo "$hits"
    exit 1
fi
exit 0
