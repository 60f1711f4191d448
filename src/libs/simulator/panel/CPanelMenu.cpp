/*
 * Runs the panel menu as a table-driven state machine. On each Run the first transition of the
 * current state whose condition Holds is taken; Enter stores the new state and RunAction does its
 * work. Actions choose the list of variables to show, move the cursor and edit a value. An edit
 * copies the field into Variable, ChangeValue alters that copy, and ValidateField writes it back.
 * For blocks, SearchBlock picks a number, SelectInstruction finds its instruction, and
 * SetUpParameter then points to one parameter and builds its list.
 */
#include "libs/simulator/panel/CPanelMenu.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuClock.h"
#include "libs/simulator/CSimuHandlerTable.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace
{

// Key codes are single bits, so two keys held together are their sum: OK with Esc is 0x09.
constexpr uint8_t kOk = 0x01, kPlus = 0x02, kMinus = 0x04, kEsc = 0x08;
// The mode fills the top two bits of a cursor value. The low three bits give the line or field,
// and bits 3 to 5 the position inside a field.
constexpr uint8_t kModeLine = 0x40, kModeField = 0x80, kModeEdit = 0xC0;
constexpr uint16_t kRun = 1u << 0, kRetained = 1u << 5, kBrowsing = 1u << 6, kPowerUp = 1u << 9;
constexpr uint8_t kNoBlock = 0x80;
constexpr uint8_t kLockAttempts = 5;
// The count falls by one at each change of bit 15 of milliseconde. kVerrouRestant shows half of
// it, so the display starts at 61 / 2 = 30.
constexpr uint8_t kLockCountdown = 61;
constexpr int kSummerRuleCount = 4;
/// Start month, start week, end month, end week of the summer-time presets 0..3.
constexpr uint8_t kSummerPresets[4][4] = {{0, 0, 0, 0}, {3, 5, 10, 5}, {4, 1, 10, 5}, {1, 1, 1, 1}};
constexpr std::size_t kConfMenuAccess = 204, kConfPassword = 206, kConfTextSet = 215;

// The cast keeps the difference right when the call counter wraps: 5 - 65530 gives 11. The result
// selects the step size while a key is held.
uint16_t Elapsed(const SInterfVariables& v)
{
    return static_cast<uint16_t>(v.Nbre_Appels_RUN_SIMU - v.Auto_repeat);
}

int Wrap(int value, int low, int high)
{
    if (value > high)
        return low;
    if (value < low)
        return high;
    return value;
}

} // namespace

uint16_t CPanelMenu::Password() const
{
    return static_cast<uint16_t>(m_c.vars.IS156_TableConf2[kConfPassword] |
                                 m_c.vars.IS156_TableConf2[kConfPassword + 1] << 8);
}

uint8_t CPanelMenu::ListKind() const
{
    return m_c.Layout().kind & 0x0F;
}

// Tells the kind of event from its first three bytes. Bit 7 of the first means weekly (0).
// Otherwise byte 1 is the year and byte 2 the month, where zero means every one: both set is a
// full date (1), year 0 is every year (2), and month 0 is every month (3) whatever the year. The
// result is -1 when the address leads nowhere. Bytes 01 00 05 give 2.
int CPanelMenu::ParameterMode() const
{
    const uint8_t* p = CSimuAddressMap::Translate(m_c.vars, m_c.vars.Ptr_Par, 3);
    if (p == nullptr)
        return -1;
    if ((p[0] & 0x80) != 0)
        return 0;
    if (p[1] != 0 && p[2] != 0)
        return 1;
    if (p[1] == 0 && p[2] != 0)
        return 2;
    return 3;
}

