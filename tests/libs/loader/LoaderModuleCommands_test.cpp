// Guards the communication module's configuration commands: the three exchanged header bytes
// go both ways so that an image written and read back is the same, a difference in the header
// area alone leaves the configuration identical, the program checksum reaches the image, and a
// running module refuses a write, an erase and a device-block write.
#include "LoaderFixture.h"
#include "shared/SImageModuleComm.h"
#include "shared/SProgImage.h"

#include <array>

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
}

} // namespace
