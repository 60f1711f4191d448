#pragma once

// The pin graphics of a block's frames as the conversions after a load of an old file
// rearrange them (renumbered, turned into another kind, removed with their links).

#include "fct/old/IFctPinGraphics.h"

#include <memory>
#include <vector>

class CGfxConnexion;

class CGfxPinGraphics : public IFctPinGraphics
{
public:
    CGfxPinGraphics();
    ~CGfxPinGraphics() override;

    /// The pins of every frame of the block; the pointers hold until the next call.
    std::vector<IFctPinGraphic*> FindPinGraphics(const CFctBase& block) override;
    void DeletePinGraphic(IFctPinGraphic* pin) override;
    void RebuildPinGraphics(CFctBase& block) override;

private:
    class CPin;
    std::vector<std::unique_ptr<CPin>> m_pins;
};
