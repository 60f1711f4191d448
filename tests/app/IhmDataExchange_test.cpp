// Guards the exchange of integers with edit fields: an empty field keeps the value without a
// message, an unreadable text or a value out of range or 0 fails with its prompt, and opening a
// dialog (loading) never shows an error.
#include "app/IhmDataExchange.h"

#include "AppTestFolders.h"
#include "app/CBaseRessources.h"
#include "app/CIhmDataExchange.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// Stands in for a dialog by keeping field texts in a map keyed by control id, so the integer
// exchange runs without a window. The fixture loads a small table of prompts and registers a
// recording sink, which collects the messages shown. One test drives the saving direction, field
// to value, and the other the loading direction, value to field.
class FakeFields : public CIhmDataExchange
{
public:
    explicit FakeFields(bool saving) : CIhmDataExchange(saving) {}
    // A control that was never filled reads as empty text, like a field left blank. The lookup
    // uses find because operator[] would insert an entry and cannot be called in a const method.
    std::string GetFieldText(int controlId) const override
    {
        auto found = fields.find(controlId);
        return found != fields.end() ? found->second : std::string();
    }
    void SetFieldText(int controlId, const std::string& text) override { fields[controlId] = text; }

    std::map<int, std::string> fields;
};

class IhmDataExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file must exist before the module is loaded from the program folder below. Its
        // accented letter is the two UTF-8 bytes C3 A9, while the prompt expected in the test has
        // the single byte E9, so the conversion is checked as well.
        m_folders.WriteProgramFile("texts/Texts_0.ini",
                                   "[CHAINES]\n"
                                   "61712=Entrez un entier.\n"
                                   "61714=Entrez un entier compris entre %1 et %2.\n"
                                   "37072=Tapez un nombre diff\xC3\xA9rent de 0.\n");
        g_Ressources.SetModule(CLanguageModule::Load(m_folders.ProgramFolder(), 0));
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override
    {
        // The sink is a member of the fixture, so the global pointer to it must be cleared before
        // the fixture is destroyed.
        IhmSetMessageSink(nullptr);
        g_Ressources.ResetModule();
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(message.text);
        return texts;
    }

    AppTestFolders m_folders;
    CRecordingMessageSink m_sink;
};

} // namespace

TEST_F(IhmDataExchangeTest, SavingReadsTheFieldAndChecksTheRange)
{
    struct Case
    {
        const char* name;
        const char* field;
        int minimum;
        int maximum;
        bool passes;
        int value;
        const char* prompt; ///< null: no message
    } const cases[] = {
        {"number in range", " 12 ", 1, 9999, true, 12, nullptr},
        {"empty field keeps the value", "", 1, 9999, true, 77, nullptr},
        {"not a number", "12x", 1, 9999, false, 77, "Entrez un entier."},
        {"out of range", "10000", 1, 9999, false, 10000,
         "Entrez un entier compris entre 1 et 9999."},
        {"zero", "0", -5, 5, false, 0, "Tapez un nombre diff\xE9rent de 0."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        FakeFields exchange(true);
        exchange.fields[1016] = c.field;
        // No row types 77, so finding it afterwards shows that the field did not change the value.
        int value = 77;
        // The range check runs only if the text was read. "12x" stops at the first call and gives
        // one prompt; "10000" is stored first and then refused, so the value ends as 10000 despite
        // the failure.
        bool passes = IhmDdxInt(exchange, 1016, value) &&
                      IhmDdvIntRangeNonZero(exchange, value, c.minimum, c.maximum);
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(exchange.HasFailed(), !c.passes);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(Shown(),
                  c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
        // The range check is not given a control id, yet its failures must name 1016, so the
        // exchange has to remember the control from the preceding IhmDdxInt.
        EXPECT_EQ(exchange.GetFailedControl(), c.passes ? -1 : 1016);
    }
}

TEST_F(IhmDataExchangeTest, LoadingWritesTheValueAndNeverComplains)
{
    FakeFields exchange(false);
    int value = 0;
    EXPECT_TRUE(IhmDdxInt(exchange, 1016, value));
    // 0 is both outside 1 to 10 and the forbidden zero, yet it passes because the exchange is
    // loading.
    EXPECT_TRUE(IhmDdvIntRangeNonZero(exchange, value, 1, 10));
    EXPECT_EQ(exchange.fields[1016], "0");
    value = -42;
    EXPECT_TRUE(IhmDdxInt(exchange, 1017, value));
    EXPECT_EQ(exchange.fields[1017], "-42");
    EXPECT_FALSE(exchange.HasFailed());
    EXPECT_TRUE(m_sink.GetMessages().empty());
}
