// Guards the block's part of a stream: its layout, byte-exact round trips through file and
// payload streams (picture bits only in payloads), the version gates of older formats, reading
// that stays in step past unknown parameters and version differences, blocks whose stored pins
// differ from their type's removed with 37119 (inputs as well as outputs), and counts and name
// lengths bounded in files and payloads alike instead of writing past the record's tables.
#include "../FctTestBlock.h"

#include "../../platform/TemporaryFolder.h"
#include "app/CBaseRessources.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "base/CBaseException.h"
#include "fct/core/FctServices.h"
#include "fct/diagram/IFctOldFormatReaders.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace
{

// The purpose changes the layout. File streams put a name slot after each pin and setpoint output,
// while payload streams leave it out and carry the picture's bits instead. Most helpers below take
// a flag or purpose for that reason.
constexpr u32 kFile = CBaseBuffer::kPurposeFile;
constexpr u32 kPayload = CBaseBuffer::kPurposePayload;

/// The pins of the test model as a file stream stores them for a fresh block.
CStreamBytes& FreshPins(CStreamBytes& bytes, bool file)
{
    // Each pin list is a count followed by one data type per pin. In a file, each type is followed
    // by a length-prefixed name.
    bytes.U32(4);
    const u32 inputTypes[4] = {kTypeWord, kTypeWord, kTypeBit, kTypeBit};
    for (int i = 0; i < 4; ++i)
    {
        bytes.U32(inputTypes[i]);
        if (file)
        {
            // The fourth input is the one input of this model with a name when fresh. The others
            // store a bare zero length, which still takes four bytes in the stream.
            i == 3 ? bytes.Name("INV4L_D") : bytes.U32(0);
        }
    }
    bytes.U32(2).U32(kTypeWord);
    if (file)
    {
        bytes.U32(0);
    }
    bytes.U32(kTypeBit);
    if (file)
    {
        bytes.Name("INV2R_T");
    }
    return bytes;
}

/// Parameters and setpoint outputs as stored, with the given values.
CStreamBytes& Params(CStreamBytes& bytes, bool file, u32 p1, u32 p2, u32 p3, u32 setpoint)
{
    // Each parameter is stored as a name and then its value, so the reader can match by name
    // instead of position. The count in front must agree with the pairs that follow.
    bytes.U32(3).Name("P1").U32(p1).Name("P2_MODE").U32(p2).Name("P3").U32(p3);
    bytes.U32(1).Name("O3R_PS1").U32(setpoint);
    if (file)
    {
        // The setpoint output has a name slot in files just as the pins do, and it is empty here.
        bytes.U32(0);
    }
    return bytes;
}

class FctStream : public ::testing::Test
{
protected:
    // Texts, message sink and picture store are process-wide settings, so each test installs its
    // own before it creates a block.
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        IhmSetMessageSink(&sink);
        FctSetPictureStore(&store);
    }
    // Sink and store are members of the fixture, so the global pointers must be cleared before it
    // is destroyed. Clearing the old-format readers here also covers a test that returns early on
    // a failed ASSERT. The list of deleted functions is global too and would otherwise leak into
    // the next test.
    void TearDown() override
    {
        FctSetPictureStore(nullptr);
        FctSetOldFormatReaders(nullptr);
        IhmSetMessageSink(nullptr);
        BaseClearDeletedFunctions();
    }

    // Converts each shown text from code page 1252 to UTF-8, so that it can be compared with the
    // accented literals in this source. The order in which the messages were shown is kept.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : sink.GetMessages())
        {
            texts.push_back(Cp1252ToUtf8(message.text));
        }
        return texts;
    }

    /// Reads the block part that follows the record header and the type into the block.
    static void Read(CFctBase& block, const std::vector<u8>& bytes, u32 purpose, u8 family,
                     u8 minor)
    {
        // Family and minor are the format version that the block's read gates test. Checking for
        // the end of the stream afterwards catches a gate that skips a stored field, even when the
        // values read happen to look right.
        CReadStream stream(bytes, purpose, family, minor);
        block.Serialize(stream.Get());
        EXPECT_TRUE(stream.Get().IsAtEnd()) << "every stored byte is consumed";
    }

    CRecordingMessageSink sink;
    CFakePictureStore store;
    // Blocks are given a raw pointer to this model. As a fixture member it outlives the local
    // blocks of a test body.
    std::unique_ptr<SModeleLogique> model = FourInputModel();
};

