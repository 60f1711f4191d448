// Guards the device texts and references: joined characteristics, the lines of the input and
// output texts, and references that never overflow their 8-character field.
#include "dev/CDevBase.h"

#include "DevTestSupport.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/DevReference.h"

#include <gtest/gtest.h>

// The " + " separator appears only when both parts have text. A single part comes back bare from
// either position, and two empty parts give an empty text.
TEST(CDevBase, JoinsItsCharacteristics)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* joined;
    } const cases[] = {
        {"24V", "", "24V"},
        {"", "Horloge", "Horloge"},
        {"24V", "Horloge", "24V + Horloge"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        CDevJ9 device;
        // The name is set so that a summary request answered with the name would show up as a
        // difference.
        device.SetName("FJ9-20");
        device.SetCharacteristics(c.first, c.second);
        device.SetSummary("12 ENTREES, 8 SORTIES");
        EXPECT_EQ(device.GetCharacteristics(true), c.joined);
        EXPECT_EQ(device.GetCharacteristics(false), "12 ENTREES, 8 SORTIES")
            << "the summary, never the name again";
    }
}

// Indexes start at 0 and count inputs and outputs apart: with three inputs and one output, index 1
// is past the end for outputs. An index past the end, or -1, gives an empty line.
TEST(CDevBase, GivesOneLineOfItsInputsOrOutputs)
{
    CDevExtension device;
    // The spaces around the text must be gone when the line is read back as index 0.
    device.AppendInputLine("  IH-Entrée H ");
    device.AppendInputLine("IJ-Entrée J");
    device.AppendInputLine("IK");
    device.AppendOutputLine("OB-Sortie B");
    struct Case
    {
        int index;
        bool input;
        const char* line;
    } const cases[] = {{0, true, "IH-Entrée H"}, {2, true, "IK"},           {3, true, ""},
                       {-1, true, ""},           {0, false, "OB-Sortie B"}, {1, false, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.index) + (c.input ? " input" : " output"));
        EXPECT_EQ(device.GetIoLine(c.index, c.input), c.line);
    }
}

TEST(CDevBase, MissingTextsAndCopies)
{
    CDevJ9 source;
    source.SetName("FJ9-20");
    source.SetCharacteristics("24V", "");
    EXPECT_TRUE(source.HasMissingTexts()) << "no summary";
    // A summary is all that was missing: the empty second characteristic and the unset designation
    // and label do not count.
    source.SetSummary("12 entrées");
    EXPECT_FALSE(source.HasMissingTexts());
    source.SetDesignation("Contrôleur");
    source.SetLabel("label");
    source.AppendCommentLine("note");
    source.SetSlot(0);

    CDevJ9 withoutName;
    withoutName.SetName("OWN");
    withoutName.CopyTextsFrom(source, false);
    EXPECT_EQ(withoutName.GetName(), "OWN");
    EXPECT_EQ(withoutName.GetSummary(), "12 entrées");
    // The appended line "note" carries its own line end in the comment.
    EXPECT_EQ(withoutName.GetComment(), "note\n");
    EXPECT_EQ(withoutName.GetLabel(), "label");
    withoutName.CopyTextsFrom(source, true);
    EXPECT_EQ(withoutName.GetName(), "FJ9-20");
}

TEST(DevReference, KeepsEightCharactersAtMost)
{
    char field[kDevReferenceLength];
    ASSERT_TRUE(DevStringToRef("FJ920D24", field));
    EXPECT_EQ(DevRefToString(field), "FJ920D24") << "eight characters, no terminator";
    EXPECT_FALSE(DevStringToRef("FJ920D24X", field));
    EXPECT_EQ(DevRefToString(field), "FJ920D24") << "a longer text leaves the field unchanged";
    ASSERT_TRUE(DevStringToRef("AB", field));
    // All eight bytes are compared, so letters left from "FJ920D24" behind "AB" would fail. The
    // explicit length keeps the zeros, where a plain literal would stop at the first one.
    EXPECT_EQ(std::string(field, 8), std::string("AB\0\0\0\0\0\0", 8));
}

// Positions 1 and 2 are slots 2 and 3, and the reverse lookup undoes this; other values give 0.
// Limit codes 1 and 2 follow the positions, but code 3 gives slot 2 again.
TEST(DevExtension, SlotsAndPositions)
{
    struct Case
    {
        int value;
        int slotOfPosition;
        int positionOfSlot;
        int slotOfLimitCode;
    } const cases[] = {{0, 0, 0, 0}, {1, 2, 0, 2}, {2, 3, 1, 3}, {3, 0, 2, 2}, {4, 0, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DevExtensionPosToSlot(c.value), c.slotOfPosition);
        EXPECT_EQ(DevSlotToExtensionPos(c.value), c.positionOfSlot);
        EXPECT_EQ(DevExtensionCodeToSlot(c.value), c.slotOfLimitCode);
    }
}
