#pragma once

// What the blocks need of the open project document: that a change is recorded, whether a pin
// of a block inside a macro still shows links on the macro instance, and the refresh of the
// ladder view.

class CFctBase;

class IFctDocumentServices
{
public:
    virtual ~IFctDocumentServices() = default;
    /// Marks the active document as modified (nothing without one).
    virtual void MarkModified() = 0;
    /// For a block inside a macro: the matching pin graphic of that block inside the macro
    /// instance of the document's graph still has links.
    virtual bool MacroPinStillLinked(const CFctBase& block, int pinKind, int index) = 0;
    /// Has the ladder view of the active document, when it has one, refresh that element.
    virtual void RefreshLadderBlock(const CFctBase& block) = 0;
};
