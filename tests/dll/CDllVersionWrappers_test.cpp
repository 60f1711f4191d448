// Guards the wrappers whose library the program only identifies (FBD and ladder simulators,
// shared variables, serial link): the identity call each passes, a missing entry reported with
// the wrapper's own text, and each failure tagged with its own library's number (the ladder
// simulator's and the shared-variable library's must not pass for the FBD simulator's).
#include "dll/CDllDC44.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/CDllDC4C.h"

#include "DllTestFixture.h"
#include "fakes/FakeEntries.h"


namespace
{

// One row for each wrapper, so that the same checks run on all four. The wrappers are global
// objects: what a test changes on them, it has to undo before the next test uses them.
struct WrapperCase
{
    const char* name;
    CDllBase* wrapper;
    const char* file;
    const char* missingEntryText;
    // The library's own number in error texts: result 1 of the ladder simulator ends in DC4A_1,
    // never in DC44_1.
    const char* tag;
    /// The first line for result 1 ("" for the simulators, whose result 1 is a plain refusal).
    const char* resultOneText;
};

// The serial link stands apart: its text for a missing entry differs, and its result 1 has a first
// line where the others have none.
const WrapperCase kWrappers[] = {
    {"FBD simulator", &g_DllSimuFbd, "J9DC44_simuFBD_0.so", "Erreur fonction simulation inconnue",
     "DC44", ""},
    {"ladder simulator", &g_DllSimuLd, "J9DC4a_SimuLD_0.so", "Erreur fonction simulation inconnue",
     "DC4A", ""},
    {"shared variables", &g_DllInterf, "J9DC4c_Interf.so", "Erreur fonction simulation inconnue",
     "DC4C", ""},
    {"serial link", &g_DllComm, "J9DC47_Comm.so", "Erreur inconnue", "DC47", "Erreur inconnue"},
};

using DllVersionWrappersTest = DllWrapperTest;

} // namespace

TEST_F(DllVersionWrappersTest, InitAsksCommandZeroAndKeepsTheReportedVersion)
{
    for (const WrapperCase& c : kWrappers)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.wrapper->Load(c.file));
        SVersionDll version{};
        // Plays a library that identifies itself as module 99, version 3.21, and returns 0 for
        // success. Both kinds of fake call pass their version pointer to it.
        const auto respond = [](SVersionDll* v)
        {
            *v = {99, 3, 21};
            return 0;
        };
        // The serial link's entry takes more arguments than the version entry of the others, so it
        // has its own fake control and its own list of arguments to check.
        const bool isComm = c.wrapper == &g_DllComm;
        if (isComm)
        {
            auto* control = FakeControl<FakeCommControl>(c.wrapper->GetModule(), kFakeCommControl);
            control->SetRespond([&](SFakeCommCall& call) { return respond(call.version); });
            EXPECT_TRUE(c.wrapper->Init(&version));
            const auto calls = control->Calls();
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].slave, 0);
            EXPECT_EQ(calls[0].command, 0);
            EXPECT_EQ(calls[0].version, &version);
            EXPECT_EQ(calls[0].link, nullptr);
            // The bitwise OR is zero only if all three values are zero.
            EXPECT_EQ(calls[0].timeoutMs | calls[0].attempts | calls[0].byteCount, 0);
            EXPECT_EQ(calls[0].address, 0u);
            EXPECT_EQ(calls[0].data, nullptr);
        }
        else
        {
            auto* control =
                FakeControl<FakeVersionControl>(c.wrapper->GetModule(), kFakeVersionControl);
            control->SetRespond([&](SFakeVersionCall& call) { return respond(call.version); });
            EXPECT_TRUE(c.wrapper->Init(&version));
            const auto calls = control->Calls();
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].command, 0u);
            EXPECT_EQ(calls[0].version, &version);
        }
        EXPECT_EQ(version.module, 99);
        // The wrapper must have kept the version itself, apart from the copy in the caller's
        // record.
        EXPECT_TRUE(c.wrapper->IsVersion(3, 21));
        c.wrapper->Unload();
    }
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllVersionWrappersTest, AFailedIdentityIsReportedWithTheLibraryOwnNumber)
{
    for (const WrapperCase& c : kWrappers)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        ASSERT_TRUE(c.wrapper->Load(c.file));
        SVersionDll version{};
        if (c.wrapper == &g_DllComm)
            FakeControl<FakeCommControl>(c.wrapper->GetModule(), kFakeCommControl)
                ->SetRespond([](SFakeCommCall&) { return 1; });
        else
            FakeControl<FakeVersionControl>(c.wrapper->GetModule(), kFakeVersionControl)
                ->SetRespond([](SFakeVersionCall&) { return 1; });
        EXPECT_FALSE(c.wrapper->Init(&version));
        // After a failed identity the wrapper's version reads 255.255, not the zeros of the
        // caller's record.
        EXPECT_TRUE(c.wrapper->IsVersion(255, 255));
        // For the FBD simulator the text starts with the line break, as its first line is empty;
        // for the serial link it is "Erreur inconnue" followed by the DC47_1 line.
        EXPECT_EQ(Texts(), std::vector<std::string>{std::string(c.resultOneText) +
                                                    "\n(erreur n\xB0 " + c.tag + "_1)"});

        m_sink.Clear();
        c.wrapper->ReportError(7, 38021);
        EXPECT_EQ(Texts(), std::vector<std::string>{"Erreur inconnue\n\nVoulez-vous continuer "
                                                    "?\n(erreur n\xB0 " +
                                                    std::string(c.tag) + "_7)"});
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_ICONERROR);

        m_sink.Clear();
        // Switching reports off silences the message but not the result: Init still returns false.
        // They are switched on again below, since the wrapper outlives this test.
        c.wrapper->SetReportErrors(false);
        EXPECT_FALSE(c.wrapper->Init(&version));
        EXPECT_TRUE(m_sink.GetMessages().empty());
        c.wrapper->SetReportErrors(true);
        c.wrapper->Unload();
    }
}