// Evaluates a transition condition without changing anything. Single-key conditions compare the
// whole key byte, so OK and Esc pressed together match neither of the two alone.
bool CPanelMenu::Holds(PanelCondition c) const
{
    const SInterfVariables& v = m_c.vars;
    const uint8_t key = v.Touches;
    const uint8_t field = v.DC65_Curseur & 0x07;
    const uint8_t cartridge = v.IS180_Cartouche >> 4;
    const SPanelParamLayout& layout = m_c.Layout();
    const bool shortList = (layout.kind == kListFields || layout.kind == kListElementFields) &&
                           layout.params.size() == 1;
    // The flag chooses whether list kind 4 or kind 1 is required. The event bytes are read only
    // when the kind fits.
    auto mode = [&](int m, bool kind4)
    {
        const uint8_t kind = ListKind();
        return (kind4 ? kind == 4 : kind == 1) && ParameterMode() == m;
    };
    using C = PanelCondition;
    switch (c)
    {
    case C::kAlways:
        return true;
    case C::kOK:
        return key == kOk;
    case C::kEsc:
        return key == kEsc;
    case C::kPlus:
        return key == kPlus;
    case C::kMinus:
        return key == kMinus;
    case C::kOKOrEsc:
        return key == kOk || key == kEsc;
    case C::kOKEscHeld:
        return v.Combi_touche == (kOk | kEsc);
    case C::kNoKeyHeld:
        return v.Combi_touche == 0;
    case C::kMenuAccess:
        return v.IS156_TableConf2[kConfMenuAccess] == 0;
    case C::kDisplaysActive:
        return v.Compteur_FBD_Display != 0;
    case C::kNoDisplaysOrOKEsc:
        return v.Compteur_FBD_Display == 0 || key == (kOk | kEsc);
    case C::kPasswordSet:
        return Password() != 0;
    case C::kPasswordRight:
        // Variable holds the number being typed, cleared by kSaisieMdp and stored low byte first
        // like the password.
        return Password() == static_cast<uint16_t>(v.Variable[0] | v.Variable[1] << 8);
    case C::kKeypadLocked:
        return v.IS185_Fabrium[0] > 4;
    case C::kValueZero:
    {
        // The first entry of the current list: the displayed number, or the summer-time rule.
        const std::span<uint8_t> first = m_c.Bytes(0, 1);
        // A list entry without memory behind it counts as zero.
        return first.empty() || first[0] == 0;
    }
    case C::kNoCartridge:
        // This is true for every cartridge code but 2, so it also holds together with kCartridge1
        // or kCartridge3; the order of the transitions decides which one acts.
        return cartridge != 2;
    case C::kCartridge1:
        return cartridge == 1;
    case C::kCartridge2:
        return cartridge == 2;
    case C::kCartridge3:
        return cartridge == 3;
    case C::kRunning:
        return (v.IS163_EtatJ9 & kRun) != 0;
    case C::kStopped:
        return (v.IS163_EtatJ9 & kRun) == 0;
    case C::kNoBlock:
        return (v.No_Macro & kNoBlock) != 0;
    case C::kListKind0:
        return ListKind() == 0;
    case C::kListKind2:
        return ListKind() == 2;
    case C::kListKind3:
        return ListKind() == 3;
    case C::kParamMode0:
        return mode(0, false);
    case C::kParamMode1:
        return mode(1, false);
    case C::kParamMode2:
        return mode(2, false);
    case C::kParamMode3:
        return mode(3, false);
    case C::kParamMode0Kind4:
        return mode(0, true);
    case C::kParamMode1Kind4:
        return mode(1, true);
    case C::kParamMode2Kind4:
        return mode(2, true);
    case C::kParamMode3Kind4:
        return mode(3, true);
    case C::kTextSet0:
        return v.IS156_TableConf2[kConfTextSet] == 0;
    case C::kTextSet1:
        return v.IS156_TableConf2[kConfTextSet] == 1;
    case C::kMinusShortList:
        return key == kMinus && shortList;
    case C::kPlusShortList:
        return key == kPlus && shortList;
    case C::kField0:
    case C::kField1:
    case C::kField2:
    case C::kField3:
    case C::kField4:
    case C::kField5:
    case C::kField6:
    case C::kField7:
        // The subtraction needs kField0 to kField7 to stay consecutive and in order in the
        // enumeration.
        return field == static_cast<int>(c) - static_cast<int>(C::kField0);
    case C::kLastFieldOrMinus:
        return field >= m_c.editableFields || key == kMinus;
    case C::kEditableFields:
        return m_c.editableFields > 0;
    case C::kNoEditableField:
        return m_c.editableFields == 0;
    case C::kConditionCount:
        break;
    }
    return false;
}

// Puts the menu in state 1 without going through Enter. No action runs, so the hour list has to be
// selected here for the screen to have its data.
void CPanelMenu::Reset()
{
    SInterfVariables& v = m_c.vars;
    v.Etat_courant = 1;
    v.Etat_depart = 1;
    v.Etat_Display = 1;
    v.affichage_precedent = 3;
    v.DC65_Curseur = 0;
    v.IS144_RunSeg = 1;
    v.Alternance_Clignotement = 0;
    m_c.iconTurn = 0;
    m_c.editableFields = 0;
    SelectHourList();
}

// One call makes at most one transition. The lock countdown comes first, so that a lock ending now
// is already open for the conditions tested below.
void CPanelMenu::Run()
{
    SInterfVariables& v = m_c.vars;
    uint8_t* lock = v.IS185_Fabrium;
    // Comparing the parity of the counter with the clock bit makes it step once per change of that
    // bit: after the decrement both agree until the bit changes again. The step from 1 to 0 clears
    // the failed attempts.
    if (lock[0] >= kLockAttempts && ((v.milliseconde >> 15) & 1) != (lock[1] & 1))
    {
        const uint8_t was = lock[1]--;
        if (was == 1)
            lock[0] = 0;
    }
    if (const SPanelState* state = m_c.table.Find(v.Etat_courant))
    {
        // The table order is the priority, since the search stops at the first condition that
        // holds.
        for (const SPanelTransition& t : m_c.table.Transitions(*state))
        {
            if (Holds(t.condition))
            {
                Enter(t.target);
                break;
            }
        }
    }
    // The key is used up even when no transition wanted it, so one press cannot act again in the
    // next state.
    v.Touches = 0;
    v.Flags &= static_cast<uint8_t>(~0x01);
}

void CPanelMenu::Enter(uint16_t number)
{
    const SPanelState* state = m_c.table.Find(number);
    if (state == nullptr)
        return;
    // The state is stored before its action runs, because actions read it (SubMenu and
    // kBlocsAffichage save it as the way back) and some replace it. An unknown number changes
    // nothing.
    m_c.vars.Etat_courant = number;
    RunAction(state->action);
}

// Called from an action, when Enter has already stored the calling state, so the state saved is
// the one whose action opens the submenu.
void CPanelMenu::SubMenu(uint16_t state)
{
    // The state to come back to is kept whole: states above 255 return to themselves.
    m_c.vars.Etat_depart = m_c.vars.Etat_courant;
    Enter(state);
}

