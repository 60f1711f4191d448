#!/usr/bin/env bash
# Fails when a source of the block libraries reaches the simulated controller other than through
# the simulator's bound operand functions or a shared variable a block reads by name: no use of
# `Index`, of a memory of the shared variables, of the simulator's own code, nor an alias of
# the whole set of shared variables. The slot record's routine id is entered with
# MetierRoutineId, which is the one other use allowed.
set -u
src=${1:?source folder}/blocklibs
named='IS133_Horloge|IS133_EteHiver|IS131_Eeprom|milliseconde|IS223_Buffers_Supervision|DC27_Ctrl'
hits=$(grep -rn --include='*.h' --include='*.cpp' -E \
        'J9DC4c_Variables|libs/simulator/|SInterfVariables[[:space:]]*[&*]' "$src" \
    | grep -v -E "J9DC4c_Variables\.($named)\b" \
    | grep -v -E 'MetierRoutineId\(J9DC4c_Variables, ')
if [ -n "$hits" ]; then
    echo "A block library reaches the simulated memory other than through its bound functions:"
    echo "$hits"
    exit 1
fi
exit 0
