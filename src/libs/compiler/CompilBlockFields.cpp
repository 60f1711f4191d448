#include "libs/compiler/CompilBlockFields.h"

bool HasLinkedOutput(const SBlocDiagramme& block)
{
    for (int i = 0; i < block.outputCount; ++i)
        if (CountLinks(block.outputs[i].links) != 0)
            return true;
    for (int i = 0; i < block.setpointCount; ++i)
        if (CountLinks(block.setpoints[i].setpoint) != 0)
            return true;
    return false;
}
