// Guards firmware and library binaries: checksums, short files, name masks, newest file.
#include "dev/CDevBinaire.h"

#include "DevMessagesFixture.h"
#include "dev/CDevBinaireCible.h"
#include "dev/CDevBinaireMetier.h"
#include "dev/CDevBinaireN7Com.h"

#include "../platform/TestFiles.h"

#include <array>
#include <filesystem>
#include <vector>

namespace
{

using Texts = std::vector<std::string>;

// Each char becomes the u8 of the same value modulo 256, so bytes above 0x7F keep their bit
// pattern even where char is signed.
std::vector<u8> Bytes(const std::string& text)
{
    return std::vector<u8>(text.begin(), text.end());
}

// Firmware files are written to the J9dc27 folder under ProgramFolder(), where the searches tested
// below find them.
class CDevBinaireTest : public DevMessagesFixture
{
protected:
    std::string InFirmwareFolder(const std::string& name) const
    {
        return ProgramFolder() + "J9dc27/" + name;
    }
    // Only the second version byte, B, varies between these files, so the choice among them rests
    // on B and on the file name.
    void WriteFirmware(const std::string& name, u8 b)
    {
        WriteTestFile(InFirmwareFolder(name), DevFirmwareBytes(1, b, 0x5A, 0x5A));
    }
};

} // namespace

