/*
 * Finds the pin graphics of a block and wraps them in adapters through which the conversions
 * renumber, change or remove them. The search goes down two levels of subscriptions: frames
 * subscribe to the block, pins to a frame. The adapters live in m_pins, and a new search destroys
 * those of the search before.
 */
#include "gfx/CGfxPinGraphics.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxBlockGraphics.h"

/// One pin graphic as the conversions see it.
class CGfxPinGraphics::CPin : public IFctPinGraphic
{
public:
    explicit CPin(CGfxConnexion& pin) : m_pin(pin) {}
    u32 GetPinKind() const override { return m_pin.GetKind(); }
    u32 GetPinIndex() const override { return m_pin.GetIndex(); }
    void DeleteLinks() override { m_pin.DeleteLinks(); }
    void SetPinIndex(u32 index) override { m_pin.SetIndex(index); }
    void SetPinKind(u32 kind) override { m_pin.SetKind(kind); }
    CGfxConnexion& Pin() { return m_pin; }

private:
    CGfxConnexion& m_pin;
};

// Constructor and destructor are defined here because destroying the adapters needs the complete
// CPin, which the header merely declares.
CGfxPinGraphics::CGfxPinGraphics() = default;
CGfxPinGraphics::~CGfxPinGraphics() = default;

std::vector<IFctPinGraphic*> CGfxPinGraphics::FindPinGraphics(const CFctBase& block)
{
    m_pins.clear();
    std::vector<IFctPinGraphic*> found;
    CBaseGestObjet frames(false);
    BaseCollectSubscribers(const_cast<CFctBase*>(&block), &frames, 1, GfxClass::kFonction);
    for (POSITION frame = frames.GetHeadPosition(); frame != nullptr;)
    {
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(frames.GetNext(frame), &pins, 1, GfxClass::kConnexion);
        for (POSITION pin = pins.GetHeadPosition(); pin != nullptr;)
        {
            if (auto* graphic = dynamic_cast<CGfxConnexion*>(pins.GetNext(pin)))
            {
                // Each adapter has its own allocation, so the pointers in found stay valid when
                // the vector grows.
                m_pins.push_back(std::make_unique<CPin>(*graphic));
                found.push_back(m_pins.back().get());
            }
        }
    }
    return found;
}

void CGfxPinGraphics::DeletePinGraphic(IFctPinGraphic* pin)
{
    for (const std::unique_ptr<CPin>& held : m_pins)
    {
        if (held.get() == pin)
        {
            // Deletes the graphic itself; its adapter stays in m_pins until the next search, so
            // the caller must not use that pointer again.
            delete &held->Pin();
            return;
        }
    }
}

void CGfxPinGraphics::RebuildPinGraphics(CFctBase& block)
{
    GfxRebuildPinGraphics(block);
}
