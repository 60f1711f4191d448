// Guards the macro definitions: the type number given to a new definition, the description
// built from the external pins (name keys, pin ids, the library registration, which a deleted
// definition or a removed last pin must not leave stale), the pin names an instance keeps when
// a pin goes, the ports of an instance bound to the inner pins, the comparison of two
// definitions, the block limits of a definition, and the pins of a block that leaves it.
#include "MacroTestSupport.h"

#include "dll/CDllDC41.h"
#include "fct/diagram/CFctLien.h"
#include "fct/macro/CFctLienExterne.h"
#include "platform/Cp1252.h"

#include <cstring>

namespace
{

using MacroDefinition = MacroTest;

std::string Key(const char (&name)[48])
{
    return std::string(name, strnlen(name, sizeof name));
}

TEST_F(MacroDefinition, TypeNumbersAreTheFirstFreeUnlessTheProgramIsFull)
{
    struct Case
    {
        const char* name;
        int definitions; ///< definitions 0xFB01 onwards in the graph
        int instances;   ///< macro instances placed
        std::vector<u16> avoid;
        u16 expected;
    };
    const Case cases[] = {
        {"empty program", 0, 0, {}, 0xFB01},
        {"63 definitions: the 64th", 63, 0, {}, 0xFB40},
        {"64 definitions, few instances", 64, 3, {}, 0xFB43},
        {"65 instances, numbers free", 0, 65, {}, 0xFB43},
        {"64 instances still allowed", 0, 64, {}, 0xFB01},
        {"numbers given during a load", 1, 0, {0xFB02, 0xFB04}, 0xFB03},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeProjectDocument program;
        for (int i = 0; i < c.definitions; ++i)
        {
            program.graph.GetMacroDefs().Add(new CTestMacroDef(static_cast<u16>(0xFB01 + i), i));
        }
        for (int i = 0; i < c.instances; ++i)
        {
            program.graph.AddPlain(new CTestMacro(0xFB01, nullptr));
        }
        EXPECT_EQ(FctAllocMacroTypeId(&program, &c.avoid), c.expected);
    }
}

TEST_F(MacroDefinition, TheActiveDocumentIsUsedWhenNoneIsGiven)
{
    Definition(1, 0);
    EXPECT_EQ(FctAllocMacroTypeId(nullptr, nullptr), 0xFB02);
}

TEST_F(MacroDefinition, PinsAreNumberedByTheirPlaceInTheLinkList)
{
    CFctMacroDef* const definition = Definition(5, 2);
    // Output, setpoint output, output: the outputs and setpoint outputs share the key counter
    // but each kind has its own pin ids.
    CFctLienExterne* const first = Pin(*definition, 0, 1, kPinOutput);
    CFctLienExterne* const setpoint = Pin(*definition, 0, 0, kPinSetpoint);
    CFctLienExterne* const second = Pin(*definition, 1, 0, kPinOutput);
    CFctLienExterne* const input = Pin(*definition, 1, 1, kPinInput);
    const SModeleLogique* const built = definition->GetModel();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->type, 0xFB05);
    EXPECT_EQ(built->outputCount, 2);
    EXPECT_EQ(built->setpointCount, 1);
    EXPECT_EQ(built->inputCount, 1);
    EXPECT_EQ(Key(built->outputs[0].name), "O1R_");
    EXPECT_EQ(Key(built->setpoints[0].name), "O2R_");
    EXPECT_EQ(Key(built->outputs[1].name), "O3R_");
    EXPECT_EQ(Key(built->inputs[0].name), "I1L_");
    EXPECT_EQ(first->macroPinId, 0);
    EXPECT_EQ(setpoint->macroPinId, 0);
    EXPECT_EQ(second->macroPinId, 1);
    EXPECT_EQ(input->macroPinId, 0);
    // The rest of each entry is the inner pin's: the gate's setpoint is a word of 5.
    EXPECT_EQ(built->outputs[0].dataType, kTypeBit);
    EXPECT_EQ(built->setpoints[0].dataType, kTypeWord);
    EXPECT_EQ(built->setpoints[0].initialValue, 5);
    EXPECT_EQ(built->lockState, 1u);

