// Guards the monitoring wrapper: every call holds the loader lock (the library calls the loader)
// and passes a copy of the simulated inputs taken before the call with every module handle; the
// simulated-input record places each bit and big-endian word where the simulator reads it,
// refuses items it does not hold (an index past its group included), and is never torn while
// the polling thread copies it.
#include "dll/CDllDC41.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/DllLinkContext.h"

#include "DllTestFixture.h"
#include "fakes/FakeEntries.h"

#include <atomic>
#include <thread>

namespace
{

/// The monitoring library's fake, reached through the loaded libraries.
class DllDC43Test : public DllLoadedLibrariesTest
{
protected:
    // The base fixture has to load the libraries first, because the fake's control is looked up
    // through the monitoring module's handle. A null control is a fatal failure in SetUp, which
    // makes the test framework skip the test body.
    void SetUp() override
    {
        DllLoadedLibrariesTest::SetUp();
        m_control = FakeControl<FakeMonitorControl>(g_DllMonitor.GetModule(), kFakeMonitorControl);
        ASSERT_NE(m_control, nullptr);
    }

    FakeMonitorControl* m_control = nullptr;
};

} // namespace

TEST_F(DllDC43Test, EveryCallHoldsTheLoaderLockAndPassesItsArguments)
{
    std::vector<bool> locked;
    // Code 3 is bit 3 of the first bit byte, 1 << 3 = 0x08, which each case below expects in
    // bits[0] of the copy the fake received. The record belongs to the wrapper, so resetting the
    // fake between cases leaves it set.
    g_DllMonitor.SetStateValue(3, 0, CDllDC43::kKindBit, 1);
    // Made-up addresses, different from one another, so that an argument passed in the wrong place
    // shows up in the comparison. They are compared here and not dereferenced.
    auto* blocks = reinterpret_cast<SBlocDiagramme**>(0x1000);
    auto* values = reinterpret_cast<SValeursCible*>(0x2000);
    auto* frontPanel = reinterpret_cast<SFaceAvant*>(0x3000);
    const auto* model = reinterpret_cast<const SModeleControleur*>(0x4000);
    SVersionDll version{};
    int result = -1;

    struct Case
    {
        const char* name;
        std::function<bool()> call;
        int target;
        int command;
        SVersionDll* version;
        SBlocDiagramme** blocks;
        SFaceAvant* frontPanel;
        SValeursCible* values;
        const SModeleControleur* model;
    } const cases[] = {
        {"identity", [&] { return g_DllMonitor.Init(&version); }, 2, MONITOR_VERSION, &version,
         nullptr, nullptr, nullptr, nullptr},
        {"changed values",
         [&] { return g_DllMonitor.SendChanges(3, blocks, values, &result, model); }, 3,
         MONITOR_ENVOIE_MODIFS, nullptr, blocks, nullptr, values, model},
        {"outputs", [&] { return g_DllMonitor.UpdateOutputs(0, blocks, values, &result, model); },
         0, MONITOR_MAJ_SORTIES, nullptr, blocks, nullptr, values, model},
        {"all values",
         [&] { return g_DllMonitor.UpdateAllValues(2, blocks, values, &result, model); }, 2,
         MONITOR_MAJ_TOUT, nullptr, blocks, nullptr, values, model},
        {"front panel",
         [&] { return g_DllMonitor.UpdateFrontPanel(0, frontPanel, &result, model); }, 0,
         MONITOR_MAJ_FACE_AVANT, nullptr, nullptr, frontPanel, nullptr, model},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_control->Reset();
        locked.clear();
        // The lambda runs inside the fake's entry, on the thread that made the call, so it sees
        // whether the lock is held at that moment. Asking after the call has returned would prove
        // nothing.
        m_control->SetRespond(
            [&locked](SFakeMonitorCall&)
            {
                locked.push_back(LoaderLockHeldHere());
                return 0;
            });
        EXPECT_TRUE(c.call());
        const auto calls = m_control->Calls();
        ASSERT_EQ(calls.size(), 1u);
        const SFakeMonitorCall& call = calls[0];
        EXPECT_EQ(call.target, c.target);
        EXPECT_EQ(call.command, c.command);
        EXPECT_EQ(call.version, c.version);
        EXPECT_EQ(call.blocks, c.blocks);
        EXPECT_EQ(call.frontPanel, c.frontPanel);
        EXPECT_EQ(call.values, c.values);
        EXPECT_EQ(call.controller, c.model);
        EXPECT_EQ(call.link, &g_LienComm);
        EXPECT_EQ(call.inputsOnEntry.bits[0], 0x08);
        // The five handles are compared by position, so two swapped modules fail even though both
        // are loaded. The monitoring library's own handle is not among them.
        EXPECT_EQ(call.modules,
                  (std::array<void*, 5>{g_DllModLog.GetModule(), g_DllSimuFbd.GetModule(),
                                        g_DllSimuLd.GetModule(), g_DllLoader.GetModule(),
                                        g_DllComm.GetModule()}));
        EXPECT_EQ(locked, std::vector<bool>{true});
    }
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

// A failing result n gives false, n itself in the result and one message made of its text and its
// number. Result 2, for instance, gives "Erreur interne" and on the next line the number DC43_2.
TEST_F(DllDC43Test, FailuresGiveTheirTextsAndTheResult)
{
    struct Case
    {
        int result;
        const char* text;
    } const cases[] = {
        {1, "Probl\xE8me de communication avec la cible"},
        {2, "Erreur interne"},
        {3, "Erreur du module chargeur."},
        {4, "Erreur lors du chargement d'une DLL"},
        {5, "Erreur inconnue"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.result);
        m_sink.Clear();
        m_control->SetRespond([&c](SFakeMonitorCall&) { return c.result; });
        int result = 0;
        EXPECT_FALSE(g_DllMonitor.UpdateOutputs(2, nullptr, nullptr, &result, nullptr));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Texts(), std::vector<std::string>{std::string(c.text) + "\n(erreur n\xB0 DC43_" +
                                                    std::to_string(c.result) + ")"});
    }
    m_sink.Clear();
    g_DllMonitor.SetReportErrors(false);
    int result = 0;
    // No new answer is set, so the fake still returns 5 from the last case and this call fails;
    // the empty sink then shows the switch at work and not a success. The wrapper is a global, so
    // reporting is turned on again for the tests that follow.
    EXPECT_FALSE(g_DllMonitor.UpdateFrontPanel(0, nullptr, &result, nullptr));
    EXPECT_TRUE(m_sink.GetMessages().empty());
    g_DllMonitor.SetReportErrors(true);
}

