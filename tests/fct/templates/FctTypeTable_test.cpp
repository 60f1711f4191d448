// Guards the per-type constants of the built-in block types: each type's class from the factory,
// its kind, palette picture, picture count and state picture, and that a number without a class
// of its own becomes an unknown block keeping the number.
#include "FctTypeFixture.h"

#include "fct/core/CFctInconnue.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/templates/CFctStandardFBD.h"
#include "fct/templates/FctTypeTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace
{

// typeid on a reference gives the class of the object actually built, not CFctBase. Given no
// buffer, __cxa_demangle returns memory from malloc, which has to be released here.
std::string ClassName(const CFctBase& block)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(block).name(), nullptr, nullptr, &status);
    // On failure the demangler returns null, and a std::string must not be built from null, so the
    // status decides first. The text is copied before the buffer goes, and free accepts null.
    std::string text = status == 0 ? name : "";
    std::free(name);
    return text;
}

// The expected constants of one type number. They are compared with the table row and, where
// builtHere is set, again with a block made from that number.
struct TypeCase
{
    u16 type;
    // Null for 0xFB41 and 0xFB42, which have a row but no class name in it.
    const char* className;
    u32 kind;
    // 0 where the row has no palette picture, as for type 159 and the two macro pin numbers.
    u32 palette;
    int pictureCount; ///< variants offered (kinds 0x1000 and 0x1006 only)
    bool stateAtZero; ///< the second picture of mode 0 differs
    bool builtHere;   ///< the class is one of the logic, I/O, timer and step families
};

