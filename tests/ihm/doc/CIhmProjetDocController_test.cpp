// Guards the controller model of a project: its identity and extensions written into the
// diagram header, the library slots a smaller controller lacks (37112), a mode that forbids
// used blocks: they are listed, and Cancel keeps program, restrictions and controller; the
// extension blocks kept only with an extension of their type at their position, and made from
// the extension libraries for an extension that has none.

#include "DocFixture.h"

#include "app/IhmMessages.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/CDevRemarqBloc.h"
#include "dll/CDllDC44.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/registry/CFctInfo.h"
#include "platform/Cp1252.h"

#include "FctTestBlock.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace
{

using Controller = DocTest;

/// A controller whose record carries recognisable values, with one mode of id 1.
std::unique_ptr<CDevJ9> MakeController(u8 librarySlots)
{
    auto controller = std::make_unique<CDevJ9>();
    SModeleControleur& model = controller->GetModel();
    // Copies the eight characters without a closing zero. The header test reads back exactly eight
    // for the same reason.
    std::memcpy(model.reference, "SR3B261B", 8);
    model.modelKey = 0x1234;
    model.hardwareVersion[0] = 3;
    model.hardwareVersion[1] = 4;
    model.bootVersion[0] = 5;
    model.bootVersion[1] = 6;
    model.defaultCycleFactor = 5;
    // The slot count is given twice, in the record and to the controller itself, and the two must
    // agree.
    model.librarySlotCount = librarySlots;
    controller->SetLibrarySlots(librarySlots);
    // Comes after the last write to the record. A test that edits the record later, as the one
    // with "SR3B101B" does, has to store it again.
    controller->StorePristineModel();
    // The software and firmware versions are those of the mode the controller runs.
    CDevModeFonc& mode = controller->AddMode(1);
    mode.SetSoftwareVersion(7, 0);
    mode.SetFirmwareVersion(8, 9, 0);
    controller->SelectMode(1);
    return controller;
}

// Derives every byte of the extension from first, so a swapped or shifted field shows up. With 20,
// the versions are 20, 21, 22 and 23, the settings start at 30 and the last byte is 119. The
// reference must have at least eight characters, since eight are copied.
void FitExtension(CDevJ9& controller, s32 position, const char* reference, u8 first, u16 subKey = 0)
{
    auto extension = std::make_unique<CDevExtension>();
    SModeleExtension& model = extension->GetModel();
    model.positionCode = position;
    model.subKey = subKey;
    std::memcpy(model.reference, reference, 8);
    model.hardwareVersion[0] = first;
    model.hardwareVersion[1] = static_cast<u8>(first + 1);
    model.softwareVersion[0] = static_cast<u8>(first + 2);
    model.softwareVersion[1] = static_cast<u8>(first + 3);
    std::array<u8, CDevExtension::kSettingsSize> settings{};
    for (std::size_t i = 0; i < settings.size(); ++i)
    {
        settings[i] = static_cast<u8>(first + 10 + i);
    }
    extension->SetCommSettings(settings, static_cast<u8>(first + 99));
    // Ownership passes to the controller here, so the extension must not be used or deleted by
    // this function afterwards.
    controller.Add(extension.release());
}

// Views the diagram header as plain bytes, so the tests check the stored layout by offset and not
// through the names of the structure's fields. The pointer belongs to the document.
const u8* HeaderBytes(CIhmProjetDoc& document)
{
    return reinterpret_cast<const u8*>(document.GetGraphe()->GetDiagramme());
}

} // namespace

