// Guards the front panel inside the real simulator modules: a module of either build that runs
// no menu, draws no screen, or draws it in another language than its own.
#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/panel/CPanelLcd.h"
#include "platform/DynamicLibrary.h"
#include "shared/SimuEntries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

// Loads simulator modules at run time, resolves the entry point of their build, and operates them
// as a host would: SIMU_INIT once, then repeated SIMU_EXECUTE. Keys go in and the screen comes out
// through J9DC4c_Variables, which test and module share, so nothing is passed to the entry itself.
// The file name is made from the build's format and the language number, and a name over 63
// characters would be cut.
std::string ModulePath(const char* format, int language)
{
    char name[64];
    std::snprintf(name, sizeof name, format, language);
    return std::string(J9_PROGRAM_DIR) + "/" + name;
}

// Translates the first 18 screen cells through DumpCharacter, because raw cells hold LCD codes and
// not necessarily plain text.
std::string Line0()
{
    std::string s;
    for (int c = 0; c < 18; ++c)
        s += CPanelLcd::DumpCharacter(J9DC4c_Variables.IS144_Ecran[c]);
    return s;
}

TEST(PanelModules, OkOnTheStartScreenOpensTheMainMenuInTheBuildsLanguage)
{
    struct Case
    {
        const char* fileFormat;
        const char* entry;
        int language;
        const char* runLine; ///< line 0 of the main menu of a stopped controller (no program)
    };
    const Case cases[] = {
        {kSimuFbdFileFormat, "DC44_SIMUFBD", 0, "MARCHE            "},
        {kSimuFbdFileFormat, "DC44_SIMUFBD", 1, "RUN               "},
        {kSimuLdFileFormat, "DC4A_SIMULD", 3, "MARCHA            "},
        {kSimuLdFileFormat, "DC4A_SIMULD", 4, "MARCIA            "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ModulePath(c.fileFormat, c.language));
        DynamicLibrary module;
        ASSERT_TRUE(module.Open(ModulePath(c.fileFormat, c.language))) << module.LastError();
        auto entry = reinterpret_cast<SimuEntry>(module.Symbol(c.entry));
        ASSERT_NE(entry, nullptr);
        SInterfVariables& v = J9DC4c_Variables;
        ASSERT_EQ(entry(SIMU_INIT, nullptr), SIMU_OK);
        v.SimuTime = 10;
        v.NbrCycleSimu = 1;
        v.Coeff_Acceleration = 1;
        // The key is held for eight ticks and then released, so the module sees a complete press.
        v.IS147_ToucheSim = 0x01;
        for (int tick = 0; tick < 8; ++tick)
            ASSERT_EQ(entry(SIMU_EXECUTE, nullptr), SIMU_OK);
        v.IS147_ToucheSim = 0;
        bool shown = false;
        // Polls for up to 40 ticks and stops at the first match, so the test does not depend on
        // the exact tick that draws the menu.
        for (int tick = 0; tick < 40 && !shown; ++tick)
        {
            ASSERT_EQ(entry(SIMU_EXECUTE, nullptr), SIMU_OK);
            shown = Line0() == c.runLine;
        }
        EXPECT_TRUE(shown) << Line0();
        // Bit 0 clear means the controller is stopped, which is why the menu offers to run it.
        EXPECT_EQ(v.IS163_EtatJ9 & 1, 0);
        EXPECT_EQ(v.Etat_courant, 4);
    }
}

} // namespace