    // The library holds the same description under the type.
    auto registered = std::make_unique<SModeleLogique>();
    ASSERT_TRUE(g_DllModLog.GetLogicModel(0xFB05, registered.get()));
    EXPECT_EQ(std::memcmp(registered.get(), built, sizeof(SModeleLogique)), 0);
}

TEST_F(MacroDefinition, APinOfAMissingBlockOrPinHasOnlyItsKey)
{
    CFctMacroDef* const definition = Definition(6, 1);
    Pin(*definition, 9, 0, kPinOutput); // no block 9
    Pin(*definition, 0, 7, kPinOutput); // the gate has two outputs
    const SModeleLogique* const built = definition->GetModel();
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->outputCount, 2);
    for (int i = 0; i < 2; ++i)
    {
        SModeleSortie expected{};
        std::snprintf(expected.name, sizeof expected.name, "O%dR_", i + 1);
        EXPECT_EQ(std::memcmp(&built->outputs[i], &expected, sizeof expected), 0) << i;
    }
}

TEST_F(MacroDefinition, NoStaleRegistrationIsLeftBehind)
{
    CFctMacroDef* const definition = Definition(7, 1);
    CFctLienExterne* const pin = Pin(*definition, 0, 0, kPinOutput);
    auto registered = std::make_unique<SModeleLogique>();
    ASSERT_TRUE(g_DllModLog.GetLogicModel(0xFB07, registered.get()));
    EXPECT_EQ(registered->outputCount, 1);

    // The last pin removed: the type has no pin left in the library either.
    definition->RemoveExternalLink(pin);
    ASSERT_TRUE(g_DllModLog.GetLogicModel(0xFB07, registered.get()));
    EXPECT_EQ(registered->outputCount, 0);

    // A deleted definition takes its registration with it...
    document.graph.GetMacroDefs().Remove(definition);
    delete definition;
    EXPECT_FALSE(g_DllModLog.GetLogicModel(0xFB07, registered.get(), CDllDC41::OnFailure::Quiet));

    // ...but not one another definition made since under the same number.
    CFctMacroDef* const older = Definition(8, 1);
    Pin(*older, 0, 0, kPinOutput);
    CFctMacroDef* const newer = Definition(8, 1);
    Pin(*newer, 0, 0, kPinOutput);
    Pin(*newer, 0, 1, kPinOutput);
    document.graph.GetMacroDefs().Remove(older);
    delete older;
    ASSERT_TRUE(g_DllModLog.GetLogicModel(0xFB08, registered.get(), CDllDC41::OnFailure::Quiet));
    EXPECT_EQ(registered->outputCount, 2);
}

