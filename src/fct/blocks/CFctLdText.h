#pragma once

// The ladder text element: a fixed text and up to four value fields on the controller's LCD.
// Its field records stay when a value input loses its source.

#include "fct/CFctDisplayBase.h"
#include "fct/templates/CFctStandardLD.h"

class CFctLdText : public CFctStandardLD<154>, public CFctDisplayBase
{
public:
    CFctLdText() = default;
    /// Puts the description's parameter count back, so that every record is freed.
    ~CFctLdText() override;

    bool Serialize(CBaseBuffer& stream) override;
    void OpenParameters(int line) override;
    void GetParamText(std::string& out) override;

    void GetTextPosition(SFctScreenPosition& out, const FCTMET_DES_PARAM& record) override;
    void GetText(std::string& out, const FCTMET_DES_PARAM& record) override;
    int GetMarker(int n) override;
    void GetEditPosition(SFctScreenPosition& out, int n) override;
};