TEST_F(CDevBinaireTest, FirmwareChecksums)
{
    struct Case
    {
        const char* name;
        const char* fixture;
        bool valid;
    } const cases[] = {
        {"intact", "firmware_valid.bj9", true},
        {"one byte corrupted", "firmware_corrupted_byte.bj9", false},
        {"only the checksum, 0xFFFF over nothing", "firmware_two_bytes.bj9", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CDevBinaireCible file(DevFixture(c.fixture));
        // ReadAll gives nothing when the buffer is smaller than the file; 64 bytes leave room for
        // the 40 of firmware_valid.bj9.
        std::array<u8, 64> buffer{};
        const std::size_t length = file.ReadAll(buffer);
        ASSERT_GE(length, 2u);
        EXPECT_EQ(CDevBinaire::VerifyChecksum(std::span(buffer).first(length)), c.valid);
        u16 stored = 0;
        ASSERT_TRUE(file.ReadChecksum(stored));
        EXPECT_EQ(stored, (buffer[0] << 8) | buffer[1]) << "most significant byte first";
    }
    // The two leading bytes are the place of the stored checksum and stay out of the sum. Nothing
    // is left to add here, so the result is the start value 0xFFFF, whatever 0x12 and 0x34 are.
    const std::array<u8, 2> checksumOnly = {0x12, 0x34};
    EXPECT_EQ(CDevBinaire::ComputeChecksum(checksumOnly), 0xFFFF);
    const std::vector<u8> valid = Bytes(ReadTestFile(DevFixture("firmware_valid.bj9")));
    EXPECT_EQ(CDevBinaire::ComputeChecksum(valid), 0xEF4C);
    // A single byte cannot hold the stored checksum, so the check must fail without reading past
    // the span.
    EXPECT_FALSE(CDevBinaire::VerifyChecksum(std::span(valid).first(1)));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CDevBinaireTest, TheWholeFileChecksumIsReadInChunks)
{
    // Longer than one chunk of the reader, with a sum that wraps many times.
    std::vector<u8> large(200003);
    for (std::size_t i = 0; i < large.size(); ++i)
    {
        // As 7 is odd, i * 7 + 3 runs through all 256 byte values before it repeats, which gives a
        // varied pattern without a random source.
        large[i] = static_cast<u8>(i * 7 + 3);
    }
    // The sum leaves out bytes 0 and 1, so it can be taken before the checksum is stored there,
    // most significant byte first.
    const u16 checksum = CDevBinaire::ComputeChecksum(large);
    large[0] = static_cast<u8>(checksum >> 8);
    large[1] = static_cast<u8>(checksum & 0xFF);
    std::vector<u8> lastByteChanged = large;
    // One bit flipped in the very last byte catches a reader that drops its final, partly filled
    // chunk. The length 200003 is odd, so an even chunk size always leaves such a remainder.
    lastByteChanged.back() ^= 0x10;
    WriteTestFile(ProgramFolder() + "large.bj9", std::string(large.begin(), large.end()));
    WriteTestFile(ProgramFolder() + "last_byte.bj9",
                  std::string(lastByteChanged.begin(), lastByteChanged.end()));
    WriteTestFile(ProgramFolder() + "one_byte.bj9", std::string(1, '\xFF'));

    struct Case
    {
        const char* name;
        std::string path;
        bool valid;
    } const cases[] = {
        {"intact", DevFixture("firmware_valid.bj9"), true},
        {"one byte corrupted", DevFixture("firmware_corrupted_byte.bj9"), false},
        {"only the checksum", DevFixture("firmware_two_bytes.bj9"), true},
        {"shorter than the checksum", ProgramFolder() + "one_byte.bj9", false},
        {"larger than a chunk", ProgramFolder() + "large.bj9", true},
        {"its last byte changed", ProgramFolder() + "last_byte.bj9", false},
        {"missing", ProgramFolder() + "none.bj9", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A missing file gives false just like a corrupt one, and without a message. Callers that
        // must tell the two apart need CheckChecksum, tested next.
        EXPECT_EQ(CDevBinaireCible(c.path).HasValidChecksum(), c.valid);
    }
    EXPECT_TRUE(Messages().empty());

    // The check tells a file that reads and is bad from one that cannot be read.
    struct StateCase
    {
        const char* name;
        std::string path;
        CDevBinaire::EChecksum state;
    } const states[] = {
        {"intact", DevFixture("firmware_valid.bj9"), CDevBinaire::EChecksum::kValid},
        {"one byte corrupted", DevFixture("firmware_corrupted_byte.bj9"),
         CDevBinaire::EChecksum::kCorrupt},
        {"shorter than the checksum", ProgramFolder() + "one_byte.bj9",
         CDevBinaire::EChecksum::kCorrupt},
        {"missing", ProgramFolder() + "none.bj9", CDevBinaire::EChecksum::kCannotOpen},
        {"a folder", ProgramFolder(), CDevBinaire::EChecksum::kReadFailed},
    };
    for (const StateCase& c : states)
    {
        SCOPED_TRACE(c.name);
        // CheckChecksum answers through its state alone: even the folder that it cannot read puts
        // nothing in the sink, whereas HasValidChecksum reports a folder below.
        EXPECT_EQ(CDevBinaireCible(c.path).CheckChecksum(), c.state);
    }
    EXPECT_TRUE(Messages().empty());

    // A folder in the place of the file is a read error with its path.
    const std::string folder = ProgramFolder() + "folder.bj9";
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(CDevBinaireCible(folder).HasValidChecksum());
    EXPECT_EQ(Messages(), Texts{"Erreur lors de la lecture du binaire cible " + folder + "."});
}

TEST_F(CDevBinaireTest, HeadReaders)
{
    const CDevBinaireCible valid(DevFixture("firmware_valid.bj9"));
    u8 a = 0, b = 0, major = 0, minor = 0, third = 0;
    ASSERT_TRUE(valid.ReadVersionBytes(a, b));
    EXPECT_EQ(std::vector<u8>({a, b}), (std::vector<u8>{1, 7}));
    ASSERT_TRUE(valid.ReadIdentityBytes(major, minor, third));
    EXPECT_EQ(std::vector<u8>({major, minor, third}), (std::vector<u8>{3, 2, 9}));
    u32 length = 0;
    ASSERT_TRUE(valid.GetFileLength(length));
    EXPECT_EQ(length, 40u);
    // A buffer too small for the whole file gets nothing, without a message.
    std::array<u8, 39> small{};
    EXPECT_EQ(valid.ReadAll(small), 0u);
    EXPECT_TRUE(Messages().empty());

    // A file too short for its head is a read error with its path; a missing file is silent.
    const std::string shortPath = DevFixture("firmware_twelve_bytes.bj9");
    const CDevBinaireCible shortFile(shortPath);
    EXPECT_FALSE(shortFile.ReadVersionBytes(a, b));
    EXPECT_FALSE(shortFile.ReadIdentityBytes(major, minor, third));
    const CDevBinaireCible missing(ProgramFolder() + "none.bj9");
    EXPECT_FALSE(missing.ReadVersionBytes(a, b));
    EXPECT_FALSE(missing.GetFileLength(length));
    const std::string error = "Erreur lors de la lecture du binaire cible " + shortPath + ".";
    // Two failed head reads on the short file give the same message twice. The two calls on the
    // missing file return false as well but add nothing.
    EXPECT_EQ(Messages(), (Texts{error, error}));
}

// A language mask has ten places, one for each language from 0 to 9, with the digit at its own
// place: 2 gives "--2-------". Values outside that range, such as 11 and -1, fall back to the mask
// of language 0.
TEST_F(CDevBinaireTest, FirmwareNamesAndLanguageMasks)
{
    struct MaskCase
    {
        int language;
        const char* mask;
    } const masks[] = {
        {0, "0---------"},  {2, "--2-------"},  {9, "---------9"},
        {11, "0---------"}, {-1, "0---------"},
    };
    for (const MaskCase& c : masks)
    {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(CDevBinaire::LanguageMask(c.language), c.mask);
    }
    EXPECT_EQ(CDevBinaire::FirmwarePattern("J9DC27", 3, 7, 2, 1), "J9DC27_3_??_7_2_-1--------.bj9");

    // The family behaves as the third field from the end: an extra underscore in the prefix does
    // not shift it. A name with one field fewer is refused, although its third field from the end
    // is also 7.
    struct FamilyCase
    {
        const char* name;
        bool found;
        u8 family;
    } const families[] = {
        {"J9DC27_3_05_7_2_0---------.bj9", true, 7},
        {"/some/folder/J9DC27_3_05_12_2_0---------.bj9", true, 12},
        {"J9DC27LONG_3_05_7_2_0---------.bj9", true, 7},
        {"J9_DC27_3_05_7_2_0---------.bj9", true, 7},
        {"J9DC27_3_05_255_2_0---------.bj9", true, 255},
        {"J9DC27_3_05_256_2_0---------.bj9", false, 0},
        {"J9DC27_3_05_x_2_0---------.bj9", false, 0},
        {"J9DC27_3_7_2_0---------.bj9", false, 0},
    };
    for (const FamilyCase& c : families)
    {
        SCOPED_TRACE(c.name);
        // The value 256 would wrap to 0 in a u8, the same as no family, so the returned flag has
        // to tell the two apart. On refusal the output stays 0.
        u8 family = 0;
        // No file is written for these names: the family comes from the path text alone, with any
        // folder in front ignored.
        EXPECT_EQ(CDevBinaireCible(c.name).GetFamilyFromName(family), c.found);
        EXPECT_EQ(family, c.family);
    }
}

TEST_F(CDevBinaireTest, TheNewestFirmwareFile)
{
    // B, read from the file, comes before the name: "_20_" sorts after "_10_" but holds B 5 and
    // loses to the two files with B 6.
    WriteFirmware("J9DC27_3_05_7_2_-1--------.bj9", 4);
    WriteFirmware("J9DC27_3_10_7_2_-1--------.bj9", 6);
    WriteFirmware("j9dc27_3_aa_7_2_-1--------.BJ9", 6); // sorts after the capitals
    WriteFirmware("J9DC27_3_20_7_2_-1--------.bj9", 5);
    // Another mode, another family, another language, another prefix: not this mode's.
    WriteFirmware("J9DC27_3_99_7_1_-1--------.bj9", 9);
    WriteFirmware("J9DC27_3_99_8_2_-1--------.bj9", 9);
    WriteFirmware("J9DC27_3_99_7_2_0---------.bj9", 9);
    WriteFirmware("J9DC28_3_99_7_2_-1--------.bj9", 9);
    // Too short to tell its version: skipped after the read error.
    WriteTestFile(InFirmwareFolder("J9DC27_3_30_7_2_-1--------.bj9"), "short");

    const auto newest = CDevBinaire::FindNewestFirmware("J9DC27", 3, 7, 2, 1);
    ASSERT_NE(newest, nullptr);
    // This name is all lower case and its extension is in capitals, so the search has to ignore
    // case to find it at all.
    EXPECT_EQ(newest->GetFileName(), "j9dc27_3_aa_7_2_-1--------.BJ9")
        << "the greatest B, the last in name order among equal ones";
    EXPECT_EQ(Messages(), Texts{"Erreur lors de la lecture du binaire cible " +
                                InFirmwareFolder("J9DC27_3_30_7_2_-1--------.bj9") + "."});
}

// When no name matches, the message shows the search pattern itself, wildcards included.
TEST_F(CDevBinaireTest, NoFirmwareFileSaysWhichIsMissing)
{
    EXPECT_EQ(CDevBinaire::FindNewestFirmware("J9DC27", 3, 7, 2, 0), nullptr);
    EXPECT_EQ(Messages(),
              Texts{"Le logiciel du contrôleur J9DC27_3_??_7_2_0---------.bj9 est introuvable."});

    // Files that match but cannot be read give nothing, each with its read error.
    m_sink.Clear();
    WriteTestFile(InFirmwareFolder("J9DC27_3_01_7_2_0---------.bj9"), "x");
    EXPECT_EQ(CDevBinaire::FindNewestFirmware("J9DC27", 3, 7, 2, 0), nullptr);
    // The single message is the read error of the one-character file; the "introuvable" text is
    // not added when a name did match.
    EXPECT_EQ(Messages().size(), 1u);
}

// The argument selects the field after the J9DC2G prefix, here 4. The files "_02_" and "_03_"
// share the greatest B, 8, and the later name wins as it does for controllers.
TEST_F(CDevBinaireTest, CommunicationModuleFirmware)
{
    WriteFirmware("J9DC2G_4_01_1_3_0123456789.bj9", 3);
    WriteFirmware("J9DC2G_4_02_1_3_0123456789.bj9", 8);
    WriteFirmware("J9DC2G_4_03_1_3_0123456789.bj9", 8);
    WriteFirmware("J9DC2G_4_04_1_3_0123456789.bj9", 2);
    WriteFirmware("J9DC2G_5_09_1_3_0123456789.bj9", 9); // another software version
    WriteFirmware("J9DC27_4_09_1_3_0123456789.bj9", 9); // a controller's

    const auto newest = DevFindCommModuleFirmware(4);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->GetFileName(), "J9DC2G_4_03_1_3_0123456789.bj9");
    u8 a = 0, b = 0, c = 0;
    ASSERT_TRUE(newest->ReadVersionBytes(a, b, c));
    // The overload with three outputs also gives the byte after B, which WriteFirmware sets to
    // 0x5A.
    EXPECT_EQ(std::vector<u8>({a, b, c}), (std::vector<u8>{1, 8, 0x5A}));

    std::vector<std::unique_ptr<CDevBinaireN7Com>> files;
    // The list is not bound to one software version: the 5_09 file is in it, and only the J9DC27
    // file stays out. It follows name order, not B.
    DevListCommModuleFirmware(files);
    std::vector<std::string> names;
    for (const auto& file : files)
    {
        names.push_back(file->GetFileName());
    }
    EXPECT_EQ(names, (Texts{"J9DC2G_4_01_1_3_0123456789.bj9", "J9DC2G_4_02_1_3_0123456789.bj9",
                            "J9DC2G_4_03_1_3_0123456789.bj9", "J9DC2G_4_04_1_3_0123456789.bj9",
                            "J9DC2G_5_09_1_3_0123456789.bj9"}));
    EXPECT_TRUE(Messages().empty());

    // No file exists for version 6. The pattern in the message leaves the ten language places open
    // as well, hence the ten question marks.
    EXPECT_EQ(DevFindCommModuleFirmware(6), nullptr);
    EXPECT_EQ(Messages(),
              Texts{"Le logiciel du contrôleur J9DC2G_6_??_1_3_??????????.bj9 est introuvable."});

    // The length of a module file that cannot be had is no message.
    m_sink.Clear();
    u32 length = 0;
    EXPECT_FALSE(CDevBinaireN7Com(InFirmwareFolder("missing.bj9")).GetFileLength(length));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CDevBinaireTest, LibraryBinaries)
{
    const CDevBinaireMetier valid(DevFixture("library_binary_valid.bin"));
    u16 length = 0;
    ASSERT_TRUE(valid.ReadPayloadLength(length));
    EXPECT_EQ(length, 5);
    std::array<u8, 8> payload{};
    ASSERT_EQ(valid.ReadPayload(payload), 5u);
    EXPECT_EQ(std::vector<u8>(payload.begin(), payload.begin() + 5),
              (std::vector<u8>{0x10, 0x20, 0x30, 0x40, 0xF0}));
    u32 stored = 0;
    ASSERT_TRUE(valid.ReadStoredChecksum(stored));
    // The stored sum covers the length as well as the payload: 5 + 160 + 240 = 405, more than a
    // byte could hold.
    EXPECT_EQ(stored, 5u + 0x10 + 0x20 + 0x30 + 0x40 + 0xF0);
    EXPECT_TRUE(valid.VerifyChecksum(std::span(payload).first(5)));
    // The two bytes of the length are added separately. 300 is 0x012C, which gives 44 + 1, and the
    // 300 payload bytes of 1 bring the sum to 345.
    EXPECT_EQ(CDevBinaireMetier::ComputeChecksum(std::vector<u8>(300, 1)), 44u + 1u + 300u);

    // A payload longer than the buffer is not read, and nothing is said.
    std::array<u8, 4> small{};
    EXPECT_EQ(valid.ReadPayload(small), 0u);
    EXPECT_TRUE(Messages().empty());

    const CDevBinaireMetier corrupted(DevFixture("library_binary_corrupted_byte.bin"));
    // ReadPayload delivers the damaged bytes as if nothing were wrong. A caller has to pass them
    // to VerifyChecksum before using them.
    ASSERT_EQ(corrupted.ReadPayload(payload), 5u);
    EXPECT_FALSE(corrupted.VerifyChecksum(std::span(payload).first(5)));

    const std::string truncatedPath = DevFixture("library_binary_truncated.bin");
    const CDevBinaireMetier truncated(truncatedPath);
    // The 16 bytes of room keep this case apart from the small buffer above: that one is silent,
    // while a truncated file is reported.
    std::array<u8, 16> room{};
    EXPECT_EQ(truncated.ReadPayload(room), 0u);
    EXPECT_EQ(Messages(),
              Texts{"Erreur lors de la lecture du binaire cible " + truncatedPath + "."});
}
