/*
 * Draws the panel's current screen, marks and blinks the field under the cursor, and refreshes the
 * status icons. Render finds the screen of the current state and either walks the registered
 * display descriptions or draws a fixed template, which may hand some elements to the block
 * drawing. Whichever path draws the selected field also leaves its entry number and format in the
 * shared context, and its position and length in IS144_PosCur and IS144_LenCur. Blink works from
 * those two values, so it has to follow a Render. The cursor byte DC65_Curseur is read throughout
 * but not changed here.
 */
#include "libs/simulator/panel/CPanelScreen.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/fbd/FbdDisplayRegistration.h"
#include "libs/simulator/panel/PanelCharset.h"
#include "libs/simulator/panel/PanelTemplates.h"

#include <cstring>

namespace
{

// The top two bits of DC65_Curseur hold the mode: 0 means no cursor, 0x80 a field shown with its
// live value, while the other non-zero modes show the working copy in Variable.
constexpr uint8_t kCursorMode = 0xC0;
constexpr uint8_t kModeField = 0x80;
constexpr uint8_t kModeEdit = 0xC0;
// Bit 7 of IS144_PosCur selects the blink character; the low seven bits are the screen position.
constexpr uint8_t kStyleFill = 0x80;
// The counter runs from 0 to 10 before Blink acts, so the cursor is painted on one call in eleven.
constexpr int kBlinkCalls = 10;
constexpr uint32_t kIconError = 1u << 12;
constexpr uint32_t kIconLink = 1u << 16;
constexpr uint32_t kIconPassword = 1u << 23;
constexpr uint32_t kIconAlways = 1u << 25;
constexpr uint32_t kIconRunShift = 3;
constexpr uint32_t kIconRunMask = 0x3Fu << kIconRunShift;
constexpr uint8_t kRegistrationOpen = 0x01;
constexpr uint8_t kLinkSeen = 0x02;
/// The longest display description the drawing walks.
constexpr uint32_t kDescriptionLimit = 256;

// DC65_Curseur packs three numbers: the field in bits 0 to 2, the part within the field in bits 3
// to 5, and the mode in bits 6 and 7. For example 0x8A is field 2, part 1, mode 0x80.
uint8_t Field(const SInterfVariables& v)
{
    return v.DC65_Curseur & 0x07;
}
uint8_t Part(const SInterfVariables& v)
{
    return (v.DC65_Curseur >> 3) & 0x07;
}
uint8_t Mode(const SInterfVariables& v)
{
    return v.DC65_Curseur & kCursorMode;
}

/// The byte of the controller memory at `address`, or false outside its areas.
bool ReadByte(SInterfVariables& v, uint32_t address, uint8_t& out)
{
    const uint8_t* p = CSimuAddressMap::Translate(v, address, 1);
    if (p == nullptr)
        return false;
    out = *p;
    return true;
}

// Assembles a little-endian address. The top byte is widened to unsigned first, because shifting
// it by 24 as an int could run into the sign bit.
bool ReadAddress(SInterfVariables& v, uint32_t address, uint32_t& out)
{
    const uint8_t* p = CSimuAddressMap::Translate(v, address, 4);
    if (p == nullptr)
        return false;
    out = p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
    return true;
}

} // namespace

// Turns the field's start and the cursor's part number into the position and length that Blink
// uses. `shown` must be the bytes just formatted, since the length of a list text depends on them.
void CPanelScreen::PlaceValueCursor(int position, uint8_t format, std::span<const uint8_t> shown,
                                    const CPanelFormatter& formatter)
{
    SInterfVariables& v = m_c.vars;
    // Formats 1 and 2 have parts two characters wide, set three apart, so part 2 starts 6
    // characters after the field. In other formats a part is one character further on.
    const int offset = (format == 1 || format == 2) ? Part(v) * 3 : Part(v);
    v.IS144_PosCur = static_cast<uint8_t>(((position + offset) & 0x7F) |
                                          (Mode(v) == kModeField ? kStyleFill : 0));
    // While a key is held the length is zero, which makes Blink leave the value readable.
    if (v.Combi_touche != 0)
        v.IS144_LenCur = 0;
    else if (format == 0)
        v.IS144_LenCur = static_cast<uint8_t>(formatter.ListTextLength(shown));
    else if (format == 1 || format == 2)
        v.IS144_LenCur = 2;
    else
        v.IS144_LenCur = CPanelFormatter::FieldLength(format);
}

