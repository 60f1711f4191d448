// Guards the one entry convention of every run-time library built so far, each loaded from the
// program folder and bound by its exported name as the program does: command 0 fills the
// library's identity, a command it does not know gives that library's own code, and the loader
// refuses with 16, before anything else, a module handle that is missing or of another library.
#include "shared/ChargeurEntry.h"
#include "shared/CommEntry.h"
#include "shared/CompilateurEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/SimuEntries.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Each test opens shared libraries from the program folder, looks an entry up by its exported name
// and calls it through the function type the shared headers give. Library owns one open handle for
// a scope, so an entry or module handle taken from it can be used only while that object lives.
// The first test drives a table whose callables hide the differing argument lists behind a command
// and a version. The second asks the two simulators for another identity, and the third calls one
// loader entry with right, wrong and null module handles.
struct Library
{
    void* handle = nullptr;
    explicit Library(const std::string& fileName)
        : handle(
              dlopen((std::string(J9_PROGRAM_DIR) + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    // The callables below take the library by const reference, since a copy would hold the same
    // handle and close it once more.
    ~Library()
    {
        // A failed dlopen leaves null here, and the destructor still runs when an ASSERT on that
        // handle ends the test.
        if (handle != nullptr)
            dlclose(handle);
    }
    // Entry has to be the exact pointer type of the exported function, because the cast accepts
    // any type and nothing checks the arguments. Check the handle first: with glibc a null handle
    // means the global scope, so dlsym would search there instead of failing.
    template <typename Entry> Entry Find(const char* name) const
    {
        return reinterpret_cast<Entry>(dlsym(handle, name));
    }
};

// Comparing field by field keeps padding bytes out of the result.
bool SameIdentity(const SVersionDll& a, const SVersionDll& b)
{
    return a.module == b.module && a.major == b.major && a.minor == b.minor;
}

// The format receives 0 as its single argument. A result longer than 63 characters would be cut by
// snprintf, and dlopen would then be given the shortened name.
std::string SimuFile(const char* format)
{
    char name[64];
    std::snprintf(name, sizeof name, format, 0);
    return name;
}

} // namespace

TEST(RuntimeEntryConvention, EveryLibraryAnswersItsIdentityAndItsUnknownCommandCode)
{
    // These two stay open until the test ends because the loader and compiler rows pass their
    // handles on as arguments.
    Library modLog(kModLogFileName);
    Library fbd(SimuFile(kSimuFbdFileFormat));
    ASSERT_NE(modLog.handle, nullptr) << dlerror();
    ASSERT_NE(fbd.handle, nullptr) << dlerror();

    // One row per exported entry, so a file with several entries appears several times.
    struct Case
    {
        std::string file;
        SVersionDll identity;
        int unknownCommand;
        int unknownResult; ///< -1: the library defines no code for an unknown command
        /// Calls the entry with (command, version); the result of the call.
        std::function<int(const Library&, int, SVersionDll*)> call;
    };
    // The four entries of this library take different numbers of arguments, so the name selects
    // the function type as well as the symbol. The returned callable keeps only the pointer, which
    // is enough for the string literals passed in.
    const auto modLogCall = [](const char* name)
    {
        return [name](const Library& library, int command, SVersionDll* version)
        {
            // The conversion to std::string makes this a comparison of text; two plain pointers
            // would be compared by address.
            if (std::string(name) == "J9DC41_MODELE_LOGIQUE")
                return library.Find<ModLogLogicEntry>(name)(command, version, nullptr, nullptr);
            if (std::string(name) == "J9DC41_MODELE_J9")
                return library.Find<ModLogControllerEntry>(name)(command, version, nullptr,
                                                                 nullptr);
            if (std::string(name) == "J9DC41_MODELE_X")
                return library.Find<ModLogExtensionEntry>(name)(command, version, nullptr, nullptr,
                                                                nullptr);
            return library.Find<ModLogPerfEntry>(name)(command, version, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr);
        };
    };
    // Both simulators share one function type, which takes the command as unsigned.
    const auto simuCall = [](const char* name)
    {
        return [name](const Library& library, int command, SVersionDll* version)
        { return library.Find<SimuEntry>(name)(static_cast<unsigned>(command), version); };
    };
    // Raw copies for the lambdas to capture by value; they do not keep the libraries open
    // themselves.
    void* const modLogHandle = modLog.handle;
    void* const fbdHandle = fbd.handle;
    const Case cases[] = {
        {kModLogFileName, kModLogVersion, 99, MODLOG_ERR, modLogCall("J9DC41_MODELE_LOGIQUE")},
        {kModLogFileName, kModLogVersion, 99, MODLOG_ERR, modLogCall("J9DC41_MODELE_J9")},
        {kModLogFileName, kModLogVersion, 99, MODLOG_ERR, modLogCall("J9DC41_MODELE_X")},
        {kModLogFileName, kModLogVersion, 99, MODLOG_ERR, modLogCall("J9DC41_MODELE_PERF")},
        {kCommFileName,
         {47, 1, 5},
         5,
         COMM_ECHEC,
         [](const Library& library, int command, SVersionDll* version)
         {
             return library.Find<CommEntry>("J9DC47_COMM")(0, command, version, nullptr, 0, 0, 0, 0,
                                                           nullptr);
         }},
        {kChargeurFileName,
         {46, 1, 17},
         58,
         CHARGEUR_ERR_ORDRE_INCONNU,
         [modLogHandle, fbdHandle](const Library& library, int command, SVersionDll* version)
         {
             return library.Find<ChargeurEntry>("J9DC46_CHARGEUR")(
                 CHARGEUR_CIBLE_SIMU_FBD, command, nullptr, version, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr, modLogHandle, fbdHandle, nullptr, nullptr);
         }},
        {SimuFile(kSimuFbdFileFormat), {44, 1, 16}, 99, 1, simuCall("DC44_SIMUFBD")},
        {SimuFile(kSimuLdFileFormat), {74, 1, 3}, 99, 1, simuCall("DC4A_SIMULD")},
        {kCompilateurFileName,
         {42, 2, 0},
         0,
         -1,
         [modLogHandle](const Library& library, int command, SVersionDll* version)
         {
             return library.Find<CompilateurEntry>("J9DC42_COMPILATEUR")(
                 command, version, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, 0, nullptr, nullptr, modLogHandle);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        // For a library that is already open, dlopen counts one more reference, so closing it at
        // the end of this pass leaves the handles taken above valid.
        Library library(c.file);
        ASSERT_NE(library.handle, nullptr) << dlerror();
        SVersionDll version{};
        EXPECT_EQ(c.call(library, 0, &version), 0);
        EXPECT_TRUE(SameIdentity(version, c.identity))
            << version.module << "." << version.major << "." << version.minor;
        // A row with -1 skips this part, so the compiler's unknownCommand of 0 is not sent as an
        // unknown command.
        if (c.unknownResult >= 0)
        {
            // The sevens reveal a library that clears the structure as well as one that fills it;
            // a zeroed structure would hide the clearing.
            SVersionDll untouched{7, 7, 7};
            EXPECT_EQ(c.call(library, c.unknownCommand, &untouched), c.unknownResult);
            EXPECT_TRUE(SameIdentity(untouched, {7, 7, 7})) << "an unknown command changes nothing";
        }
    }
}

// Command 0 and SIMU_VERSION_SLOTS give different identities from the same entry: for the FBD
// simulator {44, 1, 16} in the test above and {51, 1, 2} here.
TEST(RuntimeEntryConvention, TheSimulatorsAnswerTheirSlotInterfaceIdentity)
{
    struct Case
    {
        std::string file;
        const char* entry;
        SVersionDll identity;
    };
    const Case cases[] = {
        {SimuFile(kSimuFbdFileFormat), "DC44_SIMUFBD", {51, 1, 2}},
        {SimuFile(kSimuLdFileFormat), "DC4A_SIMULD", {55, 1, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        Library library(c.file);
        ASSERT_NE(library.handle, nullptr) << dlerror();
        SVersionDll version{};
        EXPECT_EQ(library.Find<SimuEntry>(c.entry)(SIMU_VERSION_SLOTS, &version), 0);
        EXPECT_TRUE(SameIdentity(version, c.identity));
    }
}

TEST(RuntimeEntryConvention, TheLoaderRefusesAMissingOrForeignHandleBeforeAnythingElse)
{
    Library loader(kChargeurFileName);
    Library modLog(kModLogFileName);
    Library comm(kCommFileName);
    Library fbd(SimuFile(kSimuFbdFileFormat));
    ASSERT_NE(loader.handle, nullptr);
    // One pointer serves all the rows, so the loader has to stay open until the loop ends.
    const auto entry = loader.Find<ChargeurEntry>("J9DC46_CHARGEUR");
    ASSERT_NE(entry, nullptr);
    struct Case
    {
        const char* name;
        int target;
        int command;
        void* modLogModule;
        void* simuFbdModule;
        void* commModule;
        int result;
    };
    // The target decides which handles matter. Target 2 with the serial link in the FBD
    // simulator's place is refused, while the last row, with both right handles and a null serial
    // link, gets past the check and answers CHARGEUR_NON_APPLICABLE. That row shows the refusals
    // above come from the handles.
    const Case cases[] = {
        {"identity without the logic model", 0, 0, nullptr, nullptr, comm.handle, CHARGEUR_ERR_DLL},
        {"the serial link given as logic model", 0, 0, comm.handle, nullptr, comm.handle,
         CHARGEUR_ERR_DLL},
        {"the FBD simulator given as serial link", 0, CHARGEUR_SONDE, modLog.handle, nullptr,
         fbd.handle, CHARGEUR_ERR_DLL},
        {"the serial link given as FBD simulator", 2, CHARGEUR_LIT_ETAT, modLog.handle, comm.handle,
         nullptr, CHARGEUR_ERR_DLL},
        {"FBD simulator target with its library", 2, CHARGEUR_LIT_IDENTITE, modLog.handle,
         fbd.handle, nullptr, CHARGEUR_NON_APPLICABLE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SVersionDll version{};
        // A real buffer and version are passed in each row, so a refusal cannot be put down to a
        // null in either place.
        uint8_t buffer[128] = {};
        EXPECT_EQ(entry(c.target, c.command, buffer, &version, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, c.modLogModule, c.simuFbdModule, nullptr, c.commModule),
                  c.result);
    }
}
