/*
 * Edits a character screen held twice: as a zone group, which is the source of the text, and as a
 * grid of coloured cells for painting. RewriteText copies the rendered characters into the cells
 * after a change, while colours are set separately and need their own refresh. Selection moves
 * pass through SelectionStep, which widens them to whole fields, applies the limit and queues a
 * notification. During a drag the moving group and the screen without it are kept apart, and each
 * mouse move pastes one over the other again.
 */
#include "ihm/dialogs/logic/CIhmLcdEditModel.h"

#include "ihm/dialogs/logic/IhmLcdCharTables.h"

#include <algorithm>

// At least one column and one row are kept. The cell count relies on m_columns and m_rows being
// declared before m_cells, since members are initialised in declaration order.
CIhmLcdEditModel::CIhmLcdEditModel(int columns, int rows)
    : m_columns(std::max(columns, 1)), m_rows(std::max(rows, 1)),
      m_cells(static_cast<std::size_t>(m_columns * m_rows))
{
    m_display.Init(Screen(), std::string());
}

// Cells are stored row by row. Nothing is checked here, so callers clip to the grid first.
CIhmLcdEditModel::SCell& CIhmLcdEditModel::At(int column, int row)
{
    return m_cells[static_cast<std::size_t>(row * m_columns + column)];
}

// The limit counts in reading order: with (5, 1), cell (19, 0) is free, while (5, 1) and the whole
// of row 2 are barred.
bool CIhmLcdEditModel::IsAtOrPastLimit(int column, int row) const
{
    return row > m_limit.y || (row == m_limit.y && column >= m_limit.x);
}

bool CIhmLcdEditModel::IsInSelection(SDisplayCell cell) const
{
    const SDisplayRect r = GetSelectionRect().Normalized();
    return cell.x >= r.left && cell.x < r.right && cell.y >= r.top && cell.y < r.bottom;
}

// The last position is set too, because SelectionStep compares the next move with it and falls
// back to it. No field widening, limit test or notification takes place.
void CIhmLcdEditModel::SetSelection(int column, int row, int endColumn, int endRow)
{
    m_cursor = {column, row};
    m_end = {endColumn, endRow};
    m_lastCursor = m_cursor;
    m_lastEnd = m_end;
}

// Both end cells belong to the selection whatever its direction. Cursor 2 and end 5 give 2 to 6,
// right side excluded; cursor 5 and end 2 give left 6 and right 2, which cover the same cells once
// swapped.
SDisplayRect CIhmLcdEditModel::GetSelectionRect() const
{
    SDisplayRect r;
    if (m_end.x >= m_cursor.x) {
        r.left = m_cursor.x;
        r.right = m_end.x + 1;
    } else {
        r.left = m_cursor.x + 1;
        r.right = m_end.x;
    }
    if (m_end.y >= m_cursor.y) {
        r.top = m_cursor.y;
        r.bottom = m_end.y + 1;
    } else {
        r.top = m_cursor.y + 1;
        r.bottom = m_end.y;
    }
    return r;
}

// Undoes GetSelectionRect: left 6 and right 2 give back cursor 5 and end 2. An axis of zero width
// still selects one cell. The last accepted position is left alone.
void CIhmLcdEditModel::SelectOnly(const SDisplayRect& rect)
{
    if (rect.right >= rect.left) {
        m_cursor.x = rect.left;
        m_end.x = std::max(rect.right - 1, rect.left);
    } else {
        m_cursor.x = rect.left - 1;
        m_end.x = rect.right;
    }
    if (rect.bottom >= rect.top) {
        m_cursor.y = rect.top;
        m_end.y = std::max(rect.bottom - 1, rect.top);
    } else {
        m_cursor.y = rect.top - 1;
        m_end.y = rect.bottom;
    }
}

// Also records the position as the last accepted one, to which SelectionStep returns when a move
// hits the limit.
void CIhmLcdEditModel::SelectRect(const SDisplayRect& rect)
{
    SelectOnly(rect);
    m_lastCursor = m_cursor;
    m_lastEnd = m_end;
}

// Only codes are written, so colours survive. Cells beyond the end of the rendered text, and codes
// below 32, become blanks.
void CIhmLcdEditModel::RewriteText()
{
    const std::string s = m_display.RenderText(m_display.bounds);
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        std::uint8_t code = i < s.size() ? static_cast<std::uint8_t>(s[i]) : ' ';
        if (code < 32)
            code = ' ';
        if (m_cells[i].code != code)
            m_cells[i].code = code;
    }
}

