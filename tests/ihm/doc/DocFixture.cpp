/*
 * Prepares what the tests of a project document share, and helps them build, compare and save
 * documents. Suite set-up loads a library and fills the registers of block classes and object
 * types once; each test then gets its texts, a message sink and a folder of its own. A harness
 * attaches a document to headless views, host and dialogs, and DocAddBlock puts blocks into its
 * graph. For saved bytes, WithStableIds first removes the differences that identifiers cause, then
 * FirstDifference describes what still differs.
 */
#include "DocFixture.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/macro/CFctMacroDef.h"
#include "ihm/doc/IhmDocumentObjectTypes.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>

SDocHarness::SDocHarness(bool ladder)
    : views(ladder ? CIhmHeadlessViews::ForLadder() : CIhmHeadlessViews::ForFbd()),
      document(std::make_unique<CIhmProjetDoc>())
{
    document->Attach(*views, host, dialogs);
    if (ladder)
    {
        document->SetLanguage(IFctProjectDocument::kLanguageLadder);
    }
}

SDocHarness::~SDocHarness()
{
    // The document goes first, while the views, host and dialogs it was attached to still exist,
    // whatever the order of the members.
    document.reset();
}

void DocTest::SetUpTestSuite()
{
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    ASSERT_TRUE(g_DllModLog.Load(kModLogFileName));
    FctRegisterBuiltInBlockClasses();
    FctRegisterMacroClasses();
    FctRegisterObjectTypes();
    IhmRegisterDocumentObjectTypes();
}

void DocTest::TearDownTestSuite()
{
    IhmUnregisterDocumentObjectTypes();
    FctUnregisterObjectTypes();
    g_DllModLog.Unload();
    ProgramFolders::SetProgramFolder("");
}

void DocTest::SetUp()
{
    // Identifiers far from any value a file holds otherwise, so that WithStableIds renumbers
    // them alone; identifiers are never reused, so jumping ahead is harmless.
    g_NextObjectId = std::max<u32>(g_NextObjectId, kFirstTestId);
    g_Ressources.SetLanguage(0);
    g_Ressources.SetModule(CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", 0));
    IhmSetMessageSink(&sink);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number keeps parallel runs of the same test apart. A folder left by an earlier
    // process with the same number is emptied before use.
    folder = std::filesystem::temp_directory_path() /
             ("ihm_doc_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

void DocTest::TearDown()
{
    IhmSetMessageSink(nullptr);
    BaseClearDeletedFunctions();
    std::filesystem::remove_all(folder);
}

CFctBase* DocTest::AddBlock(CIhmProjetDoc& document, u16 type)
{
    return DocAddBlock(document, type);
}

CFctBase* DocAddBlock(CIhmProjetDoc& document, u16 type)
{
    CFctBase* block = FctNewBlock(type);
    if (block == nullptr)
    {
        return nullptr;
    }
    // Each step reports failure with 0. The diagram is allocated only when loading the model has
    // not already supplied one.
    if (block->LoadModele() == 0 ||
        (block->GetBlocDiagramme() == nullptr && block->AllocBlocDiagramme() == 0))
    {
        delete block;
        return nullptr;
    }
    // Until the graph accepts the block it belongs to this function, which deletes it on every
    // refusal; after success the caller must not delete the returned pointer.
    if (document.GetGraphe()->AddBlock(block, true) == 0)
    {
        delete block;
        return nullptr;
    }
    return block;
}

::testing::AssertionResult DocSameProgram(const SProgImage& expected, const SProgImage& actual)
{
    if (!std::equal(std::begin(expected.cyclic), std::end(expected.cyclic),
                    std::begin(actual.cyclic)))
    {
        return ::testing::AssertionFailure() << "the cyclic programs differ";
    }
    if (!std::equal(std::begin(expected.init), std::end(expected.init), std::begin(actual.init)))
    {
        return ::testing::AssertionFailure() << "the initialisation programs differ";
    }
    // The count is limited to the table's real size, so a count that is too large cannot make the
    // comparison read past the array. Entries beyond the count are ignored.
    const std::size_t entries =
        std::min<std::size_t>(expected.params.count, std::size(expected.params.entries));
    if (expected.params.count != actual.params.count ||
        std::memcmp(expected.params.entries, actual.params.entries,
                    sizeof(SProgParamEntry) * entries) != 0)
    {
        return ::testing::AssertionFailure() << "the parameter tables differ";
    }
    return ::testing::AssertionSuccess();
}

std::string DocTest::TempPath(const std::string& name) const
{
    return (folder / name).string();
}

std::vector<std::string> DocTest::Messages() const
{
    std::vector<std::string> texts;
    for (const auto& message : sink.GetMessages())
    {
        texts.push_back(Cp1252ToUtf8(message.text));
    }
    return texts;
}

std::string DocTest::Text(unsigned id)
{
    return Cp1252ToUtf8(IhmLoadString(id));
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
std::vector<u8> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<u8>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::string FirstDifference(const std::vector<u8>& a, const std::vector<u8>& b)
{
    // With both ends given, the search stops at the end of the shorter vector. For {1, 2} against
    // {1, 2, 3} the offset is 2, nothing is listed before the slash and 3 after it.
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (left == a.end() && right == b.end())
        return {};
    std::string where = "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
                        ", first difference at offset " + std::to_string(left - a.begin()) + ":";
    for (auto at = left; at != a.end() && at - left < 16; ++at)
        where += " " + std::to_string(static_cast<unsigned char>(*at));
    where += " /";
    for (auto at = right; at != b.end() && at - right < 16; ++at)
        where += " " + std::to_string(static_cast<unsigned char>(*at));
    return where;
}

// Looks for little-endian identifiers at every byte offset, since a file need not align them. With
// a range starting at 0x7A000000, the bytes 05 00 00 7A read as 0x7A000005; as the first
// identifier met, it becomes 0xE0000000, written 00 00 00 E0. Any four bytes that happen to fall
// in the range are replaced too, so the range must lie far from ordinary values.
std::vector<u8> WithStableIds(const std::vector<u8>& bytes, u32 firstId, u32 lastId)
{
    std::vector<u8> result = bytes;
    std::map<u32, u32> renumbered;
    for (std::size_t at = 0; at + 4 <= result.size();)
    {
        const u32 value = static_cast<u32>(result[at]) | static_cast<u32>(result[at + 1]) << 8 |
                          static_cast<u32>(result[at + 2]) << 16 |
                          static_cast<u32>(result[at + 3]) << 24;
        if (value < firstId || value > lastId)
        {
            ++at;
            continue;
        }
        // An identifier already in the map keeps its first token, so repeated references stay
        // equal to each other; a new one takes the number of entries so far.
        const auto found =
            renumbered.emplace(value, 0xE0000000u + static_cast<u32>(renumbered.size()));
        const u32 token = found.first->second;
        for (int k = 0; k < 4; ++k)
        {
            result[at + static_cast<std::size_t>(k)] = static_cast<u8>(token >> (8 * k));
        }
        // Skips the whole token, so that its bytes are not read again as part of another
        // identifier.
        at += 4;
    }
    return result;
}
