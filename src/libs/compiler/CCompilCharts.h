#pragma once

#include "libs/compiler/CCompilDiagram.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

/// The sequential-function-chart side of an FBD diagram: the chart blocks numbered by the
/// initial step they are reached from, the hidden reset links of resettable initial steps, and
/// the checks of the chart structure, which mark what they reject in the caller's records.
class CCompilCharts
{
public:
    explicit CCompilCharts(CCompilDiagram& diagram);

    /// Before the order: sets the link-valid flags of every typed pin and the valid flag of
    /// every block that has one, numbers the charts and wires the hidden reset links.
    void Prepare();
    /// After the order: 0, COMPIL_ERR_SFC (60) or COMPIL_ERR_SFC_INITIALES (61), which stop the
    /// command, or the warnings 70, 71, 72.
    int Check();

private:
    struct SChartEntry
    {
        uint16_t chart = 0;
        SBlocDiagramme* block = nullptr;
    };

    void BuildList();
    void Number(SBlocDiagramme* block, uint16_t chart);
    SChartEntry* Entry(SBlocDiagramme* block);
    void WireResetLinks();
    bool MarkUnreachable();
    bool MarkSeveralResettableSteps();
    bool MarkDivergences();
    bool MarkUnlinkedTokenPins();

    CCompilDiagram& m_diagram;
    std::vector<SChartEntry> m_list;
    std::unordered_map<const SBlocDiagramme*, size_t> m_index;
    uint16_t m_lastChart = 0;
};
