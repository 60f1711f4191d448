// Guards the loader's entry: a check skipped or run out of order (a missing module handle
// found only after something was sent, the identity refused for want of a target), and a
// target x command cell that answers what the table does not say.
#include "LoaderFixture.h"

#include "shared/ChargeurEntry.h"

#include <dlfcn.h>

#include <string>

namespace
{

/// A handle of a real library of the program, loaded from the program folder.
void* LibraryHandle(const char* fileName)
{
    return dlopen((std::string(J9_PROGRAM_DIR) + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

using LoaderChecks = LoaderFixture;

TEST_F(LoaderChecks, RunInTheirOrderBeforeAnythingIsSent)
{
    enum Handle
    {
        Given,
        Null,
        Wrong,
    };
    struct Case
    {
        const char* name;
        int target;
        int command;
        Handle modLog;
        Handle targetModule; ///< the serial link or the target's simulator
        int result;
    };
    const Case cases[] = {
        {"identity without the logic model", 0, CHARGEUR_VERSION, Null, Given, CHARGEUR_ERR_DLL},
        {"identity with another library as logic model", 0, CHARGEUR_VERSION, Wrong, Given,
         CHARGEUR_ERR_DLL},
        {"identity on target 4", 4, CHARGEUR_VERSION, Given, Given, CHARGEUR_OK},
        {"identity without the serial link", 0, CHARGEUR_VERSION, Given, Null, CHARGEUR_OK},
        {"target 4", 4, CHARGEUR_LIT_ETAT, Given, Given, CHARGEUR_ERR_ORDRE_INCONNU},
        {"target -1", -1, CHARGEUR_LIT_ETAT, Given, Given, CHARGEUR_ERR_ORDRE_INCONNU},
        {"controller without the serial link", 0, CHARGEUR_SONDE, Given, Null, CHARGEUR_ERR_DLL},
        {"controller with another library as serial link", 0, CHARGEUR_SONDE, Given, Wrong,
         CHARGEUR_ERR_DLL},
        {"module without the serial link", 1, CHARGEUR_LIT_ETAT, Given, Null, CHARGEUR_ERR_DLL},
        {"FBD simulator without its library", 2, CHARGEUR_LIT_ETAT, Given, Null, CHARGEUR_ERR_DLL},
        {"ladder simulator without its library", 3, CHARGEUR_LIT_ETAT, Given, Null,
         CHARGEUR_ERR_DLL},
        {"missing handle comes before the range", 0, 58, Given, Null, CHARGEUR_ERR_DLL},
        {"controller command 58", 0, 58, Given, Given, CHARGEUR_ERR_ORDRE_INCONNU},
        {"controller command -1", 0, -1, Given, Given, CHARGEUR_ERR_ORDRE_INCONNU},
        {"module command 56", 1, CHARGEUR_OUVRE_LIEN, Given, Given, CHARGEUR_ERR_ORDRE_INCONNU},
        {"simulator command 58", 2, 58, Given, Given, CHARGEUR_ERR_ORDRE_INCONNU},
    };
    // The serial link's library has no logic model entry, the logic model's no serial link or
    // simulator entry.
    void* const commLibrary = LibraryHandle(kCommFileName);
    void* const modLogLibrary = LibraryHandle(kModLogFileName);
    ASSERT_NE(commLibrary, nullptr);
    ASSERT_NE(modLogLibrary, nullptr);
    const auto handle = [](Handle which, void* wrong) -> void*
    {
        switch (which)
        {
        case Given:
            return TestProgramHandle();
        case Null:
            return nullptr;
        case Wrong:
            return wrong;
        }
        return nullptr;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_device.ClearTranscript();
        uint8_t buffer[128] = {};
        SVersionDll version{};
        SLoaderCall call = Call(c.target, c.command, buffer);
        call.version = &version;
        call.modLogModule = handle(c.modLog, commLibrary);
        call.commModule = call.simuFbdModule = call.simuLdModule =
            handle(c.targetModule, modLogLibrary);
        EXPECT_EQ(m_loader.Execute(call), c.result);
        if (c.command == CHARGEUR_VERSION && c.result == CHARGEUR_OK)
        {
            EXPECT_EQ(version.module, 46);
            EXPECT_EQ(version.major, 1);
            EXPECT_EQ(version.minor, 17);
        }
        EXPECT_TRUE(m_device.Transcript().empty());
        EXPECT_EQ(m_link.port, nullptr);
    }
    dlclose(commLibrary);
    dlclose(modLogLibrary);
}

TEST_F(LoaderChecks, EveryCellOfTheTargetCommandMatrixAnswersAsTheTableSays)
{
    // Controller, module, simulators for commands 1..57: F a command of a family, else the
    // fixed answer (11 not applicable, 14 unknown, 0 and 30 the simulators' own).
    constexpr int F = -1;
    struct Row
    {
        int command;
        int controller, module, simulators;
    };
    const Row rows[] = {
        {1, F, F, F},    {2, F, F, 11},   {3, F, 11, 30},   {4, F, 11, 0},    {5, F, F, 11},
        {6, F, F, 11},   {7, F, F, 11},   {8, F, F, 11},    {9, F, F, F},     {10, F, 11, 11},
        {11, F, 11, 11}, {12, F, 11, F},  {13, F, 11, F},   {14, F, 11, F},   {15, F, 11, F},
        {16, F, 11, F},  {17, 14, 14, F}, {18, F, 11, F},   {19, F, 11, 11},  {20, F, 11, F},
        {21, F, 11, F},  {22, F, 11, F},  {23, F, F, 11},   {24, F, F, F},    {25, 11, 11, F},
        {26, F, F, F},   {27, F, F, F},   {28, F, 11, F},   {29, F, 11, F},   {30, 11, F, 11},
        {31, 11, F, 11}, {32, F, F, 14},  {33, 11, 11, F},  {34, 11, 11, F},  {35, 11, 11, F},
        {36, 11, 11, F}, {37, F, 11, 11}, {38, F, 11, 11},  {39, F, 11, 11},  {40, F, F, 11},
        {41, F, 11, F},  {42, F, 11, F},  {43, 11, 11, 11}, {44, 11, 11, 11}, {45, F, F, 11},
        {46, F, F, 11},  {47, F, 11, F},  {48, F, 11, F},   {49, F, 14, 14},  {50, 14, F, 14},
        {51, 14, F, 14}, {52, F, 14, 14}, {53, 14, F, 14},  {54, 14, F, 14},  {55, 14, F, 14},
        {56, F, 14, 0},  {57, F, 14, 0},
    };
    ASSERT_EQ(std::size(rows), 57u);
    CLoaderCommandTable bare;
    for (const Row& row : rows)
    {
        const int cells[3] = {row.controller, row.module, row.simulators};
        for (int column = 0; column < 3; ++column)
        {
            SCOPED_TRACE(testing::Message() << "command " << row.command << " column " << column);
            const LoaderColumn which = static_cast<LoaderColumn>(column);
            EXPECT_EQ(bare.IsFamilyCell(which, row.command), cells[column] == F);
            if (cells[column] == F)
                continue;
            // Fixed answers through the whole entry, on both simulators for the last column.
            const int targets[2] = {column, column == 2 ? 3 : column};
            for (int target : targets)
                EXPECT_EQ(Run(target, row.command), cells[column]);
            EXPECT_FALSE(bare.SetHandler(which, row.command,
                                         [](CLoader&, const SLoaderCall&) { return 0; }));
        }
    }
    EXPECT_TRUE(m_device.Transcript().empty()) << "no fixed answer reaches the line";
}

TEST_F(LoaderChecks, AFamilyCommandNotBuiltYetSaysSo)
{
    // A table no family registered in: its family cells answer 13.
    const CLoaderCommandTable bare;
    EXPECT_EQ(bare.Dispatch(m_loader, Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_PROGRAMME)),
              CHARGEUR_ERR_NON_IMPLEMENTE);
    // A family registers its handler in the cell, and the entry reaches it.
    ASSERT_TRUE(m_loader.Commands().SetHandler(LoaderColumn::Controller, CHARGEUR_ECRIT_PROGRAMME,
                                               [](CLoader&, const SLoaderCall& call)
                                               { return call.command + 100; }));
    EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_PROGRAMME), 109);
}