// An item is a byte offset in the record: the bit bytes lie at 0 to 3, then come words of two
// bytes each. For words the code chooses the group and the index gives the place in it: code 70,
// index 7 lies at 28 + 2 * 7 = 42, and code 100, index 7 at 44 + 2 * 7 = 58. The base group ends
// with index 11 at 4 + 2 * 11 = 26, so index 12 is refused and does not run into the next group.
TEST(DllDC43StateRecordTest, ItemsLieWhereTheSimulatorReadsThem)
{
    struct Case
    {
        const char* name;
        int code;
        int index;
        int kind;
        int item;
    } const cases[] = {
        {"bit of code 0", 0, 0, CDllDC43::kKindBit, 0},
        {"bit of code 7", 7, 0, CDllDC43::kKindBit, 0},
        {"bit of code 8", 8, 0, CDllDC43::kKindBit, 1},
        {"bit of code 31", 31, 0, CDllDC43::kKindBit, 1},
        {"bit of code 64", 64, 0, CDllDC43::kKindBit, 2},
        {"bit of code 127", 127, 0, CDllDC43::kKindBit, 3},
        {"bit of code 40", 40, 0, CDllDC43::kKindBit, CDllDC43::kNoItem},
        {"bit of code 128", 128, 0, CDllDC43::kKindBit, CDllDC43::kNoItem},
        {"first base word", 0, 0, CDllDC43::kKindWord, 4},
        {"last base word", 31, 11, CDllDC43::kKindWord, 26},
        {"base word past its group", 5, 12, CDllDC43::kKindWord, CDllDC43::kNoItem},
        {"first extension word", 64, 0, CDllDC43::kKindWord, 28},
        {"first extension word 7", 70, 7, CDllDC43::kKindWord, 42},
        {"first extension word past its group", 70, 8, CDllDC43::kKindWord, CDllDC43::kNoItem},
        {"second extension word", 100, 7, CDllDC43::kKindWord, 58},
        {"second extension word past the record", 100, 40, CDllDC43::kKindWord, CDllDC43::kNoItem},
        {"negative index", 0, -1, CDllDC43::kKindWord, CDllDC43::kNoItem},
        {"word of code 40", 40, 0, CDllDC43::kKindWord, CDllDC43::kNoItem},
        {"other kind", 0, 0, 3, CDllDC43::kNoItem},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CDllDC43::FindStateItem(c.code, c.index, c.kind), c.item);
    }
}

