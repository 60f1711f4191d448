#pragma once

// What a page of two radio buttons over a parameter "P1" keeps: the first button stands for 1
// (the set-reset latch's SET priority, the zone comparison's ON inside the zone), the second for
// 0; with retention on power cut where the page shows it.

#include "shared/FCTMET_DES_PARAM.h"

class CIhmRadioPairModel
{
public:
    static constexpr int kNone = -1;
    static constexpr int kFirst = 0;
    static constexpr int kSecond = 1;

    /// `withRetention`: the page has the retention box, so retention is read and written.
    explicit CIhmRadioPairModel(bool withRetention) : m_withRetention(withRetention) {}

    /// "P1" 1 selects the first button, 0 the second, any other value neither.
    void Load(const FCTMET_DES_PARAM& record);
    /// The first button stores 1, the second 0; with neither selected "P1" is kept.
    void Store(FCTMET_DES_PARAM& record) const;
    bool HasRetention() const { return m_withRetention; }

    int choice = kNone;
    bool retentive = true;

private:
    bool m_withRetention;
};
