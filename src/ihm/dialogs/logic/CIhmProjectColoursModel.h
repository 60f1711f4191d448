#pragma once

// What the project-colour dialog reads, lets the user change and writes back: the eight colours
// (0x00BBGGRR) of either a document or the application's defaults.

#include "base/BaseTypes.h"

#include <array>
#include <cstddef>

class IIhmProjectColourTarget;
struct SAppSettings;

class CIhmProjectColoursModel
{
public:
    /// The rows in dialog order; the first six are the document's own colours.
    enum EColour
    {
        kLinkOn,
        kLinkOff,
        kLinkEdition,
        kNumberPin,
        kStatePin,
        kForced,
        kEditBackground,
        kSupervisionBackground,
        kColourCount
    };
    using Colours = std::array<u32, kColourCount>;

    /// Text of the undo step of a change on a document.
    static constexpr unsigned kUndoLabelId = 39029;

    /// The values the defaults have before any settings file is read.
    static Colours BuiltInDefaults();

    /// `defaults`: the application's defaults, which the reset restores and defaults mode edits.
    CIhmProjectColoursModel(bool ladder, bool defaultsMode, const Colours& defaults);

    /// Document mode: the document's six colours and the backgrounds of the views that exist;
    /// a background whose view is missing shows the default.
    void LoadDocument(const IIhmProjectColourTarget& document);

    bool IsLadder() const { return m_ladder; }
    bool IsDefaultsMode() const { return m_defaultsMode; }
    /// The two terminal rows are greyed for a ladder program: its values pass through.
    bool IsRowEnabled(int row) const;
    bool IsResetVisible() const { return !m_defaultsMode; }
    /// OK is enabled once a colour was picked or the defaults restored, whatever the value.
    bool IsOkEnabled() const { return m_changed; }
    /// The text numbers of the group of the terminal rows and of OK.
    unsigned TerminalGroupTextId() const { return m_ladder ? 36241 : 36212; }
    unsigned OkTextId() const { return m_defaultsMode ? 36219 : 38127; }

    u32 GetColour(int row) const { return m_colours.at(static_cast<std::size_t>(row)); }
    const Colours& GetColours() const { return m_colours; }
    /// The user's pick for a row; a row out of range or greyed changes nothing.
    void Pick(int row, u32 colour);
    /// Every colour becomes the application default.
    void Reset();

    /// Document mode: one undoable action sets the six colours and the backgrounds.
    void ApplyToDocument(IIhmProjectColourTarget& document) const;
    /// Defaults mode: the eight defaults; the link-in-edit colour is also the ladder cells'
    /// colour when no document is open.
    void ApplyToDefaults(SAppSettings& settings, u32& noDocumentLadderColour) const;

private:
    bool m_ladder;
    bool m_defaultsMode;
    Colours m_defaults;
    Colours m_colours;
    bool m_changed = false;
};