// Worked out from the table of built-in types: kind, palette picture, the length of the first
// picture table for the input and output kinds, and whether the two tables differ at mode 0.
constexpr TypeCase kTypes[] = {
    {0, "CFctInconnue", 0x1001, 248, 0, false, false},
    {1, "CFctFbdAlt", 0x1001, 207, 0, false, true},
    {2, "CFctFbdLogiAND", 0x1004, 196, 0, false, true},
    {3, "CFctFbdBooleen", 0x1001, 130, 0, false, true},
    {4, "CFctFbdCompare", 0x1001, 166, 0, false, false},
    {5, "CFctFbdCounter", 0x1001, 179, 0, false, false},
    {6, "CFctFbdTimerAc", 0x1010, 180, 0, false, true},
    {7, "CFctFbdDisplay", 0x1001, 181, 0, false, false},
    {8, "CFctFbdTimerLi", 0x1010, 168, 0, false, true},
    {9, "CFctFbdGain", 0x1001, 182, 0, false, false},
    {10, "CFctFbdHMeter", 0x1001, 169, 0, false, false},
    {21, "CFctFbdLogiNAND", 0x1004, 192, 0, false, true},
    {22, "CFctFbdLogiNOR", 0x1004, 193, 0, false, true},
    {23, "CFctFbdLogiNot", 0x1004, 195, 0, false, true},
    {24, "CFctFbdTimerBh", 0x1010, 4037, 0, false, true},
    {25, "CFctFbdLogiOR", 0x1004, 191, 0, false, true},
    {26, "CFctFbdTimerBw", 0x1010, 183, 0, false, true},
    {27, "CFctFbdSchmitt", 0x1001, 171, 0, false, false},
    {28, "CFctFbdSetReset", 0x1001, 172, 0, false, true},
    {29, "CFctFbdTimeSw", 0x1001, 184, 0, false, false},
    {30, "CFctFbdUpDownCounter", 0x1001, 185, 0, false, false},
    {31, "CFctFbdLogiXOR", 0x1004, 194, 0, false, true},
    {32, "CFctFbdZoneCmp", 0x1001, 186, 0, false, false},
    {33, "CFctFbdInAna", 0x1000, 210, 4, false, true},
    {34, "CFctFbdInAnaF", 0x1000, 310, 1, false, true},
    {35, "CFctFbdInTor", 0x1000, 131, 9, true, true},
    {36, "CFctFbdInTorF", 0x1000, 308, 1, true, true},
    {37, "CFctFbdOutPWM", 0x1006, 345, 1, false, true},
    {38, "CFctFbdOutTor", 0x1006, 336, 15, true, true},
    {39, "CFctFbdInCOn", 0x1000, 312, 1, true, true},
    {40, "CFctFbdInCOff", 0x1000, 313, 1, true, true},
    {42, "CFctFbdSfcResetInitStep", 0x1003, 247, 0, false, true},
    {43, "CFctFbdSfcInitStep", 0x1003, 248, 0, false, true},
    {44, "CFctFbdSfcStep", 0x1003, 249, 0, false, true},
    {45, "CFctFbdSfcStepDivOr", 0x1003, 250, 0, false, true},
    {46, "CFctFbdSfcConvOr2", 0x1003, 251, 0, false, true},
    {47, "CFctFbdSfcDivAnd2", 0x1003, 252, 0, false, true},
    {48, "CFctFbdSfcStepConvAnd", 0x1003, 253, 0, false, true},
    {49, "CFctFbdInConst", 0x1000, 314, 1, false, true},
    {50, "CFctFbdIn1Sec", 0x1000, 315, 1, true, true},
    {51, "CFctFbdInBtA", 0x1000, 316, 1, true, true},
    {52, "CFctFbdInBtB", 0x1000, 318, 1, true, true},
    {53, "CFctFbdBackLight", 0x1006, 350, 1, true, true},
    {54, "CFctFbdInBtEsc", 0x1000, 725, 1, true, true},
    {55, "CFctFbdInBtOk", 0x1000, 727, 1, true, true},
    {56, "CFctFbdInBtPlus", 0x1000, 729, 1, true, true},
    {57, "CFctFbdInBtMoins", 0x1000, 731, 1, true, true},
    {58, "CFctFbdMultiplex", 0x1001, 4043, 0, false, false},
    {59, "CFctFbdInEteHiver", 0x1000, 4041, 1, true, true},
    {60, "CFctFbdInInteger", 0x1000, 738, 1, false, true},
    {61, "CFctFbdOutInteger", 0x1006, 739, 1, false, true},
    {62, "CFctFbdInEtatModule", 0x1001, 4062, 0, false, true},
    {80, "CFctFbdAddSub", 0x1001, 887, 0, false, false},
    {81, "CFctFbdMulDiv", 0x1001, 885, 0, false, false},
    {82, "CFctFbdCamBloc", 0x1001, 881, 0, false, false},
    {83, "CFctFbdArchiveS", 0x1001, 886, 0, false, false},
    {84, "CFctFbdHSCounter", 0x1001, 4063, 0, false, false},
    {85, "CFctFbdMotBit", 0x1001, 503, 0, false, false},
    {86, "CFctFbdBitMot", 0x1001, 502, 0, false, false},
    {87, "CFctFbdN7Com", 0x1001, 4127, 0, false, false},
    {88, "CFctFbdInAna10Bit", 0x1000, 4085, 1, false, true},
    {89, "CFctFbdOutAnaPwm", 0x1006, 4086, 1, false, true},
    {90, "CFctFbdTotalisateur", 0x1010, 4089, 0, false, false},
    {91, "CFctFbdTimerAc2", 0x1010, 180, 0, false, true},
    {92, "CFctFbdTimerLi2", 0x1010, 168, 0, false, true},
    {93, "CFctFbdTimerBh2", 0x1010, 4037, 0, false, true},
    {94, "CFctFbdTotalisateur2", 0x1010, 4089, 0, false, false},
    {95, "CFctFbdInSupervision", 0x1001, 4099, 0, false, true},
    {96, "CFctFbdOutSupervision", 0x1001, 4103, 0, false, true},
    {97, "CFctFbdMinMax", 0x1001, 4135, 0, false, false},
    {98, "CFctFbdText", 0x1001, 4134, 0, false, false},
    {99, "CFctFbdInAna12Bit", 0x1000, 4142, 1, false, true},
    {151, "CFctLdCompare", 0, 1096, 0, false, false},
    {152, "CFctLdCounter", 0, 1090, 0, false, false},
    {154, "CFctLdText", 0, 1092, 0, false, false},
    {155, "CFctLdHorloge", 0, 1089, 0, false, false},
    {156, "CFctLdMemoireInterne", 0, 1088, 0, false, false},
    {157, "CFctLdCompareCount", 0, 1091, 0, false, false},
    {159, "CFctLdDispatcher", 0, 0, 0, false, false},
    {161, "CFctLdInTor", 0, 1086, 0, false, false},
    {162, "CFctLdInBtZ", 0, 1095, 0, false, false},
    {166, "CFctLdOutTor", 0, 1087, 0, false, false},
    {167, "CFctLdOutBacklight", 0, 1093, 0, false, false},
    {168, "CFctLdInEteHiver", 0, 1094, 0, false, false},
    {173, "CFctLdHSCounter", 0, 1097, 0, false, false},
    {174, "CFctLdN7Com", 0, 4111, 0, true, false},
    {175, "CFctLdTimerJ9", 0, 4128, 0, false, false},
    {0xFB41, nullptr, 0x1010, 0, 0, false, false},
    {0xFB42, nullptr, 0x1010, 0, 0, false, false},
};

