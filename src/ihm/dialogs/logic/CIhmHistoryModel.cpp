#include "ihm/dialogs/logic/CIhmHistoryModel.h"

#include "base/CBaseHisto.h"

#include <memory>

CIhmHistoryModel::CIhmHistoryModel(const CBaseGestHisto& history)
{
    m_history.CopyFrom(history);
}

int CIhmHistoryModel::GetRowCount() const
{
    const int entries = m_history.GetLastIndex();
    return entries < kMaximumIndex ? entries + 1 : entries;
}

bool CIhmHistoryModel::IsEntryRow(int row) const
{
    return row >= 0 && row < m_history.GetLastIndex();
}

bool CIhmHistoryModel::IsNewEntryRow(int row) const
{
    return row == m_history.GetLastIndex() && m_history.GetLastIndex() < kMaximumIndex;
}

std::string CIhmHistoryModel::GetCellText(int row, int column) const
{
    if (!IsEntryRow(row) && !IsNewEntryRow(row))
        return {};
    // Answered before the entry test so that the new-entry line can show its future number.
    if (column == kColumnIndex)
        return std::to_string(GetRowIndex(row));
    if (column < kColumnDate || column >= kColumnCount || !IsEntryRow(row))
        return {};
    const CBaseHisto* entry = m_history.FindByIndex(GetRowIndex(row));
    return entry != nullptr ? entry->GetText(column - kColumnDate) : std::string();
}

CIhmHistoryModel::EEdit CIhmHistoryModel::EditCell(int row, int column, const std::string& text)
{
    if (column < kColumnDate || column >= kColumnCount)
        return EEdit::kNothing;
    if (IsEntryRow(row))
    {
        CBaseHisto* entry = m_history.FindByIndex(GetRowIndex(row));
        if (entry == nullptr)
            return EEdit::kNothing;
        entry->SetText(column - kColumnDate, text);
        m_modified = true;
        return EEdit::kChanged;
    }
    if (!IsNewEntryRow(row))
        return EEdit::kNothing;
    auto entry = std::make_unique<CBaseHisto>(GetRowIndex(row));
    entry->SetText(column - kColumnDate, text);
    // On a refused addition the unique_ptr still owns the entry and frees it, and the flag stays
    // unset.
    if (m_history.Add(entry.get()) == nullptr)
        return EEdit::kNothing;
    entry.release(); // the history owns it now
    m_modified = true;
    return EEdit::kCreated;
}

bool CIhmHistoryModel::InsertBefore(int row)
{
    if (!IsEntryRow(row))
        return false;
    auto entry = std::make_unique<CBaseHisto>(GetRowIndex(row));
    if (m_history.Add(entry.get()) == nullptr)
        return false;
    entry.release(); // the history owns it now
    m_modified = true;
    return true;
}

bool CIhmHistoryModel::Delete(int row)
{
    if (!IsEntryRow(row))
        return false;
    // The probe only carries the index to look for.
    CBaseHisto probe(GetRowIndex(row));
    if (!m_history.Remove(&probe))
        return false;
    m_modified = true;
    return true;
}
