// Guards the block-type registry and the factory: the palette order, the fast counter 84 that
// files hold registered for its description but kept out of the palette, the visibility file
// ("0" and "FALSE" hide, "False" does not), and the unknown blocks made for types without class
// with the reason each reports (37063, 37690 for the previous generation, 37545 for a
// registered type the controller refused); the palettes' wizards: the timer wizard, then the
// folder wizards, listed by kind and found by id, the folder wizards left to their set.
#include "../FctManagerTestSupport.h"

#include "../../platform/TemporaryFolder.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "fct/core/CFctInconnue.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctGestWizard.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace
{

// Gives each test the French texts and a model to build blocks from, and empties the global
// registry afterwards.
class FctRegistry : public ::testing::Test
{
protected:
    void SetUp() override { FctUseInstalledFrenchTexts(); }
    // The registry, its wizards and the list of deleted functions are global, so whatever a test
    // leaves there would change the counts and lookups of the next one.
    void TearDown() override
    {
        g_GestModele.Clear();
        g_GestModele.ClearWizards();
        BaseClearDeletedFunctions();
    }
    // One AND gate model serves for every type: the tests look at type numbers, which come from
    // the block and not from this model.
    std::unique_ptr<SModeleLogique> model = MakeGateModel(2, "AND");
};

TEST_F(FctRegistry, ThePalettesListTheirTypesInOrderAndTheFastCounterStaysOutside)
{
    const std::vector<u16>& fbd = CFctGestModele::FbdPaletteOrder();
    ASSERT_EQ(fbd.size(), 70u);
    EXPECT_EQ(fbd.front(), 35);
    EXPECT_EQ(fbd.back(), 48);
    // The size was asserted first, since stepping back seven places from the end needs at least
    // seven elements.
    EXPECT_EQ(std::vector<u16>(fbd.end() - 7, fbd.end()),
              (std::vector<u16>{42, 43, 44, 45, 46, 47, 48}));
    const std::vector<u16>& ladder = CFctGestModele::LadderOrder();
    ASSERT_EQ(ladder.size(), 15u);
    EXPECT_EQ(ladder.front(), 159);
    EXPECT_EQ(std::count(fbd.begin(), fbd.end(), 84), 0);

    // Every FBD type of the factory table is in the palette or registered outside it.
    for (u16 type : FctBuiltInBlockTypes())
    {
        if (FctIsLadderType(type))
        {
            continue;
        }
        const auto& outside = CFctGestModele::TypesOutsidePalettes();
        // A type added to the factory table but to neither list fails here, and its number is
        // printed.
        EXPECT_TRUE(std::count(fbd.begin(), fbd.end(), type) == 1 ||
                    std::count(outside.begin(), outside.end(), type) == 1)
            << type;
    }

    std::vector<u16> types = fbd;
    // The palette order does not contain 84, so it is added by hand to give it a class; without
    // one, registering it would yield nothing.
    types.push_back(84);
    CTestBlockClasses classes(types, model.get());
    g_GestModele.RegisterFbdTypes();
    CBaseGestObjet listed;
    // The collected list must match the palette in content and order, so 84 may not appear in it,
    // although the lookup by type below does find it.
    g_GestModele.CollectByKind(&listed, kKindFbdFunction);
    std::vector<u16> order;
    for (POSITION at = listed.GetHeadPosition(); at != nullptr;)
    {
        order.push_back(dynamic_cast<CFctBase*>(listed.GetNext(at))->GetType());
    }
    EXPECT_EQ(order, fbd);
    ASSERT_NE(g_GestModele.FindByType(84), nullptr) << "its description is loaded";
    EXPECT_EQ(g_GestModele.FindByType(84)->GetType(), 84);
    EXPECT_EQ(g_GestModele.FindByType(0xFB41), nullptr);
}

TEST_F(FctRegistry, ATypeWithoutClassOrModelIsNotOffered)
{
    // Two separate conditions are checked: type 35 has a class but a null model, type 11 has no
    // class. Either refusal returns null and must leave the registry empty.
    CTestBlockClasses withoutModel({35}, nullptr);
    EXPECT_EQ(g_GestModele.RegisterType(35), nullptr) << "the logic model does not describe it";
    EXPECT_EQ(g_GestModele.RegisterType(11), nullptr) << "no class";
    EXPECT_EQ(g_GestModele.GetBlockCount(), 0u);
}

TEST(FctLibraryVisibility, OnlyExactlyZeroOrFalseHidesALibrary)
{
    struct Case
    {
        const char* file;
        u32 number;
        bool visible;
    };
    // The key is the low 16 bits of the number written on five digits: 0x1007B keeps 0x007B, which
    // is 123, hence "00123". The value is compared with case, so only "0" and "FALSE" hide the
    // library, and a missing key leaves it visible.
    const Case cases[] = {
        {"[FM]\n00123=0\n", 123, false},
        {"[FM]\n00123=FALSE\n", 123, false},
        {"[FM]\n00123=False\n", 123, true},
        {"[FM]\n00123=false\n", 123, true},
        {"[FM]\n00123=1\n", 123, true},
        {"[FM]\n123=0\n", 123, true},        // written without leading zeros: another key
        {"[FM]\n00123=0\n", 0x1007B, false}, // the low 16 bits of the number
        {"", 123, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(FctIsLibraryVisible(IniFile::FromText(c.file), c.number), c.visible);
    }
    // A file that does not exist behaves like an empty one: nothing is hidden.
    EXPECT_TRUE(FctIsLibraryVisible(IniFile("/nonexistent/FMVis.ini"), 123));
}

// A library hidden then shown again is written under its five-digit key and read back so.
TEST(FctLibraryVisibility, AWrittenChoiceReadsBack)
{
    IniFile visibility = IniFile::FromText("");
    // Hiding writes the word "FALSE" and not "0", though both are understood when read.
    FctSetLibraryVisible(visibility, 0x1007B, false);
    EXPECT_EQ(visibility.ReadString("FM", "00123", ""), "FALSE");
    EXPECT_FALSE(FctIsLibraryVisible(visibility, 123));
    FctSetLibraryVisible(visibility, 123, true);
    EXPECT_EQ(visibility.ReadString("FM", "00123", ""), "TRUE");
    EXPECT_TRUE(FctIsLibraryVisible(visibility, 123));
    // 0x1007B and 123 share the key 00123, so the second call replaced the first value instead of
    // adding a line.
    EXPECT_EQ(visibility.KeyNames("FM").size(), 1u);
}

TEST_F(FctRegistry, TypesWithoutClassBecomeUnknownBlocksThatKeepTheirNumber)
{
    for (u16 type : {u16{0}, u16{11}, u16{0xFB41}, u16{0xFB01}})
    {
        SCOPED_TRACE(type);
        std::unique_ptr<CFctBase> block(FctNewBlock(type));
        auto* unknown = dynamic_cast<CFctInconnue*>(block.get());
        ASSERT_NE(unknown, nullptr);
        // Every unknown block answers 0 as its type, so code that needs the number found in the
        // file has to ask for the real type.
        EXPECT_EQ(unknown->GetType(), 0);
        EXPECT_EQ(unknown->GetRealType(), type);
    }
}

TEST_F(FctRegistry, EachUnknownBlockSaysWhyItsFunctionIsMissing)
{
    auto libraryModel = MakeGateModel(300, "MAPOMPE");
    // Type 300 is registered as a library block so that the last case can find its name: the
    // message then says MAPOMPE, where the unregistered types show only a number.
    g_GestModele.AddLibraryBlock(new CTestBlock(300, libraryModel.get(), kKindLibrary));
    struct Case
    {
        u16 type;
        u8 family;
        const char* expected;
    };
    const Case cases[] = {
        {11, 3, "La fonction n°11 n'est pas disponible dans le contrôleur sélectionné."},
        {0, 3, "La fonction n°0 n'est pas disponible dans le contrôleur sélectionné."},
        {200, 1, "La fonction n°200 n'est pas disponible dans cette version d'fabrium."},
        {300, 3, "La fonction MAPOMPE n'est pas disponible dans le contrôleur sélectionné."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        CFakeProjectDocument document;
        auto* unknown = new CFctInconnue(c.type);
        document.graph.AddPlain(unknown);
        // The stream holds no data; what matters is the family it carries. Family 1 gives the
        // "cette version" wording for type 200, and family 3 the "contrôleur sélectionné" wording
        // for types 11 and 0.
        CReadStream stream({}, CBaseBuffer::kPurposeFile, c.family, 32);
        // Resolving only prepares the message. The removal from the diagram, the modified mark and
        // the entry among the deleted functions are checked after the flush, and the pointer is
        // not used again once the block has left the graph.
        unknown->ResolveAfterLoad(stream.Get());
        ASSERT_NE(unknown->GetPendingMessage(), nullptr);
        EXPECT_EQ(Cp1252ToUtf8(*unknown->GetPendingMessage()), c.expected);

        unknown->FlushPendingMessage();
        EXPECT_EQ(document.graph.GetBlockCount(), 0u) << "it left the diagram";
        EXPECT_EQ(document.modified, 1);
        ASSERT_EQ(BaseGetDeletedFunctions().size(), 1u);
        // The list outlives the document of each pass, so it is emptied here for the next case to
        // find exactly one entry again.
        BaseClearDeletedFunctions();
    }
}

TEST_F(FctRegistry, TheFactoryTakesOnlyBuiltInTypesAndBuildsEachRegisteredClass)
{
    for (u16 type : {u16{0}, u16{11}, u16{41}, u16{153}, u16{300}, u16{0xFB01}})
    {
        // The creator passed is a usable one, so the refusal comes from the type number alone. The
        // next check is the reverse: a built-in number with an empty creator.
        EXPECT_FALSE(FctRegisterBlockClass(type, [] { return nullptr; })) << type;
    }
    EXPECT_FALSE(FctRegisterBlockClass(35, FctBlockCreator()));
    CTestBlockClasses classes(FctBuiltInBlockTypes(), model.get());
    EXPECT_EQ(FctRegisteredBlockTypes(), FctBuiltInBlockTypes());
    // Every registered class builds a block of its own type, never an unknown block.
    for (u16 type : FctRegisteredBlockTypes())
    {
        std::unique_ptr<CFctBase> block(FctNewBlock(type));
        ASSERT_NE(block, nullptr) << type;
        EXPECT_EQ(dynamic_cast<CFctInconnue*>(block.get()), nullptr) << type;
        // An unknown block would answer 0 here, so this also catches a class registered under the
        // wrong number.
        EXPECT_EQ(block->GetType(), type);
    }
}

TEST_F(FctRegistry, MacroTypesGoToTheMacroClass)
{
    FctSetMacroCreator([](u16 type) { return new CTestMacro(type, nullptr); });
    std::unique_ptr<CFctBase> macro(FctNewBlock(0xFB40));
    EXPECT_NE(dynamic_cast<CTestMacro*>(macro.get()), nullptr);
    // The creator is global; left in place, it would also receive the macro numbers that other
    // tests expect to become unknown blocks.
    FctSetMacroCreator(nullptr);
}

TEST_F(FctRegistry, TheWizardsAreTheTimerWizardThenTheFolderWizardsByKindAndId)
{
    g_GestModele.RegisterWizard(2);
    EXPECT_EQ(g_GestModele.FindWizard(1), nullptr) << "only kind 1 makes a wizard";
    g_GestModele.RegisterWizard(1);
    CFctBaseWizard* const timer = g_GestModele.FindWizard(1);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetKind(), 4097u);
    EXPECT_EQ(Cp1252ToUtf8(timer->GetTooltip()), "Temporisateurs");

    // A folder wizard of the logic palette, and one that keeps its first kind.
    TemporaryFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the wizard loads it.
    std::ofstream(folder / "text_0.ini") << "[COMMUN]\nTOOLTIP=Logique\nTYPE=LOGIC\n";
    auto* const logic = new CFctWizardMacro(1001);
    auto* const fbd = new CFctWizardMacro(1002);
    ASSERT_TRUE(logic->Load(folder.Path()));
    // Only the first wizard was loaded, and its TYPE=LOGIC moves it to kind 4100. The second never
    // reads a file and stays at 4097, the kind of the timer wizard. Both must be in the set before
    // AddFolderWizards, which takes them from there.
    FctGetWizardSet().Add(logic);
    FctGetWizardSet().Add(fbd);
    g_GestModele.AddFolderWizards();
    EXPECT_EQ(g_GestModele.FindWizard(1001), logic);
    EXPECT_EQ(g_GestModele.FindWizard(1002), fbd);
    EXPECT_EQ(g_GestModele.FindWizard(1003), nullptr);

    // Returns the wizards of one kind in registry order. They are compared by address, and they
    // outlive the local list that collected them.
    const auto ofKind = [](u32 kind)
    {
        CBaseGestObjet found;
        g_GestModele.CollectWizardsOfKind(&found, kind);
        std::vector<const CBaseObjet*> wizards;
        for (POSITION at = found.GetHeadPosition(); at != nullptr;)
        {
            wizards.push_back(found.GetNext(at));
        }
        return wizards;
    };
    EXPECT_EQ(ofKind(4097), (std::vector<const CBaseObjet*>{timer, fbd}));
    EXPECT_EQ(ofKind(4100), (std::vector<const CBaseObjet*>{logic}));
    EXPECT_TRUE(ofKind(4099).empty());
    // A null list must be tolerated; the check is simply that the call returns.
    g_GestModele.CollectWizardsOfKind(nullptr, 4097);

    // The folder wizards stay with their set.
    g_GestModele.ClearWizards();
    EXPECT_EQ(g_GestModele.FindWizard(1), nullptr);
    EXPECT_EQ(g_GestModele.FindWizard(1001), nullptr);
    EXPECT_EQ(FctGetWizardSet().FindWizard(1001), logic);
    // The set is emptied only after the registry has let go of its wizards; the other way round,
    // the registry would hold pointers to deleted objects.
    FctGetWizardSet().DeleteAll();
}

} // namespace
