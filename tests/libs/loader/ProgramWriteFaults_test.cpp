// Guards program writes over a failing line: a write whose frames are lost, spoiled, refused or
// stalled from any point on ends with an error (never a success), the controller is never left
// with a valid header over areas that are not the ones it describes, and once the line is sound
// again a write goes through.
#include "CompilGoldenImage.h"
#include "LoaderFixture.h"
#include "libs/modlog/BuiltinDescriptions.h"

#include <array>
#include <string>

namespace
{

constexpr uint32_t kParameters = 0x2A00;
constexpr int kParameterBytes = 300;

class ProgramWriteFaults : public LoaderFixture
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        for (const SModeleLogique& model : BuildBuiltinDescriptions())
            SetTestLogicModel(model);
        std::string error;
        ASSERT_TRUE(ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/on_delay.hex",
                                    *m_image, error))
            << error;
    }
    void TearDown() override
    {
        ClearTestLogicModels();
        LoaderFixture::TearDown();
    }
    int Write()
    {
        std::array<uint8_t, 8> buffer{};
        if (const int granted =
                Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ETAT_MOT_DE_PASSE, buffer.data());
            granted != CHARGEUR_SANS_MOT_DE_PASSE)
            return granted;
        SLoaderCall call = Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_PROGRAMME);
        call.image = m_image.get();
        return m_loader.Execute(call);
    }
    void SetOnDelay(uint32_t value)
    {
        for (int i = 0; i < m_image->params.count; ++i)
            if (m_image->params.entries[i].reference == 1)
                m_image->params.entries[i].value = value;
    }
    bool HeaderValid() { return m_device.Controller().Peek(0x2800 + 255, 1)[0] == 0x55; }
    std::vector<uint8_t> Parameters()
    {
        return m_device.Controller().Peek(kParameters, kParameterBytes);
    }

    std::unique_ptr<SProgImage> m_image = std::make_unique<SProgImage>();
};

TEST_F(ProgramWriteFaults, AWriteCutAnywhereFailsAndALaterWriteSucceeds)
{
    ASSERT_EQ(Write(), CHARGEUR_OK);
    ASSERT_TRUE(HeaderValid());
    std::vector<uint8_t> last = Parameters();
    // The requests of one write, the password state's excepted.
    m_device.ClearTranscript();
    SLoaderCall call = Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_PROGRAMME);
    call.image = m_image.get();
    m_loader.State().accessGranted = true;
    ASSERT_EQ(m_loader.Execute(call), CHARGEUR_OK);
    const int frames = static_cast<int>(m_device.Transcript().size());
    ASSERT_GT(frames, 20);

    struct Fault
    {
        const char* what;
        SVirtualFault fault;
    };
    const Fault faults[] = {
        {"cut", {VirtualFault::Silence, -1, 0}},
        {"reply lost", {VirtualFault::LostReply, -1, 0}},
        {"corrupted", {VirtualFault::BadLrc, -1, 0}},
        {"stalled", {VirtualFault::Delay, -1, 600}},
    };
    const int positions[] = {0, frames / 2, frames - 1};
    uint32_t onDelay = 60;
    for (const Fault& f : faults)
        for (const int position : positions)
        {
            SCOPED_TRACE(testing::Message() << f.what << " from request " << position);
            SetOnDelay(++onDelay);
            std::array<uint8_t, 8> buffer{};
            ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ETAT_MOT_DE_PASSE, buffer.data()),
                      CHARGEUR_SANS_MOT_DE_PASSE);
            if (position > 0)
                m_device.InjectFault({VirtualFault::Delay, position, 0});
            m_device.InjectFault(f.fault);
            EXPECT_NE(m_loader.Execute(call), CHARGEUR_OK);
            m_device.ClearFaults();
            // Let a stalled reply still on its way pass before the line is used again.
            std::this_thread::sleep_for(std::chrono::milliseconds(f.fault.delayMs + 50));
            // A valid header describes the areas under it: those of the last complete write, or
            // those of this one when only the header's last requests failed.
            if (HeaderValid())
            {
                const std::vector<uint8_t> now = Parameters();
                EXPECT_TRUE(now == last || (now[2] == onDelay && position > frames / 2));
            }
            ASSERT_EQ(Write(), CHARGEUR_OK);
            EXPECT_TRUE(HeaderValid());
            last = Parameters();
            EXPECT_EQ(last[2], onDelay);
        }
}

} // namespace
