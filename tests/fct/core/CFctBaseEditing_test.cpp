// Guards the editing of a block's parameters and values: one undo action per accepted dialog
// with its label and none on cancel, the lock word's two plain states, live values sent to the
// target outside edition, the force-mode and force-state table of a pin write (a write that never
// reached the polling thread is not reported as sent), and the physical-output parameter packed
// and decoded one way, an output number past 31 refused instead of spilling into the module bits.
#include "../FctTestBlock.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "fct/core/FctEditing.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/core/IFctParamPage.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/SBlocValeurs.h"

#include <gtest/gtest.h>

namespace
{

// Serves as both the source and the document it returns, so a test changes the mode seen by the
// block just by writing `mode`, without installing anything again.
class CModeDocument : public IActiveDocument, public IActiveDocumentSource
{
public:
    int GetMode() const override { return mode; }
    int GetProgramLanguage() const override { return kLanguageFbd; }
    const IActiveDocument* GetActiveDocument() const override { return this; }
    int mode = kModeEdition;
};

/// Records what the block asks of the document.
class CFakeEditingDocument : public IFctEditingDocument
{
public:
    // Counts closed actions only; an action still open does not add to the depth.
    int GetUndoDepth() const override { return static_cast<int>(actions.size()); }
    // The label waits in `pending` until the action is closed. An action opened and never closed
    // is thus absent from `actions` and leaves `open` above 0.
    void BeginUndoAction(const std::string& label) override
    {
        ++open;
        pending = label;
    }
    void EndUndoAction() override
    {
        --open;
        actions.push_back(pending);
    }
    void RedrawViews() override { ++viewRedraws; }
    // Packs both arguments into one number to compare: a = 2 and b = 1 are kept as 21.
    void RedrawBlock(CFctBase&, int a, int b) override { blockRedraws.push_back(a * 10 + b); }
    void RefreshLadderParamsView() override {}
    void RebuildAnalogueSliders() override { ++sliderRebuilds; }
    CFctBase* FindMacroInstanceBlock(const CFctBase&) override { return twin; }
    void SetSending(bool sending) override { sendingMarks.push_back(sending); }
    void TakeNewestValues() override { ++newestTaken; }
    void SendChangesAndReadBack() override { ++sends; }
    bool IsPollingRunning() const override { return pollingRunning; }
    // The request is recorded before the answer is given, so a refused request is in `writes` too.
    // An empty `writes` therefore proves that the block did not even try.
    bool QueueWrite(const SFctWriteRequest& request) override
    {
        writes.push_back(request);
        return queueAccepts;
    }
    bool SetStateValue(int code, int index, u32 dataType, s32 value) override
    {
        stateWrites.push_back({code, index, static_cast<int>(dataType), value});
        return stateAccepts;
    }
    // Succeeds with the value 1 whatever is asked; the tests check only which item code was asked
    // for.
    bool GetStateValue(int code, int, u32, s32& value) override
    {
        stateReads.push_back(code);
        value = 1;
        return true;
    }

    std::vector<std::string> actions;
    std::string pending;
    int open = 0;
    int viewRedraws = 0;
    std::vector<int> blockRedraws;
    int sliderRebuilds = 0;
    CFctBase* twin = nullptr;
    std::vector<bool> sendingMarks;
    int newestTaken = 0;
    int sends = 0;
    bool pollingRunning = true;
    bool queueAccepts = true;
    std::vector<SFctWriteRequest> writes;
    std::vector<std::vector<int>> stateWrites;
    bool stateAccepts = true;
    std::vector<int> stateReads;
};

/// A page that sets one parameter, and possibly the lock flag, when it stores itself.
class CFakePage : public IFctValuePage
{
public:
    // Keeps parameter 0 alone, which is enough to prove that the page was filled: the model gives
    // P1 the value 10 and `loaded` starts at -1.
    void LoadParams(const FCTMET_DES_PARAM& record) override { loaded = record.params[0].value; }
    // Writes into the record only; carrying the change to the block is the work of the code under
    // test. With `param` and `lock` at -1 the record stays as it was filled, which is how a page
    // without changes is played.
    void StoreParams(FCTMET_DES_PARAM& record) override
    {
        if (param >= 0)
        {
            record.params[param].value = value;
        }
        if (lock >= 0)
        {
            record.locked = static_cast<u8>(lock);
        }
    }
    void SetBlock(CFctBase* block) override { handed = block; }
    void LoadValues(const SBlocValeurs&) override {}
    void StoreValues(SBlocValeurs& record) override
    {
        if (output >= 0)
        {
            record.outputs[output].value = value;
        }
    }

