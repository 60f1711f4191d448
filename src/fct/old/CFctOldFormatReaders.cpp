#include "fct/old/CFctOldFormatReaders.h"

#include "fct/CFctBase.h"
#include "fct/FctOldFormatHooks.h"
#include "fct/FctServices.h"
#include "fct/old/FctFixOldTextLink.h"
#include "fct/old/FctMapOldParamName.h"
#include "fct/old/FctOldBlockReaders.h"
#include "fct/old/FctOldFixups.h"
#include "fct/old/FctReadOldGraph.h"
#include "shared/SBlocDiagramme.h"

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

void CFctOldFormatReaders::ResizeTimeProgram(CFctBase& block, int events, int dates)
{
    const long long count = 3 + 6LL * events + 5LL * dates;
    if (events >= 0 && dates >= 0 && count <= kBlocMaxParams)
    {
        block.SetParamCount(static_cast<u16>(count));
    }
}

void FctRegisterOldFormatReaders()
{
    static CFctOldFormatReaders readers;
    FctSetOldFormatReaders(&readers);
    FctSetOldGraphReader(FctReadOldGraphRecord);
    FctSetOldLadderTextLinkReader(FctFixOldTextLink);
}
