// Guards the stored device records: every byte kept, one reader per version, bad sizes refused.
#include "DevStreamBytes.h"
#include "base/CBaseException.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/CDevRecordException.h"
#include "dev/DevModelBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

using Bytes = std::vector<u8>;

/// A recognisable stored record: byte i holds a value derived from i.
Bytes Pattern(std::size_t size)
{
    // Since 7 is odd, i * 7 + 3 takes all 256 values before it repeats, so a run copied from a
    // wrong place shows unless it is off by a multiple of 256. Byte 0 is 3, byte 36 is 255 and
    // byte 37 wraps to 6.
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
    {
        bytes[i] = static_cast<u8>(i * 7 + 3);
    }
    return bytes;
}

/// A run of bytes that a reader takes from the stored record into today's.
struct SCopy
{
    std::size_t to;
    std::size_t from;
    std::size_t count;
};

/// A byte that a reader sets whatever was stored.
struct SFixed
{
    std::size_t offset;
    u8 value;
};

Bytes ControllerBytes(const SModeleControleur& model)
{
    auto bytes = std::make_unique<DevControllerBytes>();
    DevEncodeControllerModel(model, *bytes);
    return Bytes(bytes->begin(), bytes->end());
}

Bytes ExtensionBytes(const SModeleExtension& model)
{
    auto bytes = std::make_unique<DevExtensionBytes>();
    DevEncodeExtensionModel(model, *bytes);
    return Bytes(bytes->begin(), bytes->end());
}

/// Today's record after the reader: zero (the object's own values) but what it copies or sets.
Bytes Expected(std::size_t size, const Bytes& stored, const std::vector<SCopy>& copies,
               const std::vector<SFixed>& fixed)
{
    // Bytes that no run covers must come out zero, so a reader that copies too much fails like one
    // that copies too little. The fixed bytes go in last and win over a copied run. Each run must
    // lie inside both vectors.
    Bytes expected(size, 0);
    for (const SCopy& copy : copies)
    {
        std::memcpy(&expected[copy.to], &stored[copy.from], copy.count);
    }
    for (const SFixed& value : fixed)
    {
        expected[value.offset] = value.value;
    }
    return expected;
}

} // namespace

TEST(DevModelBytes, TheStoredFormHoldsEveryByteOfTheRecords)
{
    // On this little-endian host the stored form is the memory image; a field left out of the
    // form would show as a zero byte here.
    const Bytes pattern = Pattern(kDevControllerRecordSize);
    auto controller = std::make_unique<SModeleControleur>();
    // Filling the struct as raw memory reaches any gaps between fields too, which setting the
    // fields one by one would not; the pattern's size has to equal the struct's.
    std::memcpy(controller.get(), pattern.data(), pattern.size());
    EXPECT_EQ(ControllerBytes(*controller), pattern);
    auto decoded = std::make_unique<SModeleControleur>();
    auto bytes = std::make_unique<DevControllerBytes>();
    std::memcpy(bytes->data(), pattern.data(), pattern.size());
    DevDecodeControllerModel(*bytes, *decoded);
    EXPECT_EQ(std::memcmp(decoded.get(), controller.get(), sizeof(SModeleControleur)), 0);

    const Bytes extensionPattern = Pattern(kDevExtensionRecordSize);
    auto extension = std::make_unique<SModeleExtension>();
    std::memcpy(extension.get(), extensionPattern.data(), extensionPattern.size());
    EXPECT_EQ(ExtensionBytes(*extension), extensionPattern);

    // Multi-byte values go least significant byte first.
    auto keyed = std::make_unique<SModeleControleur>();
    // The bytes within each value differ, so a swapped order shows, and the slices below also pin
    // the two fields to offsets 256 and 27788.
    keyed->modelKey = 0x0122;
    keyed->baseCycleMs = 0x01020304;
    const Bytes keyBytes = ControllerBytes(*keyed);
    EXPECT_EQ(Bytes(keyBytes.begin() + 256, keyBytes.begin() + 258), (Bytes{0x22, 0x01}));
    EXPECT_EQ(Bytes(keyBytes.begin() + 27788, keyBytes.begin() + 27792),
              (Bytes{0x04, 0x03, 0x02, 0x01}));
}