TEST_F(FctStream, AFileStreamHoldsTheBlockPartFieldByField)
{
    CTestBlock block(80, model.get());
    block.SetNumber(12);
    block.SetComment("hi");
    block.SetCommentVisible(true);
    // A negative value shows that parameters are stored as 32-bit two's complement: -2 is expected
    // as 0xFFFFFFFE.
    block.SetParam(0, -2);
    const std::vector<u8> stored = StoreBlock(block, kFile);

    CStreamBytes expected;
    // The header is a 32-bit record type, the block's id and a 16-bit block type, ten bytes
    // together. The two single bytes after it are the type's description version, 0.0 for this
    // model.
    expected.U32(kTypeFctBlock).U32(block.GetId()).U16(80).U8(0).U8(0);
    FreshPins(expected, true);
    // Only the first value was set. The 1, 0 and 7 are what the model gives a fresh block for
    // P2_MODE, P3 and the setpoint output.
    Params(expected, true, static_cast<u32>(-2), 1, 0, 7);
    expected.U32(0).Str(""); // no custom picture
    expected.U32(12);        // block number
    // After the comment come three single bytes in this order: comment visible, number visible,
    // lock state. A fresh block shows its number and has lock state 1.
    expected.Str("hi").U8(1).U8(1).U8(1);
    EXPECT_EQ(stored, expected.Get());
}

TEST_F(FctStream, TheBlockPartRoundTripsByteForByteThroughFileAndPayloadStreams)
{
    const std::vector<u8> bits = {0xDE, 0xAD, 0xBE, 0xEF, 0x42};
    for (const u32 purpose : {kFile, kPayload})
    {
        SCOPED_TRACE(purpose);
        CFakePicture original(31, "logo.bmp", bits);
        CTestBlock block(80, model.get());
        // Both low bytes of 0x0104 are non-zero, so a number cut to one byte or read in the wrong
        // byte order would not survive the round trip.
        block.SetNumber(0x0104);
        block.SetComment("Pompe de relevage");
        block.SetNumberVisible(false);
        block.SetParam(2, 1);
        block.GetSetpointLinks(0)->programmed = -300;
        block.SetLinkLabel(0, kPinOutput, 4);
        block.SetLinkLabel(1, kPinInput, 9);
        block.SetLinkLabel(0, kPinSetpoint, 11);
        block.SetPicture(&original, nullptr);
        // A fresh block has lock state 1, so 0 proves that the value comes from the stream and not
        // from the constructor.
        block.GetBlocDiagramme()->lockState = 0;
        const std::vector<u8> stored = StoreBlock(block, purpose);
        const bool carriesBits =
            std::search(stored.begin(), stored.end(), bits.begin(), bits.end()) != stored.end();
        EXPECT_EQ(carriesBits, purpose == kPayload) << "picture bits travel in payloads only";

        // A project read back finds its picture in the document's store; a paste into a
        // document without it brings the picture along.
        store.pictures.clear();
        if (purpose == kFile)
        {
            // A file stores just the picture's id and name, so the store must already hold id 31
            // for the read to find it. For a payload the store stays empty and reading has to add
            // the picture itself.
            store.pictures.push_back(std::make_unique<CFakePicture>(31, "logo.bmp", bits));
        }
        CTestBlock read(80, model.get());
        // Skips the ten header bytes (4 record type, 4 id, 2 block type), which are consumed
        // before the block's own part is read.
        Read(read, std::vector<u8>(stored.begin() + 10, stored.end()), purpose, 3, 32);
        ASSERT_NE(read.GetPicture(), nullptr);
        EXPECT_EQ(read.GetPicture()->GetPictureName(), "logo.bmp");
        EXPECT_NE(read.GetOwnBitmap(), nullptr);
        // One picture is expected for both purposes: a payload adds the one it carried, and a file
        // reuses the one already there without adding a second.
        EXPECT_EQ(store.pictures.size(), 1u);
        std::vector<u8> again = StoreBlock(read, purpose);
        ASSERT_EQ(again.size(), stored.size());
        // The block read has an id of its own, so bytes 4 to 7 are bound to differ. Copying them
        // over lets the rest be compared byte for byte.
        std::copy(stored.begin() + 4, stored.begin() + 8, again.begin() + 4); // the new id
        EXPECT_EQ(again, stored);
        EXPECT_TRUE(sink.GetMessages().empty());
        read.SetPicture(nullptr, nullptr);
        block.SetPicture(nullptr, nullptr);
    }
}