// Counts the entries before the first 0, which ends the used part of a table. Type 35 fills
// entries 0 to 8, so it gives 9.
int LeadingPictures(const FctPictureTable& table)
{
    int n = 0;
    // The bound is tested before the entry is read, so a table with all sixteen entries in use
    // stops at 16 and nothing behind it is touched.
    while (n < 16 && table[static_cast<std::size_t>(n)] != 0)
    {
        ++n;
    }
    return n;
}

using FctTypeTableTest = FctTypeTest;

// Checks the row first and the built block second, so a failure tells whether the table is off or
// the class reading it.
TEST_F(FctTypeTableTest, EveryBuiltInTypeHasItsClassKindAndPictures)
{
    // The numbers in kTypes all differ and each must find a row, so equal counts leave no place
    // for a row that is not listed. A type added to the table therefore needs its entry in kTypes
    // as well.
    ASSERT_EQ(std::size(kTypes), kFctTypeRowCount);
    for (const TypeCase& c : kTypes)
    {
        SCOPED_TRACE(c.type);
        const SFctTypeRow* row = FctFindTypeRow(c.type);
        // Stops the test here, because the checks below read through the pointer.
        ASSERT_NE(row, nullptr);
        // Both names must be null or both set. The text is compared only when one is expected.
        EXPECT_EQ(row->className == nullptr, c.className == nullptr);
        if (c.className != nullptr)
        {
            EXPECT_STREQ(row->className, c.className);
        }
        EXPECT_EQ(row->kind, c.kind);
        EXPECT_EQ(row->palettePicture, c.palette);
        // Only inputs and outputs offer a choice of pictures. Another kind may have several
        // entries filled and still counts as 0, as type 1 does with its five.
        const bool inputOrOutput = c.kind == kKindFbdInput || c.kind == kKindFbdOutput;
        EXPECT_EQ(inputOrOutput ? LeadingPictures(row->pictures) : 0, c.pictureCount);
        // A state picture exists when the two tables differ at mode 0. Type 35 has 131 and 4040
        // there, so it has one; equal entries mean the picture does not change with the state.
        EXPECT_EQ(row->pictures[0] != row->picturesOn[0], c.stateAtZero);
        // For the other families the check ends with the row, and no block is made from their
        // numbers.
        if (!c.builtHere)
        {
            continue;
        }
        const std::unique_ptr<CFctBase> block = Make(c.type);
        ASSERT_NE(block, nullptr);
        // Compares the real class of the object, so a factory that pairs a number with the wrong
        // class fails even when the row is right.
        EXPECT_EQ(ClassName(*block), c.className);
        EXPECT_EQ(block->GetType(), c.type);
        // The qualified call picks CBaseObjet's GetType, which tells the sort of object and is the
        // same for these blocks. The unqualified call above gives the block's type number.
        EXPECT_EQ(block->CBaseObjet::GetType(), kTypeFctBlock);
        EXPECT_EQ(block->GetKind(), c.kind);
        // NumberOf turns a bitmap of the fake graphics back into its picture number, so the
        // pictures can be compared without any image.
        EXPECT_EQ(CFakeTypeGraphics::NumberOf(block->GetBitmap()), c.palette);
        EXPECT_EQ(block->GetPictureCount(), c.pictureCount);
        EXPECT_EQ(block->HasStatePicture(0) != 0, c.stateAtZero);
        EXPECT_NE(block->GetModele(), nullptr);
    }
}

