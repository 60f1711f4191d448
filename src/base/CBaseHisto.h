#pragma once

// One line of a project's program history: its number in the history and the four columns the
// history page shows. Stored with its type code alone, without identifier.

#include "base/CBaseObjet.h"

#include <array>
#include <cstddef>
#include <string>

class CBaseHisto : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000011;
    static constexpr std::size_t kTextCount = 4;
    using Texts = std::array<std::string, kTextCount>;

    /// Index 0 (not placed yet), empty texts.
    CBaseHisto() : CBaseHisto(0) {}
    explicit CBaseHisto(u16 index) : CBaseHisto(index, Texts{}) {}
    CBaseHisto(u16 index, Texts texts);

    /// The index and the four texts.
    void CopyFrom(const CBaseObjet& other) override;
    /// Storing: u32 type code, u16 index, the four texts. Reading: false, the entry unchanged,
    /// when the type code read is not this class's; else the index and the texts.
    bool Serialize(CBaseBuffer& stream) override;

    u16 GetIndex() const { return m_index; }
    void SetIndex(u16 index) { m_index = index; }
    const Texts& GetTexts() const { return m_texts; }
    const std::string& GetText(std::size_t column) const { return m_texts.at(column); }
    void SetText(std::size_t column, std::string text) { m_texts.at(column) = std::move(text); }

private:
    u16 m_index;
    Texts m_texts;
};