// Builds a stream by hand for each version, with exactly the fields that version stores. A wrong
// gate shows up as a wrong value or as bytes left over at the end.
TEST_F(FctStream, TheFormatVersionDecidesWhichFieldsAreRead)
{
    auto ladderModel = MakeModel(161, "LD_IN_TOR", {}, {{"O1R_C", kTypeBit, 0}}, {}, {});
    struct Case
    {
        const char* name;
        u32 purpose;
        u8 family;
        u8 minor;
        bool ladder;
        bool hasPicture; ///< picture id and name stored
        bool hasNumber;  ///< block number stored
        u8 storedLock;
        u32 expectedLock;
    };
    // The rows sit on both sides of each gate. The picture fields start at minor 18. In family 3
    // payloads the block number starts at minor 30, except that the ladder element has it at 3.29
    // already, while files hold it at 3.17 too. Row 2.32 shows that minor alone is not enough: 32
    // is above 30, yet that payload has no number. Its lock value 2 is kept as stored, whereas a
    // family 1 file turns a stored 0 into 1.
    const Case cases[] = {
        {"file 3.32", kFile, 3, 32, false, true, true, 0, 0},
        {"payload 3.32", kPayload, 3, 32, false, true, true, 0, 0},
        {"payload 3.30", kPayload, 3, 30, false, true, true, 0, 0},
        {"payload 3.29: no block number", kPayload, 3, 29, false, true, false, 0, 0},
        {"payload 3.29 of a ladder element", kPayload, 3, 29, true, true, true, 0, 0},
        {"payload 3.18", kPayload, 3, 18, false, true, false, 0, 0},
        {"payload 3.17: no picture either", kPayload, 3, 17, false, false, false, 0, 0},
        {"file 3.17: its number, no picture", kFile, 3, 17, false, false, true, 0, 0},
        {"payload of the partner range 2.32", kPayload, 2, 32, false, true, false, 2, 2},
        {"file of the previous generation: locked", kFile, 1, 32, false, true, true, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const bool file = c.purpose == kFile;
        CStreamBytes bytes;
        bytes.U8(0).U8(0);
        if (c.ladder)
        {
            // The ladder element has no inputs, one bit output, no parameters and no setpoint
            // outputs, matching the model above. A mismatch would leave a pending message and fail
            // the last check of the loop.
            bytes.U32(0).U32(1).U32(kTypeBit);
            if (file)
            {
                bytes.U32(0);
            }
            bytes.U32(0).U32(0);
        }
        else
        {
            FreshPins(bytes, file);
            // Family-1 files name their parameters in their own way: none matches here.
            Params(bytes, file, 3, 1, 0, 7);
        }
        if (c.hasPicture)
        {
            bytes.U32(0).Str("");
        }
        if (c.hasNumber)
        {
            bytes.U32(21);
        }
        bytes.Str("note").U8(1).U8(0).U8(c.storedLock);
        CTestBlock block(c.ladder ? 161 : 80, c.ladder ? ladderModel.get() : model.get(),
                         c.ladder ? 0u : static_cast<u32>(kKindFbdFunction));
        Read(block, bytes.Get(), c.purpose, c.family, c.minor);
        // When the stream holds no number the block must keep 0. Taking 21 from a stream without
        // one would mean the reader had used the bytes of the comment.
        EXPECT_EQ(block.GetNumber(), c.hasNumber ? 21 : 0);
        EXPECT_EQ(block.GetComment(), "note");
        EXPECT_TRUE(block.IsCommentVisible());
        EXPECT_FALSE(block.IsNumberVisible());
        EXPECT_EQ(block.GetBlocDiagramme()->lockState, c.expectedLock);
        EXPECT_EQ(block.GetPendingMessage(), nullptr);
    }
}

TEST_F(FctStream, AnUnknownParameterIsReportedAndTheNextOneStillRead)
{
    CStreamBytes bytes;
    bytes.U8(0).U8(0);
    FreshPins(bytes, true);
    // The unknown name stands between two known ones. Its value 9 has to be consumed as well, or
    // P2_MODE would be read from the wrong place. P2_MODE is third in the stream but has index 1
    // in the block, and P3 is not stored, so it keeps its 0.
    bytes.U32(3).Name("P1").U32(5).Name("P9_INCONNU").U32(9).Name("P2_MODE").U32(4);
    // The stored name O3R is shorter than the model's O3R_PS1, so a comparison of whole names
    // would lose the value -8. The final zero is the empty name slot of a file stream.
    bytes.U32(1).Name("O3R").U32(-8).U32(0);
    bytes.U32(0).Str("").U32(3).Str("").U8(0).U8(1).U8(1);
    CTestBlock block(80, model.get());
    Read(block, bytes.Get(), kFile, 3, 32);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Fonction ADD_SUB (80) : le paramètre P9_INCONNU n'a pas pu être relu"}));
    EXPECT_EQ(block.GetParam(0), 5);
    EXPECT_EQ(block.GetParam(1), 4);
    EXPECT_EQ(block.GetParam(2), 0);
    EXPECT_EQ(block.GetSetpointProgrammed(0), -8) << "found by its first three characters";
    EXPECT_EQ(block.GetNumber(), 3);
}

// Both the language file and the parameter name in the stream contain printf conversions. The
// expected message uses the built-in wording and shows the name literally, so neither text was
// interpreted as a format.
TEST_F(FctStream, ALanguageFileWhoseConversionsDoNotFitIsNeverUsedAsAFormat)
{
    TemporaryFolder program;
    std::ofstream(program / "Lang_0.ini")
        << "[CHAINES]\n37115=Fonction %n %s %s %s %s\n37114=le paramètre %d\n";
    ProgramFolders::SetProgramFolder(program.Path());
    // Setting the language again after changing the program folder makes the resources load the
    // language file just written.
    g_Ressources.SetLanguage(0);
    CStreamBytes bytes;
    bytes.U8(0).U8(0);
    FreshPins(bytes, false);
    bytes.U32(1).Name("P%n%s%s").U32(1).U32(1).Name("O3R").U32(7);
    bytes.U32(0).Str("").U32(3).Str("").U8(0).U8(1).U8(1);
    CTestBlock block(80, model.get());
    Read(block, bytes.Get(), kPayload, 3, 32);
    // Program folder and language are process-wide, so both are put back before the checks, and
    // later tests get the normal texts again.
    ProgramFolders::SetProgramFolder({});
    g_Ressources.SetLanguage(0);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Fonction ADD_SUB (80) : le paramètre P%n%s%s n'a pas pu être relu"}));
}

TEST_F(FctStream, ADifferentDescriptionVersionIsShownAndReadingGoesOn)
{
    CStreamBytes bytes;
    // Version 2.5 is stored as major and then minor, against 0.0 in the model. The difference
    // gives one message, and the number 4 near the end of the stream must still arrive.
    bytes.U8(2).U8(5);
    FreshPins(bytes, false);
    Params(bytes, false, 3, 1, 0, 7);
    bytes.U32(0).Str("").U32(4).Str("").U8(0).U8(1).U8(1);
    CTestBlock block(80, model.get());
    Read(block, bytes.Get(), kPayload, 3, 32);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Fonction ADD_SUB (80) : la version (2.5) est différente "
                                        "de celle de VQN J9 (0.0)."}));
    EXPECT_EQ(block.GetNumber(), 4);
}

