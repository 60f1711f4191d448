// Guards the image store: the same unchanged file stored once for two users, a changed file
// stored again even when its bytes add up to the same sum (the store once compared an 8-bit sum
// and took a changed picture for the old one), a picture whose file was deleted after it was
// added that still saves and still shows after reloading (the save once failed then), entries
// without users left out, and sections that cannot be read whole (wrong code, a cut record, a
// length past the bytes left) refused with nothing kept.
#include "GfxRecords.h"
#include "GfxTestCanvas.h"

#include "base/CBaseException.h"
#include "base/CBaseObjet.h"
#include "gfx/CGfxBitmapInfo.h"
#include "gfx/CGfxGestBitmap.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{

/// A BMP file of that colour, size 4 × 3.
std::string PictureBytes(QRgb colour)
{
    GfxTestEnsureApplication();
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

/// A file of the test's own in the temporary folder, removed at the end.
class CTempFile
{
public:
    explicit CTempFile(const std::string& name)
        : m_path(std::string(testing::TempDir()) + "gfx_" + std::to_string(getpid()) + "_" + name)
    {
    }
    ~CTempFile() { std::remove(m_path.c_str()); }
    void Write(const std::string& bytes) const { std::ofstream(m_path, std::ios::binary) << bytes; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

/// A user of a picture.
struct SUser : CBaseObjet
{
};

std::vector<u8> Save(CGfxGestBitmap& store)
{
    std::vector<u8> block(1 << 16);
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.SetVersionByte(3, 32);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    store.Serialize(stream);
    block.resize(stream.GetPosition());
    return block;
}

void Load(CGfxGestBitmap& store, std::vector<u8> bytes, u8 version = 32)
{
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.SetVersionByte(3, version);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    store.Serialize(stream);
}

TEST(CGfxGestBitmapTest, TheSameUnchangedFileIsOneEntryWithTwoUsersAndOneRecord)
{
    CTempFile file("same.bmp");
    file.Write(PictureBytes(qRgb(255, 0, 0)));
    CGfxGestBitmap store;
    SUser a;
    SUser b;
    CGfxBitmapInfo* first = store.GetOrAdd(file.Path());
    first->AddUser(&a);
    CGfxBitmapInfo* second = store.GetOrAdd(file.Path());
    second->AddUser(&b);
    EXPECT_EQ(first, second);
    EXPECT_EQ(store.GetCount(), 1u);
    EXPECT_EQ(first->GetUserCount(), 2u);
    EXPECT_EQ(first->GetPixelSize(), (POINT{4, 3}));
    const std::vector<u8> saved = Save(store);
    const std::vector<u8> head = CGfxBytes().U32(0x2000000e).U32(1).Get();
    EXPECT_TRUE(std::equal(head.begin(), head.end(), saved.begin()));
}

TEST(CGfxGestBitmapTest, ChangedBytesWithTheSameSumGiveASecondEntry)
{
    CTempFile file("changed.bmp");
    std::string bytes = PictureBytes(qRgb(10, 20, 30));
    file.Write(bytes);
    CGfxGestBitmap store;
    CGfxBitmapInfo* first = store.GetOrAdd(file.Path());
    // Two pixel bytes moved by +1 and -1: the byte sum stays, the picture changes.
    const std::size_t pixels = bytes.size() - 12;
    bytes[pixels] = static_cast<char>(bytes[pixels] + 1);
    bytes[pixels + 1] = static_cast<char>(bytes[pixels + 1] - 1);
    file.Write(bytes);
    CGfxBitmapInfo* second = store.GetOrAdd(file.Path());
    EXPECT_NE(first, second);
    EXPECT_EQ(store.GetCount(), 2u);
}

TEST(CGfxGestBitmapTest, AFileDeletedAfterItWasAddedStillSavesAndShowsAfterReloading)
{
    std::vector<u8> saved;
    {
        CTempFile file("deleted.bmp");
        file.Write(PictureBytes(qRgb(0, 128, 0)));
        CGfxGestBitmap store;
        SUser user;
        store.GetOrAdd(file.Path())->AddUser(&user);
        std::remove(file.Path().c_str());
        saved = Save(store);
    }
    CGfxGestBitmap reloaded;
    Load(reloaded, saved);
    ASSERT_EQ(reloaded.GetCount(), 1u);
    SUser user;
    CGfxBitmapInfo* entry = nullptr;
    for (u32 id = 1; id < 1000 && entry == nullptr; ++id)
    {
        entry = reloaded.FindById(id);
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetPixelSize(), (POINT{4, 3})) << "shown from the project's own copy";
    entry->AddUser(&user);
    EXPECT_EQ(GfxHex(Save(reloaded)), GfxHex(saved)) << "written back as it was read";
}

TEST(CGfxGestBitmapTest, EntryWithoutUsersIsNotWritten)
{
    CTempFile file("unused.bmp");
    file.Write(PictureBytes(qRgb(0, 0, 255)));
    CGfxGestBitmap store;
    store.GetOrAdd(file.Path());
    EXPECT_EQ(GfxHex(Save(store)), GfxHex(CGfxBytes().U32(0x2000000e).U32(0).Get()));
}

TEST(CGfxGestBitmapTest, SectionsThatCannotBeReadWholeAreRefused)
{
    CTempFile file("section.bmp");
    const std::string picture = PictureBytes(qRgb(1, 2, 3));
    file.Write(picture);
    CGfxGestBitmap store;
    SUser user;
    store.GetOrAdd(file.Path())->AddUser(&user);
    const std::vector<u8> saved = Save(store);
    const std::size_t lengthAt = 8 + file.Path().size() + 1 + 4;
    struct Case
    {
        const char* name;
        std::vector<u8> bytes;
    } cases[] = {
        {"wrong code",
         [&]
         {
             std::vector<u8> b = saved;
             b[0] = 0x0F;
             return b;
         }()},
        {"cut record", std::vector<u8>(saved.begin(), saved.end() - 5)},
        {"length past the bytes left",
         [&]
         {
             std::vector<u8> b = saved;
             b[lengthAt + 3] = 0x7F;
             return b;
         }()},
        {"more records than written",
         [&]
         {
             std::vector<u8> b = saved;
             b[4] = 2;
             return b;
         }()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGfxGestBitmap target;
        EXPECT_THROW(Load(target, c.bytes), CBaseException);
        EXPECT_EQ(target.GetCount(), 0u) << "nothing half-built";
    }
}

TEST(CGfxGestBitmapTest, VersionNineRecordsHaveNoId)
{
    const std::vector<u8> section = CGfxBytes().U32(0x2000000e).U32(1).Str("old.bmp").U32(0).Get();
    CGfxGestBitmap store;
    Load(store, section, 9);
    ASSERT_EQ(store.GetCount(), 1u);
    CGfxGestBitmap withId;
    EXPECT_THROW(Load(withId, section, 10), CBaseException) << "an id would be read first";
}

TEST(CGfxGestBitmapTest, UnreadableFileGivesAnEntryWithoutPicture)
{
    CGfxGestBitmap store;
    CGfxBitmapInfo* entry = store.GetOrAdd("/nonexistent/picture.bmp");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->GetPicture().isNull());
    EXPECT_EQ(entry->GetPixelSize(), (POINT{0, 0}));
}

} // namespace
