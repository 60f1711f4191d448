// Guards a block's compile record: what it is built with from the description, the links
// between records with their back-pointers and the 64-link cap that callers must see, the pin
// names freed with the last link, the inputs a deleted ladder element fed, value accessors that
// stay inside the record, the width rules of live-value comparison, the adoption of a
// decompiled record, and the pending message with which a block leaves after a load.
#include "../FctTestBlock.h"

#include "base/BaseDeletedFunctions.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "dll/DllAllocCallback.h"
#include "fct/core/FctServices.h"
#include "libs/modlog/BuiltinDescriptions.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Returns a reference into a table that is built once and never changed afterwards. A block keeps
// pointers to its description's strings, so the description must outlive the block. An unknown
// type throws, which gtest reports as a failed test.
const SModeleLogique& Builtin(u16 type)
{
    // Static, so the reference returned below stays valid after the call. With a local vector it
    // would dangle as soon as the function returned.
    static const std::vector<SModeleLogique> descriptions = BuildBuiltinDescriptions();
    for (const SModeleLogique& model : descriptions)
    {
        if (model.type == type)
        {
            return model;
        }
    }
    throw std::runtime_error("no built-in description of type " + std::to_string(type));
}

/// Links output o of the source to input i of the destination as the manager does: the input
/// points at the output's record, the output's list holds the input's record. False when the
/// output refused the link, which is then undone on the input.
bool Link(CFctBase& from, int o, CFctBase& to, int i)
{
    // Both calls need the other side's record: the input stores the address of the output's link
    // list, and the list stores the address of the input's source record. The two sides are
    // written separately, so a refusal by the second call would otherwise leave an input pointing
    // at an output that does not list it.
    to.SetInputSourceOutput(from.GetOutputLinks(o), i);
    if (from.AddOutputLink(to.GetInputSource(i), o) == 0)
    {
        to.SetInputSourceOutput(nullptr, i);
        return false;
    }
    return true;
}

// Gives each test a fake document and a shared block description. Blocks created in a test body
// are destroyed when that body ends, before TearDown and before the fixture's members, so their
// destructors still find the document services and the description they were built from.
class FctRecord : public ::testing::Test
{
protected:
    void SetUp() override { FctSetDocumentServices(&document); }
    void TearDown() override
    {
        // The services are registered through a global function while the document belongs to the
        // fixture, so the registration is withdrawn before the document goes away.
        FctSetDocumentServices(nullptr);
        // The list of deleted functions outlives a test. Later tests compare it with an exact
        // content or expect it to be empty, so nothing may be carried over.
        BaseClearDeletedFunctions();
    }

    CFakeDocument document;
    // The tests below rely on this shape: four inputs (0 to 3), two outputs, one setpoint output
    // programmed at 7 and three parameters. Input 3 and output 1 have names starting with INV.
    // Changing the description shifts the expected values of many tests.
    std::unique_ptr<SModeleLogique> model = FourInputModel();
};

TEST_F(FctRecord, AFreshBlockShowsItsNumberButNotItsComment)
{
    CTestBlock block(80, model.get());
    EXPECT_TRUE(block.IsNumberVisible());
    EXPECT_FALSE(block.IsCommentVisible());
    EXPECT_TRUE(block.IsCommentEmpty());
    EXPECT_EQ(block.GetNumber(), 0);
}

TEST_F(FctRecord, TheCounterRecordIsBuiltFromItsDescription)
{
    // COUNTER (type 5): inputs COMPTAGE, DECOMPTAGE, REMISE A ZERO; outputs SORTIE and the two
    // current values; setpoint output PRESELECTION; parameters P1 (1), P2, P3 (0), P4 (1).
    const SModeleLogique& counter = Builtin(5);
    CTestBlock block(5, &counter);
    const SBlocDiagramme* record = block.GetBlocDiagramme();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->type, 5);
    EXPECT_EQ(record->inputCount, 3);
    EXPECT_EQ(record->outputCount, 3);
    EXPECT_EQ(record->setpointCount, 1);
    EXPECT_EQ(record->paramCount, 4);
    EXPECT_EQ(record->lockState, 1u);
    ASSERT_NE(record->objectId, nullptr);
    // The record refers to its block through a separate cell that holds the block's id, so the
    // content of the cell is compared and not its address.
    EXPECT_EQ(*record->objectId, block.GetId());
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_NE(block.GetInputSource(i), nullptr);
        // An unlinked input still has a source record; only the pointer inside it is null. A
        // non-null result from GetInputSource therefore does not mean that the input is linked.
        EXPECT_EQ(block.GetInputSource(i)->output, nullptr);
        EXPECT_EQ(block.GetPinName(i, kPinInput), nullptr);
        ASSERT_NE(block.GetOutputLinks(i), nullptr);
        EXPECT_EQ(block.GetOutputLinks(i)->forceState, kForceCreated);
    }
    EXPECT_EQ(record->outputs[0].dataType, kTypeBit);
    EXPECT_EQ(record->outputs[1].dataType, kTypeWord);
    EXPECT_EQ(record->setpoints[0].dataType, kTypeWord);
    EXPECT_EQ(block.GetSetpointLinks(0)->forceState, kForceCreated);
    EXPECT_EQ(block.GetPinName(0, kPinSetpoint), nullptr);
    const s32 expectedParams[4] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(block.GetParam(i), expectedParams[i]);
        EXPECT_EQ(block.GetParamValue(i)->state, kForceCreated);
        // This compares addresses, not text: a parameter name is borrowed from the description,
        // unlike a pin name, which the block owns.
        EXPECT_EQ(record->params[i].name, counter.params[i].name) << "points at the description";
    }
    EXPECT_STREQ(record->params[3].name, "P4_RECUP_COUPURE_SECT");
    // Index 3 is the first one past the counter's three inputs, so there is no source record at
    // all, unlike the empty records checked above.
    EXPECT_EQ(block.GetInputSource(3), nullptr);
}