// A block whose pins do not match is still read to its end, so that whatever follows in the stream
// stays in step. It is just marked with a pending message, and the deletion happens later, when
// that message is flushed.
TEST_F(FctStream, StoredPinsThatDifferFromTheTypeRemoveTheBlockWithItsLabel)
{
    struct Case
    {
        const char* name;
        u32 inputCount;
        u32 outputCount;
        u32 secondInputType;
        bool removed;
    };
    const Case cases[] = {
        {"as the type", 4, 2, kTypeWord, false},
        {"one output more", 4, 3, kTypeWord, true},
        {"one input fewer", 3, 2, kTypeWord, true},
        {"an input of another data type", 4, 2, kTypeBit, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStreamBytes bytes;
        bytes.U8(0).U8(0).U32(c.inputCount);
        for (u32 i = 0; i < c.inputCount; ++i)
        {
            // Produces word, word, bit, bit unless the row changes the second type. With three
            // inputs the types that are stored still match the model, so the count alone causes
            // the removal.
            bytes.U32(i == 1 ? c.secondInputType : (i < 2 ? kTypeWord : kTypeBit)).U32(0);
        }
        bytes.U32(c.outputCount);
        for (u32 i = 0; i < c.outputCount; ++i)
        {
            bytes.U32(i == 0 ? kTypeWord : kTypeBit).U32(0);
        }
        Params(bytes, true, 3, 1, 0, 7);
        bytes.U32(0).Str("").U32(5).Str("").U8(0).U8(1).U8(1);
        // Allocated on the heap because flushing the pending message deletes the block. A local
        // object would be destroyed twice. The row that keeps its block deletes it by hand.
        auto* block = new CTestBlock(80, model.get());
        Read(*block, bytes.Get(), kFile, 3, 32);
        EXPECT_EQ(block->GetPendingMessage() != nullptr, c.removed);
        block->PostLoad(*std::make_unique<CBaseBuffer>(false, kFile));
        if (!c.removed)
        {
            delete block;
            EXPECT_TRUE(BaseGetDeletedFunctions().empty());
            continue;
        }
        block->FlushPendingMessage(); // deletes the block
        ASSERT_EQ(BaseGetDeletedFunctions().size(), 1u);
        // B05 is built from the block number 5, which stands after the pins in the stream. The
        // label therefore also proves that reading went on past the mismatch.
        EXPECT_EQ(Cp1252ToUtf8(BaseGetDeletedFunctions()[0]),
                  "B05\nle nombre d'entrées (ou de sorties) n'est pas cohérent avec celui attendu "
                  "par VQN J9.");
        BaseClearDeletedFunctions();
        EXPECT_TRUE(sink.GetMessages().empty()) << "nothing is shown at once";
    }
}

TEST_F(FctStream, CountsAndLengthsPastTheRecordsTablesAreRefusedInEveryStream)
{
    struct Case
    {
        const char* name;
        std::vector<u8> bytes;
    };
    // The stream ends right after the count, so no entries back it up.
    auto pinsThen = [](u32 inputs) { return CStreamBytes().U8(0).U8(0).U32(inputs); };
    auto params = [](u32 count, u32 nameLength)
    {
        CStreamBytes bytes;
        bytes.U8(0).U8(0).U32(0).U32(0).U32(count);
        if (count > 0)
        {
            bytes.U32(nameLength);
        }
        return bytes;
    };
    // Each row breaks one limit and keeps the counts before it at zero, so the reader gets as far
    // as the field under test. 21 pins and 2049 parameters do not fit the record, and 0x10000 is
    // the smallest number that needs more than 16 bits.
    const Case cases[] = {
        {"21 inputs", pinsThen(21).Get()},
        {"a huge input count", pinsThen(0xFFFFFFFF).Get()},
        {"21 outputs", CStreamBytes().U8(0).U8(0).U32(0).U32(21).Get()},
        {"2049 parameters", params(2049, 0).Get()},
        {"a parameter name of 4 GiB", params(1, 0xFFFFFFFF).Get()},
        {"21 setpoint outputs", CStreamBytes().U8(0).U8(0).U32(0).U32(0).U32(0).U32(21).Get()},
        {"a block number above 16 bits",
         CStreamBytes().U8(0).U8(0).U32(0).U32(0).U32(0).U32(0).U32(0).Str("").U32(0x10000).Get()},
    };
    for (const u32 purpose : {kFile, kPayload})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (purpose == kFile ? " in a file" : " in a payload"));
            // A model without pins agrees with the zero counts in the streams, so a pin mismatch
            // cannot play a part in the result.
            auto empty = MakeModel(3, "BOOLEAN", {}, {}, {}, {});
            CTestBlock block(3, empty.get());
            // The stream is used directly because the Read helper expects every byte to be
            // consumed, which cannot hold when reading is refused.
            CReadStream stream(c.bytes, purpose, 3, 32);
            try
            {
                block.Serialize(stream.Get());
                ADD_FAILURE() << "read without error";
            }
            catch (const CBaseException& error)
            {
                // The error code is checked too, which a plain EXPECT_THROW could not do.
                EXPECT_EQ(error.GetCode(), CBaseException::kUnexpectedData);
            }
        }
    }
}