    int param = -1;
    int output = -1;
    int lock = -1;
    s32 value = 0;
    s32 loaded = -1;
    CFctBase* handed = nullptr;
};

// Plays the user's answer. It never calls the pages, so every load and store seen on a page comes
// from the block's editing code, not from the dialog.
class CFakeDialog : public IFctParamDialog
{
public:
    // The common page is altered on acceptance only, so a cancelled dialog gives back the comment
    // and picture it received.
    bool RunParams(CFctBase&, const std::string&, const std::vector<IFctParamPage*>&,
                   SFctCommonPage& common) override
    {
        if (accept)
        {
            if (!comment.empty())
            {
                common.comment = comment;
            }
            // Mode and file are set together: choosing a standard picture with an empty file name
            // also clears the file in the common page.
            if (iconMode >= 0)
            {
                common.iconMode = iconMode;
                common.pictureFile = pictureFile;
            }
        }
        return accept;
    }
    bool RunValues(CFctBase&, const std::string&, const std::vector<IFctValuePage*>&) override
    {
        return accept;
    }
    std::unique_ptr<IFctParamPage> CreateTimeSwitchPage() override { return nullptr; }
    // This and the two calls after it refuse or give no page, since the tests here go through
    // `RunParams` and `RunValues` only.
    bool RunLibraryPages(CFctBase&, const std::string&, const std::vector<IParamPage*>&,
                         SFctCommonPage&) override
    {
        return false;
    }
    std::unique_ptr<IFctParamPage> CreateDescriptionPage(const SDescParamMetier&,
                                                         const std::string&) override
    {
        return nullptr;
    }
    bool RunPages(CFctBase&, const std::string&, const std::vector<IFctParamPage*>&) override
    {
        return false;
    }

    bool accept = true;
    std::string comment;
    int iconMode = -1; ///< the picture chosen, -1 keeps the block's
    std::string pictureFile;
};

// Labels are compared as the raw single-byte text, hence \xE8 for the accented letter rather than
// a UTF-8 literal.
const std::string kParameters = "Param\xE8tres";
const std::string kChangeText = "Changer texte";

// Installs the fakes as the program's active document, editing document and dialog, then builds a
// block of type 35, one that drives a physical output. Tests steer the fakes through their public
// fields and read back what the block asked of them.
class EditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        IhmSetActiveDocumentSource(&mode);
        FctSetEditingDocument(&document);
        FctSetParamDialog(&dialog);
        block = Make(35);
    }
    // The installed pointers refer to members of this fixture, so they must be reset before those
    // members are destroyed.
    void TearDown() override
    {
        FctSetParamDialog(nullptr);
        FctSetEditingDocument(nullptr);
        IhmSetActiveDocumentSource(nullptr);
    }

    // The model is built on the first call and shared by later blocks, so `type` reaches the model
    // only then. A test that needs another type must reset `model` first, as the force table does.
    std::unique_ptr<CTestBlock> Make(u16 type)
    {
        if (model == nullptr)
        {
            // The tests rely on these positions: parameter 0 is the plain value 10, parameter 1
            // the packed physical output, parameter 2 the retention choice. Setpoint 0 starts at
            // 5, and the only output is a word.
            model = MakeModel(type, "TEST", {{"I1L_IN"}}, {{"O1R_OUT", kTypeWord}},
                              {{"O2R_VALEUR CONSIGNE", kTypeWord, 5}},
                              {{"P1", kTypeWord, 10},
                               {"P2_N0_SORTIE_PHYSIQUE", kTypeSmall, 0},
                               {"P3_RECUP_COUPURE_SECT", kTypeSmall, 0}});
        }
        auto made = std::make_unique<CTestBlock>(type, model.get());
        EXPECT_EQ(made->AllocBlocDiagramme(), 1);
        // A recognisable address, looked for later in the request queued for this output.
        made->GetOutputLinks(0)->address = 0x1234;
        return made;
    }

    CModeDocument mode;
    CFakeEditingDocument document;
    CFakeDialog dialog;
    // Declared before `block`, and so destroyed after it: the block keeps a plain pointer to the
    // model.
    std::unique_ptr<SModeleLogique> model;
    std::unique_ptr<CTestBlock> block;
};

