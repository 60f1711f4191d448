#pragma once

// The cover page of a printout: the program's identity (author, title, version), the line of
// its controller and extensions, its comment and its history table, on as many pages as they
// take; the history goes on under a repeated header row.

#include "ihm/views/CIhmReportRenderer.h"

#include <QFont>
#include <QString>

#include <string>
#include <vector>

class CIhmProjetDoc;

class CIhmIntroductionView : public CIhmReportRenderer
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x10000400;

    explicit CIhmIntroductionView(CIhmProjetDoc& document);

    /// The controller line's font after pagination: the body font, shrunk until the line fits
    /// the page width, never below 2 pixels.
    const QFont& GetModuleFont() const { return m_moduleFont; }
    /// The captions of the controller line, controller first, then the extensions present in
    /// position order.
    std::vector<QString> GetModuleCaptions() const;

protected:
    std::vector<SIhmReportBlock> BuildBlocks() override;
    void DrawBlock(QPainter& painter, const SIhmReportBlock& block,
                   const SIhmPlacedBlock& placed) override;

private:
    struct SModule
    {
        QString Caption;
        QString Description;
    };
    struct SHistoryRow
    {
        std::array<QString, 4> Cells;
    };

    void ReadDocument();
    int ModuleLineWidth(const QFont& font) const;
    int ModuleColumnWidth(const QFont& font, const SModule& module) const;
    int ModuleLineHeight() const;
    void LayOutHistory();
    int HistoryRowHeight(const SHistoryRow& row) const;
    void DrawRow(QPainter& painter, int item, int top) const;
    void DrawModules(QPainter& painter, int top) const;
    void DrawHistoryRow(QPainter& painter, const std::array<QString, 4>& cells, int top, int height,
                        bool header) const;

    CIhmProjetDoc& m_document;
    QFont m_bodyFont;
    QFont m_moduleFont;
    std::array<QString, 3> m_labels;
    std::array<QString, 3> m_values;
    std::vector<SModule> m_modules;
    QString m_comment;
    std::vector<SHistoryRow> m_history;
    std::array<int, 4> m_historyWidths{};
};
