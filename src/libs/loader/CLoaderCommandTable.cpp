#include "libs/loader/CLoaderCommandTable.h"

#include "libs/loader/SLoaderCall.h"

namespace
{

constexpr int F = -1; ///< a family's command (specified with its family)
constexpr int kNa = CHARGEUR_NON_APPLICABLE;
constexpr int kUnknown = CHARGEUR_ERR_ORDRE_INCONNU;

/// Controller, module, simulators, for commands 1..57.
struct SRow
{
    int controller;
    int module;
    int simulators;
};

constexpr SRow kMatrix[CLoaderCommandTable::kLastCommand] = {
    {F, F, F},                            // 1 state
    {F, F, kNa},                          // 2 identity
    {F, kNa, CHARGEUR_SANS_MOT_DE_PASSE}, // 3 password state
    {F, kNa, CHARGEUR_OK},                // 4 password entry
    {F, F, kNa},                          // 5 compare program
    {F, F, kNa},                          // 6 read program
    {F, F, kNa},                          // 7 compare with last read
    {F, F, kNa},                          // 8 erase program
    {F, F, F},                            // 9 write program
    {F, kNa, kNa},                        // 10 read libraries
    {F, kNa, kNa},                        // 11 compare libraries
    {F, kNa, F},                          // 12 write libraries
    {F, kNa, F},                          // 13 start monitoring
    {F, kNa, F},                          // 14 stop monitoring
    {F, kNa, F},                          // 15 read parameters
    {F, kNa, F},                          // 16 write parameters
    {kUnknown, kUnknown, F},              // 17 write inputs
    {F, kNa, F},                          // 18 read values
    {F, kNa, kNa},                        // 19 read values only
    {F, kNa, F},                          // 20 forcing
    {F, kNa, F},                          // 21 key
    {F, kNa, F},                          // 22 read front panel
    {F, F, kNa},                          // 23 write firmware
    {F, F, F},                            // 24 run with initialisation
    {kNa, kNa, F},                        // 25 run keeping retained values
    {F, F, F},                            // 26 run
    {F, F, F},                            // 27 stop
    {F, kNa, F},                          // 28 read clock
    {F, kNa, F},                          // 29 write clock
    {kNa, F, kNa},                        // 30 read module configuration
    {kNa, F, kNa},                        // 31 write module configuration
    {F, F, kUnknown},                     // 32 read header
    {kNa, kNa, F},                        // 33 write simulation step
    {kNa, kNa, F},                        // 34 read simulation step
    {kNa, kNa, F},                        // 35 write simulation rate
    {kNa, kNa, F},                        // 36 read simulation rate
    {F, kNa, kNa},                        // 37 erase libraries
    {F, kNa, kNa},                        // 38 read library list
    {F, kNa, kNa},                        // 39 remove libraries
    {F, F, kNa},                          // 40 session identity
    {F, kNa, F},                          // 41 write language
    {F, kNa, F},                          // 42 test language
    {kNa, kNa, kNa},                      // 43 simulation start notice
    {kNa, kNa, kNa},                      // 44 simulation end notice
    {F, F, kNa},                          // 45 probe
    {F, F, kNa},                          // 46 boot version
    {F, kNa, F},                          // 47 write summer time
    {F, kNa, F},                          // 48 write drift
    {F, kUnknown, kUnknown},              // 49 erase command
    {kUnknown, F, kUnknown},              // 50 module escape
    {kUnknown, F, kUnknown},              // 51 module command 51
    {F, kUnknown, kUnknown},              // 52 check image
    {kUnknown, F, kUnknown},              // 53 module clear fault
    {kUnknown, F, kUnknown},              // 54 module command 59
    {kUnknown, F, kUnknown},              // 55 module command 60
    {F, kUnknown, CHARGEUR_OK},           // 56 hold the link
    {F, kUnknown, CHARGEUR_OK},           // 57 release the link
};

} // namespace

CLoaderCommandTable::CLoaderCommandTable()
{
    for (int command = 1; command <= kLastCommand; ++command)
    {
        const SRow& row = kMatrix[command - 1];
        m_cells[command] = {SCell{row.controller, nullptr}, SCell{row.module, nullptr},
                            SCell{row.simulators, nullptr}};
    }
}

bool CLoaderCommandTable::IsFamilyCell(LoaderColumn column, int command) const
{
    return command >= 1 && command <= kLastCommand &&
           m_cells[command][static_cast<int>(column)].answer == kFamily;
}

bool CLoaderCommandTable::SetHandler(LoaderColumn column, int command, LoaderHandler handler)
{
    if (!IsFamilyCell(column, command))
        return false;
    m_cells[command][static_cast<int>(column)].handler = handler;
    return true;
}

LoaderColumn CLoaderCommandTable::ColumnOf(int target)
{
    switch (target)
    {
    case CHARGEUR_CIBLE_CONTROLEUR:
        return LoaderColumn::Controller;
    case CHARGEUR_CIBLE_MODULE:
        return LoaderColumn::Module;
    default:
        return LoaderColumn::Simulators;
    }
}

int CLoaderCommandTable::Dispatch(CLoader& loader, const SLoaderCall& call) const
{
    const SCell& cell = m_cells[call.command][static_cast<int>(ColumnOf(call.target))];
    if (cell.answer != kFamily)
        return cell.answer;
    if (cell.handler == nullptr)
        return CHARGEUR_ERR_NON_IMPLEMENTE;
    return cell.handler(loader, call);
}
