// Guards the program write, read back, compare and monitoring read against a line that doubles
// a reply or delivers one after its time-out, at any request of the operation: a read reply
// carries no address, and such a reply was taken as the answer to the next request (wrong
// operand bases written into the controller, wrong images read back, a compare that answered
// "programs differ" for a parameter, the values of one chunk given as another's). An operation
// either fails or succeeds with what it gives over a sound line, never with a wrong result.
// Also guards a write that the controller acknowledged without keeping its header, taken as
// done, and a line cut inside a read back or a compare: given up after the failing step's own
// attempts, without asking the dead line to close the session.
#include "CompilGoldenImage.h"
#include "LoaderFixture.h"
#include "libs/modlog/BuiltinDescriptions.h"
#include "shared/SValeursCible.h"

#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

namespace
{

constexpr uint32_t kInitArea = 0x0000;
constexpr uint32_t kCyclicArea = 0x1800;
constexpr uint32_t kHeader = 0x2800;
constexpr uint32_t kParameters = 0x2A00;
constexpr uint32_t kLiveValues = 0x7000;
constexpr uint32_t kCommandWord = 0x6C00;
constexpr int kHeaderBytes = 512;
constexpr std::size_t kLiveBytes = 64 / 8 + 128; ///< the output bits, then the output words

/// The waits of the sweep: each late reply costs its request's whole time-out.
constexpr int kSweepScalePercent = 1;
/// The waits of a dead line, still long beside the exchanges before the cut.
constexpr int kCutScalePercent = 5;

using Clock = std::chrono::steady_clock;

class LineFaults : public LoaderFixture
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        // Small areas, so that an operation is few requests: each of them is swept.
        m_model->programSize = 0x80;
        m_model->initProgramSize = 0x40;
        m_model->parameters = {200, 2};
        for (const SModeleLogique& model : BuildBuiltinDescriptions())
            SetTestLogicModel(model);
        std::string error;
        ASSERT_TRUE(ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/on_delay.hex",
                                    *m_image, error))
            << error;
        // Live values that differ byte by byte, so that one taken for another shows.
        std::vector<uint8_t> live(kLiveBytes);
        for (std::size_t i = 0; i < live.size(); ++i)
            live[i] = static_cast<uint8_t>(0x11 * (i + 1));
        m_device.Controller().Poke(kLiveValues, live);
    }
    void TearDown() override
    {
        ClearTestLogicModels();
        LoaderFixture::TearDown();
    }

    void Grant()
    {
        ASSERT_EQ(Run(kController, CHARGEUR_ETAT_MOT_DE_PASSE, m_small.data()),
                  CHARGEUR_SANS_MOT_DE_PASSE);
    }
    int WithImage(int command, SProgImage& image)
    {
        SLoaderCall call = Call(kController, command);
        call.image = &image;
        return m_loader.Execute(call);
    }
    int ReadValues(SValeursCible& values)
    {
        SLoaderCall call = Call(kController, CHARGEUR_LIT_VALEURS);
        call.values = &values;
        return m_loader.Execute(call);
    }
    /// The areas a program write fills: initialisation, cyclic, header, setpoints.
    std::vector<std::pair<uint32_t, int>> ProgramAreas() const
    {
        return {{kInitArea, m_model->initProgramSize},
                {kCyclicArea, m_model->programSize},
                {kHeader, kHeaderBytes},
                {kParameters, m_model->parameters.count}};
    }
    std::vector<uint8_t> ProgramMemory()
    {
        std::vector<uint8_t> bytes;
        for (const auto& [address, count] : ProgramAreas())
        {
            const std::vector<uint8_t> area =
                m_device.Controller().Peek(address, static_cast<std::size_t>(count));
            bytes.insert(bytes.end(), area.begin(), area.end());
        }
        return bytes;
    }
    /// Fills the program areas with bytes that no write of the program leaves there.
    void SpoilProgramMemory()
    {
        for (const auto& [address, count] : ProgramAreas())
            m_device.Controller().Poke(address,
                                       std::vector<uint8_t>(static_cast<std::size_t>(count), 0xEE));
    }
    void WriteProgram()
    {
        ASSERT_NO_FATAL_FAILURE(Grant());
        ASSERT_EQ(WithImage(CHARGEUR_ECRIT_PROGRAMME, *m_image), CHARGEUR_OK);
    }

    static constexpr int kController = CHARGEUR_CIBLE_CONTROLEUR;
    std::array<uint8_t, 8> m_small{};
    std::unique_ptr<SProgImage> m_image = std::make_unique<SProgImage>();
};

/// A fault of the line that the sweep puts at each request of an operation.
struct SLineFault
{
    const char* name;
    SVirtualFault fault;
};

void PrintTo(const SLineFault& fault, std::ostream* out)
{
    *out << fault.name;
}

const SLineFault kLineFaults[] = {
    {"ReplyTwice", {VirtualFault::Duplicate, 1, 0}},
    {"ReplyLateFiveMillisecondsAheadOfTheNext", {VirtualFault::LateReply, 1, 5}},
};

