/*
 * Holds the screen templates as lists of elements, built together at the first request and then
 * handed out as views. Small helpers make single elements, larger ones make the screens that recur
 * with variations, and Build puts each list at its screen number. The order within a list carries
 * meaning: the cursor designates a field by its element index, so moving an element changes what
 * an index refers to even if the picture stays the same.
 */
#include "libs/simulator/panel/PanelTemplates.h"

#include "libs/simulator/panel/PanelTextIds.h"

#include <initializer_list>
#include <vector>

namespace
{

constexpr uint8_t At(int line, int column)
{
    return static_cast<uint8_t>(line * 18 + column);
}

SPanelElement T(uint8_t position, PanelText text)
{
    return {PanelElementKind::kText, position, text, 0};
}
SPanelElement V(uint8_t position, uint8_t format, uint8_t entry)
{
    return {PanelElementKind::kValue, position, format, entry};
}

using Screen = std::vector<SPanelElement>;

// The default width lets a name take a whole line; a smaller one keeps it clear of what else
// stands there.
SPanelElement B(uint8_t position, PanelBlockElement what, uint8_t width = 18)
{
    return {PanelElementKind::kBlock, position, what, width};
}

/// A list of fields (list kinds 0 and 3, and 2 with the parameter number): block number, the
/// parameter's name and value, then the block's name.
Screen FieldScreen(bool numbered)
{
    Screen s = {V(At(1, 7), 31, 0), B(At(2, 0), kBlkParamName), B(At(3, 0), kBlkParamValue),
                B(At(0, 0), kBlkBlockName), T(At(1, 0), kTxtBlock)};
    // Added last, as index 5, so the name and value keep indexes 1 and 2 in both forms. Entry 1 of
    // the block list is the parameter.
    if (numbered)
        s.push_back(V(At(2, 15), 31, 1));
    return s;
}

/// The head of the event screens: block number, the event's name (its field), the block's name
/// and the event's number. `fields` follow the event field, from field index 2.
Screen EventScreen(std::initializer_list<SPanelElement> fields)
{
    Screen s = {V(At(0, 15), 31, 0), B(At(1, 0), kBlkParamName)};
    // The fields go in before the block's name and the event number. Six of them take indexes 2 to
    // 7, and 7 is the highest that the cursor's 3-bit field index can hold; placed after those two
    // elements, the last fields would be out of its reach.
    s.insert(s.end(), fields);
    // Limited to 14 characters because the block number starts at column 15 of the same line.
    s.push_back(B(At(0, 0), kBlkBlockName, 14));
    s.push_back(B(At(1, 10), kBlkParamNumber));
    return s;
}

/// The event screens by parameter mode (date with year in three orders, date of every year in
/// two, day of every month, weekly); the fields are the entries 3.. of the block list, in the
/// order the menu machine lists them.
void EventScreens(std::vector<Screen>& s, int first)
{
    // The first of the eight screens has no fields, only the names and numbers. With first = 30
    // the set fills screens 30 to 37.
    s[static_cast<std::size_t>(first)] = EventScreen({});
    // Entry numbers rise with the element index, while the formats follow the date order: entry 4
    // has format 6 here but format 7 on the next screen. The variable list must therefore be
    // filled in the order of the chosen screen, or a date part would appear in another part's
    // format.
    s[static_cast<std::size_t>(first + 1)] =
        EventScreen({V(At(2, 0), 26, 3), V(At(2, 4), 6, 4), V(At(2, 7), 7, 5), V(At(3, 0), 8, 6),
                     V(At(3, 6), 3, 7), V(At(3, 9), 4, 8)});
    s[static_cast<std::size_t>(first + 2)] =
        EventScreen({V(At(2, 0), 26, 3), V(At(2, 4), 7, 4), V(At(2, 15), 6, 5), V(At(3, 0), 8, 6),
                     V(At(3, 6), 3, 7), V(At(3, 9), 4, 8)});
    s[static_cast<std::size_t>(first + 3)] =
        EventScreen({V(At(2, 0), 26, 3), V(At(2, 4), 8, 4), V(At(3, 0), 7, 5), V(At(3, 11), 6, 6),
                     V(At(2, 12), 3, 7), V(At(2, 15), 4, 8)});
    s[static_cast<std::size_t>(first + 4)] =
        EventScreen({V(At(2, 0), 26, 3), V(At(2, 4), 6, 4), V(At(2, 7), 7, 5), V(At(3, 0), 3, 6),
                     V(At(3, 3), 4, 7)});
    s[static_cast<std::size_t>(first + 5)] =
        EventScreen({V(At(2, 0), 26, 3), V(At(2, 4), 7, 4), V(At(2, 15), 6, 5), V(At(3, 0), 3, 6),
                     V(At(3, 3), 4, 7)});
    s[static_cast<std::size_t>(first + 6)] =
        EventScreen({V(At(2, 0), 26, 3), V(At(2, 4), 6, 4), V(At(3, 0), 3, 5), V(At(3, 3), 4, 6)});
    s[static_cast<std::size_t>(first + 7)] =
        EventScreen({V(At(2, 0), 26, 3), V(At(2, 6), 3, 4), V(At(2, 9), 4, 5), V(At(3, 0), 10, 6),
                     V(At(3, 9), 9, 7)});
}

/// A menu of lines, one text per line from line 0.
Screen Menu(std::initializer_list<PanelText> lines)
{
    Screen s;
    int line = 0;
    for (PanelText t : lines)
        s.push_back(T(At(line++, 0), t));
    return s;
}

/// A clock screen: the seven fields in the order of the date (entries 2, 3, 4 as the list
/// orders them), then hour, minute, second and drift; the weekday is shown, not edited.
Screen Clock(int firstWidth, int secondWidth, std::initializer_list<uint8_t> dateFormats)
{
    // dateFormats must hold three entries, since f[0] to f[2] are read without a check.
    const uint8_t* f = dateFormats.begin();
    // Each column is the previous one plus its field's width and one blank. Widths 2 and 10 put
    // the date fields at columns 0, 3 and 14; widths 4 and 10 put them at 0, 5 and 16.
    const int second = firstWidth + 1;
    const int third = second + secondWidth + 1;
    // The weekday and the two texts come after the seven editable fields, which thus keep indexes
    // 0 to 6.
    return {V(At(0, 0), f[0], 2),
            V(At(0, static_cast<uint8_t>(second)), f[1], 3),
            V(At(0, static_cast<uint8_t>(third)), f[2], 4),
            V(At(1, 0), 3, 5),
            V(At(1, 3), 4, 6),
            V(At(1, 6), 12, 0),
            V(At(1, 15), 30, 1),
            V(At(2, 0), 5, 7),
            T(At(3, 0), kTxtDateTime),
            T(At(1, 9), kTxtDrift)};
}

std::vector<Screen> Build()
{
    // One more than the last number, so a screen number is used directly as the index; slots 0 to
    // 2 stay empty.
    std::vector<Screen> s(PanelTemplates::kLast + 1);
    s[3] = {V(At(0, 0), 32, 0), V(At(2, 0), 33, 0), V(At(3, 13), 2, 0)};
    s[4] = Menu({kTxtStop, kTxtParameters, kTxtOther});
    s[5] = Menu({kTxtRun, kTxtParameters, kTxtOther});
    s[6] = Menu({kTxtStop, kTxtParameters, kTxtOther, kTxtConfig});
    s[7] = Menu({kTxtRun, kTxtParameters, kTxtOther, kTxtConfig});
    s[8] = {T(At(0, 0), kTxtStopQuestion), T(At(3, 0), kTxtOkEsc)};
    s[9] = Menu({kTxtStartRetained, kTxtStartInitial, kTxtCancel});
    s[10] = Menu({kTxtIdentity, kTxtClock, kTxtError});
    s[11] = Menu({kTxtBase, kTxtExtension1, kTxtExtension2});
    s[12] = {V(At(0, 0), 29, 0),  T(At(1, 0), kTxtVersion), V(At(1, 9), 12, 1),
             V(At(1, 12), 12, 2), V(At(2, 0), 31, 3),       V(At(2, 4), 31, 4),
             V(At(2, 8), 31, 5),  T(At(3, 0), kTxtBase)};
    s[13] = {V(At(0, 0), 29, 0), T(At(1, 0), kTxtVersion), V(At(1, 9), 12, 1),
             V(At(2, 0), 31, 2), V(At(2, 4), 31, 3),       T(At(3, 0), kTxtExtension1)};
    s[14] = {V(At(0, 0), 29, 0), T(At(1, 0), kTxtVersion), V(At(1, 9), 12, 1),
             V(At(2, 0), 31, 2), V(At(2, 4), 31, 3),       T(At(3, 0), kTxtExtension2)};
    s[15] = {V(At(1, 7), 14, 0), T(At(0, 0), kTxtPassword), T(At(3, 0), kTxtAttempt),
             V(At(3, 12), 11, 1)};
    s[16] = {T(At(0, 0), kTxtWrongPassword), T(At(3, 0), kTxtAttempt), V(At(3, 12), 11, 1)};
    s[17] = {T(At(0, 0), kTxtLocked), T(At(2, 0), kTxtRemaining), V(At(2, 12), 13, 0)};
    s[18] = {T(At(0, 0), kTxtError), V(At(1, 8), 12, 0), T(At(3, 0), kTxtClearError)};
    s[19] = Menu({kTxtDateTime, kTxtSummerTime});
    s[20] = Menu({kTxtWriteCartridge, kTxtParamOnly, kTxtReadCartridge});
    s[21] = {T(At(0, 0), kTxtWriteCartridge), T(At(1, 0), kTxtWriteQuestion),
             T(At(3, 0), kTxtOkEsc)};
    s[22] = {T(At(0, 0), kTxtWriteCartridge), T(At(1, 0), kTxtBusy), V(At(2, 8), 11, 0)};
    s[23] = {T(At(0, 0), kTxtWriteCartridge), T(At(1, 0), kTxtDone)};
    s[24] = {T(At(0, 0), kTxtReadCartridge), T(At(1, 0), kTxtReadQuestion), T(At(3, 0), kTxtOkEsc)};
    s[25] = {T(At(0, 0), kTxtReadCartridge), T(At(1, 0), kTxtBusy), V(At(2, 8), 11, 0)};
    s[26] = {T(At(0, 0), kTxtReadCartridge), T(At(1, 0), kTxtDone)};
    // The values come first, so index and list entry are both 0 to 4. Each starts one column after
    // its text: a width of 7 leads to column 8, a width of 5 to column 6.
    s[27] = {V(At(0, 8), 0, 0),      V(At(1, 6), 36, 1),  V(At(1, 8), 7, 2),
             V(At(2, 6), 36, 3),     V(At(2, 8), 7, 4),   T(At(0, 0), kTxtSummer),
             T(At(1, 0), kTxtStart), T(At(2, 0), kTxtEnd)};
    s[28] = {T(At(0, 0), kTxtNoProgram)};
    s[29] = FieldScreen(false);
    EventScreens(s, 30);
    s[38] = FieldScreen(true);
    s[39] = Clock(2, 10, {6, 7, 8});
    s[40] = Clock(10, 2, {7, 6, 8});
    s[41] = Clock(4, 10, {8, 7, 6});
    s[42] = {T(At(0, 0), kTxtParamOnly), T(At(1, 0), kTxtParamOnlyQuestion),
             T(At(3, 0), kTxtOkEsc)};
    s[43] = {T(At(0, 0), kTxtCartridgeError), T(At(3, 0), kTxtOkEsc)};
    s[44] = {V(At(1, 7), 31, 0), T(At(1, 0), kTxtBlock)};
    s[45] = {B(At(0, 0), kBlkBlockName), T(At(1, 0), kTxtBlock), V(At(1, 7), 31, 0),
             T(At(3, 0), kTxtNoParameter)};
    // Screens 46 to 55 repeat 29 to 38, shifted by 17; a change to one set's calls needs the same
    // change in the other to keep them alike.
    s[46] = FieldScreen(false);
    EventScreens(s, 47);
    s[55] = FieldScreen(true);
    s[56] = {B(At(0, 0), kBlkBlockLine), T(At(1, 0), kTxtBlock), V(At(1, 7), 31, 0)};
    return s;
}

} // namespace

std::span<const SPanelElement> PanelTemplates::Elements(int screen)
{
    // Kept until the program ends and not changed after Build, so the spans returned stay valid.
    static const std::vector<Screen> screens = Build();
    // Tested before the cast, which would turn a negative number into a huge index.
    if (screen < kFirst || screen > kLast)
        return {};
    return screens[static_cast<std::size_t>(screen)];
}