TEST_F(FctStream, APayloadWithPictureBitsNeedsThePictureStore)
{
    FctSetPictureStore(nullptr);
    auto empty = MakeModel(3, "BOOLEAN", {}, {}, {}, {});
    CTestBlock block(3, empty.get());
    CStreamBytes bytes;
    // Four zero counts, then picture id 7 with its name, a bit count of 2 and the two bytes.
    // Without a store there is nowhere to put such a picture, so the load is expected to throw.
    bytes.U8(0).U8(0).U32(0).U32(0).U32(0).U32(0).U32(7).Str("pic").U32(2).U8(1).U8(2);
    CReadStream stream(bytes.Get(), kPayload, 3, 32);
    EXPECT_THROW(block.Serialize(stream.Get()), CBaseException);
}

/// Readers of old formats that record what they are asked.
class CFakeOldReaders : public IFctOldFormatReaders
{
public:
    // Uses a simple layout of its own: a 32-bit size and then that many bytes. It must consume
    // exactly its part, because the block goes on with the picture, number and comment from where
    // this stops.
    void ReadOldBlockData(CFctBase&, CBaseBuffer& stream) override
    {
        u32 size = 0;
        stream.ReadU32(size);
        stream.Skip(size);
        ++oldReads;
    }
    int FindFamily1ParamIndex(const CFctBase&, const std::string& name) override
    {
        return name == "VALEUR" ? 0 : -1;
    }
    void ConvertAfterLoad(CFctBase&, CBaseBuffer&) override { ++conversions; }

