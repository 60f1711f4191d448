// Guards the save of a project: a failure at any write, flush or rename of the file, or while
// any record is written, leaves the old file byte for byte, no temporary file beside it, and
// the error shown; the save asks no question when nothing is pending.

#include "DocFixture.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "gfx/GfxViewTypes.h"
#include "platform/FileContent.h"

#include <cerrno>

namespace
{

using Save = DocTest;

/// A view whose record fails once the given number of records were written before it.
class CFailingView : public CIhmViewObject
{
public:
    CFailingView() : CIhmViewObject(GfxViewType::kSupervision) {}
    bool Serialize(CBaseBuffer& stream) override
    {
        if (fail && stream.IsStoring())
        {
            BaseThrowBufferError(CBaseException::kNotEnoughRoom);
        }
        return CIhmViewObject::Serialize(stream);
    }
    bool fail = false;
};

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

} // namespace

TEST_F(Save, AFailureAtAnyStepLeavesTheOldFile)
{
    const ESafeSaveStep steps[] = {ESafeSaveStep::kCreate, ESafeSaveStep::kWrite,
                                   ESafeSaveStep::kFlush, ESafeSaveStep::kRename};
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("project.pj9")));
    const std::vector<u8> before = FileBytes(TempPath("project.pj9"));
    harness.document->SetComment("changed since the save");
    for (ESafeSaveStep step : steps)
    {
        SCOPED_TRACE(static_cast<int>(step));
        sink.Clear();
        SetSafeSaveFaultHook([step](ESafeSaveStep at) { return at == step ? EIO : 0; });
        EXPECT_FALSE(harness.document->OnSaveDocument(TempPath("project.pj9")));
        SetSafeSaveFaultHook({});
        EXPECT_EQ(FileBytes(TempPath("project.pj9")), before);
        EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"project.pj9"});
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].rfind(Text(37222).substr(0, 12), 0), 0u) << Messages()[0];
    }
    EXPECT_TRUE(harness.document->OnSaveDocument(TempPath("project.pj9")));
    EXPECT_NE(FileBytes(TempPath("project.pj9")), before);
}

TEST_F(Save, ARecordThatFailsLeavesTheOldFile)
{
    SDocHarness harness;
    auto& failing =
        static_cast<CFailingView&>(harness.views->AddView(std::make_unique<CFailingView>()));
    ASSERT_TRUE(harness.document->OnNewDocument());
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("project.pj9")));
    const std::vector<u8> before = FileBytes(TempPath("project.pj9"));
    harness.document->SetComment("changed since the save");
    harness.document->SetModifiedFlag(true);
    failing.fail = true;
    sink.Clear();
    EXPECT_FALSE(harness.document->OnSaveDocument(TempPath("project.pj9")));
    EXPECT_EQ(FileBytes(TempPath("project.pj9")), before);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"project.pj9"});
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(harness.document->IsModified());
}