void CPanelMenu::SelectHourList()
{
    SInterfVariables& v = m_c.vars;
    // The pair starts at the minutes; the hours follow in the next byte, as format 2 expects. An
    // entry names memory and its size, or has a null pointer and a controller address instead.
    m_c.SelectList({{&v.IS133_Horloge[1], 2, 0}});
}

void CPanelMenu::SelectNumberList()
{
    // The number comes first because kValueZero tests entry 0.
    m_c.SelectList({{m_c.number, 2, 0}, {&m_c.attempt, 1, 0}});
}

void CPanelMenu::SelectSummerList()
{
    uint8_t* s = m_c.summer;
    // The bytes are start month, start week, end month and end week, but the list gives the week
    // before the month in each pair, hence the order 2, 1, 4, 3.
    m_c.SelectList({{m_c.rule, 2, 0}, {&s[2], 1, 0}, {&s[1], 1, 0}, {&s[4], 1, 0}, {&s[3], 1, 0}});
}

// The table sets the order of the date entries: 1 is day, month, year; 2 is month, day, year; 3 is
// year, month, day. The other entries keep their index. Each clock size counts the bytes up to
// h[6], so a reader that starts at h[4] may take at most 3.
void CPanelMenu::SelectClockList(int table)
{
    SInterfVariables& v = m_c.vars;
    uint8_t* h = v.IS133_Horloge;
    const SPanelVariable day{&h[4], 3, 0}, month{&h[5], 2, 0}, year{&h[6], 1, 0};
    const SPanelVariable a = table == 1 ? day : table == 2 ? month : year;
    const SPanelVariable b = table == 1 ? month : table == 2 ? day : month;
    const SPanelVariable c = table == 3 ? day : year;
    m_c.SelectList({{&h[0], 7, 0},
                    {&v.IS133_Derive, 1, 0},
                    a,
                    b,
                    c,
                    {&h[2], 5, 0},
                    {&h[1], 6, 0},
                    {&h[3], 4, 0}});
    SetCursor(kModeField);
}

void CPanelMenu::SelectIdentity(int first, std::initializer_list<int> bytes)
{
    SInterfVariables& v = m_c.vars;
    // The text gets a length byte in front, the form that format 29 reads. The further identity
    // bytes are added as entries of their own while the list has room.
    v.Tampon_Chaine[0] = 12;
    std::memcpy(v.Tampon_Chaine + 1, v.IS131_Eeprom + first, 12);
    m_c.SelectList({{v.Tampon_Chaine, sizeof v.Tampon_Chaine, 0}});
    for (int b : bytes)
        if (m_c.listSize < SPanelContext::kListCapacity)
            m_c.list[m_c.listSize++] = {&v.IS131_Eeprom[b], 1, 0};
    CursorOff();
}

// Compares the four edited bytes with presets 1 and 2: 3, 5, 10, 5 gives 1, and dates that match
// neither give 3, the free rule. Rule 0 is not found here, since it depends on the on/off byte
// summer[0], which kMenuEte checks.
uint8_t CPanelMenu::RuleOfBytes() const
{
    for (uint8_t preset = 1; preset <= 2; ++preset)
        if (std::memcmp(m_c.summer + 1, kSummerPresets[preset], 4) == 0)
            return preset;
    return 3;
}

// Chooses a block number in one pass over the program, whose instructions need not be in numeric
// order. Mode 0 keeps the current block if it exists, else takes the next higher one; mode 1 goes
// up and mode 2 down, both wrapping. With blocks 2, 5 and 9 and the current block 5, mode 1 gives
// 9 and mode 2 gives 2; from 9, mode 1 gives 2.
void CPanelMenu::SearchBlock(int mode)
{
    SInterfVariables& v = m_c.vars;
    const int current = (v.No_Macro & 0x7F) << 8 | v.No_FBD;
    std::optional<int> same, above, below, lowest, highest;
    // Three bytes must remain for the code and the two number bytes. A zero code ends the program,
    // and a length is at least 3, so the scan moves on at every step.
    for (std::size_t at = 0; at + 3 <= kProgNormalSize;)
    {
        const uint8_t* ins = v.IS160_ProgNormal + at;
        if (ins[0] == 0)
            break;
        const std::size_t length = InstructionLength(ins);
        // Bit 7 of the high number byte leaves an instruction out of the browsing; No_Macro uses
        // the same bit to say that no block was found.
        if ((ins[2] & 0x80) == 0)
        {
            const int key = ins[2] << 8 | ins[1];
            if (key == current)
                same = key;
            if (key > current && (!above || key < *above))
                above = key;
            if (key < current && (!below || key > *below))
                below = key;
            if (!lowest || key < *lowest)
                lowest = key;
            if (!highest || key > *highest)
                highest = key;
        }
        at += length;
    }
    if (!lowest)
    {
        v.No_Macro |= kNoBlock;
        return;
    }
    int found = 0;
    if (mode == 0)
        found = same ? *same : above ? *above : *lowest;
    else if (mode == 1)
        found = above ? *above : *lowest;
    else
        found = below ? *below : *highest;
    // The keys found have bit 15 clear, so storing one also removes an earlier kNoBlock mark.
    v.No_Macro = static_cast<uint8_t>(found >> 8);
    v.No_FBD = static_cast<uint8_t>(found);
    v.Variable[0] = v.No_FBD;
}

