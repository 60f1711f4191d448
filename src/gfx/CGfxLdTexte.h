#pragma once

// The comment cell of a ladder rung: a free text whose string is the sheet's line comment of
// its row, so that editing one edits the other.

#include "gfx/CGfxTexte.h"

#include <string>

class CGfxLdTexte : public CGfxTexte
{
public:
    static constexpr u32 kOccupancyKind = 0x4000000;
    /// Word-broken with an ellipsis at the end.
    static constexpr u32 kFormat = 0x8010;
    /// A multi-line edit.
    static constexpr u32 kEditStyle = 4;

    CGfxLdTexte();

    /// The free text's record; a text read goes into the line comment when the cell has one.
    bool Serialize(CBaseBuffer& stream) override;
    /// Keeps its own rectangles; takes the other's font, sizes and text (copied into its own
    /// line comment).
    void CopyFrom(const CBaseObjet& other) override;
    /// Its text; null without one.
    const std::string* GetTooltip() override;
    u32 GetOccupancyKind() override;
    void GetFrameStyle(SGfxFrameStyle& style) override;
    /// Empties its text.
    void Clear() override;

    /// Shows the line comment (not owned; the sheet keeps it while the cell exists).
    void SetComment(std::string* comment);
    std::string* GetComment() const { return m_comment; }
    /// Writes the text into the line comment, or into a string of its own without one.
    void PutText(const std::string& text);

private:
    std::string* m_comment = nullptr;
};