// Clips to the grid and resets the background as well, which wipes any limit shading there;
// callers that may touch that area run DarkenLimit afterwards.
void CIhmLcdEditModel::ColourFixed(const SDisplayRect& rect)
{
    const SDisplayRect r = rect.Normalized();
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, m_rows); ++y) {
        for (int x = std::max(r.left, 0); x < std::min(r.right, m_columns); ++x) {
            At(x, y).text = kFixedText;
            At(x, y).back = kCellBack;
        }
    }
}

void CIhmLcdEditModel::DarkenLimit()
{
    if (m_limit.y >= m_rows)
        return;
    // The limit's own row is shaded from the limit column, the rows below it from column 0.
    for (int y = std::max(m_limit.y, 0); y < m_rows; ++y)
        for (int x = y == m_limit.y ? std::max(m_limit.x, 0) : 0; x < m_columns; ++x)
            At(x, y).back = kLimitBack;
}

void CIhmLcdEditModel::SelectionStep(SDisplayCell cursor, SDisplayCell end)
{
    SDisplayRect rect;
    // While a group is dragged, the requested cells are ignored and the selection stays on the
    // group.
    if (m_dragging) {
        rect = m_drag.bounds;
    } else {
        m_cursor = cursor;
        m_end = end;
        // The same field under the old and the new cursor, on one row, means that the step would
        // move inside that field.
        const SDisplayZone* zone = m_display.FindSingleZoneIn({cursor.x, cursor.y, cursor.x + 1, cursor.y + 1});
        const SDisplayZone* before =
            m_display.FindSingleZoneIn({m_lastCursor.x, m_lastCursor.y, m_lastCursor.x + 1, m_lastCursor.y + 1});
        if (zone != nullptr && zone == before && cursor.y == m_lastCursor.y) {
            // The cursor jumps over a field instead of entering it.
            const SDisplayRect z = zone->Rect();
            // For a field over columns 3 to 6, z.right is 7: a step from 3 to 4 lands on 7. A
            // field touching the screen edge leaves nowhere to jump, so the widening below selects
            // it again.
            if (cursor.x == m_lastCursor.x + 1 && z.right < m_columns)
                m_cursor = m_end = {z.right, cursor.y};
            else if (cursor.x == m_lastCursor.x - 1 && z.left > 0)
                m_cursor = m_end = {z.left - 1, cursor.y};
        }
        rect = GetSelectionRect();
    }
    m_display.ExpandToZones(rect);
    const SDisplayRect n = rect.Normalized();
    // The bottom right cell comes last in reading order, so testing it alone covers the whole
    // rectangle. When it is barred, the previous selection is restored.
    if (IsAtOrPastLimit(n.right - 1, n.bottom - 1)) {
        m_cursor = m_lastCursor;
        m_end = m_lastEnd;
        rect = GetSelectionRect();
        m_display.ExpandToZones(rect);
    }
    SelectRect(rect);
    Notify(kNotifySelection, 0);
}

void CIhmLcdEditModel::GridSelectionChanged(SDisplayCell cursor, SDisplayCell end)
{
    SelectionStep(cursor, end);
}

bool CIhmLcdEditModel::PasteIntoDisplay(const SDisplayZoneGroup& group)
{
    SDisplayZoneGroup result = m_display;
    if (!result.Paste(group))
        return false;
    m_display = result;
    return true;
}

// Uses the selection as a brush: each field is selected in turn so that SetSelectionModifiable
// colours it. The order matters, since the fixed colours would cover the field colours if applied
// later and also erase the limit shading, which is therefore redrawn after them. Each field also
// queues a selection notification through SelectionStep.
void CIhmLcdEditModel::PaintGroup(const SDisplayZoneGroup& group)
{
    if (group.bounds.IsNull())
        return;
    SelectOnly(group.bounds);
    ColourFixed(group.bounds);
    for (int i = 0; i < group.count; ++i) {
        SelectOnly(group.zones[i].Rect());
        SetSelectionModifiable(group.zones[i].modificationAllowed);
    }
    DarkenLimit();
    SelectRect(group.bounds);
}

void CIhmLcdEditModel::InsertGroup(const SDisplayZoneGroup& group)
{
    SDisplayZoneGroup moved = group;
    const SDisplayRect selection = GetSelectionRect().Normalized();
    // Brings the group's top left corner onto that of the selection. A refused paste then leaves
    // both the display and the cells untouched.
    SDisplayCell delta{selection.left - moved.bounds.left, selection.top - moved.bounds.top};
    moved.MoveBy(delta, Screen(), m_limit);
    if (!PasteIntoDisplay(moved))
        return;
    PaintGroup(moved);
    RewriteText();
}