TEST_F(Controller, TheModelAndItsExtensionsGoIntoTheHeader)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    std::unique_ptr<CDevJ9> model = MakeController(4);
    FitExtension(*model, 1, "SR3XT141", 20);
    FitExtension(*model, 2, "SR3XT43B", 40);
    // Zeroed beforehand so that the 5 expected at offset 210 can only come from the controller's
    // default cycle factor.
    document.GetGraphe()->GetDiagramme()->cycleFactor = 0;
    ASSERT_TRUE(document.ChangeControllerModel(*model, true));

    const u8* header = HeaderBytes(document);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(header + 186), 8), "SR3B261B");
    // Only the low byte of the model key 0x1234 is expected here; the next byte already holds the
    // hardware version.
    EXPECT_EQ(header[194], 0x34);
    EXPECT_EQ(header[195], 3);
    EXPECT_EQ(header[196], 4);
    EXPECT_EQ(header[197], 5);
    EXPECT_EQ(header[198], 6);
    EXPECT_EQ(header[200], 2);
    EXPECT_EQ(header[201], 7);
    EXPECT_EQ(header[202], 8);
    EXPECT_EQ(header[203], 9);
    EXPECT_EQ(header[208], 0);
    // The cycle factor is a 16-bit word with its low byte first: 5 at offset 210 and 0 at 211.
    EXPECT_EQ(header[210] | header[211] << 8, 5);
    struct Extension
    {
        // Offset of the extension's key byte. Each extension takes 50 bytes: 1 for the key, 8 for
        // the reference, 4 for versions, 36 for settings and 1 at the end. The first starts at
        // 257, so the second starts at 307.
        std::size_t at;
        u8 key;
        const char* reference;
        u8 first;
    };
    for (const Extension& e :
         {Extension{257, 1, "SR3XT141", 20}, Extension{307, 2, "SR3XT43B", 40}})
    {
        SCOPED_TRACE(e.at);
        EXPECT_EQ(header[e.at], e.key);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(header + e.at + 1), 8), e.reference);
        for (std::size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(header[e.at + 9 + i], e.first + i);
        }
        for (std::size_t i = 0; i < 36; ++i)
        {
            EXPECT_EQ(header[e.at + 13 + i], static_cast<u8>(e.first + 10 + i));
        }
        EXPECT_EQ(header[e.at + 49], e.first + 99);
    }
}

TEST_F(Controller, NoExtensionsLeaveTheirFieldsZero)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    // Fills both 50-byte extension areas, 257 to 356, with a value other than zero. The zeros
    // found afterwards must then have been written by the model change and not simply left from a
    // new document.
    std::memset(reinterpret_cast<u8*>(document.GetGraphe()->GetDiagramme()) + 257, 0xEE, 100);
    ASSERT_TRUE(document.ChangeControllerModel(*MakeController(4), true));
    const u8* header = HeaderBytes(document);
    for (std::size_t at = 257; at <= 356; ++at)
    {
        EXPECT_EQ(header[at], 0) << at;
    }
}

TEST_F(Controller, ASmallerControllerNeedsTheLibrariesRemovedFirst)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    ASSERT_TRUE(document.ChangeControllerModel(*MakeController(6), true));
    // Takes 5 of the 6 slots, leaving 1 free. The figures below all follow from these 5.
    ASSERT_TRUE(document.ReserveLibrarySlots(5));
    sink.Clear();
    // With 5 slots in use and only 2 offered, the change is refused.
    EXPECT_FALSE(document.ChangeControllerModel(*MakeController(2), true));
    ASSERT_EQ(Messages().size(), 1u);
    // The number in the text is how many slots have to be given up first: 5 used minus 2 available
    // makes 3.
    EXPECT_EQ(Messages()[0], Cp1252ToUtf8(IhmFormat(37112, {3})));
    // The refusal must leave the old model in force: 6 slots in total and 6 - 5 = 1 free.
    // GetLibrarySlots gives the free ones, not the total.
    EXPECT_EQ(document.GetModelLibrarySlots(), 6u);
    EXPECT_EQ(document.GetLibrarySlots(), 1u);
    ASSERT_TRUE(document.ChangeControllerModel(*MakeController(8), true));
    // The reserved slots survive an accepted change: 8 - 5 = 3 are free.
    EXPECT_EQ(document.GetLibrarySlots(), 3u);
}

