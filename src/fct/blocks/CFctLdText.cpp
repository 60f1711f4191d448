/*
 * Connects the ladder text element to the parameter dialog, the screen display and storage. Field
 * positions and markers come from the helpers shared with the other text block, which read the
 * records in the block's parameters.
 */
#include "fct/blocks/CFctLdText.h"

#include "base/CBaseBuffer.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctDisplayScreenText.h"
#include "fct/blocks/FctTextBlockFields.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;

} // namespace

CFctLdText::~CFctLdText()
{
    // The count comes from the model, so a block without diagram or model keeps the count it has.
    if (GetBlocDiagramme() != nullptr && GetModele() != nullptr)
    {
        SetParamCount(GetModelParamCount());
    }
}

bool CFctLdText::Serialize(CBaseBuffer& stream)
{
    CFctStandardLD<154>::Serialize(stream);
    // The count is refreshed on loading alone, after the base class has read the block's data.
    if (!stream.IsStoring())
    {
        UpdateTextParamCount(*this);
    }
    return true;
}

void CFctLdText::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::LdTexte, 0, true}});
}

void CFctLdText::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctLdText::GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM&)
{
    out = {0, 0};
}

void CFctLdText::GetText(std::string& out, const FCTMET_DES_PARAM& record)
{
    FctTextBlockScreen(out, record);
}

int CFctLdText::GetMarker(int n)
{
    return FctTextFieldMarker(*this, n);
}

void CFctLdText::GetEditPosition(SFctScreenPosition& out, int n)
{
    FctTextFieldPosition(*this, n, out);
}