class LineFaultSweep : public LineFaults, public ::testing::WithParamInterface<SLineFault>
{
protected:
    /// One operation of the sweep: what comes before its requests (untouched by the fault),
    /// its requests (true on a success), and what a success gave, as bytes.
    struct SOperation
    {
        const char* name;
        std::function<void()> prepare;
        std::function<bool()> run;
        std::function<std::vector<uint8_t>()> result;
    };

    /// Runs `operation` over a sound line, then with the fault at each of its requests: a
    /// success gives what the sound line gave. Returns that result.
    std::vector<uint8_t> Sweep(const SOperation& operation)
    {
        SCOPED_TRACE(operation.name);
        operation.prepare();
        m_device.ClearTranscript();
        EXPECT_TRUE(operation.run()) << "over a sound line";
        const std::vector<uint8_t> sound = operation.result();
        const int requests = static_cast<int>(m_device.Transcript().size());
        SetCommTimeScale(kSweepScalePercent);
        int successes = 0;
        for (int index = 0; index < requests; ++index)
        {
            SCOPED_TRACE(testing::Message() << "fault at request " << index);
            operation.prepare();
            if (index > 0)
                m_device.InjectFault({VirtualFault::Delay, index, 0});
            m_device.InjectFault(GetParam().fault);
            const bool succeeded = operation.run();
            m_device.ClearFaults();
            if (succeeded)
            {
                ++successes;
                EXPECT_TRUE(operation.result() == sound) << "a success with a wrong result";
            }
        }
        // The loader repeats a transfer that failed: nearly every case recovers.
        EXPECT_GT(successes, requests / 2);
        SetCommTimeScale(kTestScalePercent);
        return sound;
    }
};

INSTANTIATE_TEST_SUITE_P(Faults, LineFaultSweep, ::testing::ValuesIn(kLineFaults),
                         [](const testing::TestParamInfo<SLineFault>& info)
                         { return std::string(info.param.name); });

template <typename Record> std::vector<uint8_t> BytesOf(const Record& record)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof(Record));
}

TEST_P(LineFaultSweep, AWriteNeverSucceedsWithAWrongProgram)
{
    // The program write, onto areas that hold none of it.
    const SOperation write{"write",
                           [&]
                           {
                               SpoilProgramMemory();
                               Grant();
                           },
                           [&]
                           { return WithImage(CHARGEUR_ECRIT_PROGRAMME, *m_image) == CHARGEUR_OK; },
                           [&] { return ProgramMemory(); }};
    Sweep(write);
}

TEST_F(LineFaults, AWriteSucceedsOnlyWhenTheControllerKeptTheHeaderItWasSent)
{
    ASSERT_NO_FATAL_FAILURE(Grant());
    m_device.ClearTranscript();
    ASSERT_EQ(WithImage(CHARGEUR_ECRIT_PROGRAMME, *m_image), CHARGEUR_OK);
    const std::vector<uint8_t> sound = m_device.Controller().Peek(kHeader, kHeaderBytes);
    // The write ends with the header's eight chunks, then their eight reads back.
    const int requests = static_cast<int>(m_device.Transcript().size());
    for (int chunk = 0; chunk < 8; ++chunk)
    {
        SCOPED_TRACE(chunk);
        SpoilProgramMemory();
        ASSERT_NO_FATAL_FAILURE(Grant());
        m_device.InjectFault({VirtualFault::Delay, requests - 16 + chunk, 0});
        m_device.InjectFault({VirtualFault::Unkept, 1, 0});
        const int result = WithImage(CHARGEUR_ECRIT_PROGRAMME, *m_image);
        m_device.ClearFaults();
        if (result == CHARGEUR_OK)
        {
            EXPECT_TRUE(m_device.Controller().Peek(kHeader, kHeaderBytes) == sound);
        }
    }
    // The chunk of the header's valid mark (byte 255) left as the write's first, unmarked
    // header: the write fails.
    SpoilProgramMemory();
    ASSERT_NO_FATAL_FAILURE(Grant());
    m_device.InjectFault({VirtualFault::Delay, requests - 16 + 3, 0});
    m_device.InjectFault({VirtualFault::Unkept, 1, 0});
    EXPECT_EQ(WithImage(CHARGEUR_ECRIT_PROGRAMME, *m_image), CHARGEUR_ERR_PAS_DE_REPONSE);
}