std::size_t CPanelMenu::InstructionLength(const uint8_t* instruction) const
{
    const SimuBuild build = m_c.ladder ? SimuBuild::Ladder : SimuBuild::Fbd;
    // The 3 counts the code and the number. Codes from 192 take their operand length from the slot
    // table, with 192 as slot 0; lower codes use the handler table of the running build.
    return 3u + (instruction[0] >= 192 ? m_c.vars.IS184_Slot[instruction[0] - 192].operandLength
                                       : CSimuHandlerTable::OperandLength(build, instruction[0]));
}

// Finds the instruction of the current block and sets the three pointers that the parameter
// screens use: the instruction, its parameter record and its layout. SetUpParameter and
// CountParameters read them, so this must run after a change of block.
void CPanelMenu::SelectInstruction()
{
    SInterfVariables& v = m_c.vars;
    std::size_t at = 0;
    while (at + 3 <= kProgNormalSize)
    {
        const uint8_t* ins = v.IS160_ProgNormal + at;
        if (ins[0] == 0 || (ins[1] == v.No_FBD && ins[2] == v.No_Macro))
            break;
        at += InstructionLength(ins);
    }
    v.Ptr_Prog = CSimuAddressMap::kProgBase + static_cast<uint32_t>(at);
    // The defaults are set before the end check, so a search without result leaves no record or
    // layout of the previous block behind.
    v.Ptr_P1 = 0;
    v.Ptr_Texte = PanelParamLayouts::OfCode(0);
    if (at + 3 > kProgNormalSize)
        return;
    const uint8_t* ins = v.IS160_ProgNormal + at;
    // An instruction needs 3 header bytes and 4 address bytes to have a record, so shorter ones
    // keep address 0. With a length of 11 the address is read at offset 7.
    const std::size_t length = InstructionLength(ins);
    v.Ptr_Texte = PanelParamLayouts::OfCode(ins[0]);
    // The parameter record is the operand that ends the instruction.
    if (length >= 7)
        ReadAddress(v.Ptr_Prog + static_cast<uint32_t>(length) - 4, v.Ptr_P1);
    if (m_c.ladder && ins[0] == PanelParamLayouts::kLadderTimerCode)
    {
        uint8_t kind = 0;
        // A ladder timer has its layout refined by the second byte of its record. If that byte
        // cannot be read, the layout found by code stays.
        if (ReadByte(v.Ptr_P1 + 1, kind))
            v.Ptr_Texte = PanelParamLayouts::OfLadderTimer(kind, v.Ptr_Texte);
    }
}

// On failure the output keeps its old value, so callers set it to 0 beforehand.
bool CPanelMenu::ReadByte(uint32_t address, uint8_t& out) const
{
    const uint8_t* p = CSimuAddressMap::Translate(m_c.vars, address, 1);
    if (p == nullptr)
        return false;
    out = *p;
    return true;
}

bool CPanelMenu::ReadAddress(uint32_t address, uint32_t& out) const
{
    // All four bytes are asked for together, so an address that is only partly inside a memory is
    // refused as a whole.
    const uint8_t* p = CSimuAddressMap::Translate(m_c.vars, address, 4);
    if (p == nullptr)
        return false;
    out = p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
    return true;
}

// Field layouts have a fixed count, while records and event lists carry theirs in controller
// memory. An event list holds the dated count at offset 1, that many records of 6 bytes, then the
// weekly count: with 2 dated events it is at offset 2 + 12 = 14. An unreadable count gives 0.
int CPanelMenu::CountParameters() const
{
    const SInterfVariables& v = m_c.vars;
    const SPanelParamLayout& layout = m_c.Layout();
    uint8_t dated = 0, weekly = 0;
    switch (layout.kind)
    {
    case kListFields:
    case kListElementFields:
        return static_cast<int>(layout.params.size());
    case kListRecord:
        return ReadByte(v.Ptr_P1 + 1, dated) ? dated : 0;
    case kListEvents:
    case kListElementEvents:
        if (!ReadByte(v.Ptr_P1 + 1, dated) || !ReadByte(v.Ptr_P1 + 2 + 6u * dated, weekly))
            return 0;
        return dated + weekly;
    default:
        return 0;
    }
}

void CPanelMenu::SetUpParameter()
{
    SInterfVariables& v = m_c.vars;
    const SPanelParamLayout& layout = m_c.Layout();
    m_c.paramCount = CountParameters();
    // The index may be left over from a list with more entries, so it goes back to the first one.
    if (v.No_Par >= m_c.paramCount)
        v.No_Par = 0;
    const int n = v.No_Par;
    // Address 0 means that there is no parameter; SelectBlockList then leaves the event fields
    // out.
    v.Ptr_Par = 0;
    if (m_c.paramCount > 0)
    {
        switch (layout.kind)
        {
        case kListFields:
        case kListElementFields:
        {
            const SPanelParam& p = layout.params[static_cast<std::size_t>(n)];
            uint32_t base = 0;
            // The operand inside the instruction holds a base address, and the low seven bits of
            // the offset are added to it. The 3 skips the instruction header.
            if (ReadAddress(v.Ptr_Prog + 3u + p.operand, base))
                v.Ptr_Par = base + (p.offset & 0x7Fu);
            break;
        }
        case kListRecord:
            // The values follow the count byte without gaps and have one size, taken from the
            // format of the first parameter.
            v.Ptr_Par =
                v.Ptr_P1 + 2u +
                static_cast<uint32_t>(n) * CPanelFormatter::ValueSize(layout.params[0].format);
            break;
        default:
        {
            uint8_t dated = 0;
            ReadByte(v.Ptr_P1 + 1, dated);
            // Dated events come first, 6 bytes each; after them the weekly count takes one byte
            // and weekly events take 5 each. With 2 dated events, index 3 is at offset 2 + 12 + 1
            // + 5 = 20.
            v.Ptr_Par =
                n < dated ? v.Ptr_P1 + 2u + 6u * static_cast<uint32_t>(n)
                          : v.Ptr_P1 + 2u + 6u * dated + 1u + 5u * static_cast<uint32_t>(n - dated);
            break;
        }
        }
    }
    SelectBlockList();
}