TEST_F(Controller, AModeThatForbidsUsedBlocksListsThemAndCancelKeepsAll)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    // The controller passed in is a temporary that is gone after this statement, yet the
    // document's controller is read later. The document must therefore keep its own copy.
    ASSERT_TRUE(document.ChangeControllerModel(*MakeController(4), true));
    ASSERT_NE(AddBlock(document, 2), nullptr);
    ASSERT_NE(AddBlock(document, 3), nullptr);
    ASSERT_NE(AddBlock(document, 3), nullptr);
    // The strict controller differs in its reference too, so the checks can tell which of the two
    // the document holds.
    std::unique_ptr<CDevJ9> strict = MakeController(4);
    std::memcpy(strict->GetModel().reference, "SR3B101B", 8);
    strict->StorePristineModel();
    CDevModeFonc& mode = *strict->GetCurrentMode();
    // Type 2 is forbidden outright and type 3 is limited to one block, while the program holds one
    // block of type 2 and two of type 3.
    mode.AddBlockLimit(2, CDevRemarqBloc::kRuleForbidden, 0);
    mode.AddBlockLimit(3, CDevRemarqBloc::kRuleLimited, 1);
    const CFctInfo* info = document.GetModeRestrictions().FindInfo(2);
    // The rule is copied as a number because the info object belongs to the document and may be
    // altered by the attempt. FindInfo may return null, hence the guard here and at the
    // comparison.
    const u32 ruleBefore = info != nullptr ? info->rule : 0;

    harness.dialogs.listAnswer = false;
    EXPECT_FALSE(document.ChangeControllerModel(*strict, true));
    ASSERT_EQ(harness.dialogs.listsShown.size(), 1u);
    // Both blocks of type 3 are listed, not just the one above the limit, so the list has 1 + 2 =
    // 3 entries.
    EXPECT_EQ(harness.dialogs.listsShown[0].size(), 3u);
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 3u);
    EXPECT_EQ(document.GetController()->GetReference(), "SR3B261B");
    if (info != nullptr)
    {
        EXPECT_EQ(info->rule, ruleBefore);
    }

    // Accepting the list removes every listed block. The program ends up empty, although the limit
    // alone would have allowed one block of type 3 to stay.
    harness.dialogs.listAnswer = true;
    EXPECT_TRUE(document.ChangeControllerModel(*strict, true));
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 0u);
    EXPECT_EQ(document.GetController()->GetReference(), "SR3B101B");
}

TEST_F(Controller, AnExtensionBlockNeedsAnExtensionOfItsTypeAtItsPosition)
{
    SDocHarness harness;
    // An extension's block type is its sub-key plus the user-interface language index.
    harness.host.uiLanguageIndex = 1;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    std::unique_ptr<CDevJ9> model = MakeController(4);
    // With language index 1, sub-key 600 at position 1 calls for block type 601, and sub-key 700
    // at position 2 calls for 701.
    FitExtension(*model, 1, "SR3XT141", 20, 600);
    FitExtension(*model, 2, "SR3XT43B", 40, 700);
    ASSERT_TRUE(document.ChangeControllerModel(*model, true));

    struct Case
    {
        u16 type;
        s32 position; ///< parameter 0 of the block
        bool supported;
    };
    // Types 600 and 602 miss the expected 601 by one on either side. Position 257 is 0x101, whose
    // low byte is 1, so the last case fails if only one byte of the position is compared.
    for (const Case& c :
         {Case{601, 1, true}, Case{701, 2, true}, Case{601, 2, false}, Case{701, 1, false},
          Case{600, 1, false}, Case{602, 1, false}, Case{601, 257, false}})
    {
        SCOPED_TRACE(::testing::Message() << c.type << " at " << c.position);
        const auto description = MakeModel(c.type, "EXT", {}, {}, {}, {{"P1", kTypeWord, 0}});
        CTestBlock block(c.type, description.get());
        ASSERT_NE(block.AllocBlocDiagramme(), 0);
        block.SetParam(0, c.position);
        // Makes sure the block holds the full position. If 257 were cut down when stored, the last
        // case would no longer test what it is meant to.
        ASSERT_EQ(block.GetParam(0), c.position);
        EXPECT_EQ(document.SupportsInstanceBlock(block), c.supported);
    }
}

