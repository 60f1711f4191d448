#pragma once

// The summary tables of a printout: the program's inputs, keys, outputs and configurable
// functions as ruled tables, then a card per block for the types whose parameters need one,
// then a card per block of each block library whose parameters need one, then, when the controller carries the communication module, that module's settings on a page
// of their own: the predefined alarms, the program's recipients, those allowed to command the
// controller, and the module's length limits.
// Block cells and cards are measured and drawn by the blocks themselves on the painter's
// surface, the painting path of the screen.

#include "ihm/doc/CIhmSummaryTables.h"
#include "ihm/views/CIhmReportRenderer.h"

#include <QFont>
#include <QString>

#include <vector>

class CFctBase;
class CIhmPrintInfo;
class CIhmProjetDoc;

class CIhmTableauView : public CIhmReportRenderer
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x10000010;
    /// The first item of the communication-module section (235 to 244).
    static constexpr int kCommTitleItem = 235;

    /// Column contents.
    enum EColumn
    {
        kColumnIo,
        kColumnNumber,
        kColumnSymbol,
        kColumnFunction,
        kColumnLock,
        kColumnRetention,
        kColumnParameters,
        kColumnLocation,
        kColumnComment,
    };

    CIhmTableauView(CIhmProjetDoc& document, const CIhmPrintInfo& settings);

    /// True when no table holds a block.
    bool IsEmpty() const { return m_tables.IsEmpty(); }
    const CIhmSummaryTables& GetTables() const { return m_tables; }
    /// The columns of ruled table `table` (0 to 3) for the program's language.
    std::vector<EColumn> TableColumns(int table) const;

protected:
    std::vector<SIhmReportBlock> BuildBlocks() override;
    void DrawBlock(QPainter& painter, const SIhmReportBlock& block,
                   const SIhmPlacedBlock& placed) override;

private:
    struct SRow
    {
        CFctBase* Block = nullptr;
        u32 Key = 0;
    };
    struct STable
    {
        int Index = 0;
        std::vector<EColumn> Columns;
        std::vector<int> Widths;
        std::vector<SRow> Rows;
        int HeaderHeight = 0;
    };

    QString CellText(const STable& table, EColumn column, const SRow& row) const;
    void LayOutTable(STable& table);
    int RowHeight(const STable& table, const SRow& row);
    void DrawTableRow(QPainter& painter, const STable& table, const SRow* row, int top, int height);
    int CardHeight(CFctBase& block);
    void DrawCard(QPainter& painter, CFctBase& block, int top);
    QString TableTitle(int index) const;

    /// A ruled table of texts (the module's recipient tables).
    struct STextTable
    {
        std::vector<int> Widths;
        std::vector<QString> Headers;
        std::vector<std::vector<QString>> Rows;
        int HeaderHeight = 0;
        int RowHeight = 0;
    };
    /// The rules of a table row, the header row filled.
    static void DrawRowFrame(QPainter& painter, const std::vector<int>& widths, int top, int height,
                             bool header);
    void AddCommModuleSection(std::vector<SIhmReportBlock>& blocks);
    /// Items 237 and 238: the alarm's text and the ruled table of its recipients.
    QString MessageText(int alarm) const;
    std::string MessageRecipients(int alarm) const;
    int MessageHeight(int alarm) const;
    void DrawMessage(QPainter& painter, int alarm, int top) const;
    /// Widths and heights of a text table; `widened` columns take their widest entry.
    void LayOutTextTable(STextTable& table, const std::vector<int>& minimums,
                         std::size_t widened) const;
    void DrawTextRow(QPainter& painter, const STextTable& table, int row, int top,
                     int height) const;
    void DrawCommBlock(QPainter& painter, const SIhmReportBlock& block,
                       const SIhmPlacedBlock& placed) const;

    CIhmProjetDoc& m_document;
    bool m_ladder;
    CIhmSummaryTables m_tables;
    QFont m_bodyFont;
    QFont m_textFont;
    QFont m_boldFont;
    /// The program's recipient book (items 239-240) and its command recipients (241-242).
    STextTable m_bookTable;
    STextTable m_commandTable;
    std::vector<STable> m_layout;
    /// The table of each block of the stream, by the block's index.
    std::vector<std::size_t> m_blockTables;
};
