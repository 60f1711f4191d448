// Guards the columns of the address-book lists: which columns each mask shows, in which order,
// with which titles and widths in the two modes, and what each cell says for a recipient and a
// station.

#include "ihm/dialogs/logic/IhmAnnuaireColumns.h"

#include "ihm/commmodule/CBaseDestinataire.h"
#include "ihm/commmodule/CBaseStation.h"

#include "DialogTexts.h"

namespace {

// Flattening the titles into one vector lets a single comparison catch a missing, extra or swapped
// column.
std::vector<std::string> Titles(const std::vector<SIhmAnnuaireColumn>& columns)
{
    std::vector<std::string> out;
    for (const auto& c : columns)
        out.push_back(c.title);
    return out;
}

// Widths are listed in the same left-to-right order as Titles, so the same index in both expected
// lists means the same column.
std::vector<int> Widths(const std::vector<SIhmAnnuaireColumn>& columns)
{
    std::vector<int> out;
    for (const auto& c : columns)
        out.push_back(c.width);
    return out;
}

// Texts in the files' own bytes (Windows-1252).
const std::string kTel = "N\xB0 T\xE9l/Email";

} // namespace

// The expected values are French words, so the tests need the base fixture, which loads the
// language module before each test and drops it afterwards.
class IhmAnnuaireColumnsTest : public DialogTextsTest
{
};

TEST_F(IhmAnnuaireColumnsTest, TitlesAndWidthsFollowTheMaskAndMode)
{
    struct Case {
        const char* name;
        std::uint32_t mask;
        int mode;
        std::vector<std::string> titles;
        std::vector<int> widths;
    };
    // Masks 0x8633 and 0x9613 differ only in bits 0x20 and 0x1000: the first ends with "Commande",
    // the second with "Modif". The mode changes titles and widths but not the choice of columns,
    // as the two 0x8633 rows show. "Nom" comes first in every row, even for 0x800, which lacks bit
    // 1. The literal "\xE9" "e" is cut in two because a hex escape would otherwise take the
    // following "e" as another digit.
    const Case cases[] = {
        {"recipients, short", 0x8633, 1,
         {"Nom", kTel, "Type", "T", "PC", "AT", "Commande"}, {100, 90, 70, 30, 30, 30, 90}},
        {"recipients, long", 0x8633, 2,
         {"Nom", kTel, "Type de\ndestinataire", "Nombre essais\nconnexion",
          "Prise en compte\nautoris\xE9" "e", "D\xE9lai de prise en\ncompte (minutes)", "Commande"},
         {100, 90, 90, 78, 85, 95, 90}},
        {"stations", 0x61C1, 2,
         {"Nom", "Modem", "N\xB0 T\xE9l DATA", "Code PIN", "N\xB0 T\xE9l serveur SMS",
          "N\xB0 Email par SMS"},
         {125, 60, 90, 60, 110, 100}},
        {"program recipients", 0x9613, 1,
         {"Nom", kTel, "Type", "T", "PC", "AT", "Modif"}, {100, 90, 70, 30, 30, 30, 40}},
        {"control commands", 0x800, 2, {"Nom", "Commandes de contr\xF4le"}, {100, 130}},
        {"bit 1 shows nothing more", 0x1, 1, {"Nom"}, {100}},
        {"acknowledgement pair alone", 0x0C, 1, {"Nom", "T", "PC"}, {100, 30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto columns = IhmAnnuaireColumns(c.mask, c.mode);
        EXPECT_EQ(Titles(columns), c.titles);
        EXPECT_EQ(Widths(columns), c.widths);
    }
}

TEST_F(IhmAnnuaireColumnsTest, RecipientCells)
{
    // This recipient asks for no acknowledgement, so its PC and AT cells must hold no mark and no
    // delay, whichever mask is used.
    CBaseDestinataire noAck;
    noAck.name = "Paul";
    noAck.address = "0601020304";
    noAck.recipientType = CBaseDestinataire::kTypeMobilePhone;
    noAck.attempts = 3;
    noAck.accessRight = CBaseDestinataire::kAccessRead;
    noAck.controlRight = 5;

    CBaseDestinataire ack;
    ack.name = "Anne";
    ack.address = "anne@example.org";
    ack.ackAllowed = 1;
    ack.ackDelay = 12;
    ack.recipientType = 9;
    ack.accessRight = CBaseDestinataire::kAccessModify;
    ack.variableModify = 1;
    ack.controlRight = 4;

    // The table keeps pointers, so both recipients above must outlive it.
    struct Case {
        const char* name;
        const CBaseDestinataire* entry;
        std::uint32_t mask;
        std::vector<std::string> cells;
    };
    // The mask decides how a missing acknowledgement reads: with 0x0C the PC cell says "NA", while
    // with 0x8633 it stays blank. With an acknowledgement allowed, PC shows "X" and AT the delay,
    // here "12". Cells follow the column order, so each list has one entry per column of its mask.
    const Case cases[] = {
        {"no acknowledgement, bit 8", &noAck, 0x0C | 0x10 | 0x20,
         {"Paul", "3", "NA", "", "Lecture"}},
        {"acknowledgement, bit 0x200", &ack, 0x9613,
         {"Anne", "anne@example.org", "???", "1", "X", "12", "X"}},
        {"rights", &noAck, 0x8633,
         {"Paul", "0601020304", "T\xE9l\xE9phone Mobile", "3", "", "", "Lecture"}},
        {"modify right and all commands", &ack, 0x20 | 0x800, {"Anne", "Modification", "Pas MARCHE/ARRET"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmAnnuaireCells(*c.entry, c.mask), c.cells);
    }
    // Control right 5 reads "Toutes", against "Pas MARCHE/ARRET" for the 4 of the other recipient.
    EXPECT_EQ(IhmAnnuaireCells(noAck, 0x800), (std::vector<std::string>{"Paul", "Toutes"}));
}

TEST_F(IhmAnnuaireColumnsTest, StationCellsAndTheControlRightOfAnEdit)
{
    CBaseStation station;
    station.name = "Pompe";
    station.address = "0102030405";
    station.smsServerNumber = "0611";
    station.emailBySmsNumber = "0622";
    station.pinCode = "1234";
    // The modem has no name yet, and the cell then says "Auto" rather than staying empty.
    EXPECT_EQ(IhmAnnuaireCells(station, 0x61C1),
              (std::vector<std::string>{"Pompe", "Auto", "0102030405", "1234", "0611", "0622"}));
    station.modem.name = "MyModem";
    // Bit 0x8000 still yields a cell for a station, but an empty one, which keeps the modem name
    // in its own column.
    EXPECT_EQ(IhmAnnuaireCells(station, 0x4000 | 0x8000),
              (std::vector<std::string>{"Pompe", "", "MyModem"}));
    // The reverse of the cell text: the displayed words must lead back to the same 5 and 4 that
    // produced them in RecipientCells.
    EXPECT_EQ(IhmAnnuaireControlRightFor("Toutes"), 5u);
    EXPECT_EQ(IhmAnnuaireControlRightFor("Pas MARCHE/ARRET"), 4u);
}