// Draws the elements of a fixed screen in table order. The field number in the cursor byte is the
// element's index, and plain texts count too, so inserting an element shifts the field numbers of
// those after it.
void CPanelScreen::DrawTemplate(int screen, CPanelFormatter& formatter)
{
    SInterfVariables& v = m_c.vars;
    CPanelLcd lcd(v);
    int index = 0;
    for (const SPanelElement& e : PanelTemplates::Elements(screen))
    {
        const bool cursorHere = index == Field(v) && Mode(v) != 0;
        if (e.kind == PanelElementKind::kText)
        {
            const uint8_t width = kPanelTextWidths[e.a];
            const char* text = m_c.language.texts[e.a];
            // The full width is blanked first, so a translation shorter than its slot leaves no
            // old characters behind it.
            lcd.Fill(e.position, PanelCharset::kSpace, width);
            lcd.Write(e.position,
                      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text),
                                               std::min<std::size_t>(std::strlen(text), width)));
            if (cursorHere)
            {
                // A text under the cursor uses the fill style in whatever mode, and its length is
                // cut to the room left on the line.
                v.IS144_PosCur = static_cast<uint8_t>((e.position & 0x7F) | kStyleFill);
                v.IS144_LenCur = static_cast<uint8_t>(
                    std::min(width, static_cast<uint8_t>(CPanelLcd::Room(e.position))));
            }
        }
        else if (e.kind == PanelElementKind::kBlock)
            DrawBlockElement(e, cursorHere, formatter);
        else
        {
            const uint8_t format = e.a;
            std::span<const uint8_t> value = m_c.Bytes(e.b, 32);
            if (cursorHere)
            {
                m_c.cursorEntry = e.b;
                // The field's format is the editing format; a selected line or a field being
                // edited shows the working copy.
                v.Type_Var = format;
                if (Mode(v) != kModeField)
                    value = std::span<const uint8_t>(v.Variable, sizeof v.Variable);
            }
            formatter.Format(e.position, format, value);
            if (cursorHere)
                PlaceValueCursor(e.position, format, value, formatter);
        }
        ++index;
    }
}

void CPanelScreen::DrawName(const SPanelElement& e, PanelName name, bool lineCursor)
{
    SInterfVariables& v = m_c.vars;
    CPanelLcd lcd(v);
    const std::string text = PanelComposeName(*m_c.language.names, name);
    lcd.Write(e.position, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()),
                                                   std::min<std::size_t>(text.size(), e.b)));
    // The whole line is the field; no cursor while a key is held, so that the name stays
    // readable while the parameters go by.
    if (lineCursor && v.Combi_touche == 0)
    {
        v.IS144_PosCur =
            static_cast<uint8_t>((e.position & 0x7F) | (Mode(v) == kModeField ? kStyleFill : 0));
        v.IS144_LenCur = static_cast<uint8_t>(CPanelLcd::Room(e.position));
    }
}