// Builds the list for the selected parameter: block number, parameter number and value, and for
// events their separate fields as well. The list holds addresses computed from Ptr_Par, so it must
// be built again whenever that changes, which SetUpParameter does.
void CPanelMenu::SelectBlockList()
{
    SInterfVariables& v = m_c.vars;
    m_c.SelectList({{&v.No_FBD, 1, 0}, {&v.No_Par, 1, 0}, {nullptr, 0, v.Ptr_Par}});
    // The fields of an event, by its mode and, for dates, the text set: the offsets inside the
    // event of on/off, then the date or week fields in the order the screen shows them, then
    // hour and minute (255: no field).
    static constexpr uint8_t kNone = 255;
    static constexpr uint8_t kEventFields[][SPanelContext::kEventFields] = {
        {0, 3, 4, 2, 1, kNone},     // weekly: on/off, hour, minute, weekdays, weeks
        {0, 3, 2, 1, 4, 5},         // dated, text set 0: day, month, year
        {0, 2, 3, 1, 4, 5},         // dated, text set 1: month, day, year
        {0, 1, 2, 3, 4, 5},         // dated, other text sets: year, month, day
        {0, 3, 2, 4, 5, kNone},     // every year, text set 0: day, month
        {0, 2, 3, 4, 5, kNone},     // every year, other text sets: month, day
        {0, 3, 4, 5, kNone, kNone}, // every month: day
    };
    const uint8_t kind = ListKind();
    const int mode = ParameterMode();
    if ((kind != kListEvents && kind != kListElementEvents) || mode < 0 || v.Ptr_Par == 0)
        return;
    const uint8_t textSet = v.IS156_TableConf2[kConfTextSet];
    // Row 0 is weekly, rows 1 to 3 are full dates by text set, 4 and 5 are yearly, and 6 is
    // monthly. A full date with text set 5 is limited to row 3.
    const int row = mode == 0   ? 0
                    : mode == 1 ? 1 + std::min<int>(textSet, 2)
                    : mode == 2 ? (textSet == 0 ? 4 : 5)
                                : 6;
    // A missing field still takes an entry, an empty one, so that No_Macro, added after the loop,
    // has the same index in every mode.
    for (uint8_t offset : kEventFields[row])
        m_c.list[m_c.listSize++] =
            offset == kNone ? SPanelVariable{} : SPanelVariable{nullptr, 0, v.Ptr_Par + offset};
    m_c.list[m_c.listSize++] = {&v.No_Macro, 1, 0};
}

// The instruction has to be selected first, since setting up the parameter reads its pointers. The
// browsing flag stays on until kFinParametres clears it.
void CPanelMenu::OpenBlockParameters()
{
    SInterfVariables& v = m_c.vars;
    v.IS163_EtatJ9 |= kBrowsing;
    SelectInstruction();
    v.No_Par = 0;
    SetUpParameter();
    CursorOff();
}

void CPanelMenu::StepParameter(bool next)
{
    SInterfVariables& v = m_c.vars;
    // The count is read again from memory on each step. With 3 parameters, next from 2 gives 0 and
    // previous from 0 gives 2; an index beyond the count goes to the last one.
    const int count = CountParameters();
    if (count == 0)
        v.No_Par = 0;
    else if (next)
        v.No_Par = static_cast<uint8_t>(v.No_Par + 1 >= count ? 0 : v.No_Par + 1);
    else
        v.No_Par =
            static_cast<uint8_t>(v.No_Par == 0 || v.No_Par > count ? count - 1 : v.No_Par - 1);
    SetUpParameter();
}

// Steps the number in Variable. The first 32 calls after a key press use steps of 1 and wrap at
// the limits; a longer hold uses 10, then 100 from 64 calls and 1000 from 96. A larger step never
// wraps.
void CPanelMenu::ChangeNumber(bool plus, uint8_t format)
{
    SInterfVariables& v = m_c.vars;
    SPanelLimits limits{};
    // Limits given by a display take precedence over those of the format. With neither, the value
    // stays as it is.
    if (m_c.displayScreen && m_c.hasDisplayLimits)
        limits = m_c.displayLimits;
    else if (!CPanelFormatter::Limits(format, limits))
        return;
    const bool word = CPanelFormatter::ValueSize(format) == 2 || m_c.displayScreen;
    int value = word ? static_cast<int16_t>(v.Variable[0] | v.Variable[1] << 8)
                     : static_cast<int8_t>(v.Variable[0]);
    // A byte is signed only for formats whose lower limit is negative: 0xC8 is read as 200 for
    // 0..255.
    if (!word && limits.low >= 0)
        value = v.Variable[0];
    const uint16_t elapsed = Elapsed(v);
    if (elapsed < 32)
    {
        // A value already outside the limits is brought back by the first step: plus takes it to
        // the low limit when it is above or below the range, and minus takes it to the high one.
        if (plus)
            value = (value >= limits.high || value < limits.low) ? limits.low : value + 1;
        else
            value = (value <= limits.low || value > limits.high) ? limits.high : value - 1;
    }
    else
    {
        const int step = elapsed >= 96 ? 1000 : elapsed >= 64 ? 100 : 10;
        const int next = plus ? value + step : value - step;
        // A step that would cross a limit is not taken; moving Auto_repeat drops to the next
        // smaller step instead. With limit 999, 950 + 100 fails and sets the elapsed count to 32,
        // so the next call adds 10; at 990 the count goes to 0 and single steps follow.
        if (next > limits.high || next < limits.low)
            v.Auto_repeat = static_cast<uint16_t>(v.Nbre_Appels_RUN_SIMU - (step == 10    ? 0
                                                                            : step == 100 ? 32
                                                                                          : 64));
        else
            value = next;
    }
    v.Variable[0] = static_cast<uint8_t>(value);
    if (word)
        v.Variable[1] = static_cast<uint8_t>(value >> 8);
}

