// Guards the communication module's configuration commands: the three exchanged header bytes
// go both ways so that an image written and read back is the same, a difference in the header
// area alone leaves the configuration identical, the program checksum reaches the image, and a
// running module refuses a write, an erase, a device-block write and a firmware; a firmware
// marks the configuration invalid (unless the module has no code), sends the escape sequence
// and writes the flash; the escape command opens and closes the port only when it is not held.
#include "LoaderFixture.h"
#include "shared/SFirmware.h"
#include "shared/SImageModuleComm.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace
{

class ModuleCommands : public LoaderFixture
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        m_device.Module().SetRunning(false);
        for (std::size_t i = 0; i < sizeof m_config->bytes; ++i)
            m_config->bytes[i] = static_cast<uint8_t>(i * 7);
        uint8_t* header = reinterpret_cast<uint8_t*>(&m_program->header);
        header[252] = 0xDE;
        header[253] = 0xAD;
        header[254] = 0xBE;
        header[255] = 0xEF;
    }
    int Module(int command, SImageModuleComm* config)
    {
        SLoaderCall call = Call(CHARGEUR_CIBLE_MODULE, command);
        call.moduleImage = config;
        call.image = m_program.get();
        return m_loader.Execute(call);
    }

    std::unique_ptr<SImageModuleComm> m_config = std::make_unique<SImageModuleComm>();
    std::unique_ptr<SProgImage> m_program = std::make_unique<SProgImage>();
};

TEST_F(ModuleCommands, HeaderExchangesRoundTripAndOnlyAreasOneAndTwoCompare)
{
    m_config->bytes[219] = 0x11;
    m_config->bytes[220] = 0x22;
    m_config->bytes[226] = 0x33;
    m_config->bytes[227] = 0x44;
    m_config->bytes[228] = 0x55;
    m_config->bytes[229] = 0x66;
    ASSERT_EQ(Module(CHARGEUR_ECRIT_PROGRAMME, m_config.get()), CHARGEUR_OK);
    // The checksum of the program and the valid mark, in the image and in the module.
    EXPECT_EQ(m_config->bytes[230], 0xDE);
    EXPECT_EQ(m_config->bytes[233], 0xEF);
    EXPECT_EQ(m_config->bytes[255], 0x55);
    const std::vector<uint8_t> area3 = m_device.Module().Peek(0xC000, 256);
    EXPECT_EQ(area3[219], 0x22);
    EXPECT_EQ(area3[220], 0x11);
    EXPECT_EQ(area3[226], 0x55);
    EXPECT_EQ(area3[227], 0x66);
    EXPECT_EQ(area3[228], 0x33);
    EXPECT_EQ(area3[229], 0x44);
    EXPECT_EQ(area3[255], 0x55);
    EXPECT_EQ(m_device.Module().Peek(0xB000, 1)[0], m_config->bytes[256]);
    EXPECT_EQ(m_device.Module().Peek(0x0000, 1)[0], m_config->bytes[626]);
    EXPECT_EQ(m_device.Module().Commands().back(), (std::vector<uint8_t>{58, 0}));

    auto read = std::make_unique<SImageModuleComm>();
    ASSERT_EQ(Module(CHARGEUR_LIT_PROGRAMME, read.get()), CHARGEUR_OK);
    EXPECT_EQ(std::memcmp(read->bytes, m_config->bytes, sizeof read->bytes), 0);

    EXPECT_EQ(Module(CHARGEUR_COMPARE_PROGRAMME, m_config.get()), CHARGEUR_MODULE_IDENTIQUE);
    m_config->bytes[100] ^= 1; // header area only
    EXPECT_EQ(Module(CHARGEUR_COMPARE_PROGRAMME, m_config.get()), CHARGEUR_MODULE_IDENTIQUE);
    m_config->bytes[300] ^= 1; // area 2
    EXPECT_EQ(Module(CHARGEUR_COMPARE_DERNIERE_LECTURE, m_config.get()), CHARGEUR_MODULE_DIFFERENT);
}

TEST_F(ModuleCommands, ARunningModuleRefusesWritesAndErase)
{
    m_device.Module().SetRunning(true);
    std::array<uint8_t, 8> buffer{};
    SLoaderCall call = Call(CHARGEUR_CIBLE_MODULE, CHARGEUR_ECRIT_PROGRAMME, buffer.data());
    call.moduleImage = m_config.get();
    call.image = m_program.get();
    for (const int command :
         {CHARGEUR_ECRIT_PROGRAMME, CHARGEUR_EFFACE_PROGRAMME, CHARGEUR_ECRIT_CONFIG_MODULE})
    {
        SCOPED_TRACE(command);
        call.command = command;
        EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_INTERDIT);
    }
    EXPECT_TRUE(m_device.Module().Commands().empty());

    auto firmware = std::make_unique<SFirmware>();
    firmware->byteCount = 16;
    call.command = CHARGEUR_ECRIT_FIRMWARE;
    call.moduleFirmware = firmware.get();
    m_device.ClearTranscript();
    EXPECT_EQ(m_loader.Execute(call), CHARGEUR_ERR_INTERDIT);
    EXPECT_TRUE(m_device.Module().Commands().empty());
    for (const SVirtualRequest& request : m_device.Transcript())
        EXPECT_EQ(request.function, 0x03) << "only reads";
}

