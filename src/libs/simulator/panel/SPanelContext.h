#pragma once

// What the menu machine and the screen of the front panel share besides the shared variables:
// the current variable list (the data the screen's fields show), the working copies of the
// summer-time menu, the displayed numbers, and the limits a display block gives its field.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/panel/CPanelFormatter.h"
#include "libs/simulator/panel/PanelParamLayouts.h"
#include "libs/simulator/panel/PanelStateTables.h"
#include "libs/simulator/panel/SPanelLanguage.h"

#include <cstdint>
#include <initializer_list>
#include <span>

/// One entry of the variable list: shared-variable bytes of the panel itself, or a controller
/// address checked through the address map on every access.
struct SPanelVariable
{
    uint8_t* host = nullptr;
    uint8_t size = 0; ///< bytes reachable from `host`
    uint32_t address = 0;
};

struct SPanelContext
{
    SPanelContext(SInterfVariables& v, bool ladderBuild, const SPanelLanguage& lang)
        : vars(v), ladder(ladderBuild), language(lang),
          table(ladderBuild ? CPanelStateTable::Ladder() : CPanelStateTable::Fbd())
    {
    }

    /// The block list is the longest: block, parameter, its value, six fields of an event and
    /// the macro number.
    static constexpr int kListCapacity = 10;
    /// Fields the cursor can designate (its field index has 3 bits).
    static constexpr int kFieldCapacity = 8;
    /// Entries of the block list.
    static constexpr int kBlockEntryValue = 2;
    static constexpr int kBlockEntryFields = 3;
    static constexpr int kEventFields = 6;

    /// The bytes of entry `index` of the variable list, at most `length` of them (fewer when
    /// the controller area ends sooner); empty for an unset entry.
    std::span<uint8_t> Bytes(int index, int length);
    std::span<uint8_t> BytesOf(const SPanelVariable& variable, int length);
    void SelectList(std::initializer_list<SPanelVariable> entries);

    /// The parameter layout of the block being browsed (`Ptr_Texte`).
    const SPanelParamLayout& Layout() const
    {
        return PanelParamLayouts::Find(ladder, vars.Ptr_Texte);
    }
    /// The current parameter's entry of the layout, or null when the block has none.
    const SPanelParam* CurrentParam() const;

    SInterfVariables& vars;
    bool ladder;
    const SPanelLanguage& language;
    const CPanelStateTable& table;

    SPanelVariable list[kListCapacity];
    int listSize = 0;
    /// The number list: a displayed number (error, remaining lock time, cartridge) and the
    /// attempt number.
    uint8_t number[2] = {};
    uint8_t attempt = 0;
    /// Working copies of the summer-time menu: the rule choice {index, list 0}, then kind,
    /// start month, start week, end month, end week as in bytes 1-5 of `IS133_HeureEte`.
    uint8_t rule[2] = {};
    uint8_t summer[5] = {};
    /// Editable fields of the display blocks drawn last, and the limits of the current one.
    int editableFields = 0;
    bool hasDisplayLimits = false;
    SPanelLimits displayLimits{};
    bool displayScreen = false; ///< the last screen drawn was the display blocks
    /// The variable-list entry of the field under the cursor when it was last drawn: the data
    /// that an edit takes and gives back.
    int cursorEntry = 0;
    uint8_t iconTurn = 0; ///< phase-7 calls, 0..7
    /// Parameters of the block being browsed, counted when its parameters were opened.
    int paramCount = 0;
};