void CPanelMenu::ChangeValue(bool plus)
{
    SInterfVariables& v = m_c.vars;
    const uint8_t format = v.Type_Var;
    // For dates and times the cursor position says which part changes.
    const int part = (v.DC65_Curseur >> 3) & 0x07;
    uint8_t* x = v.Variable;
    switch (format)
    {
    case 0:
        x[0] = static_cast<uint8_t>(Wrap(x[0] + (plus ? 1 : -1), 0, kSummerRuleCount - 1));
        return;
    case 1:
    {
        const int set = v.IS156_TableConf2[kConfTextSet] == 1 ? 1 : 0;
        // The cursor part is a place on the screen, and the date order turns it into the byte of
        // day, month or year. A day may reach 31 in any month here; the clock's day is corrected
        // in ValidateField.
        const uint8_t which = std::min<uint8_t>(m_c.language.dateOrder[set][std::min(part, 2)], 2);
        static constexpr int kLow[3] = {1, 1, 0}, kHigh[3] = {31, 12, 99};
        x[which] =
            static_cast<uint8_t>(Wrap(x[which] + (plus ? 1 : -1), kLow[which], kHigh[which]));
        return;
    }
    case 2:
        // The first part on the screen is the hour, which is the high byte. Minutes wrap by
        // themselves and do not carry into the hour.
        if (part == 0)
            x[1] = static_cast<uint8_t>(Wrap(x[1] + (plus ? 1 : -1), 0, 23));
        else
            x[0] = static_cast<uint8_t>(Wrap(x[0] + (plus ? 1 : -1), 0, 59));
        return;
    case 26:
        // Plus sets and minus clears bit 6, and the other bits of the byte are kept.
        x[0] = plus ? (x[0] | 0x40) : (x[0] & ~0x40);
        return;
    case 28:
    {
        const int step = Elapsed(v) >= 32 ? 16 : 1;
        const int next = x[0] + (plus ? step : -step);
        // A step of 16 past either end is skipped and the hold starts again at single steps. A
        // single step wraps through the cast, so 255 + 1 gives 0.
        if (step == 16 && (next < 0 || next > 255))
            v.Auto_repeat = v.Nbre_Appels_RUN_SIMU;
        else
            x[0] = static_cast<uint8_t>(next);
        return;
    }
    default:
        ChangeNumber(plus, format);
        return;
    }
}

// Writes the edited copy back to the field's own memory. On display screens the value is a whole
// word, except for date, time and correction values outside ladder mode, which keep the size of
// their format.
void CPanelMenu::ValidateField()
{
    SInterfVariables& v = m_c.vars;
    const uint8_t format = v.Type_Var;
    int size = CPanelFormatter::ValueSize(format);
    if (m_c.displayScreen && (m_c.ladder || (format != 1 && format != 2 && format != 30)))
        size = 2;
    const std::span<uint8_t> data = m_c.Bytes(m_c.cursorEntry, size);
    if (data.empty())
        return; // the field's data lies outside the controller's memories
    std::memcpy(data.data(), v.Variable, data.size());
    // Date and time formats also put the clock in order. The day is cut to the length of its month
    // first, because the weekday is computed from it: a 31 left over when April is chosen becomes
    // 30. Summer time is then evaluated again.
    if (format >= 1 && format <= 8)
    {
        uint8_t* h = v.IS133_Horloge;
        h[4] = std::clamp<uint8_t>(h[4], 1,
                                   CSimuClock::MonthLength(std::clamp<uint8_t>(h[5], 1, 12), h[6]));
        h[3] = CSimuClock::Weekday(h[4], h[5], h[6]);
        v.IS133_EteHiver = 3;
        CSimuClock::EvaluateSummerTime(v);
    }
}