    int oldReads = 0;
    int conversions = 0;
};

TEST_F(FctStream, OldFormatsGoToTheirReaders)
{
    CFakeOldReaders readers;
    FctSetOldFormatReaders(&readers);
    struct Case
    {
        const char* name;
        u16 type;
        u8 family;
        u8 minor;
        bool oldData;
    };
    // Type 161 is tested on both sides of its limit: 2.16 goes to the old reader and 2.17 does
    // not. Type 151 goes there at 2.14 but not at 3.32, so type and version decide together.
    const Case cases[] = {
        {"display of the previous generation", 7, 1, 32, true},
        {"analogue comparison of the partner range 2.14", 151, 2, 14, true},
        {"ladder input of the partner range 2.16", 161, 2, 16, true},
        {"ladder input of the partner range 2.17", 161, 2, 17, false},
        {"analogue comparison of today", 151, 3, 32, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto empty = MakeModel(c.type, "OLD", {}, {}, {}, {});
        CTestBlock block(c.type, empty.get(), 0);
        CStreamBytes bytes;
        bytes.U8(0).U8(0);
        if (c.oldData)
        {
            // The old data takes the place of pins, parameters and setpoint outputs. Three bytes
            // after their size match what the fake reader skips.
            bytes.U32(3).U8(1).U8(2).U8(3);
        }
        else
        {
            bytes.U32(0).U32(0).U32(0).U32(0);
        }
        // The picture fields follow the minor version even when the old reader handled the first
        // part: 1.32 has them, while 2.14, 2.16 and 2.17 do not.
        if (c.minor >= 18)
        {
            bytes.U32(0).Str("");
        }
        bytes.U32(1).Str("").U8(0).U8(1).U8(1);
        readers.oldReads = 0;
        Read(block, bytes.Get(), kFile, c.family, c.minor);
        EXPECT_EQ(readers.oldReads, c.oldData ? 1 : 0);
        // The number is stored after the old data, so a correct 1 shows that the block resumed at
        // the right byte.
        EXPECT_EQ(block.GetNumber(), 1);
    }

    // Without the readers an old block cannot be followed: the stream error cancels the load.
    FctSetOldFormatReaders(nullptr);
    auto display = MakeModel(7, "DISPLAY", {}, {}, {}, {});
    CTestBlock block(7, display.get());
    CReadStream stream(CStreamBytes().U8(0).U8(0).U32(0).Get(), kFile, 1, 32);
    EXPECT_THROW(block.Serialize(stream.Get()), CBaseException);
}

TEST_F(FctStream, AFamily1BlockIsConvertedAfterTheLoadUnlessItIsLeaving)
{
    CFakeOldReaders readers;
    FctSetOldFormatReaders(&readers);
    CTestBlock block(80, model.get());
    // Version byte 2 holds the family and byte 3 the minor, so these two buffers stand for a
    // family 1 file and for format 3.32.
    CBaseBuffer family1(false, kFile);
    family1.SetVersionByte(2, 1);
    CBaseBuffer today(false, kFile);
    today.SetVersionByte(2, 3);
    today.SetVersionByte(3, 32);
    block.ResolveAfterLoad(today);
    EXPECT_EQ(readers.conversions, 0);
    block.ResolveAfterLoad(family1);
    EXPECT_EQ(readers.conversions, 1);
    // A pending message means the block is about to be removed, so converting it would be wasted.
    // The count must therefore stay at 1.
    block.SetPendingMessage("leaving");
    block.ResolveAfterLoad(family1);
    EXPECT_EQ(readers.conversions, 1);
}

} // namespace