// Draws the block screen element chosen by `e.a`. The two block name cases differ in whether the
// line may carry the cursor. Without a current parameter, the parameter elements draw nothing.
void CPanelScreen::DrawBlockElement(const SPanelElement& e, bool cursorHere,
                                    CPanelFormatter& formatter)
{
    SInterfVariables& v = m_c.vars;
    const SPanelParam* param = m_c.CurrentParam();
    switch (e.a)
    {
    case kBlkBlockName:
        DrawName(e, m_c.Layout().name, false);
        return;
    case kBlkBlockLine:
        DrawName(e, m_c.Layout().name, cursorHere);
        return;
    case kBlkParamName:
        if (cursorHere)
            m_c.cursorEntry = 1;
        if (param != nullptr)
            DrawName(e, param->name, cursorHere);
        return;
    case kBlkParamNumber:
    {
        uint8_t number = 0;
        if (param != nullptr && ReadByte(v, v.Ptr_Par, number))
        {
            // The low six bits of the parameter's first byte are its number, so 0x85 is shown as
            // 5.
            const uint8_t shown[1] = {static_cast<uint8_t>(number & 0x3F)};
            formatter.Format(e.position, 12, shown);
        }
        return;
    }
    case kBlkParamValue:
    {
        if (param == nullptr)
            return;
        std::span<const uint8_t> value = m_c.Bytes(SPanelContext::kBlockEntryValue, 32);
        if (value.empty())
            return; // the parameter lies outside the controller's memories
        if (cursorHere)
        {
            m_c.cursorEntry = SPanelContext::kBlockEntryValue;
            v.Type_Var = param->format;
            if (Mode(v) != kModeField)
                value = std::span<const uint8_t>(v.Variable, sizeof v.Variable);
        }
        formatter.Format(e.position, param->format, value);
        if (cursorHere)
            PlaceValueCursor(e.position, param->format, value, formatter);
        return;
    }
    default:
        return;
    }
}

// Walks one description, whose address is stored at `slot`. Each record starts with a kind, a
// position and a third byte: kinds 0x40 to 0x7F are texts with a length, 0x80 to 0xBF values with
// a format. In a value's kind, bit 0 means editable, bit 1 a clock source and bit 2 that limits
// follow. `field` is carried from one description to the next, so editable fields are numbered
// across the whole screen.
void CPanelScreen::DrawDescription(uint32_t slot, CPanelFormatter& formatter, int& field)
{
    SInterfVariables& v = m_c.vars;
    CPanelLcd lcd(v);
    uint32_t description = 0;
    if (!ReadAddress(v, slot, description))
        return;
    uint32_t at = description;
    int valueNumber = 0;
    auto byte = [&](uint32_t offset, uint8_t& out) { return ReadByte(v, at + offset, out); };
    // The bound is tested at the start of a record; it stops a walk that meets no end mark.
    while (at - description < kDescriptionLimit)
    {
        uint8_t kind = 0, position = 0, third = 0;
        // A kind outside the two ranges ends the description, as does a byte that cannot be read.
        if (!byte(0, kind) || kind < 0x40 || kind >= 0xC0 || !byte(1, position) || !byte(2, third))
            return;
        if ((kind & 0xC0) == 0x40)
        {
            // Text: the characters are copied as far as the line allows.
            for (uint8_t i = 0; i < third; ++i)
            {
                uint8_t c = 0;
                if (!byte(3u + i, c))
                    return;
                // Characters past the line's end are skipped but still read, because the next
                // record begins after the full text: a length of 5 advances by 8 bytes.
                if (i < CPanelLcd::Room(position))
                    lcd.Put(position + i, c);
            }
            at += 3u + third;
            continue;
        }
        const uint8_t format = third;
        const bool withLimits = (kind & 0x04) != 0;
        SPanelLimits limits{};
        if (withLimits)
        {
            uint8_t b[4] = {};
            for (uint32_t i = 0; i < 4; ++i)
                if (!byte(3 + i, b[i]))
                    return;
            // Limits are stored high byte first, unlike the addresses: 0x01 0x2C gives 300.
            limits = {static_cast<int16_t>(b[0] << 8 | b[1]),
                      static_cast<int16_t>(b[2] << 8 | b[3])};
        }
        SPanelVariable variable;
        if ((kind & 0x02) != 0)
        {
            // A clock value.
            static constexpr uint8_t kClockByte[9] = {0, 4, 1, 2, 1, 3, 4, 5, 6};
            // Clock values point straight into the controller variables. The table maps a format
            // to its first clock byte, so format 5 starts at byte 3; a format not handled here
            // leaves the variable empty.
            if (format == 30)
                variable = {&v.IS133_Derive, 1, 0};
            else if (format >= 1 && format <= 8)
                // One clock byte; the date and the time take their following bytes.
                variable = {&v.IS133_Horloge[kClockByte[format]],
                            CPanelFormatter::ValueSize(format), 0};
        }
        else
        {
            // The addresses of the values lie below the slot, four bytes apart, so the third value
            // is found at slot - 12. Clock values have no address there and must not advance this
            // count.
            ++valueNumber;
            uint32_t pointer = 0;
            if (ReadAddress(v, slot - 4u * static_cast<uint32_t>(valueNumber), pointer))
                variable.address = pointer;
        }
        // The capacity test protects `list`, whose size grows together with `field`. Values beyond
        // it are still drawn but cannot be selected.
        const bool editable = (kind & 0x01) != 0 && field < SPanelContext::kFieldCapacity;
        const bool cursorHere = editable && field == Field(v) && Mode(v) != 0;
        if (editable)
        {
            m_c.list[m_c.listSize++] = variable;
            if (cursorHere && withLimits)
            {
                m_c.hasDisplayLimits = true;
                m_c.displayLimits = limits;
            }
        }
        // Position 0xFF hides a value, yet an editable one keeps its list entry and field number,
        // so the numbering of later fields does not move.
        if (position != 0xFF)
        {
            std::span<const uint8_t> value = m_c.BytesOf(variable, 32);
            if (cursorHere)
            {
                // The variable was appended just above, so its entry is the last one in the list.
                m_c.cursorEntry = m_c.listSize - 1;
                v.Type_Var = format;
                if (Mode(v) != kModeField)
                    value = std::span<const uint8_t>(v.Variable, sizeof v.Variable);
            }
            formatter.Format(position, format, value);
            if (cursorHere)
                PlaceValueCursor(position, format, value, formatter);
        }
        if (editable)
            ++field;
        // A value record takes three bytes, plus four when it carries limits.
        at += withLimits ? 7u : 3u;
    }
}

