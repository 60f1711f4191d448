/*
 * Forwards the old-format hooks to the free functions that do the work, and registers them with
 * the graph and ladder text link readers.
 */
#include "fct/old/CFctOldFormatReaders.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/FctOldFormatHooks.h"
#include "fct/core/FctServices.h"
#include "fct/old/FctFixOldTextLink.h"
#include "fct/old/FctMapOldParamName.h"
#include "fct/old/FctOldBlockReaders.h"
#include "fct/old/FctOldFixups.h"
#include "fct/old/FctReadOldGraph.h"

void CFctOldFormatReaders::ReadOldBlockData(CFctBase& block, CBaseBuffer& stream)
{
    FctReadOldBlockData(block, stream);
}

int CFctOldFormatReaders::FindFamily1ParamIndex(const CFctBase& block, const std::string& name)
{
    return FctMapOldParamName(name, block);
}

void CFctOldFormatReaders::ConvertAfterLoad(CFctBase& block, CBaseBuffer& stream)
{
    FctConvertOldBlockAfterLoad(block, stream);
}

void FctRegisterOldFormatReaders()
{
    // Static so that the address handed over stays valid after this function returns; a repeated
    // call passes the same object again.
    static CFctOldFormatReaders readers;
    FctSetOldFormatReaders(&readers);
    FctSetOldGraphReader(FctReadOldGraphRecord);
    FctSetOldLadderTextLinkReader(FctFixOldTextLink);
}