TEST(DevRecordReaders, EachControllerVersionHasItsReader)
{
    // In the minor 16 case every run past the head lies 248 bytes further on in the file: 27933 -
    // 27685 and 28036 - 27788 are both 248. Its runs of 8, 32 and 3 bytes make up the 43 that
    // minor 18 holds in one. The fixed byte 10 at 27788 is the low byte of baseCycleMs, so
    // previous-generation records come out with a base cycle of 10 whatever they stored.
    struct Case
    {
        const char* name;
        u8 family;
        u8 minor;
        bool sizeU16;
        u32 size;
        std::vector<SCopy> copies;
        std::vector<SFixed> fixed;
        bool modeStored; ///< the early previous-generation files store no mode (it becomes 2)
    } const cases[] = {
        {"partner range up to minor 14", 2, 14, false, 28048, {{0, 0, 266}}, {}, true},
        {"partner range minor 16",
         2,
         16,
         false,
         28052,
         {{0, 0, 266}, {27685, 27933, 8}, {27693, 27941, 32}, {27725, 27973, 3}, {27788, 28036, 4}},
         {},
         true},
        {"previous generation up to minor 10", 1, 10, true, 50724, {}, {{27788, 10}}, false},
        {"previous generation from minor 11", 1, 11, true, 50724, {}, {{27788, 10}}, true},
        {"minor 18",
         3,
         18,
         false,
         27804,
         {{0, 0, 266},
          {27685, 27685, 43},
          {27788, 27788, 4},
          {27792, 27792, 2},
          {27796, 27796, 4},
          {27800, 27800, 1}},
         {{27794, 5}},
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes stored = Pattern(c.size);
        CStreamBytes bytes;
        // The header is 4 + 2 + 2 = 8 bytes, so the size field starts at offset 8; its width, 2 or
        // 4 bytes, depends on the version. 50724 still fits in 16 bits.
        bytes.U32(CDevJ9::kTypeCode).U16(1).U16(2);
        c.sizeU16 ? bytes.U16(static_cast<u16>(c.size)) : bytes.U32(c.size);
        bytes.Bytes(stored);
        if (c.modeStored)
        {
            // Mode 1 differs from the fallback of 2, so the check below tells a stored mode from
            // an assumed one.
            bytes.U32(1);
        }
        bytes.U16(0);
        CReadStream read(bytes.bytes, c.family, c.minor);
        CDevJ9 controller;
        controller.Serialize(read.Stream());

        EXPECT_EQ(ControllerBytes(controller.GetModel()),
                  Expected(kDevControllerRecordSize, stored, c.copies, c.fixed));
        EXPECT_EQ(controller.GetCurrentModeId(), c.modeStored ? 1 : 2);
        EXPECT_EQ(controller.GetVersionMajor(), 1);
        EXPECT_EQ(controller.GetVersionMinor(), 2);
        EXPECT_EQ(controller.GetLibrarySlots(), controller.GetModel().librarySlotCount);
        // Reaching the end shows that the reader took the size field at its right width and left
        // no bytes behind for the next object.
        EXPECT_TRUE(read.Stream().IsAtEnd());

        // Any other size stops the load, saying where the size stands.
        CStreamBytes wrong;
        // The record really holds size + 1 bytes, so the refusal comes from the size check and not
        // from running out of data.
        wrong.U32(CDevJ9::kTypeCode).U16(1).U16(2);
        c.sizeU16 ? wrong.U16(static_cast<u16>(c.size + 1)) : wrong.U32(c.size + 1);
        wrong.Bytes(Pattern(c.size + 1));
        CReadStream wrongRead(wrong.bytes, c.family, c.minor);
        CDevJ9 refused;
        try
        {
            refused.Serialize(wrongRead.Stream());
            ADD_FAILURE() << "no error";
        }
        catch (const CDevRecordException& error)
        {
            EXPECT_EQ(error.GetOffset(), 8u);
            EXPECT_EQ(error.GetCode(), CBaseException::kUnexpectedData);
        }
    }
}

TEST(DevRecordReaders, TodaysControllerRecordIsCheckedBeforeUse)
{
    struct Case
    {
        const char* name;
        u8 family;
        u8 minor;
    } const cases[] = {
        {"today", 3, 32},
        {"minor 19", 3, 19},
        {"partner range minor 15", 2, 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto model = std::make_unique<SModeleControleur>();
        model->inputCount = 20;
        model->outputCount = 2;
        model->outputs[1].typeCount = 8;
        model->baseCycleMs = 20;
        const Bytes record = ControllerBytes(*model);
        const auto stream = [&](u8 outputCount)
        {
            // Each call patches a fresh copy of the record, so the two streams differ in byte 272
            // alone: 2 loads, while 21 is refused.
            Bytes bytes = record;
            bytes[272] = outputCount;
            CStreamBytes built;
            built.U32(CDevJ9::kTypeCode).U16(1).U16(2).U32(27804).Bytes(bytes).U32(2).U16(0);
            return built.bytes;
        };
        CReadStream read(stream(2), c.family, c.minor);
        CDevJ9 controller;
        controller.Serialize(read.Stream());
        EXPECT_EQ(controller.GetModel().baseCycleMs, 20);
        EXPECT_EQ(controller.GetModel().inputCount, 20);

        CReadStream tooMany(stream(21), c.family, c.minor);
        CDevJ9 refused;
        EXPECT_THROW(refused.Serialize(tooMany.Stream()), CDevRecordException);
    }

    // A record cut short is a stream error too.
    CStreamBytes cut;
    // The size field is right and promises 27804 bytes, but 100 follow, so the failure comes from
    // the read itself.
    cut.U32(CDevJ9::kTypeCode).U16(1).U16(2).U32(27804).Bytes(Pattern(100));
    CReadStream read(cut.bytes, 3, 32);
    CDevJ9 controller;
    EXPECT_THROW(controller.Serialize(read.Stream()), CBaseException);
}

TEST(DevRecordReaders, EachExtensionVersionHasItsReader)
{
    // Records up to minor 19 are 4 bytes shorter: their last field lies 4 bytes earlier.
    const std::vector<SCopy> kUpToMinor19Copies = {
        {0, 0, 261},      {262, 262, 10},     {272, 272, 1},     {276, 276, 5},    {284, 284, 4},
        {288, 288, 5780}, {6068, 6068, 5780}, {11848, 11848, 4}, {11856, 11852, 4}};
    // The last run above moves bytes 11852 to 11855 of the old record to 11856, and today's 11852
    // to 11855 stay zero, as do bytes 261, 273 to 275 and 281 to 283. Empty copies mean that
    // nothing of a 42940-byte record is kept: the model must equal the zero one. Whether a
    // settings block follows depends on the minor number, not on the size: minors 14 and 19 share
    // 11856 bytes.
    struct Case
    {
        const char* name;
        u8 family;
        u8 minor;
        u16 size;
        std::vector<SCopy> copies;
        bool settingsStored;
    } const cases[] = {
        {"previous generation", 1, 20, 42940, {}, true},
        {"previous generation up to minor 14, no settings", 1, 14, 42940, {}, false},
        {"up to minor 19", 3, 19, 11856, kUpToMinor19Copies, true},
        {"up to minor 14, no settings", 3, 14, 11856, kUpToMinor19Copies, false},
        {"today", 3, 32, 11860, {{0, 0, 11860}}, true},
        {"partner range minor 16", 2, 16, 11860, {{0, 0, 11860}}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A connection entry takes 289 bytes with its type count at 32, so a 5780-byte table holds
        // 20 of them. The bare pattern would leave 115 in byte 272, more than the table can hold.
        Bytes stored = Pattern(c.size);
        // Connection counts within their tables, and one accepted type per connection in use.
        stored[272] = 2;
        stored[280] = 1;
        stored[288 + 32] = 1;
        stored[288 + 289 + 32] = 1;
        stored[6068 + 32] = 1;
        Bytes settings(37);
        for (std::size_t i = 0; i < settings.size(); ++i)
        {
            settings[i] = static_cast<u8>(100 + i);
        }
        CStreamBytes bytes;
        bytes.U32(CDevExtension::kTypeCode).U8(3).U16(c.size).Bytes(stored);
        if (c.settingsStored)
        {
            bytes.U16(37).Bytes(settings);
        }
        CReadStream read(bytes.bytes, c.family, c.minor);
        CDevExtension extension;
        extension.Serialize(read.Stream());

        EXPECT_EQ(ExtensionBytes(extension.GetModel()),
                  Expected(kDevExtensionRecordSize, stored, c.copies, {}));
        EXPECT_EQ(extension.GetSlot(), 3);
        Bytes kept(extension.GetCommSettings().begin(), extension.GetCommSettings().end());
        // The block is 36 settings bytes plus one kept apart, so appending the extra byte rebuilds
        // all 37 in stored order.
        kept.push_back(extension.GetCommSettingsExtra());
        EXPECT_EQ(kept, c.settingsStored ? settings : Bytes(37, 0));
        EXPECT_TRUE(read.Stream().IsAtEnd());
    }

    // A settings block of another size, or a model of another size, stops the load.
    const auto refuses = [](u16 modelSize, u16 settingsSize)
    {
        CStreamBytes bytes;
        bytes.U32(CDevExtension::kTypeCode).U8(2).U16(modelSize).Bytes(Bytes(modelSize, 0));
        bytes.U16(settingsSize).Bytes(Bytes(settingsSize, 0));
        CReadStream read(bytes.bytes, 3, 32);
        CDevExtension extension;
        try
        {
            extension.Serialize(read.Stream());
        }
        catch (const CDevRecordException& error)
        {
            return error.GetOffset();
        }
        // 0 stands for no refusal and can't be taken for an expected offset, as those are 5 and
        // more.
        return 0u;
    };
    // The model size starts after the 4-byte type code and the slot byte, at 5; the settings size
    // comes after the 2 size bytes and the model, at 11867. 11856 is a valid size at minor 19, but
    // the stream here is minor 32.
    EXPECT_EQ(refuses(11860, 36), 5u + 2u + 11860u);
    EXPECT_EQ(refuses(11856, 37), 5u);
}
