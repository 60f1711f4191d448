#pragma once

// The links leaving one output pin, with what they share: drawn as wires or as text labels,
// the label of a textual signal, and the junction dots where wired links of the pin part. The
// pin draws its set, and the set its links. The set deletes itself with its last link.

#include "base/CBaseGestObjet.h"

#include <memory>
#include <string>
#include <vector>

class CBaseBuffer;
class CGfxDC;
class CGfxGestVue;
class CGfxLien;
class CGfxNote;

class CGfxGestLien : public CBaseGestObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000008;

    CGfxGestLien();
    ~CGfxGestLien() override;

    /// u16 link count, bool wired, the label with its NUL, then (storing) the member list.
    /// A label read is kept only from a project file and when not empty.
    bool Serialize(CBaseBuffer& stream) override;
    /// Removes every occurrence of the link; the emptied set deletes itself.
    bool Remove(CBaseObjet* object) override;

    /// Draws the junction dots of wired links, then every link's route.
    virtual void DrawLinks(CGfxDC& dc);
    /// The union of the links' areas.
    virtual void GetInvalidRect(RECT& rect);

    void SetOwnerView(CGfxGestVue* container);
    CGfxGestVue* GetViewContainer() const { return m_view; }
    CGfxNote& GetLabelNote() { return *m_label; }
    /// The label note's text, which sizes itself.
    void SetLabel(const std::string& text);
    std::string GetLabel() const;
    void SetWired(bool wired) { m_wired = wired; }
    bool IsWired() const { return m_wired; }
    void SerializeLinks(CBaseBuffer& stream);
    /// Every link, or only those that lack one of their pins.
    void CollectLinks(bool all, CBaseGestObjet& into) const;
    /// The junction points, recomputed.
    const std::vector<POINT>& ComputeJunctions();

private:
    CGfxGestVue* m_view = nullptr;
    bool m_wired = true;
    std::unique_ptr<CGfxNote> m_label;
    std::vector<POINT> m_junctions;
};