TEST(DllDC43StateRecordTest, BitsAndWordsAreSetAndReadInThePlaceAndOrderOfTheRecord)
{
    CDllDC43 monitor;
    EXPECT_TRUE(monitor.SetStateValue(2, 0, CDllDC43::kKindBit, 1));
    EXPECT_TRUE(monitor.SetStateValue(9, 0, CDllDC43::kKindBit, 1));
    EXPECT_TRUE(monitor.SetStateValue(103, 0, CDllDC43::kKindBit, 1));
    // The high byte comes first: index 3 starts at byte 2 * 3 = 6 of the base words, so 0x12 is at
    // 6 and 0x34 at 7. The -2 below is kept as its low 16 bits, 0xFFFE.
    EXPECT_TRUE(monitor.SetStateValue(1, 3, CDllDC43::kKindWord, 0x1234));
    EXPECT_TRUE(monitor.SetStateValue(65, 0, CDllDC43::kKindWord, -2));
    // A value other than 0 and 1 leaves a bit as it is; a bit past 7 of its byte has no item.
    EXPECT_TRUE(monitor.SetStateValue(2, 0, CDllDC43::kKindBit, 2));
    // Code 20 counts from 8, the first code of its byte, so its bit would be 20 - 8 = 12. Code 103
    // above counts from 96 and just fits as bit 7, 0x80.
    EXPECT_FALSE(monitor.SetStateValue(20, 0, CDllDC43::kKindBit, 1));
    EXPECT_FALSE(monitor.SetStateValue(40, 0, CDllDC43::kKindWord, 1));

    SSimulatedInputs record;
    monitor.CopyStateRecord(record);
    EXPECT_EQ(record.bits[0], 0x04);
    EXPECT_EQ(record.bits[1], 0x02);
    EXPECT_EQ(record.bits[2], 0x00);
    EXPECT_EQ(record.bits[3], 0x80);
    EXPECT_EQ(record.baseWords[6], 0x12);
    EXPECT_EQ(record.baseWords[7], 0x34);
    EXPECT_EQ(record.firstExtensionWords[0], 0xFF);
    EXPECT_EQ(record.firstExtensionWords[1], 0xFE);

    int value = -1;
    EXPECT_TRUE(monitor.GetStateValue(2, 0, CDllDC43::kKindBit, &value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(monitor.GetStateValue(3, 0, CDllDC43::kKindBit, &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(monitor.GetStateValue(1, 3, CDllDC43::kKindWord, &value));
    EXPECT_EQ(value, 0x1234);
    EXPECT_FALSE(monitor.GetStateValue(20, 0, CDllDC43::kKindBit, &value));
    EXPECT_FALSE(monitor.GetStateValue(40, 0, CDllDC43::kKindBit, &value));

    EXPECT_TRUE(monitor.SetStateValue(2, 0, CDllDC43::kKindBit, 0));
    // With false the clearing takes the bit of code 9 in bits[1] and leaves bits[3] and the words;
    // with true these go as well. The bit of code 2 is already off, set to 0 by the line before.
    monitor.ClearStateRecord(false);
    monitor.CopyStateRecord(record);
    EXPECT_EQ(record.bits[0] | record.bits[1] | record.bits[2], 0);
    EXPECT_EQ(record.bits[3], 0x80);
    EXPECT_EQ(record.baseWords[6], 0x12);
    monitor.ClearStateRecord(true);
    monitor.CopyStateRecord(record);
    EXPECT_EQ(record.bits[3] | record.baseWords[6], 0);
}

TEST(DllDC43StateRecordTest, ACopyNeverSeesAHalfWrittenWord)
{
    CDllDC43 monitor;
    std::atomic<bool> stop{false};
    std::thread writer(
        [&]
        {
            // The two values written have equal bytes, FF FF or 00 00, so a copy whose first two
            // bytes differ can only have been taken in the middle of a write.
            for (int i = 0; !stop.load(); ++i)
                monitor.SetStateValue(0, 0, CDllDC43::kKindWord, (i & 1) != 0 ? 0xFFFF : 0);
        });
    int torn = 0;
    for (int i = 0; i < 20000; ++i)
    {
        SSimulatedInputs record;
        monitor.CopyStateRecord(record);
        if (record.baseWords[0] != record.baseWords[1])
            ++torn;
    }
    // The writer loops until it sees this flag, so it must be set before the join or the join
    // would not return.
    stop.store(true);
    writer.join();
    EXPECT_EQ(torn, 0);
}
