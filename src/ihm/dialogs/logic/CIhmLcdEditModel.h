#pragma once

// The editor of a controller LCD screen as a grid of character cells: typed fixed characters,
// selections that never cut a variable field, fields dropped in, dragged and deleted, each field
// marked as modifiable from the controller's keys or not, and an optional limit past which no
// cell may be used. The widget forwards keys and mouse events in cell coordinates and paints the
// cells as `Cell` gives them; the notifications for the owning page queue up in `TakeEvents`.

#include "ihm/doc/SDisplayZoneGroup.h"

#include <cstdint>
#include <vector>

class CIhmLcdEditModel
{
public:
    /// COLORREF values (0x00BBGGRR).
    static constexpr std::uint32_t kCellBack = 0xCCCAC8;     // 200, 202, 204
    static constexpr std::uint32_t kFixedText = 0x000080;    // 128, 0, 0
    static constexpr std::uint32_t kZoneAllowed = 0x008000;  // 0, 128, 0
    static constexpr std::uint32_t kZoneRefused = 0x0000FF;  // 255, 0, 0
    static constexpr std::uint32_t kSelectionBack = 0x800000; // 0, 0, 128
    static constexpr std::uint32_t kSelectionText = 0xFFFFFF;
    static constexpr std::uint32_t kLimitBack = 0x010101;

    /// Notification codes for the owner.
    static constexpr int kNotifyChar = -18;  ///< value: LCD code, key code, or 0 for a drop
    static constexpr int kNotifySelection = 0;
    static constexpr int kNotifyClick = -2;  ///< value: the clicked cell as column + 1000 * row

    static constexpr int kKeyBackspace = 8;
    static constexpr int kKeyDelete = 46;

    enum class EHighlight
    {
        Never,
        Always,
        WithFocus,
    };
    enum class ECursor
    {
        Arrow,
        NoEntry,
    };

    struct SCell
    {
        std::uint8_t code = ' '; ///< LCD code; below 32 shown as a blank
        std::uint32_t text = kFixedText;
        std::uint32_t back = kCellBack;
    };
    struct SEvent
    {
        int code = 0;
        int value = 0;
        bool operator==(const SEvent&) const = default;
    };

    /// The setup of a control attached to its dialog: every cell blank in the fixed colours,
    /// cursor and selection end at (0, 0), an empty screen of `columns` x `rows`.
    CIhmLcdEditModel(int columns, int rows);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

    void SetExtended(bool extended) { m_extended = extended; }
    void SetLimit(SDisplayCell limit) { m_limit = limit; }
    SDisplayCell Limit() const { return m_limit; }

    SDisplayZoneGroup& Display() { return m_display; }
    const SDisplayZoneGroup& Display() const { return m_display; }
    const SDisplayZoneGroup& Backup() const { return m_backup; }

    // Owners' operations.
    void SetSelection(int column, int row, int endColumn, int endRow);
    /// From the cursor to the selection end, reversed on an axis where the end lies before it.
    SDisplayRect GetSelectionRect() const;
    void SelectRect(const SDisplayRect& rect);
    void RewriteText();
    void PaintGroup(const SDisplayZoneGroup& group);
    void InsertGroup(const SDisplayZoneGroup& group);
    void BeginDrag(const SDisplayZoneGroup& group, int grabColumn, int grabRow);
    void SetSelectionModifiable(int state);
    int GetSelectionModifiable() const;
    void ClearAll();

    // Events the widget forwards. A cell outside the grid is given as null.
    /// A typed character (Unicode); true when it beeped.
    bool TypeChar(char32_t c);
    void KeyDown(int key);
    /// The grid moved its cursor and selection end (arrow keys, or a click the grid handled).
    void GridSelectionChanged(SDisplayCell cursor, SDisplayCell end);
    void MouseDown(SDisplayCell cell, bool hasFocus);
    void MouseMove(const SDisplayCell* cell, bool leftButtonHeld);
    void MouseUp(const SDisplayCell* cell);
    /// The 250 ms blink.
    void Tick(bool hasFocus);

    // What the widget shows.
    SCell Cell(int column, int row, bool hasFocus) const;
    SDisplayCell Cursor() const { return m_cursor; }
    SDisplayCell SelectionEnd() const { return m_end; }
    bool IsDragging() const { return m_dragging; }
    bool HasCapture() const { return m_dragging; }
    ECursor MouseCursor() const { return m_mouseCursor; }
    EHighlight Highlight() const { return m_highlight; }
    std::vector<SEvent> TakeEvents();

private:
    bool IsAtOrPastLimit(int column, int row) const;
    bool IsInSelection(SDisplayCell cell) const;
    SDisplayRect Screen() const { return {0, 0, m_columns, m_rows}; }
    SCell& At(int column, int row);
    /// Moves the grid's selection without the selection-change step.
    void SelectOnly(const SDisplayRect& rect);
    void SelectionStep(SDisplayCell cursor, SDisplayCell end);
    void ColourFixed(const SDisplayRect& rect);
    void DarkenLimit();
    /// Pastes into a copy of the display, kept only when the paste succeeds.
    bool PasteIntoDisplay(const SDisplayZoneGroup& group);
    void Notify(int code, int value) { m_events.push_back({code, value}); }

    int m_columns;
    int m_rows;
    std::vector<SCell> m_cells;
    SDisplayZoneGroup m_display;
    SDisplayZoneGroup m_drag;
    SDisplayZoneGroup m_background;
    SDisplayZoneGroup m_backup;
    bool m_dragging = false;
    SDisplayCell m_grab;
    SDisplayCell m_cursor;
    SDisplayCell m_end;
    SDisplayCell m_lastCursor;
    SDisplayCell m_lastEnd;
    SDisplayCell m_limit{32767, 32767};
    bool m_extended = true;
    EHighlight m_highlight = EHighlight::WithFocus;
    ECursor m_mouseCursor = ECursor::Arrow;
    std::vector<SEvent> m_events;
};