// Rebuilds the list of editable variables from nothing on each drawing. The size has to be reset
// together with `field`, as the capacity test counts on both being equal.
void CPanelScreen::DrawDisplays(CPanelFormatter& formatter)
{
    m_c.listSize = 0;
    m_c.hasDisplayLimits = false;
    int field = 0;
    for (uint32_t slot : FbdDisplayRegistration::Entries(m_c.vars))
        DrawDescription(slot, formatter, field);
    m_c.editableFields = field;
}

// Draws the screen of the current state. Screen 0 is the program's displays, 1 repeats the
// previous screen, 2 draws nothing, and other numbers are templates; an unknown state counts as 2.
void CPanelScreen::Render()
{
    SInterfVariables& v = m_c.vars;
    // The cursor is cleared before anything can return, so a screen without a selected field does
    // not blink at an old position.
    v.IS144_PosCur = 0;
    v.IS144_LenCur = 0;
    const SPanelState* state = m_c.table.Find(v.Etat_courant);
    int screen = state != nullptr ? state->screen : 2;
    if (screen == 1)
        screen = v.affichage_precedent;
    // The resolved number is stored, not the 1, so several states in a row can keep the same
    // screen.
    v.affichage_precedent = static_cast<uint8_t>(screen);
    if (screen == 2)
        return;
    CPanelLcd lcd(v);
    CPanelFormatter formatter(lcd, m_c.language, v, m_c.ladder);
    formatter.SetTextSet(v.IS156_TableConf2[215]);
    m_c.displayScreen = screen == 0;
    if (screen == 0)
    {
        formatter.SetDisplayMode(true);
        DrawDisplays(formatter);
    }
    else
        DrawTemplate(screen, formatter);
}