TEST_F(MacroDefinition, InstancesKeepTheirOutputNamesWhenAPinComesOrGoes)
{
    struct Case
    {
        const char* name;
        bool remove; ///< remove output pin 1, else add a fourth output
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"output 1 of A, B, C removed", true, {"A", "C"}},
        {"a fourth output added", false, {"A", "B", "C", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFctMacroDef* const definition = Definition(static_cast<u8>(c.remove ? 9 : 10), 2);
        Pin(*definition, 0, 0, kPinOutput);
        CFctLienExterne* const middle = Pin(*definition, 0, 1, kPinOutput);
        Pin(*definition, 1, 0, kPinOutput);
        CFctMacro* const instance = Place(*definition);
        ASSERT_NE(instance, nullptr);
        ASSERT_EQ(instance->GetOutputCount(), 3);
        instance->SetPinName(0, kPinOutput, "A");
        instance->SetPinName(1, kPinOutput, "B");
        instance->SetPinName(2, kPinOutput, "C");
        if (c.remove)
        {
            definition->RemoveExternalLink(middle);
        }
        else
        {
            Pin(*definition, 1, 1, kPinOutput);
        }
        ASSERT_EQ(instance->GetOutputCount(), static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i)
        {
            const char* const name = instance->GetPinName(static_cast<int>(i), kPinOutput);
            EXPECT_EQ(name != nullptr ? std::string(name) : std::string(), c.expected[i]) << i;
        }
    }
}

TEST_F(MacroDefinition, ALinkDrawnToTheInstanceLandsOnTheInnerPin)
{
    CFctMacroDef* const definition = Definition(11, 2);
    Pin(*definition, 1, 1, kPinInput);    // macro input 0: input 1 of inner block 1
    Pin(*definition, 0, 1, kPinOutput);   // macro output 0: output 1 of inner block 0
    Pin(*definition, 1, 0, kPinSetpoint); // macro setpoint 0: setpoint 0 of inner block 1
    CFctMacro* const instance = Place(*definition);
    ASSERT_NE(instance, nullptr);
    CFctBase* const sheet = Gate(5);
    document.graph.AddPlain(sheet);
    CFctGestFonction& inner = instance->GetInnerBlocks();
    CFctBase* const inner0 = inner.FindByNumberMasked(0, 0x00FF, 0);
    CFctBase* const inner1 = inner.FindByNumberMasked(1, 0x00FF, 0);
    ASSERT_NE(inner0, nullptr);
    ASSERT_NE(inner1, nullptr);
    EXPECT_EQ(inner0->GetNumber(), instance->GetNumber() | 0);
    EXPECT_EQ(inner1->GetNumber(), instance->GetNumber() | 1);

    EXPECT_EQ(instance->GetInputSource(0), inner1->GetInputSource(1));
    EXPECT_EQ(instance->GetOutputLinks(0), inner0->GetOutputLinks(1));
    EXPECT_EQ(instance->GetSetpointLinks(0), inner1->GetSetpointLinks(0));

    // Output 0 of the sheet block into the instance's input 0, as a link graphic makes it.
    ASSERT_EQ(sheet->AddOutputLink(instance->GetInputSource(0), 0), 1);
    instance->SetInputSourceOutput(sheet->GetOutputLinks(0), 0);
    EXPECT_EQ(inner1->GetInputSource(1)->output, sheet->GetOutputLinks(0));
    EXPECT_EQ(instance->GetInputSource(0), inner1->GetInputSource(1));
    // The instance's output 0 into input 1 of the sheet block.
    ASSERT_EQ(instance->AddOutputLink(sheet->GetInputSource(1), 0), 1);
    ASSERT_EQ(inner0->GetOutputLinks(1)->count, 1);
    EXPECT_EQ(inner0->GetOutputLinks(1)->links[0], sheet->GetInputSource(1));
    // Undone through the instance, the inner pin forgets it.
    instance->Unlink(0, kPinOutput, sheet->GetInputSource(1));
    EXPECT_EQ(inner0->GetOutputLinks(1)->count, 0);
}

TEST_F(MacroDefinition, InstanceLabelsAndNamesComeFromTheDefinition)
{
    CFctMacroDef* const definition = Definition(12, 1);
    definition->SetIdentifier("PMP");
    Pin(*definition, 0, 0, kPinInput, "Marche");
    Pin(*definition, 0, 1, kPinInput);
    CFctMacro* const instance = Place(*definition);
    ASSERT_NE(instance, nullptr);
    std::string label;
    instance->GetInputLabel(0, label);
    EXPECT_EQ(label, "Marche");
    EXPECT_EQ(instance->GetName(), "PMP");
    definition->SetName("Pompe");
    EXPECT_EQ(instance->GetName(), "Pompe");
    EXPECT_EQ(instance->GetType(), 0xFB0C);
    EXPECT_EQ(instance->GetKind(), 0x1020u);
    std::string text;
    instance->GetParamText(text);
    EXPECT_EQ(text, "voir blocs M01BXX");
}

TEST_F(MacroDefinition, ComparisonOfTwoDefinitions)
{
    struct Case
    {
        const char* name;
        std::string ownIdentifier;
        std::string otherIdentifier;
        u16 otherSecondType;
        int expected;
        std::string otherIdentifierAfter;
    };
    const Case cases[] = {
        {"same identifier, a block of another type", "PMP", "PMP", 11, 0, ""},
        {"two different identifiers", "PMP", "VNT", kGate, 0, "VNT"},
        {"empty identifier, same structure", "", "VNT", kGate, 1, "VNT"},
        {"empty identifier, another structure", "PMP", "", 11, 0, ""},
        {"same identifier, same structure", "PMP", "PMP", kGate, 1, "PMP"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFctMacroDef own(20);
        CFctMacroDef other(21);
        own.SetOwner(&document);
        other.SetOwner(&document);
        own.AddPlain(Gate(0));
        own.AddPlain(Gate(1));
        other.AddPlain(Gate(0));
        auto* second = new CTestBlock(c.otherSecondType, model.get());
        second->SetNumber(1);
        other.AddPlain(second);
        Link(own, 0, 0, kPinOutput, 1, 0);
        Link(other, 0, 0, kPinOutput, 1, 0);
        own.SetExternalLinks({{own.FindInnerBlock(0), 1, kPinInput}});
        other.SetExternalLinks({{other.FindInnerBlock(0), 1, kPinInput}});
        own.SetIdentifier(c.ownIdentifier);
        other.SetIdentifier(c.otherIdentifier);
        EXPECT_EQ(own.Compare(other), c.expected);
        EXPECT_EQ(other.GetIdentifier(), c.otherIdentifierAfter);
    }
}

TEST_F(MacroDefinition, ComparisonLooksAtPinsAndInnerLinks)
{
    struct Case
    {
        const char* name;
        u8 otherPinIndex;
        u8 otherLinkInput;
        int expected;
    };
    const Case cases[] = {
        {"same pins and links", 1, 0, 1},
        {"another inner pin", 0, 0, 0},
        {"a link to another input", 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFctMacroDef own(22);
        CFctMacroDef other(23);
        for (CFctMacroDef* definition : {&own, &other})
        {
            definition->SetOwner(&document);
            definition->AddPlain(Gate(0));
            definition->AddPlain(Gate(1));
        }
        Link(own, 0, 0, kPinOutput, 1, 0);
        Link(other, 0, 0, kPinOutput, 1, c.otherLinkInput);
        own.SetExternalLinks({{own.FindInnerBlock(0), 1, kPinInput}});
        other.SetExternalLinks({{other.FindInnerBlock(0), c.otherPinIndex, kPinInput}});
        EXPECT_EQ(own.Compare(other), c.expected);
    }
}

TEST_F(MacroDefinition, ABlockAddedPastTheProgramLimitStaysInTheDefinitionOnly)
{
    CFctMacroDef* const definition = Definition(13, 1);
    for (int k = 0; k < 3; ++k)
    {
        ASSERT_NE(Place(*definition), nullptr);
    }
    // 3 instances of one block each, and 1019 blocks on the sheet: 1022 in the program.
    for (int k = 0; k < 1019; ++k)
    {
        document.graph.AddPlain(Gate(static_cast<u16>(k % 256)));
    }
    ASSERT_EQ(document.graph.CountAllBlocks(), 1022);
    CFctBase* const added = Gate(1);
    EXPECT_NE(definition->AddBlock(added, false), 0);
    ASSERT_NE(added->GetPendingMessage(), nullptr);
    EXPECT_EQ(Cp1252ToUtf8(*added->GetPendingMessage()),
              "Le nombre maximum de bloc a été atteint.");
    EXPECT_EQ(definition->GetBlockCount(), 2u);
    for (CFctMacro* instance : definition->GetInstances())
    {
        EXPECT_EQ(instance->GetInnerBlocks().GetBlockCount(), 1u);
    }
}

TEST_F(MacroDefinition, AddedBlocksReachEveryInstance)
{
    CFctMacroDef* const empty = Definition(14, 0);
    CFctBase* const first = Gate(0x0203);
    ASSERT_NE(empty->AddBlock(first, false), 0);
    // A first block keeps its number, high byte included.
    EXPECT_EQ(first->GetNumber(), 0x0203);

    CFctMacroDef* const definition = Definition(15, 1);
    CFctMacro* const a = Place(*definition);
    CFctMacro* const b = Place(*definition);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    CFctBase* const added = Gate(0x0507);
    ASSERT_NE(definition->AddBlock(added, false), 0);
    EXPECT_EQ(added->GetPendingMessage(), nullptr);
    // It takes the high byte of the definition's first block.
    EXPECT_EQ(added->GetNumber(), 0x0007);
    for (CFctMacro* instance : {a, b})
    {
        const u16 number = static_cast<u16>(instance->GetNumber() | 7);
        EXPECT_NE(instance->GetInnerBlocks().FindByNumberMasked(number, 0xFFFF, 0), nullptr);
    }
    // And leaves them again, its links undone.
    definition->RemoveBlock(added);
    delete added;
    for (CFctMacro* instance : {a, b})
    {
        EXPECT_EQ(instance->GetInnerBlocks().GetBlockCount(), 1u);
    }
}

TEST_F(MacroDefinition, AMacroCannotBePlacedInsideAMacro)
{
    CFctMacroDef* const outer = Definition(16, 1);
    CFctMacroDef* const nested = Definition(17, 1);
    CFctMacro* const instance = nested->CreateInstance(2);
    ASSERT_NE(instance, nullptr);
    document.graph.GetMacroDefs().Remove(nested);
    ASSERT_NE(outer->AddBlock(instance, false), 0);
    ASSERT_NE(instance->GetPendingMessage(), nullptr);
    EXPECT_EQ(Cp1252ToUtf8(*instance->GetPendingMessage()),
              "Il est interdit d'insérer une macro dans une autre macro.");
    EXPECT_EQ(instance->GetMacroDef(), nullptr);
}

TEST_F(MacroDefinition, InstancesFollowTheDefinitionsLinks)
{
    CFctMacroDef* const definition = Definition(18, 3);
    Link(*definition, 0, 0, kPinOutput, 1, 0);
    Link(*definition, 1, 1, kPinOutput, 2, 1);
    CFctMacro* const instance = Place(*definition);
    ASSERT_NE(instance, nullptr);
    // The definition's blocks carry another macro's high byte.
    for (CFctBase* block : definition->GetBlocks())
    {
        block->SetNumber(static_cast<u16>(0x0500 | (block->GetNumber() & 0xFF)));
    }
    instance->SetNumber(0x0300);
    instance->RenumberInner();
    Link(instance->GetInnerBlocks(), 0x0300, 1, kPinOutput, 0x0302, 0); // not in the definition
    instance->SyncLinksWithDef();

    CBaseGestObjet links(true);
    instance->GetInnerBlocks().CollectLinks(nullptr, &links, false);
    std::vector<std::vector<int>> found;
    for (POSITION at = links.GetHeadPosition(); at != nullptr;)
    {
        const auto* link = dynamic_cast<const CFctLien*>(links.GetNext(at));
        found.push_back(
            {link->sourceNumber, link->sourcePin, link->destinationNumber, link->destinationInput});
    }
    const std::vector<std::vector<int>> expected = {{0x0300, 0, 0x0301, 0}, {0x0301, 1, 0x0302, 1}};
    EXPECT_EQ(found, expected);
}

TEST_F(MacroDefinition, ParametersComeFromTheDefinitionInOneUndoStep)
{
    CFctMacroDef* const definition = Definition(19, 1);
    CFctMacro* const instance = Place(*definition);
    ASSERT_NE(instance, nullptr);
    definition->FindInnerBlock(0)->SetParam(1, 42);
    editing.labels.clear();
    editing.steps.clear();
    instance->CopyParamsFromDef();
    CFctBase* const inner = instance->GetInnerBlocks().GetBlocks().front();
    EXPECT_EQ(inner->GetParam(1), 42);
    EXPECT_EQ(inner->GetNumber(), instance->GetNumber());
    // The block's own step opens inside the macro's, which closes once.
    ASSERT_FALSE(editing.labels.empty());
    EXPECT_EQ(editing.labels.front(), "Rien");
    EXPECT_EQ(editing.steps.back(), "Rien");
    EXPECT_EQ(editing.open, 0);

    // Without blocks, nothing and no step.
    CFctMacroDef* const empty = Definition(20, 0);
    CFctMacro* const bare = empty->CreateInstance(0);
    ASSERT_NE(bare, nullptr);
    editing.labels.clear();
    bare->CopyParamsFromDef();
    EXPECT_TRUE(editing.labels.empty());
    delete bare;
}

TEST_F(MacroDefinition, RenumberingMovesEachPinAndInnerBlockOnce)
{
    // Blocks 3 and 0, in that order, become 0 and 1: the pin and the inner copy of block 3
    // move to 0 and must not move on to 1 with block 0.
    auto* definition = new CFctMacroDef(0x31);
    definition->SetOwner(&document);
    document.graph.GetMacroDefs().Add(definition);
    definition->AddPlain(Gate(3));
    definition->AddPlain(Gate(0));
    definition->FindInnerBlock(3)->SetParam(0, 33);
    definition->FindInnerBlock(0)->SetParam(0, 44);
    CFctLienExterne* const fromThree = Pin(*definition, 3, 0, kPinInput);
    CFctLienExterne* const fromZero = Pin(*definition, 0, 1, kPinInput);
    CFctMacro* const instance = Place(*definition);
    ASSERT_NE(instance, nullptr);

    document.graph.RenumberMacroDefinitions();

    EXPECT_EQ(fromThree->innerNumber, 0);
    EXPECT_EQ(fromZero->innerNumber, 1);
    const u16 high = instance->GetNumber();
    CFctGestFonction& inner = instance->GetInnerBlocks();
    ASSERT_NE(inner.FindByNumberMasked(high | 0, 0xFFFF, 0), nullptr);
    ASSERT_NE(inner.FindByNumberMasked(high | 1, 0xFFFF, 0), nullptr);
    EXPECT_EQ(inner.FindByNumberMasked(high | 0, 0xFFFF, 0)->GetParam(0), 33);
    EXPECT_EQ(inner.FindByNumberMasked(high | 1, 0xFFFF, 0)->GetParam(0), 44);
}

TEST_F(MacroDefinition, APinLeavesWithItsBlockAndNoPinNamesAnotherBlockAfterRenumbering)
{
    // Block 1 carries the macro's output; block 2 the macro's input. Block 1 goes, then the
    // definition is renumbered: block 2 becomes index 1, where the stale pin of block 1 would
    // have found it.
    CFctMacroDef* const definition = Definition(0x32, 3);
    Pin(*definition, 1, 0, kPinOutput);
    CFctLienExterne* const input = Pin(*definition, 2, 0, kPinInput);
    CFctMacro* const instance = Place(*definition);
    ASSERT_NE(instance, nullptr);
    // A sheet block fed by the macro's output: it goes with the pin too.
    CFctBase* const sheet = Gate(5);
    document.graph.AddPlain(sheet);
    ASSERT_EQ(instance->AddOutputLink(sheet->GetInputSource(1), 0), 1);
    sheet->SetInputSourceOutput(instance->GetOutputLinks(0), 1);
    ASSERT_NE(sheet->GetInputSource(1)->output, nullptr);
    CFctBase* const carrier = definition->FindInnerBlock(1);
    CFctBase* const fed = definition->FindInnerBlock(2);

    definition->RemoveBlock(carrier);
    delete carrier;

    ASSERT_EQ(definition->GetExternalLinks().size(), 1u) << "the output pin left with its block";
    EXPECT_EQ(definition->GetExternalLinks().front(), input);
    ASSERT_NE(definition->GetModel(), nullptr);
    EXPECT_EQ(definition->GetModel()->outputCount, 0);
    EXPECT_EQ(definition->GetModel()->inputCount, 1);
    EXPECT_EQ(sheet->GetInputSource(1)->output, nullptr) << "no source into a deleted block";

    document.graph.RenumberMacroDefinitions();
    for (const CFctLienExterne* link : definition->GetExternalLinks())
    {
        EXPECT_EQ(definition->FindInnerBlock(link->innerNumber), fed);
    }
    EXPECT_EQ(input->innerNumber, 1);
    EXPECT_EQ(instance->GetInputSource(0),
              instance->GetInnerBlocks()
                  .FindByNumberMasked(static_cast<u16>(instance->GetNumber() | 1), 0xFFFF, 0)
                  ->GetInputSource(0));
}

} // namespace
