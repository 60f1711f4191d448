#pragma once

// The ladder message element of the communication module (the same message as the FBD block),
// checked at compile for values taken from elements placed nowhere in the grid.

#include "fct/blocks/message/CFctN7ComBlock.h"
#include "fct/templates/CFctStandardLD.h"

class CFctLdN7Com : public CFctN7ComBlock<CFctStandardLD<174>>
{
public:
    CFctLdN7Com() = default;
    ~CFctLdN7Com() override = default;

    /// Both checks always run: the coil is unique, and the values come from placed elements.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// The message; into a payload, also the links to its value inputs (CollectValueLinks).
    void SerializeExtra(CBaseBuffer& stream) override;
    /// A link to input 1 or 2 gives its value an alias and bounds when it has none.
    SBlocLiensConsigne* SetInputSourceSetpoint(SBlocLiensConsigne* link, int i) override;
    SBlocLiens* SetInputSourceOutput(SBlocLiens* link, int i) override;
    /// After the link goes, input 1 or 2 clears its value's alias and modifiable flag, whether
    /// or not it had a source; the modify parameters stay.
    void Unlink(int i, int pinKind, SBlocSource* link) override;

    /// 41023 on every cell for each element placed nowhere in the grid that feeds input 1 or 2
    /// from a word pin, ladder inputs included.
    int CheckReferencedElements(std::vector<CWarning>* warnings);
    /// Storing into a payload: the links to inputs 1 and 2 go with the stream, for the
    /// program's link records that the payload carries after it.
    void CollectValueLinks(CBaseBuffer& stream) const;
};
