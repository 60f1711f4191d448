// Guards the write options' OK check: the password pair (4 digits, twice the same), the keys'
// free positions filled and refused, the station name and the message blocks' e-mail addresses
// against the project's limits, and what the dialog shows and gives back.

#include "ihm/doc/CIhmWriteOptionsLogic.h"

#include "app/IhmMessageTypes.h"

#include "../dialogs/logic/DialogTexts.h"

namespace
{

using Logic = CIhmWriteOptionsLogic;

// Most tests follow the dialog's own sequence: build the logic from proposed options and a
// context, take the initial fields, change them as a user would, then call Check and, once it
// passes, Apply. Check may rewrite the fields it is given, so a test that reuses them sees its
// changes.
class WriteOptionsTest : public DialogTextsTest
{
protected:
    // Setting commExtension brings the keys, the station and the e-mail addresses into the check.
    // The context is returned by value, so a test can add stations or lower a limit without
    // touching the others.
    static SIhmWriteOptionsContext ModuleContext()
    {
        SIhmWriteOptionsContext context;
        context.commExtension = true;
        context.stations = {"Station Nord", "Station Sud"};
        return context;
    }
};

TEST_F(WriteOptionsTest, PasswordPairs)
{
    struct Case
    {
        const char* name;
        bool protect;
        const char* password;
        const char* confirmation;
        unsigned textId;
        int field;
    };
    // The rows also fix the order of the rules. The range 1 to 9999 comes first, field by field
    // and even without protection, so 10000 gives 61714 and not the message for a different
    // confirmation. An empty field escapes that range. With protection, a differing value is
    // reported next, and the four-digit length is checked as well: 0123 and 123 are equal as
    // numbers, yet the shorter confirmation is refused.
    const Case cases[] = {
        {"four equal digits", true, "1234", "1234", 0, -1},
        {"three equal digits", true, "123", "123", 37237, Logic::kFieldPassword},
        {"both empty", true, "", "", 37237, Logic::kFieldPassword},
        {"different", true, "1234", "1235", 37092, Logic::kFieldConfirmation},
        {"confirmation missing", true, "1234", "", 37092, Logic::kFieldConfirmation},
        {"equal in value, confirmation short", true, "0123", "123", 37237,
         Logic::kFieldConfirmation},
        {"0000 is out of range", true, "0000", "0000", 61714, Logic::kFieldPassword},
        {"10000 is out of range", true, "1234", "10000", 61714, Logic::kFieldConfirmation},
        {"not protected: the pair is not checked", false, "12", "", 0, -1},
        {"not protected, a field still refuses 0", false, "0", "", 61714, Logic::kFieldPassword},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Logic logic({}, {});
        Logic::SFields fields = logic.GetInitialFields();
        fields.protect = c.protect;
        fields.password = c.password;
        fields.confirmation = c.confirmation;
        const SIhmDialogCheck check = logic.Check(fields);
        EXPECT_EQ(check.textId, c.textId);
        EXPECT_EQ(check.field, c.field);
        // The message follows the text id alone: an incomplete password reads the same whether the
        // first field or the confirmation is at fault.
        if (c.textId == 37237)
        {
            EXPECT_EQ(check.message, "Mot de passe incomplet (4 digits obligatoires).");
        }
        if (c.textId == 37092)
        {
            EXPECT_EQ(check.message, "Mot de passe de confirmation diff\xE9rent.");
        }
        if (c.textId == 61714)
        {
            EXPECT_EQ(check.message, "Entrez un entier compris entre 1 et 9999.");
        }
    }
}

TEST_F(WriteOptionsTest, AcceptedPasswordIsGivenBack)
{
    Logic logic({}, {});
    Logic::SFields fields = logic.GetInitialFields();
    EXPECT_TRUE(fields.saveFirst);
    EXPECT_TRUE(fields.setClock);
    EXPECT_TRUE(fields.password.empty());
    fields.protect = true;
    fields.password = fields.confirmation = "1234";
    fields.runAfter = true;
    // Apply is called only on fields that Check has accepted; it turns the typed digits into the
    // number 1234 for both members of the pair.
    ASSERT_TRUE(logic.Check(fields).Passed());
    const SIhmWriteOptions options = logic.Apply(fields);
    EXPECT_TRUE(options.protect);
    EXPECT_EQ(options.password, 1234u);
    EXPECT_EQ(options.confirmation, 1234u);
    EXPECT_TRUE(options.runAfter);
    // Asking to run afterwards must not switch monitoring on as well.
    EXPECT_FALSE(options.monitorAfter);
}

TEST_F(WriteOptionsTest, KeysWithFreePositionsAreFilledAndRefused)
{
    struct Case
    {
        const char* name;
        const char* maintenance;
        const char* recipients;
        int field;
        const char* maintenanceAfter;
        const char* recipientsAfter;
    };
    // Check writes a 0 into each free position and still refuses the key, so AB__cd3_ comes back
    // as AB00cd30. A key that is too short is also filled up to eight characters. Checking stops
    // at the first refused key: in the last row the recipients key keeps its underscores because
    // the maintenance key was refused before it.
    const Case cases[] = {
        {"both whole", "AB12cd34", "zz99ZZ00", -1, "AB12cd34", "zz99ZZ00"},
        {"holes in the maintenance key", "AB__cd3_", "zz99ZZ00", Logic::kFieldMaintenanceKey,
         "AB00cd30", "zz99ZZ00"},
        {"untouched recipients key", "AB12cd34", "________", Logic::kFieldRecipientsKey, "AB12cd34",
         "00000000"},
        {"the maintenance key first", "_", "________", Logic::kFieldMaintenanceKey, "00000000",
         "________"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Logic logic({}, ModuleContext());
        Logic::SFields fields = logic.GetInitialFields();
        // An untouched key is eight underscores, one for each free position. Tests that are not
        // about the keys must therefore overwrite both, or Check would refuse them with 37642.
        EXPECT_EQ(fields.maintenanceKey, "________");
        fields.maintenanceKey = c.maintenance;
        fields.recipientsKey = c.recipients;
        const SIhmDialogCheck check = logic.Check(fields);
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.textId, c.field == -1 ? 0u : 37642u);
        EXPECT_EQ(fields.maintenanceKey, c.maintenanceAfter);
        EXPECT_EQ(fields.recipientsKey, c.recipientsAfter);
    }
}

TEST_F(WriteOptionsTest, StationNameLongerThanTheProjectAllows)
{
    SIhmWriteOptionsContext context = ModuleContext();
    // These two names follow the two stations of the module context, so they get indexes 2 and 3.
    // Their lengths, 31 and 30, sit on either side of the limit and show that a name of exactly 30
    // is accepted.
    context.stations.push_back(std::string(31, 'S'));
    context.stations.push_back(std::string(30, 'T'));
    context.maxStationNameLength = 30;
    Logic logic({}, context);
    Logic::SFields fields = logic.GetInitialFields();
    fields.maintenanceKey = fields.recipientsKey = "12345678";
    fields.station = 2;
    const SIhmDialogCheck check = logic.Check(fields);
    EXPECT_EQ(check.textId, 37590u);
    EXPECT_EQ(check.icon, MB_ICONEXCLAMATION);
    // Requiring position 0 compares only the beginning of the message, so text after this sentence
    // does not fail the test.
    EXPECT_EQ(check.message.find("Le nom de la station distante est trop long ; sa longueur "
                                 "maximale est de 30 caract\xE8res."),
              0u);
    fields.station = 3;
    EXPECT_TRUE(logic.Check(fields).Passed());
    EXPECT_EQ(logic.Apply(fields).stationName, std::string(30, 'T'));
}

TEST_F(WriteOptionsTest, NoSelectionTakesTheDefaultStation)
{
    SIhmWriteOptionsContext context = ModuleContext();
    context.defaultStation = std::string(12, 'D');
    Logic logic({}, context);
    Logic::SFields fields = logic.GetInitialFields();
    fields.maintenanceKey = fields.recipientsKey = "12345678";
    // Index -1 means that no list entry is selected. The default station is then used although it
    // is not in the list.
    fields.station = -1;
    ASSERT_TRUE(logic.Check(fields).Passed());
    EXPECT_EQ(logic.Apply(fields).stationName, context.defaultStation);
    // The length limit covers the default name too: its 12 characters passed before and are
    // refused with a limit of 11.
    context.maxStationNameLength = 11;
    EXPECT_EQ(Logic({}, context).Check(fields).textId, 37590u);
}

TEST_F(WriteOptionsTest, EmailAddressesTooLongGiveTheReport)
{
    SIhmWriteOptionsContext context = ModuleContext();
    context.maxEmailLength = 30;
    const std::string longAddress = std::string(30, 'a') + "@exemple.f"; // 40 characters
    // Only the first address is over the limit, with 40 characters. The third has exactly 30 and
    // is left out of the report, and its 30-character recipient name does not matter because only
    // addresses are measured.
    context.emails = {{"B12", "Dupont", longAddress},
                      {"B3", "Court", "a@b.fr"},
                      {"B120", std::string(30, 'x'), "exactement.trente@exemple.fr00"}};
    Logic logic({}, context);
    Logic::SFields fields = logic.GetInitialFields();
    fields.maintenanceKey = fields.recipientsKey = "12345678";
    const SIhmDialogCheck check = logic.Check(fields);
    EXPECT_EQ(check.textId, 37591u);
    EXPECT_EQ(check.icon, MB_ICONEXCLAMATION);
    // Each reported line is laid out in columns: the block label takes 5 characters and the
    // recipient name 16, followed by the whole address.
    EXPECT_EQ(check.message, "Les adresses Email des destinataires des fonctions Message suivantes "
                             "sont trop longues (30 caract\xE8res max.) :\n"
                             "B12  Dupont          " +
                                 longAddress);
}

TEST_F(WriteOptionsTest, WithoutTheModuleNeitherKeysNorStationNorEmails)
{
    SIhmWriteOptionsContext context;
    // The station name and the address are far too long on purpose. Check can pass only if it
    // ignores them when commExtension is not set.
    context.stations = {std::string(40, 'S')};
    context.maxStationNameLength = 0;
    context.emails = {{"B1", "Dupont", std::string(50, 'a')}};
    Logic logic({}, context);
    Logic::SFields fields = logic.GetInitialFields();
    EXPECT_TRUE(fields.maintenanceKey.empty());
    EXPECT_TRUE(logic.Check(fields).Passed());
    SIhmWriteOptions proposed;
    proposed.stationName = "Proposée";
    // Apply keeps the proposed station name here instead of taking one from the list.
    EXPECT_EQ(Logic(proposed, context).Apply(fields).stationName, "Proposée");
}

TEST_F(WriteOptionsTest, TheFixedStationIsChosenAndLocked)
{
    struct Case
    {
        const char* name;
        bool fixed;
        const char* proposed;
        const char* defaultStation;
        int station;
        bool locked;
    };
    // A fixed station is looked up by name in the list Station Nord, Station Sud, so Station Sud
    // gives index 1. The proposed name wins over the default, which serves only when nothing is
    // proposed. If the name is not found, the first entry is selected and the choice stays
    // unlocked, so the user is not held on a station nobody asked for.
    const Case cases[] = {
        {"not fixed: the first", false, "Station Sud", "", 0, false},
        {"fixed: the proposed one", true, "Station Sud", "Station Nord", 1, true},
        {"fixed, none proposed: the default", true, "", "Station Sud", 1, true},
        {"fixed but unknown: the first, free", true, "Ailleurs", "", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmWriteOptionsContext context = ModuleContext();
        context.stationFixed = c.fixed;
        context.defaultStation = c.defaultStation;
        SIhmWriteOptions options;
        options.stationName = c.proposed;
        Logic logic(options, context);
        EXPECT_EQ(logic.GetInitialFields().station, c.station);
        EXPECT_EQ(logic.IsStationLocked(), c.locked);
    }
}

TEST_F(WriteOptionsTest, TextsOfTheProgramKindAndTheFrontPanel)
{
    SIhmWriteOptionsContext context;
    context.fbdProgram = true;
    context.frontPanelLocked = true;
    // A new logic is built for each question, so the second half of the test sees the changed
    // flags.
    EXPECT_EQ(Logic({}, context).GetProtectionTextId(), 36084u);
    EXPECT_EQ(Logic({}, context).GetFrontPanelTextId(), 41586u);
    context.fbdProgram = false;
    context.frontPanelLocked = false;
    EXPECT_EQ(Logic({}, context).GetProtectionTextId(), 36085u);
    EXPECT_EQ(Logic({}, context).GetFrontPanelTextId(), 41587u);
}

} // namespace
