// Guards the main frame's update rules: a mode button that allows a direct switch between
// simulation and monitoring, a save offered without document or on a front panel, an edit
// command enabled without a selection, select-all enabled outside edition.
#include "ihm/frame/logic/IhmFrameCommandUi.h"

#include <gtest/gtest.h>

namespace
{

// Gives the situation of an open document in one mode, where 3 is edition, 2 simulation and 1
// monitoring. The other helpers start from such a situation and raise a few flags on it. The table
// then asks the rules about each result, and two further tests cover the bar toggles and the
// commands the rules leave alone. Flags not set here keep the defaults of SFrameSituation, and
// rows such as "RenumberWithoutToolsMenu" rely on toolsMenu being off by default.
SFrameSituation Project(uint32_t mode)
{
    SFrameSituation s;
    s.hasDocument = true;
    s.mode = mode;
    return s;
}

// Works on its own copy, so it can wrap any other helper. The three flags are positional:
// WithView(Project(3), on, off, on) is edition with an edit menu, nothing selected and something
// to paste.
SFrameSituation WithView(SFrameSituation s, bool editMenu, bool selection, bool paste)
{
    s.hasView = true;
    s.editMenu = editMenu;
    s.viewHasSelection = selection;
    s.viewCanPaste = paste;
    return s;
}

// Stays in edition, where 32812 is enabled for a plain project, so a refusal in the table can come
// only from the import flag.
SFrameSituation Import()
{
    SFrameSituation s = Project(3);
    s.importDocument = true;
    return s;
}

// Uses mode 3 for the same reason: 57603, 57608 or 32811 refused here is refused because of the
// front panel flag, not the mode.
SFrameSituation FrontPanel()
{
    SFrameSituation s = Project(3);
    s.frontPanelDocument = true;
    return s;
}

struct SUiCase
{
    const char* name;
    uint32_t command;
    SFrameSituation situation;
    bool enabled;
    // In the table this is on only for the button of the current mode, for example 32812 in mode
    // 2.
    bool checked;
};

// Short names keep the table readable. They serve both as the arguments of WithView and as the
// last two columns, enabled then checked.
constexpr bool on = true;
constexpr bool off = false;

// Many rows come in pairs that differ in one condition, so a failure points at the rule that
// broke. The two paste rows set selection and paste to opposite values: 57637 is on with no
// selection but paste possible, and off with a selection but no paste. A rule reading the wrong
// flag fails both.
const SUiCase kCases[] = {
    // Mode buttons.
    {"EditionButtonWithoutDocument", 32811, SFrameSituation{}, off, off},
    {"SimulationButtonOfImport", 32812, Import(), off, off},
    {"EditionButtonOfFrontPanel", 32811, FrontPanel(), off, off},
    {"EditionCheckedInEdition", 32811, Project(3), on, on},
    {"SimulationOfferedInEdition", 32812, Project(3), on, off},
    {"MonitoringOfferedInEdition", 32813, Project(3), on, off},
    {"SimulationCheckedInSimulation", 32812, Project(2), on, on},
    {"NoMonitoringFromSimulation", 32813, Project(2), off, off},
    {"EditionFromSimulation", 32811, Project(2), on, off},
    {"NoSimulationFromMonitoring", 32812, Project(1), off, off},
    {"MonitoringCheckedInMonitoring", 32813, Project(1), on, on},
    // File.
    {"SaveWithoutDocument", 57603, SFrameSituation{}, off, off},
    {"PrintWithoutDocument", 57607, SFrameSituation{}, off, off},
    {"PreferencesWithoutDocument", 32900, SFrameSituation{}, on, off},
    {"SaveAsInSimulation", 57604, Project(2), on, off},
    {"ImportInEdition", 32898, Project(3), on, off},
    {"ImportInMonitoring", 32898, Project(1), off, off},
    {"PreferencesInSimulation", 32900, Project(2), off, off},
    {"SaveOfFrontPanel", 57603, FrontPanel(), off, off},
    {"PreviewOfProject", 57609, Project(3), on, off},
    {"PrintDirectWithoutDocument", 57608, SFrameSituation{}, off, off},
    {"PrintDirectInSimulation", 57608, Project(2), on, off},
    {"PrintDirectOfFrontPanel", 57608, FrontPanel(), off, off},
    // Edit.
    {"CopyWithoutView", 57634, Project(3), off, off},
    {"PasteWithoutView", 57637, Project(3), off, off},
    {"FindWithoutView", 57636, Project(3), on, off},
    {"InsertLineWithoutView", 32917, Project(3), on, off},
    {"CutWithSelection", 57635, WithView(Project(3), on, on, off), on, off},
    {"ClearWithoutSelection", 57632, WithView(Project(3), on, off, off), off, off},
    {"CopyWithoutEditMenu", 57634, WithView(Project(2), off, on, off), off, off},
    {"PasteFollowsTheView", 57637, WithView(Project(3), on, off, on), on, off},
    {"NoPasteFromTheView", 57637, WithView(Project(3), on, on, off), off, off},
    {"SelectAllInEdition", 57642, WithView(Project(3), on, off, off), on, off},
    {"SelectAllOutsideEdition", 57642, WithView(Project(2), on, off, off), off, off},
    {"SelectAllWithoutEditMenu", 57642, WithView(Project(3), off, off, off), off, off},
    {"FindInSimulation", 57636, WithView(Project(2), off, off, off), on, off},
    // Tools.
    {"RenumberWithoutToolsMenu", 32828, Project(3), off, off},
    {"RenumberLinksWithoutToolsMenu", 32907, Project(3), off, off},
    // The controller choice, in a session of its own.
    {"ControllerChoiceWithoutDocument", 32920, SFrameSituation{}, on, off},
    {"ControllerChoiceInEdition", 32920, Project(3), on, off},
    {"ControllerChoiceInSimulation", 32920, Project(2), off, off},
    {"ControllerChoiceInMonitoring", 32920, Project(1), off, off},
    {"ControllerChoiceOfImport", 32920, Import(), off, off},
    {"ControllerChoiceOfFrontPanel", 32920, FrontPanel(), off, off},
    {"LibraryListWithoutDocument", 32838, SFrameSituation{}, on, off},
    {"LibraryListInEdition", 32838, Project(3), on, off},
    {"LibraryListInSimulation", 32838, Project(2), off, off},
};

TEST(FrameCommandUi, FollowsTheRules)
{
    for (const SUiCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        const auto ui = IhmFrameCommandUi(c.command, c.situation);
        // Must stop the test here, because reading an empty optional below is undefined. The cases
        // after the failing one are then not run.
        ASSERT_TRUE(ui.has_value());
        EXPECT_EQ(ui->enabled, c.enabled);
        EXPECT_EQ(ui->checked, c.checked);
    }
}

// Enabled and checked are separate answers for a toggle: the mark follows the bar, while each
// command has its own condition for being enabled. One situation is changed step by step, so the
// order of the lines matters.
TEST(FrameCommandUi, BarTogglesShowTheBarsAndTheirOwnEnableRules)
{
    SFrameSituation s = Project(3);
    s.toolsMenu = true;
    s.functionBarVisible = true;
    s.displayBarVisible = false;
    s.controllerBarVisible = true;
    // Counterpart of "RenumberWithoutToolsMenu": the same mode, with only the tools menu flag
    // making the difference.
    EXPECT_TRUE(IhmFrameCommandUi(32828, s)->enabled);
    // The function bar follows the edit-allowed flag.
    EXPECT_FALSE(IhmFrameCommandUi(32790, s)->enabled);
    // Still checked while disabled, since the bar is visible even though editing is not allowed
    // yet.
    EXPECT_TRUE(IhmFrameCommandUi(32790, s)->checked);
    s.editAllowed = true;
    EXPECT_TRUE(IhmFrameCommandUi(32790, s)->enabled);
    EXPECT_FALSE(IhmFrameCommandUi(32777, s)->checked);
    EXPECT_TRUE(IhmFrameCommandUi(32814, s)->checked);
    // The controller bar's toggle needs no document, unlike that of the simulation bar below.
    EXPECT_TRUE(IhmFrameCommandUi(32814, SFrameSituation{})->enabled);
    // The simulation bar: only with a document outside edition.
    EXPECT_FALSE(IhmFrameCommandUi(32911, s)->enabled);
    EXPECT_FALSE(IhmFrameCommandUi(32911, SFrameSituation{})->enabled);
    EXPECT_TRUE(IhmFrameCommandUi(32911, Project(2))->enabled);
    // Project(2) sets no bar flag, yet the command is checked.
    EXPECT_TRUE(IhmFrameCommandUi(32911, Project(2))->checked);
}

TEST(FrameCommandUi, LeavesOtherCommandsToTheirHandlers)
{
    // No value means the rules have no say on the command, which differs from a disabled answer.
    // It holds both with a document and without one.
    EXPECT_FALSE(IhmFrameCommandUi(32842, Project(3)).has_value());
    EXPECT_FALSE(IhmFrameCommandUi(57600, SFrameSituation{}).has_value());
}

} // namespace