TEST_F(FctRecord, PinNamesStartAsCopiesOfInvertedDescriptionNamesOnly)
{
    CTestBlock block(80, model.get());
    EXPECT_EQ(block.GetPinName(0, kPinInput), nullptr);
    ASSERT_NE(block.GetPinName(3, kPinInput), nullptr);
    EXPECT_STREQ(block.GetPinName(3, kPinInput), "INV4L_D");
    // Again a comparison of addresses. Because the block owns its copy, it can free or replace a
    // pin name without touching the description, which other blocks share.
    EXPECT_NE(block.GetPinName(3, kPinInput), model->inputs[3].name) << "an owned copy";
    EXPECT_STREQ(block.GetPinName(1, kPinOutput), "INV2R_T");
    EXPECT_EQ(block.GetSetpointProgrammed(0), 7);
    EXPECT_EQ(block.GetBlocDiagramme()->setpoints[0].name, nullptr);
}

// With a null description there is nothing to size the pins from, yet the record itself must exist
// and carry the block's id. Code that walks the record by its counts then simply finds nothing to
// visit.
TEST_F(FctRecord, ATypeWithoutDescriptionGetsEmptyCountsAndOnlyItsIdCell)
{
    CTestBlock block(44, nullptr);
    const SBlocDiagramme* record = block.GetBlocDiagramme();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->inputCount + record->outputCount + record->setpointCount, 0);
    EXPECT_EQ(record->paramCount, 0);
    ASSERT_NE(record->objectId, nullptr);
    EXPECT_EQ(*record->objectId, block.GetId());
    EXPECT_EQ(record->inputs[0].source, nullptr);
    EXPECT_EQ(record->params[0].value, nullptr);
}

