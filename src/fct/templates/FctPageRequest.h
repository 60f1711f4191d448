#pragma once

// What a block asks of its parameter and value pages: which pages, in which order, under which
// caption, and which of them are handed the block. The dialogs of the user interface register a
// handler that builds the page widgets and runs the dialog; the model never builds a widget.

#include "base/BaseTypes.h"
#include "fct/core/FctServices.h"

#include <string>
#include <vector>

class CFctBase;

/// The pages a block can list (their dialog resource numbers in the comments).
enum class FctPage : u8
{
    Remanence,        ///< 446, retention
    Booleen,          ///< 155, truth table
    FbdSetReset,      ///< 130
    FbdInTorF,        ///< 307
    FbdInAna,         ///< 309
    FbdInAnaF,        ///< 311
    FbdInConst,       ///< 319
    FbdSupervision,   ///< 449, variant 0 inputs, 1 outputs
    FbdBacklight,     ///< 2046
    FbdTimerAc,       ///< 2021
    FbdTimerBh,       ///< 2015, variant 1 without a stored preset
    FbdTimerBw,       ///< 2022
    FbdTimerLi,       ///< 2014
    FbdTimer2,        ///< 447, variant 1 delay timer, 0 flicker timer
    FbdTotalisateur,  ///< 445, variant 0 type 90, 1 type 94
    FbdCounter,       ///< 2017
    FbdHSCounter,     ///< 2017
    FbdHourMeter,     ///< 1300
    FbdUpDownCounter, ///< 1340
    LdCounter,        ///< 2037
    LdHSCounter,      ///< 2052
    LdCompareCount,   ///< 2047
    FbdCompare,       ///< 531
    FbdZoneCmp,       ///< 158
    FbdGain,          ///< 2018
    CamBloc,          ///< 106
    ArchiveS,         ///< 2040
    LdAnalog,         ///< 2039
    LdMem,            ///< 2040
    FbdDisplay,       ///< 1277
    FbdTexte,         ///< 436
    LdTexte,          ///< 436
    LdN7ComType,      ///< 2070
    LdN7Com,          ///< 2056
    FbdTimeSwJour,    ///< 2035
    FbdTimeSwitch,    ///< 2031
    ValeurFbd,        ///< 450, values page
    ValeurLdCounter,  ///< 2051, values page
};

/// One page of a request.
struct SFctPageEntry
{
    FctPage page;
    int variant = 0;          ///< the page's construction argument, 0 without one
    bool handedBlock = false; ///< the page is given the block before the dialog runs
    bool operator==(const SFctPageEntry&) const = default;
};

/// Most pages in one list, as the dialogs' page list holds them.
inline constexpr std::size_t kFctMaxPages = 5;

/// One dialog to run for a block: the common page, then the pages in order.
struct SFctPageRequest
{
    CFctBase* block = nullptr;
    std::string caption;
    std::vector<SFctPageEntry> pages; ///< at most kFctMaxPages
    /// Values page: the show flag of each output from 0; outputs past its end are shown.
    std::vector<bool> shownOutputs;
};

/// Runs the dialogs the blocks ask for (the user interface; tests record the requests).
class IFctParamDialogs
{
public:
    virtual ~IFctParamDialogs() = default;
    /// The parameter dialog: common page first, then the listed pages; on OK the pages'
    /// entries are applied to the block.
    virtual void EditParameters(const SFctPageRequest& request) = 0;
    /// The values dialog of simulation and monitoring.
    virtual void EditValues(const SFctPageRequest& request) = 0;
};

/// Registers the handler (null: none; a request is then dropped). The pointer must outlive it.
inline constexpr auto& FctSetParamDialogs = CFctServiceSlot<IFctParamDialogs>::Set;
inline constexpr auto& FctGetParamDialogs = CFctServiceSlot<IFctParamDialogs>::Get;

/// Builds the parameter request of a block with the caption of its catalogue line (the block
/// graphic's icon mode) and hands it to the handler.
void FctRequestParameters(CFctBase& block, int line, std::vector<SFctPageEntry> pages);