TEST_F(FctTypeTableTest, PictureTablesOfTheMultiPictureTypes)
{
    // Type 1 has five equal entries but, being a function block, offers none.
    const std::unique_ptr<CFctBase> alt = Make(1);
    EXPECT_EQ(alt->GetPictureCount(), 0);
    // Mode 4 is the last of the five filled entries and mode 5 the first empty one. An empty entry
    // inside the table gives picture 0 and does not fall back to mode 0.
    EXPECT_EQ(CFakeTypeGraphics::NumberOf(alt->GetPictureBitmap(4)), 207u);
    EXPECT_EQ(CFakeTypeGraphics::NumberOf(alt->GetPictureBitmap(5)), 0u);

    const std::unique_ptr<CFctBase> input = Make(35);
    // Type 35 has nine pictures, so mode 8 is the last one, with a different number in each table.
    EXPECT_EQ(CFakeTypeGraphics::NumberOf(input->GetPictureBitmap(8)), 332u);
    EXPECT_EQ(CFakeTypeGraphics::NumberOf(input->GetPictureBitmapOn(8)), 713u);
    // Past the used entries both tables hold 0.
    EXPECT_EQ(input->HasStatePicture(9), 0);

    const std::unique_ptr<CFctBase> output = Make(38);
    // Mode 14 is the last of the fifteen pictures of type 38.
    EXPECT_EQ(CFakeTypeGraphics::NumberOf(output->GetPictureBitmap(14)), 749u);
    EXPECT_EQ(CFakeTypeGraphics::NumberOf(output->GetPictureBitmapOn(14)), 742u);

    // Type 43 shows picture number 255, which is not the own-picture mode.
    const std::unique_ptr<CFctBase> step = Make(43);
    // The picture on the sheet comes from the table and not from the palette field, which is 248
    // for this type.
    EXPECT_EQ(CFakeTypeGraphics::NumberOf(step->GetPictureBitmap(0)), 255u);
}

TEST_F(FctTypeTableTest, IconModesOutsideTheTablesShowModeZero)
{
    const std::unique_ptr<CFctBase> input = Make(35);
    // 16 is the first mode past the sixteen entries, 254 the last before the own-picture mode, and
    // -1 checks that a negative mode is not used as an index.
    for (int mode : {16, 100, 254, -1})
    {
        SCOPED_TRACE(mode);
        EXPECT_EQ(CFakeTypeGraphics::NumberOf(input->GetPictureBitmap(mode)), 131u);
        EXPECT_EQ(CFakeTypeGraphics::NumberOf(input->GetPictureBitmapOn(mode)), 4040u);
        EXPECT_EQ(input->HasStatePicture(mode), 1);
    }
    // Mode 255 is the block's own picture, none here; the tables are not asked.
    const std::size_t acquired = graphics.bitmaps.size();
    EXPECT_EQ(input->GetPictureBitmap(255), nullptr);
    EXPECT_EQ(input->GetPictureBitmapOn(255), nullptr);
    // An unchanged count shows that neither call had the fake graphics hand out another bitmap.
    EXPECT_EQ(graphics.bitmaps.size(), acquired);
}

TEST_F(FctTypeTableTest, NumbersWithoutAClassBecomeUnknownBlocks)
{
    // These numbers lie in the gaps between the listed types, several at the edges: 11 and 20
    // enclose the gap after type 10, 63 and 79 the one after type 62. 0xFB43 follows the two macro
    // pin numbers.
    for (u16 type : {11, 20, 41, 63, 79, 100, 150, 153, 158, 160, 163, 165, 169, 172, 176, 177,
                     0xFB00, 0xFB43})
    {
        SCOPED_TRACE(type);
        const std::unique_ptr<CFctBase> block(FctNewBlock(type));
        ASSERT_NE(block, nullptr);
        auto* unknown = dynamic_cast<CFctInconnue*>(block.get());
        ASSERT_NE(unknown, nullptr);
        // The block answers with type 0, the row of CFctInconnue, and keeps the number it was
        // asked for apart. For 41, GetType gives 0 and GetRealType gives 41.
        EXPECT_EQ(unknown->GetType(), 0);
        EXPECT_EQ(unknown->GetRealType(), type);
    }
}

TEST_F(FctTypeTableTest, MacroPinPseudoBlocks)
{
    for (u16 type : {0xFB41, 0xFB42})
    {
        SCOPED_TRACE(type);
        // The macro pin numbers have a factory function of their own.
        std::unique_ptr<CFctBase> block(FctNewMacroPinBlock(type));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->GetType(), type);
        EXPECT_EQ(block->GetKind(), kKindTimer);
        // The palette picture of these rows is 0, which gives no bitmap at all.
        EXPECT_EQ(block->GetBitmap(), nullptr);
        EXPECT_EQ(block->GetPictureBitmap(0), nullptr);
        EXPECT_EQ(block->GetInputName(0), "I1L");
        EXPECT_EQ(block->GetInputDataType(0), type == 0xFB41 ? 2u : 0u)
            << "as the program registers them";
    }
    // This function answers null for a number it does not know, while FctNewBlock makes an unknown
    // block of the same 0xFB43.
    EXPECT_EQ(FctNewMacroPinBlock(0xFB43), nullptr);
}

} // namespace