namespace
{

/// Two dated events and one weekly event: lock, D, 2 x (code, year, month, day, hour, minute),
/// W, then code, weeks, weekdays, hour, minute.
const std::vector<s32> kTwoDatedOneWeekly = {0, 2,  2, 24, 12, 25,  8,    30, 67, 0,
                                             0, 15, 6, 5,  1,  129, 0x1F, 3,  18, 0};

} // namespace

// Guards the time programs of types 29 and 155 in a stream: every event parameter gets an entry
// of its own while it is read (none before the counts call for it, none past the record), the
// block's earlier program is replaced whole, and counts that do not fit give one message.
TEST_F(FctStream, ATimeProgramIsReadIntoItsOwnEntriesAndStoredAgainByteForByte)
{
    for (const u16 type : {u16{29}, u16{155}})
    {
        SCOPED_TRACE(type);
        const auto timeModel = TimeProgramModel(type);
        CTestBlock block(type, timeModel.get());
        // The entries needed are 3 + 6 per dated event + 5 per weekly event: lock and the two
        // counts, then the events. Two dated and one weekly give 3 + 12 + 5 = 20, the length of
        // the table above.
        ASSERT_TRUE(block.ResizeTimeProgramParams(2, 1));
        for (std::size_t k = 0; k < kTwoDatedOneWeekly.size(); ++k)
        {
            block.SetParam(static_cast<int>(k), kTwoDatedOneWeekly[k]);
        }
        const std::vector<u8> stored = StoreBlock(block, kFile);

        CTestBlock read(type, timeModel.get());
        // Starts from 3 + 60 + 50 = 113 entries, so reading a 20-entry program has to shrink the
        // block. Leftovers of the longer program would show up in the count or in entry 20.
        ASSERT_TRUE(read.ResizeTimeProgramParams(10, 10)) << "a longer program before";
        read.SetParam(1, 10);
        Read(read, std::vector<u8>(stored.begin() + 10, stored.end()), kFile, 3, 32);
        ASSERT_EQ(read.GetParamCount(), 20);
        for (std::size_t k = 0; k < kTwoDatedOneWeekly.size(); ++k)
        {
            EXPECT_EQ(read.GetParam(static_cast<int>(k)), kTwoDatedOneWeekly[k]) << k;
        }
        EXPECT_EQ(read.GetBlocDiagramme()->params[20].value, nullptr)
            << "the earlier program's entries are freed";
        std::vector<u8> again = StoreBlock(read, kFile);
        ASSERT_EQ(again.size(), stored.size());
        std::copy(stored.begin() + 4, stored.begin() + 8, again.begin() + 4); // the new id
        EXPECT_EQ(again, stored);
        EXPECT_TRUE(sink.GetMessages().empty());
    }
}

