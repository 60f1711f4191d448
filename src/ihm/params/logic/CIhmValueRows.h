#pragma once

// What the values page of simulation and monitoring lists and writes: one row per output that is
// neither a bit nor a yes/no value, a tick per row that says it is to be written, the typed text
// of ticked rows kept while the others follow the live value, the check of the typed numbers
// (one leading minus sign allowed), and at OK the values record with the ticked rows' numbers and
// the current value of the others, so that only what the user marked reaches the program.

#include "base/BaseTypes.h"

#include <functional>
#include <string>
#include <vector>

class CFctBase;
struct SBlocValeurs;

/// One output of the block as the page sees it.
struct SIhmValueOutput
{
    int output = 0;    ///< the output's index on the block
    std::string label; ///< underscores shown as blanks
    u32 dataType = 0;  ///< from the block description
    s32 value = 0;     ///< when the dialog opened
    s32 minimum = -32768;
    s32 maximum = 32767;
    bool shown = true; ///< the block lists it
};

/// One row of the page.
struct SIhmValueRow
{
    SIhmValueOutput output;
    std::string text; ///< what the value cell shows
    bool ticked = false;
};

/// The first failure of a check; textId 0 when every row passed.
struct SIhmValueCheck
{
    unsigned textId = 0;
    int row = -1;
    s32 minimum = 0;
    s32 maximum = 0;
};

class CIhmValueRows
{
public:
    static constexpr unsigned kTextNotInteger = 37077; ///< "Tapez un nombre entier."
    static constexpr unsigned kTextRange = 37657;      ///< "Tapez un nombre compris entre %d et %d"

    /// The outputs of the block, each shown unless its flag says otherwise (outputs past the
    /// flags are shown).
    static std::vector<SIhmValueOutput> ReadBlock(CFctBase& block, const std::vector<bool>& shown);
    /// True for an output the page lists: neither a bit nor a yes/no value.
    static bool IsListed(u32 dataType);
    /// The number the text holds: digits with one leading minus sign, an empty text 0. False
    /// for anything else; a number too large for 32 bits reads as the nearest bound.
    static bool ParseValue(const std::string& text, s32& value);

    explicit CIhmValueRows(const std::vector<SIhmValueOutput>& outputs);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    const SIhmValueRow& GetRow(int row) const { return m_rows[row]; }

    /// The unticked rows take the live value of their output.
    void Refresh(const std::function<s32(int output)>& live);
    /// A click on the row's tick.
    void Toggle(int row);
    /// Editing the row's value begins: the row is ticked.
    void StartEdit(int row);
    void SetText(int row, const std::string& text);
    /// Editing ends: the check of every row; the edited row is unticked when it fails.
    SIhmValueCheck EndEdit(int row);
    /// Every row's text, in order; the first failure.
    SIhmValueCheck Check() const;
    /// Ticked rows give their number, every other output its live value.
    void Store(SBlocValeurs& record, const std::function<s32(int output)>& live) const;

private:
    bool IsRow(int row) const { return row >= 0 && row < GetRowCount(); }

    std::vector<SIhmValueRow> m_rows;
    int m_outputCount; ///< outputs of the block, listed or not
};