TEST_F(DllVersionWrappersTest, ALibraryWithoutTheEntryIsReportedWithTheWrapperText)
{
    for (const WrapperCase& c : kWrappers)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        // The logic model fake exports none of these entries.
        const std::string path = FakesFolder() + "J9DC41_ModLog_MissingPerf.so";
        EXPECT_FALSE(c.wrapper->Load(path));
        EXPECT_FALSE(c.wrapper->IsLoaded());
        EXPECT_EQ(Texts(),
                  std::vector<std::string>{"Module " + path + " : " + c.missingEntryText + "."});
        SVersionDll version{};
        // Calling a wrapper whose library did not load fails cleanly and adds a second message to
        // the one from Load.
        EXPECT_FALSE(c.wrapper->Init(&version));
        EXPECT_EQ(m_sink.GetMessages().size(), 2u);
    }
}

TEST_F(DllVersionWrappersTest, SlotVersionOfTheFbdSimulatorIsCommandFour)
{
    ASSERT_TRUE(g_DllSimuFbd.Load("J9DC44_simuFBD_0.so"));
    auto* control = FakeControl<FakeVersionControl>(g_DllSimuFbd.GetModule(), kFakeVersionControl);
    // Any command other than the slot one gets result 1, so a wrapper sending the wrong number
    // would fail the call below instead of passing by luck.
    control->SetRespond(
        [](SFakeVersionCall& call)
        {
            if (call.command != SIMU_VERSION_SLOTS)
                return 1;
            *call.version = kSimuFbdSlotVersion;
            return 0;
        });
    SVersionDll slots{};
    EXPECT_TRUE(g_DllSimuFbd.GetSlotVersion(&slots));
    EXPECT_EQ(slots.module, 51);
    EXPECT_EQ(slots.major, 1);
    EXPECT_EQ(slots.minor, 2);
    // The slot interface is not the library's own version.
    EXPECT_TRUE(g_DllSimuFbd.IsVersion(255, 255));

    // Result 3 must reach the user as DC44_3, which shows that the tag is followed by the
    // library's own result.
    control->SetRespond([](SFakeVersionCall&) { return 3; });
    EXPECT_FALSE(g_DllSimuFbd.GetSlotVersion(&slots));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Erreur inconnue\n(erreur n\xB0 DC44_3)"});
    g_DllSimuFbd.Unload();
}