TEST_F(ModuleCommands, FirmwareInvalidatesTheConfigurationUnlessThereIsNoCode)
{
    // A 200-byte firmware for flash address 0x020000, written at 0x80020000 after the start
    // command and the escape sequence.
    struct Case
    {
        const char* name;
        uint8_t status;
        std::vector<std::vector<uint8_t>> commands;
        bool invalidated;
    };
    const Case cases[] = {
        {"configured module", 0, {{52, 4}, {52, 3}, {52, 7}, {53, 0}, {54, 0}}, true},
        {"no executable code", 0xB2, {{53, 0}, {54, 0}}, false},
    };
    const auto firmware = PatternFirmware(200, 0x020000, 5, 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVirtualController device;
        SLienComm link{};
        ASSERT_NO_FATAL_FAILURE(OpenLinkOn(device, link));
        CVirtualModuleSlave& module = device.Module();
        module.SetRunning(false);
        module.SetStatus(c.status);
        std::array<uint8_t, 256> area3{};
        area3[221] = 5;
        area3[222] = 0;
        area3[255] = 0x55;
        module.Poke(0xC000, area3);

        SLoaderCall call = Call(CHARGEUR_CIBLE_MODULE, CHARGEUR_ECRIT_FIRMWARE);
        call.link = &link;
        call.moduleFirmware = firmware.get();
        CLoader loader;
        EXPECT_EQ(loader.Execute(call), CHARGEUR_OK);

        EXPECT_EQ(module.Commands(), c.commands);
        EXPECT_EQ(module.Peek(0x80020000, 200),
                  std::vector<uint8_t>(firmware->data, firmware->data + 200));
        const std::vector<uint8_t> after = module.Peek(0xC000, 256);
        if (c.invalidated)
        {
            EXPECT_EQ(after[221], 0);
            EXPECT_EQ(after[222], 1);
            EXPECT_EQ(after[255], 0);
        }
        else
        {
            EXPECT_EQ(after, std::vector<uint8_t>(area3.begin(), area3.end()));
        }
        // The escape sequence comes after the start command, before the first flash write.
        const std::vector<SVirtualRequest> transcript = device.Transcript();
        const auto isStart = [](const SVirtualRequest& r)
        { return r.function == 0x10 && r.address == 0xFF00 && r.data.at(0) == 53; };
        const auto isEscape = [](const SVirtualRequest& r) { return r.function == 0; };
        const auto isFlash = [](const SVirtualRequest& r)
        { return r.function == 0x10 && r.address >= 0x80020000; };
        const auto start = std::find_if(transcript.begin(), transcript.end(), isStart);
        const auto escape = std::find_if(transcript.begin(), transcript.end(), isEscape);
        const auto flash = std::find_if(transcript.begin(), transcript.end(), isFlash);
        ASSERT_NE(escape, transcript.end());
        EXPECT_LT(start, escape);
        EXPECT_LT(escape, flash);
        EXPECT_EQ(std::count_if(transcript.begin(), transcript.end(), isEscape), 1);
        J9DC47_COMM(1, COMM_FERME, nullptr, &link, 0, 0, 0, 0, nullptr);
    }
}

TEST_F(ModuleCommands, EscapeOpensAndClosesThePortOnlyWhenItIsNotHeld)
{
    // The line thread sees the sequence once it has read it: wait for it, within a second.
    const auto escapes = [this](int expected)
    {
        int count = 0;
        for (int wait = 0; wait < 100 && count < expected; ++wait)
        {
            count = 0;
            for (const SVirtualRequest& request : m_device.Transcript())
                count += request.function == 0 ? 1 : 0;
            if (count < expected)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return count;
    };
    EXPECT_EQ(Run(CHARGEUR_CIBLE_MODULE, CHARGEUR_MODULE_ECHAPPEMENT), CHARGEUR_OK);
    EXPECT_EQ(m_link.port, nullptr);
    EXPECT_EQ(escapes(1), 1);

    ASSERT_EQ(J9DC47_COMM(2, COMM_OUVRE, nullptr, &m_link, 3000, 2, 0, 0, nullptr), COMM_OK);
    m_link.keepOpenMark = 1;
    void* const port = m_link.port;
    EXPECT_EQ(Run(CHARGEUR_CIBLE_MODULE, CHARGEUR_MODULE_ECHAPPEMENT), CHARGEUR_OK);
    EXPECT_EQ(m_link.port, port);
    EXPECT_EQ(escapes(2), 2);
    m_link.keepOpenMark = 0;
}

} // namespace