TEST_F(FctRecord, LinksKeepTheirBackPointersTheCapAndThePinNames)
{
    struct Case
    {
        const char* name;
        int links;       ///< inputs linked to output 0, in order
        int removeFirst; ///< how many of them are then unlinked, from the first
        int expectCount; ///< links left on the output
        bool expectName; ///< the output still has its link label
        int refused;     ///< links the output refused
    };
    const Case cases[] = {
        {"the only link removed frees the name", 1, 1, 0, false, 0},
        {"one of two removed keeps the name", 2, 1, 1, true, 0},
        {"64 links fill the list", 64, 0, 64, true, 0},
        {"the 65th link is refused and the caller sees it", 65, 0, 64, true, 1},
        {"removing the first of three moves the last into its place", 3, 1, 2, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock source(80, model.get());
        // Link label 7 becomes the pin name "L07", the text checked at the end of each case.
        source.SetLinkLabel(0, kPinOutput, 7);
        // The blocks are held by pointer because the inputs list keeps their raw addresses. Those
        // addresses must stay valid while this vector grows.
        std::vector<std::unique_ptr<CTestBlock>> destinations;
        std::vector<std::pair<CFctBase*, int>> inputs;
        // Each destination offers four inputs, so 65 links need 17 blocks, the last of which uses
        // only its input 0.
        while (static_cast<int>(inputs.size()) < c.links)
        {
            destinations.push_back(std::make_unique<CTestBlock>(80, model.get()));
            for (int i = 0; i < 4 && static_cast<int>(inputs.size()) < c.links; ++i)
            {
                inputs.emplace_back(destinations.back().get(), i);
            }
        }
        int refused = 0;
        for (auto& [block, i] : inputs)
        {
            refused += Link(source, 0, *block, i) ? 0 : 1;
        }
        EXPECT_EQ(refused, c.refused);
        for (int k = 0; k < c.removeFirst; ++k)
        {
            auto& [block, i] = inputs[k];
            // The output finds the entry to remove by the address of the input's source record.
            // The input then clears its own side in a separate call, since neither call is relied
            // on to do the work of the other.
            source.Unlink(0, kPinOutput, block->GetInputSource(i));
            block->Unlink(i, kPinInput, nullptr);
        }
        const SBlocLiens* links = source.GetOutputLinks(0);
        // Fatal on purpose: the loop below indexes the list up to its count, so a wrong count must
        // stop the test first.
        ASSERT_EQ(links->count, c.expectCount);
        // Every link in the list is an input whose source points back at this output.
        for (int k = 0; k < links->count; ++k)
        {
            EXPECT_EQ(links->links[k]->output, links);
        }
        for (int k = 0; k < c.removeFirst; ++k)
        {
            auto& [block, i] = inputs[k];
            EXPECT_FALSE(block->IsInputLinked(i));
        }
        // Removal fills the gap with the last entry instead of shifting the rest. The list {input
        // 0, input 1, input 2} becomes {input 2, input 1, null} once input 0 is unlinked, so the
        // order of links is not preserved and an index into the list does not survive a removal.
        if (c.links == 3)
        {
            EXPECT_EQ(links->links[0], inputs[2].first->GetInputSource(inputs[2].second));
            EXPECT_EQ(links->links[1], inputs[1].first->GetInputSource(inputs[1].second));
            EXPECT_EQ(links->links[2], nullptr);
        }
        EXPECT_EQ(source.GetPinName(0, kPinOutput) != nullptr, c.expectName);
        if (c.expectName)
        {
            EXPECT_STREQ(source.GetPinName(0, kPinOutput), "L07");
        }
    }
}

// One complete link changes two sides and is counted twice, giving 2. Unlinking only the input
// side adds one more, giving 3.
TEST_F(FctRecord, EveryLinkChangeMarksTheDocument)
{
    CTestBlock a(80, model.get());
    CTestBlock b(80, model.get());
    ASSERT_TRUE(Link(a, 0, b, 0));
    EXPECT_EQ(document.modified, 2);
    b.Unlink(0, kPinInput, nullptr);
    EXPECT_EQ(document.modified, 3);
}

TEST_F(FctRecord, AnOutputOfABlockInsideAMacroKeepsItsNameWhileTheInstancePinIsLinked)
{
    CTestBlock a(80, model.get());
    CTestBlock b(80, model.get());
    // The first argument is the macro's number, so this block is placed inside macro 2. Its output
    // can then also be in use through a pin of the macro instance.
    a.SetNumber(FctMakeBlockNumber(2, 4));
    a.SetLinkLabel(0, kPinOutput, 3);
    ASSERT_TRUE(Link(a, 0, b, 0));
    // The fake document now reports that the instance pin is linked. The output's own list becomes
    // empty below, which would normally free the name as in the first case of the link table, but
    // here the label is still needed outside the macro.
    document.macroPinLinked = true;
    a.Unlink(0, kPinOutput, b.GetInputSource(0));
    EXPECT_EQ(a.GetOutputLinks(0)->count, 0);
    EXPECT_STREQ(a.GetPinName(0, kPinOutput), "L03");
}

TEST_F(FctRecord, DeletingALadderElementClearsEveryInputItFed)
{
    auto contactModel = MakeModel(161, "LD_IN_TOR", {}, {{"O1R_CONTACT", kTypeBit, 0}}, {},
                                  {{"P1", kTypeSmall, 0}});
    auto coilModel = MakeModel(166, "LD_OUT_TOR", {{"I1L_A", kTypeBit, 0}, {"I2L_B", kTypeBit, 0}},
                               {{"O1R_S", kTypeBit, 0}}, {}, {});
    CFakeOwner owner;
    // Created on the heap so that it can be deleted in the middle of the test while the two blocks
    // it feeds live on.
    auto* contact = new CTestBlock(161, contactModel.get());
    CTestBlock first(166, coilModel.get());
    CTestBlock second(166, coilModel.get());
    for (CTestBlock* block : {contact, &first, &second})
    {
        block->SetOwner(&owner);
        owner.blocks.push_back(block);
    }
    // The contact feeds two inputs of one block and one input of another, so clearing just the
    // first match, or just one input per block, would not pass.
    ASSERT_TRUE(Link(*contact, 0, first, 0));
    ASSERT_TRUE(Link(*contact, 0, first, 1));
    ASSERT_TRUE(Link(*contact, 0, second, 1));
    // Naming a fed input lets the last check show that its name is released together with the
    // link.
    first.SetPinName(1, kPinInput, "L01");

    // The contact was added first, so it is the first entry. It leaves the owner's list before it
    // is deleted, so that the list never holds a dangling pointer.
    owner.blocks.erase(owner.blocks.begin());
    delete contact;

    for (auto [block, i] : {std::pair{&first, 0}, {&first, 1}, {&second, 1}})
    {
        SCOPED_TRACE(i);
        const SBlocSource* source = block->GetInputSource(i);
        EXPECT_EQ(source->output, nullptr);
        EXPECT_EQ(source->setpoint, nullptr);
        EXPECT_EQ(source->moveKey, 0);
    }
    EXPECT_EQ(first.GetPinName(1, kPinInput), nullptr);
}

TEST_F(FctRecord, LinksAreCollectedFromTheOutputsAndOptionallyTowardsTheInputs)
{
    CFakeOwner owner;
    CTestBlock a(80, model.get());
    CTestBlock b(80, model.get());
    CTestBlock c(80, model.get());
    // Collected links name their destination by block number, so each block needs a distinct one.
    // An entry reads: source block, source pin, pin kind, destination number, destination input.
    a.SetNumber(1);
    b.SetNumber(2);
    c.SetNumber(3);
    owner.blocks = {&a, &b, &c};
    ASSERT_TRUE(Link(a, 0, b, 0));
    ASSERT_TRUE(Link(a, 0, c, 1));
    // Link handles ordinary outputs only, so the link from a setpoint output is made by hand,
    // again on both sides.
    b.SetInputSourceSetpoint(c.GetSetpointLinks(0), 2);
    ASSERT_EQ(c.AddSetpointLink(b.GetInputSource(2), 0), 1);

    std::vector<SFctLinkEnds> list;
    EXPECT_EQ(a.CollectLinks(list, owner, nullptr, false), 0);
    EXPECT_EQ(list,
              (std::vector<SFctLinkEnds>{{&a, 0, kPinOutput, 2, 0}, {&a, 0, kPinOutput, 3, 1}}));

    list.clear();
    // Given an input's source record, the call keeps only the link that ends there and returns 1.
    // Without such a record, as above, it lists every link and returns 0.
    EXPECT_EQ(a.CollectLinks(list, owner, c.GetInputSource(1), false), 1);
    EXPECT_EQ(list, (std::vector<SFctLinkEnds>{{&a, 0, kPinOutput, 3, 1}}));

    list.clear();
    // The last argument adds the links that arrive at the block's own inputs. Nothing leaves b
    // here, so both entries have another block as their source, one through an output and one
    // through a setpoint output.
    EXPECT_EQ(b.CollectLinks(list, owner, nullptr, true), 0);
    EXPECT_EQ(list,
              (std::vector<SFctLinkEnds>{{&a, 0, kPinOutput, 2, 0}, {&c, 0, kPinSetpoint, 2, 2}}));
}

TEST_F(FctRecord, ValuesFollowTheSourceOfAnInput)
{
    CTestBlock a(80, model.get());
    CTestBlock b(80, model.get());
    ASSERT_TRUE(Link(a, 0, b, 0));
    a.SetPinValue(0, kPinOutput, 1234, false);
    a.SetPinForceState(0, kPinOutput, kForceForced);
    a.GetOutputLinks(0)->address = 0x0456;
    EXPECT_EQ(b.GetPinValue(0, kPinInput), 1234);
    EXPECT_EQ(b.GetPinForceState(0, kPinInput), kForceForced);
    EXPECT_EQ(b.GetPinAddress(0, kPinInput), 0x0456);
    // Writing through a linked input changes the output that feeds it, because the value lives in
    // the output's record and the input only points there.
    b.SetPinValue(0, kPinInput, -5, false);
    EXPECT_EQ(a.GetPinValue(0, kPinOutput), -5);

    // A source record has separate pointers for an output and a setpoint output. The first is
    // cleared so that the setpoint output is the input's only source.
    b.SetInputSourceOutput(nullptr, 1);
    b.SetInputSourceSetpoint(a.GetSetpointLinks(0), 1);
    a.SetPinValue(0, kPinSetpoint, 42, false);
    EXPECT_EQ(b.GetPinValue(1, kPinInput), 42);
    EXPECT_EQ(a.GetSetpointProgrammed(0), 7) << "a live write leaves the programmed value";
    // The last argument decides whether the programmed value is written: with false it stayed at
    // 7, with true it becomes 43.
    a.SetPinValue(0, kPinSetpoint, 43, true);
    EXPECT_EQ(a.GetSetpointProgrammed(0), 43);
    EXPECT_EQ(b.GetPinForceState(1, kPinInput), 0) << "only a source output is considered";

    // Through an input, a source setpoint output gives its live value only: its force state and
    // address stay its own, and the programmed value is left whatever the caller asks.
    b.SetPinValue(1, kPinInput, 9, true);
    EXPECT_EQ(a.GetPinValue(0, kPinSetpoint), 9);
    EXPECT_EQ(a.GetSetpointProgrammed(0), 43);
    a.SetPinForceState(0, kPinSetpoint, kForceForced);
    a.GetSetpointLinks(0)->address = 0x0789;
    EXPECT_EQ(b.GetPinForceState(1, kPinInput), 0);
    EXPECT_EQ(b.GetPinAddress(1, kPinInput), 0);
    // This write must have no effect. The setpoint output keeps the forced state given to it
    // directly a few lines above.
    b.SetPinForceState(1, kPinInput, kForceChanged);
    EXPECT_EQ(a.GetPinForceState(0, kPinSetpoint), kForceForced);
}

TEST_F(FctRecord, AccessorsPastTheCountsAnswerNothing)
{
    CTestBlock block(80, model.get());
    EXPECT_EQ(block.GetInputSource(4), nullptr);
    EXPECT_EQ(block.GetInputSource(-1), nullptr);
    EXPECT_EQ(block.GetOutputLinks(2), nullptr);
    EXPECT_EQ(block.GetSetpointLinks(1), nullptr);
    // The rule is the same for every accessor tried here: a bad index or an unknown pin kind, such
    // as 7, yields zero or null instead of reading outside the record.
    EXPECT_EQ(block.GetPinValue(20, kPinOutput), 0);
    EXPECT_EQ(block.GetPinValue(0, 7), 0);
    EXPECT_EQ(block.GetParam(3), 0);
    EXPECT_EQ(block.GetParam(5000), 0);
    // Valid parameter indexes end at 2047, so 2048 is the first one past the table.
    EXPECT_EQ(block.SetParam(2048, 1), nullptr);
    EXPECT_EQ(block.SetParam(-1, 1), nullptr);
    EXPECT_EQ(block.AddOutputLink(block.GetInputSource(0), 9), 0);
    EXPECT_EQ(block.GetPinName(25, kPinInput), nullptr);
    // These calls return nothing to check. They are here because an unchecked index would write
    // outside the record, which shows up as a crash or in a memory checker.
    block.SetPinName(25, kPinInput, "L01");
    block.SetPinValue(40, kPinSetpoint, 1, true);
    block.Unlink(30, kPinOutput, nullptr);
    block.SetPinForceState(-3, kPinInput, 2);
    EXPECT_EQ(block.GetPinAddress(21, kPinSetpoint), 0);
}

TEST_F(FctRecord, LiveValuesAreComparedOnTheWidthOfTheirDataType)
{
    struct Case
    {
        const char* name;
        int param; ///< -1: the setpoint output
        s32 programmed;
        s32 live;
        int expected;
    };
    const Case cases[] = {
        {"word parameter, high 16 bits differ", 0, 1, 0x10001, 0},
        {"word parameter, low bits differ", 0, 1, 2, 1},
        {"byte-wide parameter, high bits differ", 1, 1, 0x101, 0},
        {"byte-wide parameter differs", 1, 1, 2, 1},
        {"yes/no parameter compared on 32 bits", 2, 0, 0x10000, 1},
        {"setpoint output differs", -1, 7, 8, 1},
        {"all equal", -1, 7, 7, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock block(80, model.get());
        if (c.param >= 0)
        {
            // The width decides the outcome. For the word parameter, 0x10001 cut to 16 bits is 1,
            // equal to the programmed 1, so no difference is reported. For the byte-wide one,
            // 0x101 cut to 8 bits is also 1. The yes/no parameter is not cut, so 0x10000 differs
            // from 0.
            block.SetParam(c.param, c.programmed);
            block.GetParamValue(c.param)->live = c.live;
        }
        else
        {
            block.GetSetpointLinks(0)->programmed = c.programmed;
            block.GetSetpointLinks(0)->live = c.live;
        }
        // The other parameters' live values equal their programmed ones.
        for (int i = 0; i < 3; ++i)
        {
            // LiveValuesDiffer covers the whole block, so a leftover difference in any other value
            // would hide the result of the one under test. In the setpoint cases param is -1,
            // which matches no index, so all three parameters are evened out.
            if (i != c.param)
            {
                block.GetParamValue(i)->live = block.GetParam(i);
            }
        }
        if (c.param >= 0)
        {
            block.GetSetpointLinks(0)->live = block.GetSetpointProgrammed(0);
        }
        EXPECT_EQ(block.LiveValuesDiffer(), c.expected);
        // Run for cases without a difference too, so that adopting is also shown not to introduce
        // one.
        block.AdoptLiveValues();
        EXPECT_EQ(block.LiveValuesDiffer(), 0);
    }
}

TEST_F(FctRecord, ADecompiledRecordIsAdoptedWithTheBlocksIdAndTheDescriptionsNames)
{
    CTestBlock block(80, model.get());
    // The record is built by hand with DllAllocCallback, including each part it points to, because
    // the block takes the whole of it over instead of copying it.
    auto* record = static_cast<SBlocDiagramme*>(DllAllocCallback(sizeof(SBlocDiagramme)));
    record->number = 12;
    record->type = 80;
    record->inputCount = 1;
    record->outputCount = 1;
    record->paramCount = 2;
    record->inputs[0].source = static_cast<SBlocSource*>(DllAllocCallback(sizeof(SBlocSource)));
    record->inputs[0].name = static_cast<char*>(DllAllocCallback(8));
    std::strcpy(record->inputs[0].name, "X");
    record->outputs[0].links = static_cast<SBlocLiens*>(DllAllocCallback(sizeof(SBlocLiens)));
    for (int i = 0; i < 2; ++i)
    {
        record->params[i].value = static_cast<SBlocValeur*>(DllAllocCallback(sizeof(SBlocValeur)));
        record->params[i].name = static_cast<char*>(DllAllocCallback(8));
    }
    // The call receives the address of the pointer so that it can clear it. The null afterwards
    // tells the caller that ownership has moved and that the record is no longer theirs to free.
    SBlocDiagramme* holder = record;
    ASSERT_EQ(block.AdoptBlocDiagramme(&holder), 1);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(block.GetBlocDiagramme(), record);
    EXPECT_EQ(block.GetNumber(), 12);
    EXPECT_EQ(*record->objectId, block.GetId());
    // The incoming name "X" is dropped, since the description's name for input 0 is not an
    // inverted one. The parameter names are likewise replaced by pointers to the description's own
    // strings.
    EXPECT_EQ(record->inputs[0].name, nullptr);
    EXPECT_EQ(record->params[0].name, model->params[0].name);
    EXPECT_EQ(record->params[1].name, model->params[1].name);
}

TEST_F(FctRecord, ADecompiledRecordWithCountsPastItsTablesIsRefused)
{
    CTestBlock block(80, model.get());
    auto* record = static_cast<SBlocDiagramme*>(DllAllocCallback(sizeof(SBlocDiagramme)));
    // One more than the table holds, the smallest count that would make a loop over the inputs run
    // past its end.
    record->inputCount = kBlocMaxInputs + 1;
    SBlocDiagramme* holder = record;
    EXPECT_EQ(block.AdoptBlocDiagramme(&holder), 0);
    // A refusal leaves the block with no record at all, not with the one it had before. The number
    // and label accessors must therefore cope with a null record, answering 0 and an empty text.
    EXPECT_EQ(block.GetBlocDiagramme(), nullptr);
    EXPECT_EQ(block.GetNumber(), 0);
    EXPECT_EQ(block.GetLabel(true), "");
}

TEST_F(FctRecord, ABlockInsideAMacroIsNeverALadderElement)
{
    auto ladderModel = MakeModel(161, "LD_IN_TOR", {}, {{"O1R_C", kTypeBit, 0}}, {}, {});
    CTestBlock block(80, model.get());
    CTestBlock ladder(161, ladderModel.get());
    // Both blocks receive the same number, so only their type can explain the different answers:
    // the number places type 80 in macro 3, while the ladder type ignores it.
    block.SetNumber(FctMakeBlockNumber(3, 5));
    ladder.SetNumber(FctMakeBlockNumber(3, 5));
    EXPECT_TRUE(block.IsInMacro());
    EXPECT_EQ(block.GetMacroNumber(), 3);
    EXPECT_FALSE(ladder.IsInMacro());
    EXPECT_TRUE(ladder.IsLadderElement());
    block.SetNumber(200);
    EXPECT_FALSE(block.IsInMacro());
}

/// A graphic of a given type code that records the events and payloads it receives.
class CTestGraphic : public CBaseAbonne
{
public:
    // The optional counter belongs to the test and must outlive the graphic. It lets a test see
    // that a graphic was destroyed by someone else.
    explicit CTestGraphic(TYPE_OBJET type, int* destroyed = nullptr) : m_destroyed(destroyed)
    {
        SetType(type);
    }
    ~CTestGraphic() override
    {
        if (m_destroyed != nullptr)
        {
            ++*m_destroyed;
        }
    }
    int Notify(CBaseObjet*, u32 event, void* payload, u32 size) override
    {
        // An event without payload is recorded with the value 0. The value itself is stored, not
        // the pointer, because the sender's payload need not live beyond the call.
        u32 value = 0;
        if (payload != nullptr && size > 0)
        {
            std::memcpy(&value, payload, std::min<u32>(size, sizeof value));
            // A one-byte payload is read directly, so the result does not depend on which end of
            // the integer the copy above filled.
            value = size == 1 ? *static_cast<u8*>(payload) : value;
        }
        events.push_back({event, value});
        return 0;
    }
    std::vector<std::pair<u32, u32>> events;

private:
    int* m_destroyed;
};

TEST_F(FctRecord, TheIconModeGoesToTheBlockGraphicsAsItsAbsoluteValue)
{
    CTestBlock block(80, model.get());
    CTestGraphic graphic(kTypeBlockGraphic);
    CTestGraphic comment(kTypeCommentGraphic);
    BaseSubscribe(&block, &graphic);
    BaseSubscribe(&block, &comment);
    // Whatever arrived while subscribing is dropped, so that the checks count only what the calls
    // below send.
    graphic.events.clear();
    comment.events.clear();
    // The value -1 is a special case: it is returned unchanged and no event is sent. Any other
    // negative mode is turned positive, so -7 is returned and sent as 7.
    EXPECT_EQ(block.SetIconMode(-1), -1);
    EXPECT_TRUE(graphic.events.empty());
    EXPECT_EQ(block.SetIconMode(-7), 7);
    ASSERT_EQ(graphic.events.size(), 1u);
    EXPECT_EQ(graphic.events[0], (std::pair<u32, u32>{kEventIconMode, 7}));
    EXPECT_TRUE(comment.events.empty());
    // The graphics are local objects declared after the block and are destroyed before it, so the
    // subscriptions must be removed while both sides still exist.
    BaseUnsubscribeAllOf(&block);
}

TEST_F(FctRecord, TheOnStateGoesToTheBlockGraphics)
{
    auto inputModel = MakeModel(1, "IN", {}, {{"O1R_Q"}}, {}, {});
    auto setpointModel = MakeModel(1, "IN", {}, {}, {{"O1R_V", kTypeWord}}, {});
    CTestBlock input(1, inputModel.get(), kKindFbdInput);
    CTestBlock setpointInput(1, setpointModel.get(), kKindFbdInput);
    CTestBlock gate(80, model.get());
    for (CTestBlock* block : {&input, &setpointInput, &gate})
    {
        ASSERT_EQ(block->AllocBlocDiagramme(), 1);
    }
    // Only the gate's side of the link is set, since the test needs nothing but the value read
    // through the input. It comes after the allocation because it stores the address of a record,
    // and it is undone by hand at the end.
    gate.SetInputSourceOutput(input.GetOutputLinks(0), 0);
    CTestGraphic graphic(kTypeBlockGraphic);
    CTestGraphic number(kTypeNumberGraphic);
    struct Case
    {
        const char* name;
        CTestBlock* block;
        s32 value; ///< the input block's output, or the setpoint output's live value
        u32 expected;
    };
    const Case cases[] = {
        {"an input whose output is 1", &input, 1, 1},
        {"an input whose output is 0", &input, 0, 0},
        {"an input with a setpoint output", &setpointInput, 5, 1},
        {"a block fed by an output at 1", &gate, 1, 1},
        {"a block fed by an output at 0", &gate, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both input blocks are given the value in every case, whichever block is tested. The
        // state sent is 0 or 1 and not the raw value: a live value of 5 is sent as 1.
        input.SetPinValue(0, kPinOutput, c.value, false);
        setpointInput.GetSetpointLinks(0)->live = c.value;
        BaseSubscribe(c.block, &graphic);
        BaseSubscribe(c.block, &number);
        graphic.events.clear();
        number.events.clear();
        c.block->NotifyStateDisplay();
        EXPECT_EQ(graphic.events,
                  (std::vector<std::pair<u32, u32>>{{kEventStateDisplay, c.expected}}));
        EXPECT_TRUE(number.events.empty());
        // The same two graphics serve every case, and a block can come up in two cases. Without
        // this they would be subscribed twice and receive each event twice.
        BaseUnsubscribeAllOf(c.block);
    }
    gate.SetInputSourceOutput(nullptr, 0);
}

TEST_F(FctRecord, ChangedDisplaySettingsReachTheCommentAndNumberGraphics)
{
    CTestBlock block(80, model.get());
    CTestGraphic comment(kTypeCommentGraphic);
    CTestGraphic number(kTypeNumberGraphic);
    BaseSubscribe(&block, &comment);
    BaseSubscribe(&block, &number);
    comment.events.clear();
    number.events.clear();
    block.SetCommentVisible(true);
    block.SetNumberVisible(false);
    block.NotifyChanged();
    // The whole list is compared, so the order counts and any extra event sent by the two setters
    // would fail the check.
    EXPECT_EQ(comment.events,
              (std::vector<std::pair<u32, u32>>{{kEventCommentChanged, 0}, {kEventVisibility, 1}}));
    EXPECT_EQ(number.events, (std::vector<std::pair<u32, u32>>{{kEventVisibility, 0}}));
    // A new number is announced at once, without NotifyChanged, and arrives as the number
    // graphic's second event.
    block.SetNumber(9);
    ASSERT_EQ(number.events.size(), 2u);
    EXPECT_EQ(number.events[1].first, kEventNumberChanged);
    EXPECT_EQ(document.ladderRefreshes, 0);
    BaseUnsubscribeAllOf(&block);
}

TEST_F(FctRecord, APendingMessageKeepsItsFirstReasonAndRemovesTheBlockWithItsGraphics)
{
    // Allocated on the heap and never deleted by the test, because the flush removes the block.
    // Neither the block nor its graphic may be used after that call.
    auto* block = new CTestBlock(80, model.get());
    block->SetNumber(7);
    int destroyed = 0;
    auto* graphic = new CTestGraphic(kTypeBlockGraphic, &destroyed);
    BaseSubscribe(block, graphic);
    EXPECT_EQ(block->SetPendingMessage("first reason"), "first reason");
    EXPECT_EQ(block->SetPendingMessage("second reason"), "first reason");
    block->FlushPendingMessage();
    EXPECT_EQ(destroyed, 1);
    // The entry is made of the block's label, B07 for number 7, a line break and the reason that
    // was kept.
    EXPECT_EQ(BaseGetDeletedFunctions(), (std::vector<std::string>{"B07\nfirst reason"}));
}

TEST_F(FctRecord, ABlockWithoutPendingMessageStaysAtTheFlush)
{
    CTestBlock block(80, model.get());
    // The block is a local object, so a flush that removed it without a pending message would
    // delete memory that is not on the heap.
    block.FlushPendingMessage();
    EXPECT_TRUE(BaseGetDeletedFunctions().empty());
    EXPECT_NE(block.GetBlocDiagramme(), nullptr);
}

TEST_F(FctRecord, WordOutputsAreCollectedWithTheirKinds)
{
    CTestBlock block(80, model.get());
    std::vector<SDescES> list;
    block.CollectWordOutputs(list);
    // Output 1 is not listed because it is not a word. The kind is part of each entry, as the
    // output and the setpoint output both have index 0.
    EXPECT_EQ(list, (std::vector<SDescES>{{&block, 0, kPinOutput}, {&block, 0, kPinSetpoint}}));
    CTestBlock other(80, model.get());
    ASSERT_TRUE(Link(block, 0, other, 1));
    EXPECT_TRUE(other.IsInputFedBy(1, {&block, 0, kPinOutput}));
    // The block matches but the pin does not, so the block alone is not enough. The next check
    // asks about an input that has no link.
    EXPECT_FALSE(other.IsInputFedBy(1, {&block, 1, kPinOutput}));
    EXPECT_FALSE(other.IsInputFedBy(0, {&block, 0, kPinOutput}));
}

} // namespace

// A time program's parameters grow to 3 + 6 per dated and 5 per weekly event with entries of
// their own, never past the record's 2048, and go back to the three of the description.
TEST_F(FctRecord, TimeProgramParametersGrowWithinTheRecordAndClearBackToThree)
{
    for (const u16 type : {u16{29}, u16{155}})
    {
        SCOPED_TRACE(type);
        const auto model = TimeProgramModel(type);
        CTestBlock block(type, model.get());
        // Two dated events and one weekly event give 3 + 6 * 2 + 5 * 1 = 20 parameters.
        ASSERT_TRUE(block.ResizeTimeProgramParams(2, 1));
        ASSERT_EQ(block.GetParamCount(), 20);
        // This reference is used until the end of the pass, which holds because the program grows
        // inside the same record instead of moving to a new one.
        const SBlocDiagramme& record = *block.GetBlocDiagramme();
        EXPECT_STREQ(record.params[2].name, "P3");
        for (int k = 3; k < 20; ++k)
        {
            SCOPED_TRACE(k);
            ASSERT_NE(record.params[k].name, nullptr);
            // Names count from 1 while indexes count from 0, so the first added entry, index 3, is
            // "P4" and the last, index 19, is "P20".
            EXPECT_EQ(std::string(record.params[k].name), "P" + std::to_string(k + 1));
            EXPECT_EQ(record.params[k].dataType, 7u);
            ASSERT_NE(record.params[k].value, nullptr);
            EXPECT_EQ(record.params[k].value->programmed, 0);
            EXPECT_EQ(record.params[k].value->state, kForceCreated);
        }

        // Entries already there keep their values when the program grows again.
        block.SetParam(7, 45);
        // A third dated event raises the count to 3 + 18 + 5 = 26. Index 7 was already in use, so
        // its value must survive.
        ASSERT_TRUE(block.ResizeTimeProgramParams(3, 1));
        EXPECT_EQ(block.GetParamCount(), 26);
        EXPECT_EQ(block.GetParam(7), 45);

        struct Case
        {
            const char* name;
            int dated;
            int weekly;
            bool accepted;
            u16 count;
        };
        // The cases run in order on one block. 340 dated and 1 weekly give 3 + 2040 + 5 = 2048,
        // and 409 weekly give 3 + 2045 = 2048, both just fitting. 341 dated give 2049, 410 weekly
        // 2053 and 255 of each 2808, all refused. A refused call leaves the count at 2048, and the
        // last case reduces it to 3 + 6 = 9.
        const Case cases[] = {
            {"2048 with dated events", 340, 1, true, 2048},
            {"2048 with weekly events", 0, 409, true, 2048},
            {"one dated event past 2048", 341, 0, false, 2048},
            {"one weekly event past 2048", 0, 410, false, 2048},
            {"both counts at 255", 255, 255, false, 2048},
            {"negative dated count", -1, 0, false, 2048},
            {"negative weekly count", 0, -1, false, 2048},
            {"shrinking keeps the entries for the destructor", 1, 0, true, 9},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(block.ResizeTimeProgramParams(c.dated, c.weekly), c.accepted);
            EXPECT_EQ(block.GetParamCount(), c.count);
        }

        block.ClearTimeProgramParams();
        EXPECT_EQ(block.GetParamCount(), 3);
        // The count was only 9 before clearing, but entries up to 2048 had been created. The loop
        // covers the whole table to show that clearing frees those beyond the count as well.
        for (int k = 3; k < kBlocMaxParams; ++k)
        {
            ASSERT_EQ(record.params[k].name, nullptr) << k;
            ASSERT_EQ(record.params[k].value, nullptr) << k;
        }
        EXPECT_NE(block.GetParamValue(2), nullptr) << "the description's entries stay";
        EXPECT_STREQ(record.params[0].name, "P1_LOCKIHM");

        // A grown program left in place is freed with the block (the leak checker watches).
        ASSERT_TRUE(block.ResizeTimeProgramParams(4, 4));
        // Growing gives 3 + 24 + 20 = 47 entries and shrinking sets the count to 9, so the
        // destructor must also release entries 9 to 46, which the count no longer covers.
        ASSERT_TRUE(block.ResizeTimeProgramParams(1, 0));
    }
}

TEST_F(FctRecord, ATimeProgramWithoutRecordIsLeftAlone)
{
    const auto model = TimeProgramModel(155);
    CTestBlock block(155, model.get());
    block.FreeBlocDiagramme();
    // Without a record there is nothing to grow, yet the call reports success, and clearing does
    // nothing. The count then comes from the description, which has three parameters.
    EXPECT_TRUE(block.ResizeTimeProgramParams(2, 1));
    block.ClearTimeProgramParams();
    EXPECT_EQ(block.GetParamCount(), 3) << "the description's count";
}