// Paints over the cursor's characters and does not restore them; the text comes back when the
// screen is drawn again.
void CPanelScreen::Blink()
{
    SInterfVariables& v = m_c.vars;
    if (v.Alternance_Clignotement < kBlinkCalls)
    {
        ++v.Alternance_Clignotement;
        return;
    }
    v.Alternance_Clignotement = 0;
    if (v.IS144_LenCur == 0)
        return;
    CPanelLcd lcd(v);
    const uint8_t fill =
        (v.IS144_PosCur & kStyleFill) != 0 ? PanelCharset::kCursorFill : PanelCharset::kSpace;
    lcd.Fill(v.IS144_PosCur & 0x7F, fill, v.IS144_LenCur);
}

// The error and password icons are worked out afresh on each call, while the link icon persists
// until the timeout below clears it.
void CPanelScreen::UpdateIcons()
{
    SInterfVariables& v = m_c.vars;
    v.IS144_Icone &= ~(kIconError | kIconPassword);
    v.IS144_Icone |= kIconAlways;
    if ((v.IS175_Erreur & 0x3F) != 0)
        v.IS144_Icone |= kIconError;
    if ((v.IS156_TableConf2[206] | v.IS156_TableConf2[207]) != 0)
        v.IS144_Icone |= kIconPassword;
    if ((v.IS144_Icone & kIconLink) != 0)
    {
        // Bits 8 to 12 of the millisecond counter give a step from 0 to 31, each lasting 256
        // counts. Step 18 clears the link-seen flag and step 17 of the next round tests it, so the
        // link has 31 steps to set it again before the icon goes out. The ladder build drops the
        // icon at step 17 without testing the flag.
        const int t = (v.milliseconde >> 8) & 0x1F;
        if (t == 17)
        {
            if (m_c.ladder)
                v.IS144_Icone &= ~kIconLink;
            else if ((v.Flags & kLinkSeen) == 0)
            {
                v.IS163_EtatJ9 &= static_cast<uint16_t>(~((1u << 1) | (1u << 13)));
                v.IS144_Icone &= ~kIconLink;
            }
        }
        else if (t == 18 && !m_c.ladder)
            v.Flags &= static_cast<uint8_t>(~kLinkSeen);
    }
    // One call in eight moves the run pattern, and only while bit 0 of IS163_EtatJ9 is set;
    // otherwise the pattern stands still.
    if (m_c.iconTurn == 0 && (v.IS163_EtatJ9 & 1u) != 0)
    {
        uint32_t segment = static_cast<uint32_t>(v.IS144_RunSeg) << 1;
        // Bit 6 wraps round to bit 0, so a single lit segment goes 1, 2, 4, 8, 16, 32 and back to
        // 1. A pattern of zero stays zero, so it needs a non-zero start.
        if (segment >= 64)
            segment = (segment & 0x3F) | 1;
        v.IS144_RunSeg = static_cast<uint8_t>(segment);
    }
    m_c.iconTurn = static_cast<uint8_t>((m_c.iconTurn + 1) & 7);
    // The six pattern bits land in icon bits 3 to 8; the mask keeps the neighbouring icons
    // unchanged.
    v.IS144_Icone = (v.IS144_Icone & ~kIconRunMask) |
                    (uint32_t{v.IS144_RunSeg} << kIconRunShift & kIconRunMask);
    // Below 0xC0 no value is being edited, so registration is opened and its counters restart.
    // During an edit they are left as they are.
    if (v.DC65_Curseur < kModeEdit)
    {
        v.Flags |= kRegistrationOpen;
        v.Compteur_FBD_Display = 0;
        v.Flag_BlocText = 0;
        v.Max_Num_Texte = 0;
    }
}