TEST_F(FctStream, ATimeProgramWhoseCountsPassTheRecordIsReportedOnce)
{
    struct Case
    {
        const char* name;
        s32 dated;
        s32 weekly;
        u16 count; ///< entries once read
    };
    // With 3 + 6 per dated + 5 per weekly, 341 dated events need 2049 entries, one more than the
    // record's 2048. 410 weekly events need 2053. 409 weekly events alone would fit exactly with
    // 2048, but one dated event before them raises the total to 2054.
    const Case cases[] = {
        {"341 dated events", 341, 0, 3},
        {"negative dated count", -2, 0, 3},
        {"410 weekly events", 0, 410, 3},
        {"409 weekly events after one dated", 1, 409, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The sink keeps its messages for the whole test, so without this the second row would
        // also see the message of the first.
        sink.Clear();
        const auto timeModel = TimeProgramModel(155);
        CTestBlock block(155, timeModel.get());
        ASSERT_TRUE(block.ResizeTimeProgramParams(2, 1));
        block.SetParam(1, c.dated);
        // The weekly count stands after the dated events, at index 2 + 6 per dated event: index 8
        // with one dated event, index 2 with none. The rows with counts that are refused use index
        // 2 as well.
        block.SetParam(c.dated == 1 ? 8 : 2, c.weekly);
        const std::vector<u8> stored = StoreBlock(block, kFile);
        CTestBlock read(155, timeModel.get());
        Read(read, std::vector<u8>(stored.begin() + 10, stored.end()), kFile, 3, 32);
        EXPECT_EQ(read.GetParamCount(), c.count);
        EXPECT_EQ(read.GetParam(1), c.dated);
        // The message names the first stored entry that found no place, counted from 1: P4 after 3
        // entries, P10 after 9. The stream holds 20 entries, so several are left over, yet a
        // single message is expected.
        const std::string firstLeft = "P" + std::to_string(c.count + 1);
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"Fonction LD_HORLOGE (155) : le paramètre " +
                                            firstLeft + " n'a pas pu être relu"}));
    }
}