void CIhmLcdEditModel::BeginDrag(const SDisplayZoneGroup& group, int grabColumn, int grabRow)
{
    m_backup = m_display;
    m_drag = group;
    m_grab = {grabColumn, grabRow};
    // The group comes from outside the screen, so nothing is cut out of the background, unlike in
    // MouseDown.
    m_background = m_display;
    m_dragging = true;
}

void CIhmLcdEditModel::SetSelectionModifiable(int state)
{
    const SDisplayRect selection = GetSelectionRect();
    const SDisplayCell cursor = m_cursor;
    const SDisplayCell end = m_end;
    for (int i = 0; i < m_display.count; ++i) {
        SDisplayZone& zone = m_display.zones[i];
        // Only state 1 allows modification, and only for a field whose option is set; the mixed
        // value 2 from GetSelectionModifiable therefore refuses it.
        if (!zone.Rect().Intersects(selection))
            continue;
        // The zone's option is its "modifiable" flag: whether the value may change at all.
        zone.modificationAllowed = state == 1 && zone.option != 0 ? 1 : 0;
        const SDisplayRect z = zone.Rect();
        for (int x = std::max(z.left, 0); x < std::min(z.right, m_columns); ++x)
            if (zone.line >= 0 && zone.line < m_rows)
                At(x, zone.line).text = zone.modificationAllowed ? kZoneAllowed : kZoneRefused;
    }
    SelectionStep(cursor, end);
}

// Returns 0 or 1 when the selected fields with a set option agree, and 2 when they differ or there
// are none.
int CIhmLcdEditModel::GetSelectionModifiable() const
{
    const SDisplayRect selection = GetSelectionRect();
    int common = -1;
    for (int i = 0; i < m_display.count; ++i) {
        const SDisplayZone& zone = m_display.zones[i];
        if (zone.option == 0 || !zone.Rect().Intersects(selection))
            continue;
        if (common == -1)
            common = zone.modificationAllowed;
        else if (common != zone.modificationAllowed)
            return 2;
    }
    return common == -1 ? 2 : common;
}

void CIhmLcdEditModel::ClearAll()
{
    m_display.Init(Screen(), std::string());
    ColourFixed(Screen());
    // Needed after ColourFixed, which has just reset the background of the whole screen.
    DarkenLimit();
    RewriteText();
}

bool CIhmLcdEditModel::TypeChar(char32_t c)
{
    if (m_dragging || c < 32) {
        Notify(kNotifyChar, static_cast<int>(c));
        return false;
    }
    const std::uint8_t code = IhmUnicodeToLcd(c, m_extended);
    // Zero means that the character has no LCD code; the display stays as it was and true asks for
    // the beep.
    if (code == 0) {
        Notify(kNotifyChar, 0);
        return true;
    }
    const SDisplayRect selection = GetSelectionRect().Normalized();
    m_display.ClearArea(selection);
    // The clear widened the selection to whole fields: the character goes into its first cell.
    SDisplayRect cleared = selection;
    m_display.ExpandToZones(cleared);
    const SDisplayCell at{cleared.left, cleared.top};
    SDisplayZoneGroup one;
    one.Init({at.x, at.y, at.x + 1, at.y + 1}, std::string(1, static_cast<char>(code)));
    PasteIntoDisplay(one);
    RewriteText();
    SelectOnly(one.bounds);
    ColourFixed(one.bounds);
    // Advances in reading order: with 20 columns, (19, 0) leads to (0, 1). On the last cell, or
    // when the next one is barred by the limit, the cursor stays.
    SDisplayCell next = at;
    if (at.x + 1 < m_columns)
        next = {at.x + 1, at.y};
    else if (at.y + 1 < m_rows)
        next = {0, at.y + 1};
    if (IsAtOrPastLimit(next.x, next.y))
        next = at;
    SelectionStep(next, next);
    Notify(kNotifyChar, code);
    return false;
}