void CPanelMenu::RunAction(PanelAction action)
{
    SInterfVariables& v = m_c.vars;
    using A = PanelAction;
    switch (action)
    {
    case A::kMenuHeure:
        SelectHourList();
        CursorOff();
        return;
    case A::kRien:
        return;
    case A::kLigne0:
    case A::kLigne1:
    case A::kLigne2:
    case A::kLigne3:
        // The subtraction needs the kLigne enumerators to be consecutive: kLigne2 gives 0x42.
        SetCursor(static_cast<uint8_t>(kModeLine + static_cast<int>(action) -
                                       static_cast<int>(A::kLigne0)));
        return;
    case A::kIdentiteBase:
        SelectIdentity(0, {20, 21, 59, 60, 61});
        return;
    case A::kIdentiteExt1:
        SelectIdentity(73, {95, 93, 94});
        return;
    case A::kIdentiteExt2:
        SelectIdentity(106, {128, 126, 127});
        return;
    case A::kBlocsAffichage:
        // The state is kept so that kRetourAffichage can come back to it. State 315 is set without
        // Enter, so no action of its own runs.
        v.Etat_Display = v.Etat_courant;
        v.Etat_courant = 315;
        return;
    case A::kStop:
        v.IS163_EtatJ9 &= ~kRun;
        m_clearMemories();
        return;
    case A::kRedemarre:
        v.IS163_EtatJ9 |= kPowerUp;
        return;
    case A::kRedemarreRetenu:
        v.IS163_EtatJ9 |= kPowerUp | kRetained;
        return;
    case A::kSaisieMdp:
        std::memset(v.Variable, 0, sizeof v.Variable);
        // The attempt shown is the number of failures so far plus one.
        m_c.attempt = static_cast<uint8_t>(v.IS185_Fabrium[0] + 1);
        SelectNumberList();
        SetCursor(kModeEdit);
        return;
    case A::kPlus:
        ChangeValue(true);
        return;
    case A::kMoins:
        ChangeValue(false);
        return;
    case A::kMdpFaux:
    {
        uint8_t& count = v.IS185_Fabrium[0];
        // Taken before the increment, so that a counter wrapping from 255 to 0 still restarts the
        // countdown. The fifth failure starts it, and every later one sets it to 61 again.
        const bool outside = count >= kLockAttempts;
        ++count;
        m_c.attempt = static_cast<uint8_t>(count + 1);
        if (count == kLockAttempts || outside)
            v.IS185_Fabrium[1] = kLockCountdown;
        return;
    }
    case A::kCurseurOff:
        CursorOff();
        return;
    case A::kChamp0:
    case A::kChamp1:
    case A::kChamp2:
    case A::kChamp3:
    case A::kChamp4:
    case A::kChamp5:
    case A::kChamp6:
    case A::kChamp7:
        SetCursor(static_cast<uint8_t>(kModeField + static_cast<int>(action) -
                                       static_cast<int>(A::kChamp0)));
        return;
    case A::kSousMenu158:
        SubMenu(158);
        return;
    case A::kSousMenu163:
        SubMenu(163);
        return;
    case A::kSousMenu168:
        SubMenu(168);
        return;
    case A::kSousMenu173:
        SubMenu(173);
        return;
    case A::kSousMenu190:
        SubMenu(190);
        return;
    case A::kSousMenu458:
        SubMenu(458);
        return;
    case A::kBlocCourant:
        SearchBlock(0);
        return;
    case A::kBlocSuivant:
        SearchBlock(1);
        return;
    case A::kBlocPrecedent:
        SearchBlock(2);
        return;
    case A::kLigneSuivante:
    case A::kLignePrecedente:
        // The element found shows its name while the search goes on.
        SearchBlock(action == A::kLigneSuivante ? 1 : 2);
        SelectInstruction();
        return;
    case A::kParametresBloc:
        OpenBlockParameters();
        return;
    case A::kEditeChamp:
    {
        // The field is read before the cursor changes. Only its three bits are passed on, so
        // editing starts at position 0.
        const uint8_t field = v.DC65_Curseur & 0x07;
        SetCursor(static_cast<uint8_t>(kModeEdit | field));
        // The buffer is cleared first, because the field may supply fewer than 4 bytes or none;
        // the rest then reads 0.
        std::memset(v.Variable, 0, sizeof v.Variable);
        const std::span<uint8_t> data = m_c.Bytes(m_c.cursorEntry, 4);
        if (!data.empty())
            std::memcpy(v.Variable, data.data(), data.size());
        return;
    }
    case A::kValideChamp:
        ValidateField();
        return;
    // The state is set directly. Enter would run its action again, the very one that opened the
    // submenu, and lead straight back into it.
    case A::kRetourSousMenu:
        // Back on the field that was edited, selected.
        v.Etat_courant = v.Etat_depart;
        SetCursor(static_cast<uint8_t>(kModeField | (v.DC65_Curseur & 0x07)));
        return;
    case A::kBitOff:
    case A::kBitOn:
    {
        // The cursor position is the bit number: a cursor value with 0x10 in bits 3 to 5 is
        // position 2 and gives mask 0x04.
        const uint8_t bit = static_cast<uint8_t>(1u << ((v.DC65_Curseur >> 3) & 0x07));
        v.Variable[0] = action == A::kBitOn ? (v.Variable[0] | bit) : (v.Variable[0] & ~bit);
        return;
    }
    case A::kPositionSuivante:
        // The sum is masked to bits 3 to 5, so position 7 goes to 0 without a carry into the mode
        // bits, and the field is kept.
        v.DC65_Curseur =
            static_cast<uint8_t>((v.DC65_Curseur & 0xC7) | ((v.DC65_Curseur + 0x08) & 0x38));
        return;
    case A::kEffaceErreur:
        v.IS175_Erreur = 0;
        return;
    case A::kHorlogeTable1:
        SelectClockList(1);
        return;
    case A::kHorlogeTable2:
        SelectClockList(2);
        return;
    case A::kHorlogeTable3:
        SelectClockList(3);
        return;
    case A::kMenuEte:
        // The menu edits a copy of the five summer-time bytes; the settings change only when
        // kEteValide copies them back. With summer time off the rule is 0, whatever dates are
        // stored.
        std::memcpy(m_c.summer, v.IS133_HeureEte + 1, 5);
        m_c.rule[0] = m_c.summer[0] != 0 ? RuleOfBytes() : 0;
        m_c.rule[1] = 0;
        SelectSummerList();
        return;
    case A::kStopLigne0:
    case A::kStopLigne1:
    case A::kStopLigne2:
        v.IS163_EtatJ9 &= ~kRun;
        m_clearMemories();
        if (action == A::kStopLigne0)
            SelectNumberList();
        SetCursor(static_cast<uint8_t>(kModeLine + static_cast<int>(action) -
                                       static_cast<int>(A::kStopLigne0)));
        return;
    case A::kCartouche9:
    case A::kCartouche8:
        // The low four bits are kept and shown as the number, while the high four become 9 or 8.
        // That high part is the code the cartridge conditions test.
        v.IS180_Cartouche = static_cast<uint8_t>((v.IS180_Cartouche & 0x0F) +
                                                 (action == A::kCartouche9 ? 0x90 : 0x80));
        m_c.number[0] = v.IS180_Cartouche & 0x0F;
        m_c.number[1] = 0;
        return;
    case A::kAccesParametres:
    case A::kAccesMenu:
    {
        const uint8_t access = action == A::kAccesParametres ? 1 : 0;
        if (v.IS156_TableConf2[kConfMenuAccess] != access)
            v.IS156_TableConf2[kConfMenuAccess] = access;
        CursorOff();
        return;
    }
    case A::kSousMenuFormat:
    {
        static constexpr struct
        {
            uint8_t format;
            uint16_t state;
        } kByFormat[4] = {{1, 213}, {2, 224}, {9, 173}, {10, 190}};
        // Formats missing from the table are edited in state 168.
        uint16_t target = 168;
        for (const auto& e : kByFormat)
            if (e.format == v.Type_Var)
                target = e.state;
        SubMenu(target);
        return;
    }
    case A::kChampAvantDernier:
        // Selects the last field but one and keeps mode and position: with 5 fields the index is
        // 3.
        v.DC65_Curseur =
            static_cast<uint8_t>((v.DC65_Curseur & 0xF8) | ((m_c.editableFields - 2) & 0x07));
        return;
    case A::kChampSuivantBloc:
    {
        int field = (v.DC65_Curseur & 0x07) + 1;
        if (field >= m_c.editableFields)
            field = 0;
        // The whole cursor byte is replaced, so mode and position return to 0. After the last
        // field, or when there is none, the index is 0.
        v.DC65_Curseur = static_cast<uint8_t>(field);
        return;
    }
    case A::kRetourAffichage:
        v.Etat_courant = v.Etat_Display;
        CursorOff();
        return;
    case A::kEteValide:
        std::memcpy(v.IS133_HeureEte + 1, m_c.summer, 5);
        // Outside ladder mode the new rule takes effect at once; in ladder mode this step only
        // stores it.
        if (!m_c.ladder)
        {
            v.IS133_EteHiver = 3;
            CSimuClock::EvaluateSummerTime(v);
        }
        return;
    case A::kEtePreset:
        SetCursor(kModeField);
        // Rules 0 to 2 load their dates and switch summer time off or on. Rule 3 only switches it
        // on and keeps the dates for editing.
        if (m_c.rule[0] < kSummerRuleCount - 1)
        {
            std::memcpy(m_c.summer + 1, kSummerPresets[m_c.rule[0]], 4);
            m_c.summer[0] = m_c.rule[0] != 0 ? 1 : 0;
        }
        else
            m_c.summer[0] = 1;
        return;
    case A::kEteChamp1:
    case A::kEteChamp2:
    case A::kEteChamp3:
    case A::kEteChamp4:
        // Field 0 is the rule, so the four date fields start at 1. The rule is worked out again
        // from the bytes, so dates edited to match a preset are shown as that preset.
        SetCursor(static_cast<uint8_t>(kModeField + 1 + static_cast<int>(action) -
                                       static_cast<int>(A::kEteChamp1)));
        m_c.rule[0] = RuleOfBytes();
        return;
    case A::kEteAutre:
        std::memcpy(m_c.summer + 1, kSummerPresets[3], 4);
        return;
    case A::kAfficheErreur:
        SelectNumberList();
        // The low six bits of the error are shown as the number; the upper ones stay in
        // IS175_Erreur but are not displayed.
        m_c.number[0] = v.IS175_Erreur & 0x3F;
        m_c.number[1] = 0;
        CursorOff();
        return;
    case A::kParamSuivant:
        StepParameter(true);
        return;
    case A::kParamPrecedent:
        StepParameter(false);
        return;
    case A::kMdpReinit:
        v.IS185_Fabrium[0] = 0;
        CursorOff();
        return;
    case A::kVerrouRestant:
        SelectNumberList();
        m_c.number[0] = v.IS185_Fabrium[1] / 2;
        m_c.number[1] = 0;
        CursorOff();
        return;
    case A::kFinParametres:
        v.IS163_EtatJ9 &= ~kBrowsing;
        return;
    case A::kActionCount:
        return;
    }
}