TEST_F(EditingTest, OneUndoActionPerAcceptedDialog)
{
    struct Case
    {
        const char* name;
        bool accept;
        int param; ///< parameter the page changes, -1 none
        s32 value;
        std::string comment; ///< comment the common page gives, empty to keep it
        std::vector<std::string> actions;
    };
    // A changed parameter names the action even if the comment changes with it, so both together
    // give one "Paramètres" and no "Changer texte". Storing 10 over 10 is no change. The last case
    // differs from the old comment only by a doubled carriage return, which must not count as an
    // edit.
    const Case cases[] = {
        {"cancel", false, 0, 99, "new", {}},
        {"nothing changed", true, 0, 10, "", {}},
        {"a parameter", true, 0, 99, "", {kParameters}},
        {"the comment only", true, -1, 0, "new", {kChangeText}},
        {"a parameter and the comment", true, 0, 99, "new", {kParameters}},
        {"the same comment with doubled carriage returns", true, -1, 0, "old\r\r\nline", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        document.actions.clear();
        block = Make(35);
        block->SetComment("old\r\nline");
        dialog.accept = c.accept;
        dialog.comment = c.comment;
        CFakePage page;
        page.param = c.param;
        page.value = c.value;
        block->EditParameters("title", {&page});
        // Checked for the cancelled case as well: pages are loaded before the dialog's answer is
        // known.
        EXPECT_EQ(page.loaded, 10) << "the page was given the block's parameters";
        EXPECT_EQ(document.actions, c.actions);
        EXPECT_EQ(document.open, 0);
        if (!c.accept)
        {
            EXPECT_EQ(block->GetParam(0), 10);
            EXPECT_EQ(block->GetComment(), "old\r\nline");
        }
        else if (c.param >= 0)
        {
            EXPECT_EQ(block->GetParam(c.param), c.value);
        }
    }
}

// Adding the picture file must fall between the opening and the closing of the undo action, so
// that undoing the action covers the picture too.
TEST_F(EditingTest, ANewPictureFileChangesInsideTheTextAction)
{
    CFakePictureStore store;
    FctSetPictureStore(&store);
    block->SetKind(kKindFbdInput);
    // -1 stands for "never called", which differs from 0, "called with no action open".
    int openWhenAdded = -1;
    store.onAddFile = [&] { openWhenAdded = document.open; };
    dialog.iconMode = kIconModeCustomPicture;
    dialog.pictureFile = "/pictures/pompe.bmp";
    block->EditParameters("TEST", {});
    EXPECT_EQ(openWhenAdded, 1);
    ASSERT_NE(block->GetPicture(), nullptr);
    EXPECT_EQ(block->GetPicture()->GetPictureName(), "/pictures/pompe.bmp");
    EXPECT_EQ(document.actions, std::vector<std::string>{kChangeText});

    // A standard picture gives the file up, in an action of its own.
    dialog.iconMode = 2;
    dialog.pictureFile.clear();
    block->EditParameters("TEST", {});
    EXPECT_EQ(block->GetPicture(), nullptr);
    // The list was not cleared after the first edit, so the second entry is the action that gave
    // the file up.
    EXPECT_EQ(document.actions, (std::vector<std::string>{kChangeText, kChangeText}));
    // The store is a local variable, so its global pointer has to go before the test returns.
    FctSetPictureStore(nullptr);
}

// The page's flag may turn 0 into 1 and back, but a word holding another value, here 2, must
// survive the dialog unchanged and open no undo action.
TEST_F(EditingTest, LockFlagChangesOnlyThePlainStates)
{
    struct Case
    {
        u32 word;
        int flag;
        u32 expected;
        bool recorded;
    };
    const Case cases[] = {
        {0, 1, 1, true}, {1, 0, 0, true}, {2, 1, 2, false}, {2, 0, 2, false}, {1, 1, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.word * 10 + c.flag);
        document.actions.clear();
        // The word is set directly, without the dialog, so the only action that can be recorded is
        // the one under test.
        block->GetBlocDiagramme()->lockState = c.word;
        CFakePage page;
        page.lock = c.flag;
        block->EditParameters("title", {&page});
        EXPECT_EQ(block->GetBlocDiagramme()->lockState, c.expected);
        EXPECT_EQ(document.actions.size(), c.recorded ? 1u : 0u);
    }
}

// In simulation and monitoring an accepted record changes the live copies, marks them changed and
// sends them once. The programmed values and the undo list stay untouched.
TEST_F(EditingTest, OutsideEditionTheLiveValuesGoToTheTarget)
{
    CFakeOwner owner;
    block->SetOwner(&owner);
    for (int documentMode : {IActiveDocument::kModeSimulation, IActiveDocument::kModeMonitoring})
    {
        SCOPED_TRACE(documentMode);
        mode.mode = documentMode;
        // Assigning over the fake clears its records but keeps its address, so the pointer
        // installed in `SetUp` stays valid.
        document = CFakeEditingDocument();
        FCTMET_DES_PARAM record{};
        block->FillParamRecord(record);
        record.params[0].value = 77;
        record.setpoints[0].value = 9;
        block->ApplyParamRecord(record);
        EXPECT_EQ(block->GetParam(0), 10) << "the programmed value stays";
        EXPECT_EQ(block->GetParamLive(0), 77);
        EXPECT_EQ(block->GetParamValue(0)->state, kForceChanged);
        EXPECT_EQ(block->GetSetpointLive(0), 9);
        EXPECT_EQ(block->GetSetpointLinks(0)->forceState, kForceChanged);
        EXPECT_EQ(document.sends, 1);
        EXPECT_TRUE(document.actions.empty());
        // Only simulation brackets the transfer with sending on, then off, and redraws the block;
        // 21 is the pair 2, 1 as packed by `RedrawBlock`. In monitoring no sending mark is set.
        if (documentMode == IActiveDocument::kModeSimulation)
        {
            EXPECT_EQ(document.sendingMarks, (std::vector<bool>{true, false}));
            EXPECT_EQ(document.blockRedraws, std::vector<int>{21});
        }
        else
        {
            EXPECT_TRUE(document.sendingMarks.empty());
        }
    }
}

TEST_F(EditingTest, AnEntryOfAnotherNameIsIgnored)
{
    FCTMET_DES_PARAM record{};
    block->FillParamRecord(record);
    const char other[] = "P9";
    // Slot 0 now carries a name that is not P1's. Entries are matched by name as well as by
    // position, so 55 must not land in parameter 0.
    record.params[0] = {other, 55};
    block->ApplyParamRecord(record);
    EXPECT_EQ(block->GetParam(0), 10);
    EXPECT_TRUE(document.actions.empty());
}

// Runs `ForcePinValue` for write mode against starting state. The result is 1 when the call took
// effect and 0 when it left the pin alone, and a queued request carries the mode really applied:
// mode 5 on type 12 is queued as mode 1.
TEST_F(EditingTest, ForceModeAndStateTable)
{
    struct Case
    {
        int documentMode;
        u16 type;
        int writeMode;
        s32 state;
        int result;
        bool valueWritten;
        s32 stateAfter;
        int queuedMode; ///< mode of the request handed to the polling thread, 0 none
    };
    constexpr int S = IActiveDocument::kModeSimulation;
    constexpr int M = IActiveDocument::kModeMonitoring;
    const Case cases[] = {
        // A plain write leaves a forced pin (states 1 and 2) alone.
        {S, 12, 1, 1, 0, false, 1, 0},
        {S, 12, 1, 2, 0, false, 2, 0},
        {S, 12, 1, 3, 1, true, 3, 1},
        {S, 12, 1, 4, 1, true, 3, 1},
        // A force always writes and marks the pin forced.
        {S, 12, 2, 1, 1, true, 2, 2},
        {S, 12, 2, 2, 1, true, 2, 2},
        {S, 12, 2, 3, 1, true, 2, 2},
        {S, 12, 2, 4, 1, true, 2, 2},
        // Mark as changed writes no value.
        {S, 12, 3, 1, 1, false, 3, 3},
        {S, 12, 3, 4, 1, false, 3, 3},
        // Mode 5 of a type that does not drive a physical output is a plain write.
        {S, 12, 5, 2, 0, false, 2, 0},
        {S, 12, 5, 4, 1, true, 3, 1},
        // In monitoring mode 5 is a plain write for every type.
        {M, 35, 5, 1, 0, false, 1, 0},
        {M, 35, 5, 3, 1, true, 3, 1},
        // Other modes do nothing.
        {S, 12, 4, 3, 0, false, 3, 0},
        {S, 12, 0, 3, 0, false, 3, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "mode " << c.documentMode << " type " << c.type
                                          << " write " << c.writeMode << " state " << c.state);
        mode.mode = c.documentMode;
        document = CFakeEditingDocument();
        // Without this `Make` would reuse the model built for the previous type.
        model.reset();
        block = Make(c.type);
        // The pin starts at 1 so that an unwritten value is told from the 321 the call tries to
        // write. The state is set after the value, so the call starts from the case's own state
        // whatever setting the value does to it.
        block->SetPinValue(0, kPinOutput, 1, false);
        block->SetPinForceState(0, kPinOutput, c.state);
        EXPECT_EQ(block->ForcePinValue(0, kPinOutput, c.writeMode, 321, 0), c.result);
        EXPECT_EQ(block->GetPinValue(0, kPinOutput), c.valueWritten ? 321 : 1);
        EXPECT_EQ(block->GetPinForceState(0, kPinOutput), c.stateAfter);
        if (c.queuedMode == 0)
        {
            EXPECT_TRUE(document.writes.empty());
        }
        else
        {
            ASSERT_EQ(document.writes.size(), 1u);
            // A word pin: width flag 2.
            EXPECT_EQ(document.writes[0],
                      (SFctWriteRequest{2, static_cast<u8>(c.queuedMode), 0x1234, 321}));
        }
        // No row takes the physical-output path: type 12 does not drive one, and the type 35 rows
        // are in monitoring.
        EXPECT_TRUE(document.stateWrites.empty());
    }
}

// Covers both ways a request can be lost: polling is already stopped, so nothing is queued, or it
// stops during the hand-over and the queue refuses. Both must return 0.
TEST_F(EditingTest, AWriteThatWasNotSentIsNotReportedAsSent)
{
    mode.mode = IActiveDocument::kModeSimulation;
    document.pollingRunning = false;
    EXPECT_EQ(block->ForcePinValue(0, kPinOutput, 2, 5, 0), 0);
    EXPECT_TRUE(document.writes.empty());

    document.pollingRunning = true;
    document.queueAccepts = false; // the thread stopped while the request was handed over
    EXPECT_EQ(block->ForcePinValue(0, kPinOutput, 2, 6, 0), 0);
    // After the refusal the pin is only marked changed, not forced, although mode 2 was asked for.
    EXPECT_EQ(block->GetPinForceState(0, kPinOutput), kForceChanged);
}

TEST_F(EditingTest, PhysicalOutputIsPackedAndDecodedOneWay)
{
    struct Case
    {
        const char* name;
        int output;
        int module;
        bool accepted;
        s32 stored;
        int code; ///< the monitoring library's item code, -1 when none is read
    };
    // The low five bits hold the output, counted from 1 with 0 for none, and the module sits above
    // them. Output 3 of module 2 is stored as 3 + 64 = 67 and read under code 2 x 32 + 3 - 1 = 66.
    // Output 32 needs a sixth bit, the first of the module, so it is refused. Module 1 without an
    // output stores 32 but has no state to read.
    const Case cases[] = {
        {"controller output 3", 3, 0, true, 3, 2},
        {"output 3 of module 2", 3, 2, true, 3 | 2 << 5, 2 * 32 + 2},
        {"output 31, the highest", 31, 1, true, 31 | 1 << 5, 32 + 30},
        {"output 32 would spill into the module bits", 32, 0, false, 0, -1},
        {"no output of module 1", 0, 1, true, 1 << 5, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        document = CFakeEditingDocument();
        // Clears the previous case's value, so the refused output must leave exactly 0 behind.
        block->SetParam(1, 0);
        EXPECT_EQ(block->SetPhysicalOutput(c.output, c.module), c.accepted);
        EXPECT_EQ(block->GetParam(1), c.stored);
        s32 state = 0;
        EXPECT_EQ(block->GetPhysicalOutputState(state, 0), c.code >= 0 ? 1 : 0);
        EXPECT_EQ(document.stateReads, c.code >= 0 ? std::vector<int>{c.code} : std::vector<int>{});
    }
}

// For a type that drives a physical output, mode 5 in simulation goes straight to the output's
// simulated state instead of queueing a request.
TEST_F(EditingTest, ModeFiveWritesTheSimulatedPhysicalOutput)
{
    mode.mode = IActiveDocument::kModeSimulation;
    block->SetPhysicalOutput(4, 1);
    block->SetPinForceState(0, kPinOutput, kForceCreated);
    EXPECT_EQ(block->ForcePinValue(0, kPinOutput, 5, 1, 7), 1);
    ASSERT_EQ(document.stateWrites.size(), 1u);
    // Output 4 of module 1 has code 32 + 4 - 1 = 35. The 7 is the last argument of the call passed
    // through, and the data type is that of the pin.
    EXPECT_EQ(document.stateWrites[0], (std::vector<int>{32 + 3, 7, kTypeWord, 1}));
    EXPECT_TRUE(document.writes.empty()) << "nothing goes through the polling thread";

    block->SetParam(1, 0);
    // The result tells only whether the physical output was written: with parameter 1 at 0 there
    // is none, yet the pin's own value changes.
    EXPECT_EQ(block->ForcePinValue(0, kPinOutput, 5, 0, 7), 0) << "no physical output";
    EXPECT_EQ(block->GetPinValue(0, kPinOutput), 0) << "the value is set all the same";
}

TEST_F(EditingTest, ValueDialogWritesTheChangedOutputs)
{
    mode.mode = IActiveDocument::kModeSimulation;
    // A forced pin would refuse the plain write this dialog makes, so the pin is first put in a
    // state that accepts it.
    block->SetPinForceState(0, kPinOutput, kForceCreated);
    CFakePage page;
    page.output = 0;
    page.value = 44;
    block->EditValues("values", {&page});
    EXPECT_EQ(page.handed, block.get());
    EXPECT_EQ(block->GetPinValue(0, kPinOutput), 44);
    ASSERT_EQ(document.writes.size(), 1u);
    // The value dialog writes in mode 1, a plain write, so it does not force the pin.
    EXPECT_EQ(document.writes[0].mode, 1);
    EXPECT_TRUE(document.actions.empty());

    mode.mode = IActiveDocument::kModeEdition;
    page.value = 45;
    block->EditValues("values", {&page});
    // The dialog is accepted and the page offers 45, so 44 shows that the document's mode alone
    // stops the change.
    EXPECT_EQ(block->GetPinValue(0, kPinOutput), 44) << "values are not applied in edition";
}

// Retention is stored inverted, 0 meaning retentive. The copy must carry the parameters, the lock
// word, the comment and both visibility flags.
TEST_F(EditingTest, RetentionAndCopy)
{
    EXPECT_TRUE(block->HasRetentionParam());
    block->SetParam(2, 1);
    EXPECT_FALSE(block->IsRetentive()) << "1 means not retentive";
    block->SetParam(2, 0);
    EXPECT_TRUE(block->IsRetentive());

    block->SetParam(0, 66);
    block->GetBlocDiagramme()->lockState = 1;
    block->SetComment("note");
    block->SetCommentVisible(true);
    block->SetNumberVisible(false);
    // Type 35 matches the cached model, so source and copy share the same description and differ
    // only in the values set above.
    std::unique_ptr<CTestBlock> copy = Make(35);
    copy->CopyFrom(*block);
    EXPECT_EQ(copy->GetParam(0), 66);
    EXPECT_EQ(copy->GetBlocDiagramme()->lockState, 1u);
    EXPECT_EQ(copy->GetComment(), "note");
    EXPECT_TRUE(copy->IsCommentVisible());
    EXPECT_FALSE(copy->IsNumberVisible());

    // Same type, but a model with P1 alone: retention and physical output depend on the parameters
    // the model lists, not on the type number only.
    auto bare = MakeModel(35, "TEST", {}, {}, {}, {{"P1"}});
    CTestBlock without(35, bare.get());
    ASSERT_EQ(without.AllocBlocDiagramme(), 1);
    EXPECT_FALSE(without.HasRetentionParam());
    EXPECT_FALSE(without.IsRetentive());
    EXPECT_FALSE(without.HasPhysicalOutput());
}

TEST(FctEditing, LockFlagTypes)
{
    for (u16 type : {5, 6, 8, 9, 10, 24, 29, 49, 82, 84, 90, 151, 152, 155, 173, 175})
    {
        EXPECT_TRUE(FctTypeHasLockFlag(type)) << type;
    }
    // Most of these are direct neighbours of listed types, so a list widened into a range fails.
    // Type 35 is not listed either, yet `EditParameters` still changes its lock word in the
    // fixture's lock test.
    for (u16 type : {0, 7, 11, 35, 150, 174, 176})
    {
        EXPECT_FALSE(FctTypeHasLockFlag(type)) << type;
    }
}

} // namespace

namespace
{

// The value is first clamped to the input range, then scaled with the division truncated, and the
// output minimum is added.
TEST(FctEditing, LinearConversionDoesNotOverflow)
{
    struct Case
    {
        const char* name;
        s32 value, inMin, inMax, outMin, outMax, expected;
    };
    // Traced: 30000 x 20000 / 32767 = 18311.1 gives 18311; 1 x 10 / 3 gives 3; 1000 x 200 / 2000 -
    // 100 gives 0. 5000 is clamped to 2000 and becomes 100. With both input bounds at 5 the span
    // is 0 and cannot divide, so 7 is clamped to 5 and returned unscaled, though the output range
    // is 0 to 100. The full-span top multiplies 65535 by 65535, past the signed 32-bit range,
    // before dividing.
    const Case cases[] = {
        {"full word span onto itself, top", 32767, -32768, 32767, -32768, 32767, 32767},
        {"full word span onto itself, middle", 0, -32768, 32767, -32768, 32767, 0},
        // 30000 x 20000 = 6e8 fits 32 bits; 32767 x 65535 in the full-span cases does not.
        {"scaled down", 30000, 0, 32767, 0, 20000, 18311},
        {"centred output", 1000, 0, 2000, -100, 100, 0},
        {"truncated", 1, 0, 3, 0, 10, 3},
        {"clamped above", 5000, 0, 2000, 0, 100, 100},
        {"clamped below", -5, 0, 2000, 10, 100, 10},
        {"equal input bounds keep the clamped value", 7, 5, 5, 0, 100, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FctConvertLinear(c.value, c.inMin, c.inMax, c.outMin, c.outMax), c.expected);
    }
}

} // namespace
