#pragma once

#include <array>

class CLoader;
struct SLoaderCall;

/// A command of a target column: runs with the loader (its state and primitives) and the call.
using LoaderHandler = int (*)(CLoader& loader, const SLoaderCall& call);

/// Columns of the table: the controller, the communication module, and both simulators.
enum class LoaderColumn
{
    Controller,
    Module,
    Simulators,
};

/// The loader's target x command matrix. A cell either answers a fixed code (11 not applicable,
/// 14 unknown, or the simulators' fixed answers) or belongs to a command family, whose handler
/// the family registers; a family cell no handler was registered for answers
/// CHARGEUR_ERR_NON_IMPLEMENTE, so a command not built yet says so instead of pretending.
class CLoaderCommandTable
{
public:
    static constexpr int kLastCommand = 57;

    CLoaderCommandTable();

    /// The handler of a family cell; false, with nothing changed, for a fixed-answer cell or a
    /// command outside 1..57.
    bool SetHandler(LoaderColumn column, int command, LoaderHandler handler);
    /// True when the cell belongs to a family (a handler may be set for it).
    bool IsFamilyCell(LoaderColumn column, int command) const;

    /// Runs the call's cell; the command is within 1..57.
    int Dispatch(CLoader& loader, const SLoaderCall& call) const;

    static LoaderColumn ColumnOf(int target);

private:
    struct SCell
    {
        int answer;            ///< the fixed answer, or kFamily
        LoaderHandler handler; ///< for a family cell, once registered
    };
    static constexpr int kFamily = -1;

    std::array<std::array<SCell, 3>, kLastCommand + 1> m_cells{};
};