TEST_F(Controller, AnExtensionWithoutItsBlockGetsOneFromTheExtensionLibraries)
{
    // The fixture block library of number 601 needs the fixture FBD simulator.
    const std::string fakes = std::string(J9_METIER_FAKES_DIR) + "/";
    ASSERT_TRUE(g_DllSimuFbd.Load(fakes + "FakeSimuFbd.so"));
    // Folder, library and settings file share one stem, and the copy gives this test its own
    // library with its own settings beside it.
    const std::filesystem::path folder = TempPath("J9DC1A00601");
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "J9DC1A00601.so";
    std::filesystem::copy_file(fakes + "FakeBlockLibrary.so", path);
    // The stream is a temporary, so the settings file is closed and complete when the statement
    // ends, before the library is loaded below.
    std::ofstream(folder / "J9DC1A00601.fake") << "number=601\nparams=1\n";
    CDllGestMetier libraries;
    std::unique_ptr<CDllMetier> library = CDllMetier::CreateFromFile(path.string(), true);
    ASSERT_NE(library, nullptr);
    libraries.Add(library.release());
    {
        // The inner scope ends the harness, and with it the document and its blocks, before the
        // libraries are unloaded. A block made from a library must not outlive that library's
        // code.
        SDocHarness harness;
        harness.host.uiLanguageIndex = 1;
        harness.host.extensionLibraries = &libraries;
        ASSERT_TRUE(harness.document->OnNewDocument());
        CIhmProjetDoc& document = *harness.document;
        std::unique_ptr<CDevJ9> model = MakeController(4);
        FitExtension(*model, 1, "SR3XT141", 20, 600);
        FitExtension(*model, 2, "SR3XT43B", 40, 700); // no library 701
        ASSERT_TRUE(document.ChangeControllerModel(*model, true));

        document.BindExtensionBlocks();
        // A reference to the live list, so the later counts show the effect of each further
        // binding without fetching it again.
        const CBaseGestObjet& instances = document.GetGraphe()->GetInstanceBlocks();
        ASSERT_EQ(instances.GetCount(), 1u);
        CFctBase* made = document.GetController()->GetExtensionPos1()->GetLinkedBlock();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(instances.GetHead(), made);
        EXPECT_EQ(made->GetType(), 601);
        EXPECT_EQ(made->GetParam(0), 1) << "its position";
        // No library provides type 701, so the second extension stays without a block, and this
        // must not prevent the first from getting one.
        EXPECT_EQ(document.GetController()->GetExtensionPos2()->GetLinkedBlock(), nullptr);

        // Bound again: the block is found, not made twice.
        document.BindExtensionBlocks();
        EXPECT_EQ(instances.GetCount(), 1u);
        EXPECT_EQ(document.GetController()->GetExtensionPos1()->GetLinkedBlock(), made);

        // Its extension gone, the block leaves the program.
        std::unique_ptr<CDevJ9> without = MakeController(4);
        FitExtension(*without, 2, "SR3XT43B", 40, 700);
        // The new controller keeps the extension at position 2 and drops the one at position 1, so
        // the block of type 601 has lost its match.
        ASSERT_TRUE(document.ChangeControllerModel(*without, true));
        document.BindExtensionBlocks();
        EXPECT_EQ(instances.GetCount(), 0u);
    }
    // Undone in reverse order of loading: the block library needs the simulator, so the simulator
    // goes last.
    libraries.UnloadAll();
    g_DllSimuFbd.Unload();
}