void CIhmLcdEditModel::KeyDown(int key)
{
    if (m_dragging)
        return;
    if (key == kKeyBackspace || key == kKeyDelete) {
        // Backspace on a single cell first steps back, wrapping to the end of the previous row,
        // and then clears what is selected there, a whole field if the step reached one. At (0, 0)
        // it clears that cell. A larger selection is cleared directly, as with Delete.
        if (key == kKeyBackspace && m_cursor == m_end) {
            SDisplayCell back = m_cursor;
            if (back.x > 0)
                back.x -= 1;
            else if (back.y > 0)
                back = {m_columns - 1, back.y - 1};
            if (!(back == m_cursor))
                SelectionStep(back, back);
        }
        SDisplayRect cleared = GetSelectionRect().Normalized();
        m_display.ExpandToZones(cleared);
        m_display.ClearArea(cleared);
        RewriteText();
        const SDisplayCell topLeft{cleared.left, cleared.top};
        SelectionStep(topLeft, topLeft);
    }
    Notify(kNotifyChar, key);
}

void CIhmLcdEditModel::MouseDown(SDisplayCell cell, bool hasFocus)
{
    if (!IsAtOrPastLimit(cell.x, cell.y)) {
        if (IsInSelection(cell) && hasFocus) {
            SDisplayRect selection = GetSelectionRect().Normalized();
            // The lifted cells return to the fixed colours; PaintGroup colours the fields again
            // where they are dropped.
            ColourFixed(selection);
            m_backup = m_display;
            m_display.Extract(selection, m_drag);
            m_grab = cell;
            m_background = m_display;
            m_background.ClearArea(selection);
            m_dragging = true;
        } else {
            SelectionStep(cell, cell);
            // Column 5 of row 2 is sent as 2005.
            Notify(kNotifyClick, cell.x + 1000 * cell.y);
            m_highlight = EHighlight::Always;
        }
    }
    SDisplayRect rect = GetSelectionRect();
    m_display.ExpandToZones(rect);
    SelectRect(rect);
}

void CIhmLcdEditModel::MouseMove(const SDisplayCell* cell, bool leftButtonHeld)
{
    if (!m_dragging) {
        if (cell != nullptr && leftButtonHeld)
            SelectionStep(m_cursor, *cell);
        return;
    }
    // Starting again from the background removes the group from its previous place.
    m_display = m_background;
    if (cell == nullptr) {
        RewriteText();
        m_mouseCursor = ECursor::NoEntry;
        m_highlight = EHighlight::Never;
        return;
    }
    SDisplayCell delta{cell->x - m_grab.x, cell->y - m_grab.y};
    m_drag.MoveBy(delta, Screen(), m_limit);
    // The group has already moved, so the next distance must count from here; otherwise earlier
    // travel would be added again.
    m_grab.x += delta.x;
    m_grab.y += delta.y;
    m_mouseCursor = PasteIntoDisplay(m_drag) ? ECursor::Arrow : ECursor::NoEntry;
    SelectRect(m_drag.bounds);
    RewriteText();
    m_highlight = EHighlight::Always;
}

void CIhmLcdEditModel::MouseUp(const SDisplayCell* cell)
{
    if (!m_dragging)
        return;
    if (cell != nullptr) {
        Notify(kNotifyChar, 0);
        m_display = m_background;
        PasteIntoDisplay(m_drag);
        // Ended before painting, because SelectionStep would otherwise select the drag bounds
        // instead of the cells being painted.
        m_dragging = false;
        PaintGroup(m_drag);
    } else {
        // Released outside the grid, the group is left out: a lifted one is thereby deleted, a new
        // one is not inserted.
        m_display = m_background;
    }
    RewriteText();
    m_mouseCursor = ECursor::Arrow;
    m_dragging = false;
    m_highlight = EHighlight::WithFocus;
}

void CIhmLcdEditModel::Tick(bool hasFocus)
{
    if (!hasFocus || m_dragging)
        return;
    // Always, set by a click or a drag, also turns to Never here, after which the blink alternates
    // between Never and WithFocus.
    m_highlight = m_highlight == EHighlight::Never ? EHighlight::WithFocus : EHighlight::Never;
}

// The highlight is laid over a copy, so the stored colours reappear when the selection moves or
// blinks off. The cell must lie inside the grid.
CIhmLcdEditModel::SCell CIhmLcdEditModel::Cell(int column, int row, bool hasFocus) const
{
    SCell cell = m_cells[static_cast<std::size_t>(row * m_columns + column)];
    const bool highlighted = m_highlight == EHighlight::Always ||
                             (m_highlight == EHighlight::WithFocus && hasFocus);
    if (highlighted && IsInSelection({column, row})) {
        cell.text = kSelectionText;
        cell.back = kSelectionBack;
    }
    return cell;
}

std::vector<CIhmLcdEditModel::SEvent> CIhmLcdEditModel::TakeEvents()
{
    std::vector<SEvent> events;
    events.swap(m_events);
    return events;
}