TEST_P(LineFaultSweep, AReadBackNeverSucceedsWithAWrongImage)
{
    ASSERT_NO_FATAL_FAILURE(WriteProgram());
    auto readBack = std::make_unique<SProgImage>();
    const SOperation read{"read back",
                          [&]
                          {
                              std::memset(readBack.get(), 0, sizeof(SProgImage));
                              Grant();
                          },
                          [&] { return WithImage(CHARGEUR_LIT_PROGRAMME, *readBack) == 0; },
                          [&] { return BytesOf(*readBack); }};
    const std::vector<uint8_t> sound = Sweep(read);
    // What a sound line gives: the programs written.
    ASSERT_EQ(sound.size(), sizeof(SProgImage));
    std::memcpy(readBack.get(), sound.data(), sound.size());
    EXPECT_EQ(std::memcmp(readBack->cyclic, m_image->cyclic, sizeof m_image->cyclic), 0);
    EXPECT_EQ(std::memcmp(readBack->init, m_image->init, sizeof m_image->init), 0);
    EXPECT_EQ(WithImage(CHARGEUR_COMPARE_DERNIERE_LECTURE, *m_image), CHARGEUR_IDENTIQUE);
}

TEST_P(LineFaultSweep, ACompareNeverSucceedsWithAWrongAnswer)
{
    ASSERT_NO_FATAL_FAILURE(WriteProgram());
    // An image whose one parameter differs: the answer is just that, 41.
    auto changed = std::make_unique<SProgImage>(*m_image);
    ASSERT_GT(changed->params.count, 0);
    changed->params.entries[0].value += 1;
    int answer = 0;
    const SOperation compare{"compare", [&] { Grant(); },
                             [&]
                             {
                                 answer = WithImage(CHARGEUR_COMPARE_PROGRAMME, *changed);
                                 return answer >= CHARGEUR_IDENTIQUE &&
                                        answer <= CHARGEUR_PROGRAMMES_DIFFERENTS;
                             },
                             [&] { return std::vector<uint8_t>{static_cast<uint8_t>(answer)}; }};
    EXPECT_EQ(Sweep(compare), std::vector<uint8_t>{CHARGEUR_PARAMETRES_DIFFERENTS});
}

TEST_P(LineFaultSweep, AMonitoringReadNeverSucceedsWithWrongValues)
{
    ASSERT_NO_FATAL_FAILURE(WriteProgram());
    // The monitoring's start and its read of the live values and parameters.
    auto values = std::make_unique<SValeursCible>();
    const SOperation monitoring{"monitoring",
                                [&]
                                {
                                    Run(kController, CHARGEUR_FIN_MONITOR);
                                    std::memset(values.get(), 0, sizeof(SValeursCible));
                                },
                                [&]
                                {
                                    return Run(kController, CHARGEUR_DEBUT_MONITOR) ==
                                               CHARGEUR_OK &&
                                           ReadValues(*values) == CHARGEUR_OK;
                                },
                                [&] { return BytesOf(*values); }};
    const std::vector<uint8_t> sound = Sweep(monitoring);
    Run(kController, CHARGEUR_FIN_MONITOR);
    // What a sound line gives: the parameters written.
    ASSERT_EQ(sound.size(), sizeof(SValeursCible));
    std::memcpy(values.get(), sound.data(), sound.size());
    for (int i = 0; i < m_image->params.count; ++i)
    {
        const SProgParamEntry& entry = m_image->params.entries[i];
        SCOPED_TRACE(entry.reference);
        EXPECT_EQ(values->paramValid[entry.reference], 1);
        EXPECT_EQ(values->paramValues[entry.reference], static_cast<uint32_t>(entry.value));
    }
}

TEST_F(LineFaults, ALineCutInsideAReadBackOrCompareIsGivenUpAfterTheFailingStep)
{
    ASSERT_NO_FATAL_FAILURE(WriteProgram());
    auto image = std::make_unique<SProgImage>(*m_image);
    for (const int command : {CHARGEUR_LIT_PROGRAMME, CHARGEUR_COMPARE_PROGRAMME})
    {
        SCOPED_TRACE(command);
        ASSERT_NO_FATAL_FAILURE(Grant());
        m_device.ClearTranscript();
        ASSERT_NE(WithImage(command, *image), CHARGEUR_ERR_PAS_DE_REPONSE);
        const int requests = static_cast<int>(m_device.Transcript().size());

        // The line dies half way, inside the reads of the program areas.
        const int cut = requests / 2;
        ASSERT_NO_FATAL_FAILURE(Grant());
        m_device.ClearTranscript();
        SetCommTimeScale(kCutScalePercent);
        m_device.InjectFault({VirtualFault::Delay, cut, 0});
        m_device.InjectFault({VirtualFault::Silence, -1, 0});
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(WithImage(command, *image), CHARGEUR_ERR_PAS_DE_REPONSE);
        const auto elapsed = Clock::now() - start;
        m_device.ClearFaults();

        // The failing step, once per loader attempt (each from the start of its area), and
        // no session close after it: three waits, where the close would add two more.
        const std::vector<SVirtualRequest> transcript = m_device.Transcript();
        ASSERT_EQ(static_cast<int>(transcript.size()), cut + 3);
        for (int i = cut; i < cut + 3; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(transcript[i].function, 0x03);
            EXPECT_NE(transcript[i].address, kCommandWord);
        }
        EXPECT_LT(elapsed, 4 * std::chrono::milliseconds(CommScaledMs(3000)));
        SetCommTimeScale(kTestScalePercent);
    }
}

} // namespace
