// Guards the installers: any failure or cancel leaves the installed folder usable, not done.
#include "dev/CDevInstallBinaire.h"
#include "dev/CDevInstallCatalogue.h"

#include "DevDeviceBuilders.h"
#include "DevMessagesFixture.h"
#include "DevTreeSnapshot.h"
#include "dev/CDevCatalogue.h"
#include "dev/IDevSlotVersionSource.h"
#include "shared/SVersionDll.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

namespace
{

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using Tree = std::map<std::string, std::string>;

// Answers the installers' question about the simulator's version with values a test sets. The
// version is filled in even when the answer is false, so a caller has to go by the return value
// and not by the content of version.
class CFakeSimulator : public IDevSlotVersionSource
{
public:
    bool GetSlotVersion(SVersionDll& version) override
    {
        version = slots;
        return available;
    }

    // The last two numbers are the major and minor that new files are compared with. At 1.2, the
    // 1.1 and 1.2 controllers of the program's catalogue install without a question, so a test
    // that wants the dialog has to change either this or the files.
    SVersionDll slots{44, 1, 2};
    bool available = true;
};

/// Fails the renames of the given numbers (1 for the first), and the removal of the files of
/// one name, as the system would. Failing a swap's second rename and the put-back after it
/// leaves what a run cut between the two renames of a swap leaves.
template <typename Installer> class CFaultySteps : public Installer
{
public:
    using Installer::Installer;
    // Numbers count over the whole life of the installer object, not per Install call. The count
    // starts at 1, so a set holding just 0 makes no rename fail, which the case tables use to say
    // "no fault here".
    std::set<int> failingRenames;
    // Only the last part of the path is compared, so the file is refused in whichever folder it
    // lies. Empty turns the fault off.
    std::string failUnlinkName;

protected:
    int RenameEntry(const std::string& from, const std::string& to) override
    {
        // Failed renames are counted too. With {2, 3}, the first rename of a swap goes through,
        // the second fails, and the put-back that follows is number 3 and fails as well.
        if (failingRenames.count(++m_renames) != 0)
        {
            // The error is returned before the disk is touched, so both names stay as they were.
            // The number comes back in the message shown to the user.
            return EIO;
        }
        return Installer::RenameEntry(from, to);
    }
    int UnlinkEntry(const std::string& path) override
    {
        if (!failUnlinkName.empty() && fs::path(path).filename() == failUnlinkName)
        {
            return EACCES;
        }
        return Installer::UnlinkEntry(path);
    }

private:
    int m_renames = 0;
};

// Adds failing copies to the failing renames and unlinks. The firmware installer copies the
// accepted files to a staging folder before it swaps folders, so it has a stage that can fail with
// the installed folder still untouched.
class CFaultyFirmwareInstall : public CFaultySteps<CDevInstallBinaire>
{
public:
    using CFaultySteps::CFaultySteps;
    // Counts from 1 like the renames; 0 lets each copy through.
    int failCopyNumber = 0;

protected:
    int CopyFileTo(const std::string& from, const std::string& to) override
    {
        if (++m_copies == failCopyNumber)
        {
            // Returned before the real copy, so the target file is not even begun.
            return ENOSPC;
        }
        return CDevInstallBinaire::CopyFileTo(from, to);
    }

private:
    int m_copies = 0;
};

/// A firmware file whose compatibility bytes are major and minor, its checksum right unless
/// `corrupt`.
std::string FirmwareBytes(u8 major, u8 minor, bool corrupt = false)
{
    return DevFirmwareBytes(0, 1, major, minor, corrupt);
}

void CopyTree(const std::string& from, const std::string& to)
{
    // The target and its parents must exist first. The copy then merges into what is there: files
    // of the same name are overwritten, but others stay, so callers remove an old tree beforehand
    // when they need an exact copy.
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

class CDevInstallTest : public DevMessagesFixture
{
protected:
    std::string Path(const std::string& relative) const { return ProgramFolder() + relative; }

    /// The installed catalogue is the small test catalogue; the new one is the program's.
    void MakeCatalogues()
    {
        CopyTree(DevFixture("small"), Path("J9Ctlg"));
        // The dump lies in the fixture folder beside the catalogue and is kept out of the
        // installed one.
        fs::remove(Path("J9Ctlg/FJ9T20A_record.dump"));
        CopyTree(DevInstalledCatalogueFolder(), Path("J9CtlgNew"));
    }

    /// True when the installed catalogue still loads and is the small one.
    bool InstalledCatalogueIsTheOld()
    {
        CDevCatalogue catalogue;
        // A successful load alone would also be true of another catalogue; finding FJ9T20A is what
        // marks the small one. The && keeps a catalogue that failed to load from being searched.
        const bool loaded = catalogue.Load(Path("J9Ctlg/J9dc15_ctlg.tj9"), false);
        return loaded && catalogue.FindDevice("FJ9T20A") != nullptr;
    }

    void MakeOldFirmware()
    {
        // Two firmware names with different prefixes, both absent from the waiting sets, so a test
        // can see whether the old folder was replaced as a whole or merged with the new one.
        WriteTestFile(Path("J9dc27/J9dc27_3_01_7_2_0---------.bj9"), FirmwareBytes(1, 0));
        WriteTestFile(Path("J9dc27/J9DC2G_4_01_1_3_0123456789.bj9"), FirmwareBytes(1, 0));
    }

    void WriteNewFirmware(const std::string& name, const std::string& bytes)
    {
        WriteTestFile(Path("J9dc27New/" + name), bytes);
    }

    /// A case starts again from the installed and the new catalogue, with no message shown.
    void StartCatalogueCase()
    {
        // Both trees go first because CopyTree merges and would keep files of the case before. The
        // dialog's recorded lists, its answer and the simulator's version are not reset here; a
        // case that depends on them sets them itself.
        fs::remove_all(Path("J9Ctlg"));
        fs::remove_all(Path("J9CtlgNew"));
        m_sink.Clear();
        MakeCatalogues();
    }

    /// A case starts again from the installed firmware, nothing waiting, with no message shown.
    void StartFirmwareCase()
    {
        // Leaves no waiting folder, so the case writes its new files after this call. The .old,
        // .staging and .drop folders and the recorded dialog lists are not touched: a case that
        // may inherit one of them has to clear it.
        fs::remove_all(Path("J9dc27"));
        fs::remove_all(Path("J9dc27New"));
        m_sink.Clear();
        MakeOldFirmware();
    }

    /// Two compatible firmware files wait: 1.2 and 1.1.
    void WriteTwoNewFirmwareFiles()
    {
        // The order matters to the fault tests: 3_05 is the first file checked and 3_06 the second
        // one copied. Both versions fit the default simulator at 1.2, so no dialog opens.
        WriteNewFirmware("J9dc27_3_05_7_2_0---------.bj9", FirmwareBytes(1, 2));
        WriteNewFirmware("J9dc27_3_06_7_2_0---------.bj9", FirmwareBytes(1, 1));
    }

    /// The message of a move of that file failing with the error.
    std::string MoveFailed(int error, const std::string& relative) const
    {
        // The path is the destination of the move, not its source: a failed rename of J9dc27 to
        // its backup is reported with J9dc27.old. Failed copies to the staging folder use the same
        // wording.
        return "Erreur n°" + std::to_string(error) + " lors du déplacement du fichier " +
               Path(relative) + ".";
    }

    /// The message of a deletion of that file or folder failing with the error.
    std::string DeleteFailed(int error, const std::string& relative) const
    {
        return "Erreur n°" + std::to_string(error) +
               " lors de la suppression du fichier ou du répertoire " + Path(relative) + ".";
    }

    std::vector<std::string> Names(const Tree& tree) const
    {
        std::vector<std::string> names;
        // The map keeps its keys in byte order, so upper case sorts before lower case: J9DC27 and
        // J9DC2G come before J9dc27. Expected lists have to be written in that order.
        for (const auto& entry : tree)
        {
            names.push_back(entry.first);
        }
        return names;
    }

    // Both are new for each test but shared by the cases of a loop, so a version or an answer set
    // by one case is still there for the next.
    CFakeSimulator m_simulator;
    CRecordingListDialog m_dialog;
};

// Says that the folders are unchanged, so it must not appear when a swap was cut and the installed
// folder is gone; the tests of cut swaps check for its absence.
const std::string kFailed = "L'installation a échoué, vos répertoires restent inchangés.\nVous "
                            "pouvez contacter le service client / le site Web Orvanel pour "
                            "obtenir gratuitement une nouvelle version de VQN J9.";

} // namespace

TEST_F(CDevInstallTest, ACompatibleCatalogueReplacesTheInstalledOne)
{
    MakeCatalogues();
    // Taken before the install, which consumes the waiting folder. Comparing whole trees
    // afterwards also shows that no file of the old catalogue was left among the new ones.
    const Tree fresh = DevTreeSnapshot(Path("J9CtlgNew"));
    ASSERT_TRUE(DevHasNewCatalogue());

    CDevInstallCatalogue install(m_simulator, m_dialog, 0);
    EXPECT_TRUE(install.Install());

    EXPECT_TRUE(install.IsInstalled());
    EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), fresh);
    EXPECT_FALSE(fs::exists(Path("J9CtlgNew")));
    EXPECT_FALSE(fs::exists(CBaseInstall::BackupPath(Path("J9Ctlg"))));
    EXPECT_FALSE(DevHasNewCatalogue());
    EXPECT_TRUE(m_dialog.lists.empty());
    EXPECT_TRUE(Messages().empty());
}

// Walks through the two questions the catalogue installer can ask. A different major number means
// incompatible, as with 1.x controllers against a simulator at 2.0. The same major with a higher
// minor means extended, as with 1.2 against 1.1. Either way the user decides, and a cancel drops
// the waiting catalogue.
TEST_F(CDevInstallTest, ControllersBeyondTheSimulatorAreListed)
{
    // Every controller of the new catalogue runs firmware 1.1 or 1.2 in its default mode.
    struct Case
    {
        const char* name;
        SVersionDll slots;
        bool answer;
        const char* title;
        const char* text;
        const char* question;
        bool installed;
    } const cases[] = {
        {"extended, accepted",
         {44, 1, 1},
         true,
         "Présence de fonctionnalités étendues",
         "Attention, les contrôleurs suivants ont des\nfonctionnalités plus étendues que votre "
         "version de VQN J9 :",
         "Voulez-vous continuer l'installation ?",
         true},
        {"extended, cancelled",
         {44, 1, 1},
         false,
         "Présence de fonctionnalités étendues",
         "Attention, les contrôleurs suivants ont des\nfonctionnalités plus étendues que votre "
         "version de VQN J9 :",
         "Voulez-vous continuer l'installation ?",
         false},
        {"incompatible, cancelled",
         {44, 2, 0},
         false,
         "Incompatibilité des versions",
         "La version actuelle de VQN J9 est incompatible avec les contrôleurs suivants :",
         "Voulez-vous installer le nouveau catalogue ?",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartCatalogueCase();
        // The case set-up does not empty the recorded lists, and the check for exactly one list
        // below would count those of earlier cases.
        m_dialog.lists.clear();
        const Tree old = DevTreeSnapshot(Path("J9Ctlg"));
        const Tree fresh = DevTreeSnapshot(Path("J9CtlgNew"));
        m_simulator.slots = c.slots;
        m_dialog.answer = c.answer;

        CDevInstallCatalogue install(m_simulator, m_dialog, 0);
        EXPECT_EQ(install.Install(), c.installed);

        EXPECT_EQ(install.IsInstalled(), c.installed);
        // Fatal on purpose: the next line takes the first element, which must exist.
        ASSERT_EQ(m_dialog.lists.size(), 1u);
        const CRecordingListDialog::SList& list = m_dialog.lists[0];
        EXPECT_EQ(Cp1252ToUtf8(list.title), c.title);
        EXPECT_EQ(Cp1252ToUtf8(list.text), c.text);
        EXPECT_EQ(Cp1252ToUtf8(list.question), c.question);
        EXPECT_FALSE(list.items.empty());
        EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), c.installed ? fresh : old);
        EXPECT_FALSE(fs::exists(Path("J9CtlgNew"))) << "installed, or deleted on a cancel";
        // A cancel counts as a failed installation and shows the usual message; an accepted one
        // stays silent.
        EXPECT_EQ(Messages(), c.installed ? Texts{} : Texts{kFailed});
    }
    // The names listed are the display names of the controllers with the extended minor.
    fs::remove_all(Path("J9Ctlg"));
    MakeCatalogues();
    CDevCatalogue catalogue;
    // The expected names are read from the waiting catalogue now, because Install moves or deletes
    // that folder.
    ASSERT_TRUE(catalogue.Load(Path("J9CtlgNew/J9dc15_ctlg.tj9"), false));
    Texts expected;
    POSITION position = catalogue.GetHeadPosition();
    while (position != nullptr)
    {
        // GetNext also moves the position on, so it must be called exactly once per turn. The cast
        // lets through controllers only; other catalogue entries give null and are skipped.
        if (const auto* controller = dynamic_cast<const CDevJ9*>(catalogue.GetNext(position)))
        {
            u8 major = 0, minor = 0;
            controller->GetFirmwareVersion(major, minor);
            // Matches the simulator set to 1.1 below: a 1.2 controller goes on the list, a 1.1
            // controller does not. The names are compared in catalogue order.
            if (minor > 1)
            {
                expected.push_back(controller->GetName());
            }
        }
    }
    m_dialog.lists.clear();
    m_simulator.slots = {44, 1, 1};
    CDevInstallCatalogue install(m_simulator, m_dialog, 0);
    // The result is not checked, as only the list matters here. The dialog still answers false
    // from the last case, so this run ends in a cancel.
    install.Install();
    ASSERT_EQ(m_dialog.lists.size(), 1u);
    EXPECT_EQ(m_dialog.lists[0].items, expected);
    // Keeps the comparison above from passing with two empty lists.
    EXPECT_FALSE(expected.empty());
}

// A waiting catalogue that can be read but not accepted would fail again at each start, so it is
// deleted and the installed one stays. Each case damages one piece of text in the waiting file and
// expects two messages, neither of them the general failure text.
TEST_F(CDevInstallTest, ACatalogueThatDoesNotLoadIsDropped)
{
    struct Case
    {
        const char* name;
        const char* replaced;
        const char* by;
        Texts shown;
    } const cases[] = {
        {"a format version this program does not read",
         "VERSION 0.7",
         "VERSION 1.0",
         {"La version actuelle est incompatible avec le nouveau catalogue. Veuillez contacter le "
          "service commercial Orvanel pour obtenir une nouvelle version de VQN J9",
          "La version actuelle est incompatible avec le nouveau catalogue. Veuillez contacter le "
          "service commercial Orvanel pour obtenir une nouvelle version de VQN J9"}},
        {"a syntax error",
         "CATALOGUE_DES_CONTROLEURS_J9",
         "CATALOGUE_DES_AUTOMATES",
         {"J9dc15_ctlg.tj9 : Erreur ligne 47, chaîne lue : CATALOGUE_DES_AUTOMATES, chaîne "
          "attendue : CATALOGUE_DES_CONTROLEURS_J9",
          "Erreur inconnue"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartCatalogueCase();
        std::string text = ReadTestFile(Path("J9CtlgNew/J9dc15_ctlg.tj9"));
        const std::size_t at = text.find(c.replaced);
        // If the text to damage were not in the file, replace would throw on this position; the
        // check reports it as a plain test failure instead.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.replaced), c.by);
        WriteTestFile(Path("J9CtlgNew/J9dc15_ctlg.tj9"), text);
        const Tree old = DevTreeSnapshot(Path("J9Ctlg"));

        CDevInstallCatalogue install(m_simulator, m_dialog, 0);
        EXPECT_FALSE(install.Install());

        EXPECT_FALSE(install.IsInstalled());
        EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), old);
        EXPECT_FALSE(fs::exists(Path("J9CtlgNew")));
        EXPECT_EQ(Messages(), c.shown);
    }
    // The trial load fails before versions are compared, so the user is asked nothing.
    EXPECT_TRUE(m_dialog.lists.empty());
}

TEST_F(CDevInstallTest, ACatalogueThatCannotBeReadWaitsForTheNextStart)
{
    // A read error was taken as a bad catalogue: the waiting folder, its only copy, was deleted.
    MakeCatalogues();
    // A folder in the file's place: it opens, and its first read fails.
    fs::remove(Path("J9CtlgNew/J9dc15_ctlg.tj9"));
    // The parent of "inside" is a folder that bears the catalogue's file name, which gives a read
    // error rather than bad content.
    fs::create_directories(Path("J9CtlgNew/J9dc15_ctlg.tj9/inside"));
    const Tree old = DevTreeSnapshot(Path("J9Ctlg"));
    const Tree waiting = DevTreeSnapshot(Path("J9CtlgNew"));

    CDevInstallCatalogue install(m_simulator, m_dialog, 0);
    EXPECT_FALSE(install.Install());

    EXPECT_FALSE(install.IsInstalled());
    EXPECT_TRUE(DevTreeSnapshot(Path("J9Ctlg")) == old);
    EXPECT_TRUE(DevTreeSnapshot(Path("J9CtlgNew")) == waiting);
    ASSERT_EQ(Messages().size(), 2u);
    // Only the file name is required; the rest of the wording is left open.
    EXPECT_NE(Messages()[0].find("J9dc15_ctlg.tj9"), std::string::npos) << Messages()[0];
    EXPECT_EQ(Messages()[1], kFailed);
    EXPECT_TRUE(DevHasNewCatalogue());
}

// The swap takes two renames: installed to backup, then new to installed. If the first fails,
// nothing has moved. If the second fails, a third rename puts the backup back, and here it is
// allowed to succeed. Either way both folders end as they began, which is why the message about
// unchanged folders is right.
TEST_F(CDevInstallTest, ACatalogueSwapFailingHalfWayLeavesTheOldCatalogueUsable)
{
    struct Case
    {
        const char* name;
        int failingRename;
    } const cases[] = {
        {"the installed catalogue cannot become the backup", 1},
        {"the new catalogue cannot take its place", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartCatalogueCase();
        const Tree old = DevTreeSnapshot(Path("J9Ctlg"));
        const Tree fresh = DevTreeSnapshot(Path("J9CtlgNew"));

        CFaultySteps<CDevInstallCatalogue> install(m_simulator, m_dialog, 0);
        install.failingRenames = {c.failingRename};
        EXPECT_FALSE(install.Install());

        EXPECT_FALSE(install.IsInstalled());
        EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), old);
        EXPECT_TRUE(InstalledCatalogueIsTheOld());
        EXPECT_EQ(DevTreeSnapshot(Path("J9CtlgNew")), fresh) << "it waits for the next start";
        ASSERT_EQ(Messages().size(), 2u);
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test; the path that ends the message is not compared.
        EXPECT_EQ(
            Messages()[0].rfind("Erreur n°" + std::to_string(EIO) + " lors du déplacement", 0), 0u);
        EXPECT_EQ(Messages()[1], kFailed);
    }

    // A simulator that cannot tell its version decides nothing either.
    m_sink.Clear();
    // The last case left both catalogues in place, so no new set-up is needed. Without a version
    // to compare there is no ground for installing or deleting, and the waiting folder has to
    // survive.
    m_simulator.available = false;
    CDevInstallCatalogue install(m_simulator, m_dialog, 0);
    EXPECT_FALSE(install.Install());
    EXPECT_FALSE(install.IsInstalled());
    EXPECT_TRUE(InstalledCatalogueIsTheOld());
    EXPECT_TRUE(DevHasNewCatalogue());
}

// Each case starts with the installed folder gone and its content only in the backup. Whatever
// runs next has to restore it before doing anything else, whether that is an install that ends in
// a cancel, a failed trial load, or the mere question whether something new waits.
TEST_F(CDevInstallTest, ACatalogueSwapCutBetweenItsRenamesIsPutBackByWhateverComesNext)
{
    struct Case
    {
        const char* name;
        std::function<void()> next;
    } const cases[] = {
        {"the user cancels the next install",
         [this]
         {
             // At 1.1 the waiting 1.2 controllers count as extended, so the dialog opens and its
             // false answer cancels.
             m_simulator.slots = {44, 1, 1};
             m_dialog.answer = false;
             CDevInstallCatalogue install(m_simulator, m_dialog, 0);
             EXPECT_FALSE(install.Install());
         }},
        {"the next trial load fails",
         [this]
         {
             WriteTestFile(Path("J9CtlgNew/J9dc15_ctlg.tj9"), "not a catalogue");
             CDevInstallCatalogue install(m_simulator, m_dialog, 0);
             EXPECT_FALSE(install.Install());
         }},
        {"nothing waits at the next start",
         [this]
         {
             fs::remove_all(Path("J9CtlgNew"));
             // Asking is enough: this call also puts the backup back, even with nothing to
             // install. Making it a pure query would leave a user without a catalogue after a cut
             // swap.
             EXPECT_FALSE(DevHasNewCatalogue());
         }},
        {"the new catalogue still waits at the next start",
         [this] { EXPECT_TRUE(DevHasNewCatalogue()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The first case leaves the simulator at 1.1 and the answer at false. Without this reset,
        // the next cut run would be cancelled at the dialog and never reach its renames.
        m_simulator.slots = {44, 1, 2};
        StartCatalogueCase();
        const Tree old = DevTreeSnapshot(Path("J9Ctlg"));

        CFaultySteps<CDevInstallCatalogue> cut(m_simulator, m_dialog, 0);
        // Rename 2 is the new catalogue taking its place and 3 is the put-back, so the folder
        // stays only under its backup name.
        cut.failingRenames = {2, 3};
        EXPECT_FALSE(cut.Install());
        // These two checks prove that the cut state was really reached; otherwise the restore
        // tested below would have nothing to do.
        ASSERT_FALSE(fs::exists(Path("J9Ctlg")));
        ASSERT_TRUE(fs::exists(CBaseInstall::BackupPath(Path("J9Ctlg"))));
        const Texts shown = Messages();
        ASSERT_EQ(shown.size(), 2u);
        for (const std::string& text : shown)
        {
            // Both failed renames have J9Ctlg as their destination, hence the same text twice.
            EXPECT_EQ(text, MoveFailed(EIO, "J9Ctlg"))
                << "the folders did change: no \"restent inchangés\"";
        }

        c.next();

        EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), old);
        EXPECT_TRUE(InstalledCatalogueIsTheOld());
        EXPECT_FALSE(fs::exists(CBaseInstall::BackupPath(Path("J9Ctlg"))));
    }
}

// Each waiting file is judged on its own: those that pass replace the whole installed folder, the
// others are left out and named. The set mixes upper and lower case names, a wrong checksum, a
// foreign file and one too short to judge.
TEST_F(CDevInstallTest, OnlyTheCheckedFirmwareFilesAreInstalled)
{
    MakeOldFirmware();
    WriteNewFirmware("J9dc27_3_05_7_2_0---------.bj9", FirmwareBytes(1, 2));
    WriteNewFirmware("J9DC27_3_06_7_1_0---------.bj9", FirmwareBytes(1, 0));
    // 9.9 is far beyond the simulator's 1.2, yet the file is installed and no list is shown:
    // compatibility is not compared for this kind of name.
    WriteNewFirmware("J9DC2G_4_02_1_3_0123456789.bj9", FirmwareBytes(9, 9));
    WriteNewFirmware("J9dc27_3_07_7_2_0---------.bj9", FirmwareBytes(1, 2, true));
    WriteNewFirmware("readme.txt", "not a firmware file");
    // Its checksum is right, but it is too short to tell its compatibility.
    WriteNewFirmware("J9dc27_short.bj9", std::string("\xFF\xFF", 2));
    ASSERT_TRUE(DevHasNewFirmware());

    CDevInstallBinaire install(m_simulator, m_dialog);
    EXPECT_TRUE(install.Install());

    // The two old files are gone, so the folder was replaced and not merged.
    EXPECT_EQ(Names(DevTreeSnapshot(Path("J9dc27"))),
              (Texts{"J9DC27_3_06_7_1_0---------.bj9", "J9DC2G_4_02_1_3_0123456789.bj9",
                     "J9dc27_3_05_7_2_0---------.bj9"}));
    EXPECT_EQ(ReadTestFile(Path("J9dc27/J9DC2G_4_02_1_3_0123456789.bj9")), FirmwareBytes(9, 9));
    // The waiting folder goes even though three of its files were not installed, which is why the
    // messages below have to name them.
    EXPECT_FALSE(fs::exists(Path("J9dc27New")));
    EXPECT_FALSE(fs::exists(Path("J9dc27.staging")));
    EXPECT_TRUE(m_dialog.lists.empty());
    // What is left out is named once the installation is done.
    EXPECT_EQ(Messages(), (Texts{"Le fichier J9dc27_3_07_7_2_0---------.bj9 est corrompu.",
                                 "Erreur lors de la lecture du binaire cible " +
                                     Path("J9dc27New/J9dc27_short.bj9") + ".",
                                 "Les fichiers suivants du dossier d'attente n'ont pas été "
                                 "installés :\nJ9dc27_3_07_7_2_0---------.bj9\nJ9dc27_short.bj9"
                                 "\nreadme.txt"}));
}

namespace
{

/// The firmware installer whose check of the n-th waiting file (from 1) meets an I/O error.
class CFirmwareInstallWithUnreadableFile : public CDevInstallBinaire
{
public:
    using CDevInstallBinaire::CDevInstallBinaire;
    // Counts checks from 1; 0 lets each file be checked for real.
    int unreadableNumber = 0;
    CDevBinaire::EChecksum failure = CDevBinaire::EChecksum::kReadFailed;

protected:
    CDevBinaire::EChecksum CheckWaitingFile(const CDevBinaire& file,
                                            std::uint64_t& length) override
    {
        // On the simulated error, length keeps whatever the caller put in it, so it has no meaning
        // unless the check succeeded.
        if (++m_checks == unreadableNumber)
            return failure;
        return CDevInstallBinaire::CheckWaitingFile(file, length);
    }

private:
    int m_checks = 0;
};

} // namespace

// An I/O error says nothing about the file's content, so it stops the whole install with both
// folders kept. A file that was read but is corrupt or too short is merely left out while the
// others go in.
TEST_F(CDevInstallTest, AWaitingFirmwareFileThatCannotBeReadKeepsBothFolders)
{
    // Taken for corrupt, the unreadable file was left out, the installed folder replaced by
    // the others and the waiting folder, its only copy, deleted: that mode's firmware was gone.
    struct Case
    {
        const char* name;
        CDevBinaire::EChecksum failure;
    } const cases[] = {
        {"it cannot be opened", CDevBinaire::EChecksum::kCannotOpen},
        {"a read fails", CDevBinaire::EChecksum::kReadFailed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartFirmwareCase();
        WriteTwoNewFirmwareFiles();
        const Tree old = DevTreeSnapshot(Path("J9dc27"));
        const Tree fresh = DevTreeSnapshot(Path("J9dc27New"));

        CFirmwareInstallWithUnreadableFile install(m_simulator, m_dialog);
        // The first file checked is 3_05, the one named in the message. The second is sound, yet
        // it must not be installed alone.
        install.unreadableNumber = 1;
        install.failure = c.failure;
        EXPECT_FALSE(install.Install());

        EXPECT_EQ(DevTreeSnapshot(Path("J9dc27")), old);
        EXPECT_EQ(DevTreeSnapshot(Path("J9dc27New")), fresh);
        EXPECT_EQ(Messages(), (Texts{"Erreur lors de la lecture du binaire cible " +
                                         Path("J9dc27New/J9dc27_3_05_7_2_0---------.bj9") + ".",
                                     kFailed}));
        EXPECT_TRUE(DevHasNewFirmware());
    }
}

// One file that fits waits beside one that does not, so the list has to name the second alone. The
// answer applies to the whole set: accepting installs both files, even an incompatible one, and
// cancelling installs neither.
TEST_F(CDevInstallTest, FirmwareBeyondTheSimulatorIsListed)
{
    struct Case
    {
        const char* name;
        u8 major;
        u8 minor;
        bool answer;
        const char* title;
        const char* text;
        bool installed;
    } const cases[] = {
        {"incompatible, cancelled", 2, 0, false, "Incompatibilité des versions",
         "La version actuelle de VQN J9 est incompatible avec les binaires cibles suivants :",
         false},
        {"incompatible, accepted", 2, 0, true, "Incompatibilité des versions",
         "La version actuelle de VQN J9 est incompatible avec les binaires cibles suivants :",
         true},
        {"extended, cancelled", 1, 3, false, "Présence de fonctionnalités étendues",
         "Attention, les binaires cibles suivants possèdent des\nfonctionnalités plus étendues "
         "que votre version de VQN J9 :",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartFirmwareCase();
        m_dialog.lists.clear();
        const Tree old = DevTreeSnapshot(Path("J9dc27"));
        WriteNewFirmware("J9dc27_3_05_7_2_0---------.bj9", FirmwareBytes(1, 2));
        WriteNewFirmware("J9dc27_3_09_7_2_0---------.bj9", FirmwareBytes(c.major, c.minor));
        m_dialog.answer = c.answer;

        CDevInstallBinaire install(m_simulator, m_dialog);
        EXPECT_EQ(install.Install(), c.installed);

        ASSERT_EQ(m_dialog.lists.size(), 1u);
        EXPECT_EQ(Cp1252ToUtf8(m_dialog.lists[0].title), c.title);
        EXPECT_EQ(Cp1252ToUtf8(m_dialog.lists[0].text), c.text);
        EXPECT_EQ(Cp1252ToUtf8(m_dialog.lists[0].question),
                  "Voulez-vous continuer l'installation ?");
        EXPECT_EQ(m_dialog.lists[0].items, Texts{"J9dc27_3_09_7_2_0---------.bj9"});
        // Holds for each case: the waiting folder is used up by an install and deleted on a
        // cancel.
        EXPECT_FALSE(fs::exists(Path("J9dc27New")));
        if (c.installed)
        {
            EXPECT_EQ(Names(DevTreeSnapshot(Path("J9dc27"))),
                      (Texts{"J9dc27_3_05_7_2_0---------.bj9", "J9dc27_3_09_7_2_0---------.bj9"}));
            EXPECT_TRUE(Messages().empty());
        }
        else
        {
            EXPECT_EQ(DevTreeSnapshot(Path("J9dc27")), old);
            EXPECT_EQ(Messages(), Texts{kFailed});
        }
    }
}

// Follows the install in its order: copies to staging, installed folder to backup, staging to the
// installed name. At whichever step it stops, the old firmware is in place, the waiting files are
// kept for another try, and staging and backup are cleared away.
TEST_F(CDevInstallTest, AFirmwareInstallFailingHalfWayLeavesTheOldFirmware)
{
    struct Case
    {
        const char* name;
        // 0 in this field or the next means that the step does not fail, since both counters start
        // at 1.
        int failingCopy;
        int failingRename;
        int error;
        // The destination of the step that fails, as named in the message. The second copy is
        // 3_06, because 3_05 goes first.
        std::string target;
    } const cases[] = {
        {"the second file cannot be copied", 2, 0, ENOSPC,
         "J9dc27.staging/J9dc27_3_06_7_2_0---------.bj9"},
        {"the installed folder cannot become the backup", 0, 1, EIO, "J9dc27.old"},
        {"the new folder cannot take its place", 0, 2, EIO, "J9dc27"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartFirmwareCase();
        WriteTwoNewFirmwareFiles();
        const Tree old = DevTreeSnapshot(Path("J9dc27"));
        const Tree fresh = DevTreeSnapshot(Path("J9dc27New"));

        CFaultyFirmwareInstall install(m_simulator, m_dialog);
        install.failCopyNumber = c.failingCopy;
        install.failingRenames = {c.failingRename};
        EXPECT_FALSE(install.Install());

        EXPECT_EQ(DevTreeSnapshot(Path("J9dc27")), old);
        EXPECT_EQ(DevTreeSnapshot(Path("J9dc27New")), fresh) << "it waits for the next start";
        EXPECT_FALSE(fs::exists(Path("J9dc27.staging")));
        EXPECT_FALSE(fs::exists(Path("J9dc27.old")));
        // One message only: unlike the catalogue installer, this one does not add the general
        // failure text after a failed move.
        EXPECT_EQ(Messages(), Texts{MoveFailed(c.error, c.target)});
    }
}

// The same promise for firmware: once a swap has been cut, the only copy of the old files is
// J9dc27.old, and the next install or the next start has to bring it back even when it installs
// nothing.
TEST_F(CDevInstallTest, AFirmwareSwapCutBetweenItsRenamesIsPutBackByWhateverComesNext)
{
    struct Case
    {
        const char* name;
        std::function<void()> next;
    } const cases[] = {
        {"the user cancels the next install",
         [this]
         {
             // 2.0 against the simulator's 1.2 opens the incompatibility dialog, and the false
             // answer cancels. The 1.2 file of the cut run is still waiting beside it.
             WriteNewFirmware("J9dc27_3_09_7_2_0---------.bj9", FirmwareBytes(2, 0));
             m_dialog.answer = false;
             CDevInstallBinaire install(m_simulator, m_dialog);
             EXPECT_FALSE(install.Install());
         }},
        {"no waiting file passes the next checks",
         [this]
         {
             fs::remove_all(Path("J9dc27New"));
             // The foreign file keeps the waiting folder in existence, so the installer runs but
             // finds nothing to install.
             WriteNewFirmware("readme.txt", "no firmware here");
             CDevInstallBinaire install(m_simulator, m_dialog);
             EXPECT_FALSE(install.Install());
         }},
        {"nothing waits at the next start",
         [this]
         {
             fs::remove_all(Path("J9dc27New"));
             EXPECT_FALSE(DevHasNewFirmware());
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartFirmwareCase();
        const Tree old = DevTreeSnapshot(Path("J9dc27"));
        WriteNewFirmware("J9dc27_3_05_7_2_0---------.bj9", FirmwareBytes(1, 2));

        CFaultyFirmwareInstall cut(m_simulator, m_dialog);
        cut.failingRenames = {2, 3};
        EXPECT_FALSE(cut.Install());
        ASSERT_FALSE(fs::exists(Path("J9dc27")));
        ASSERT_TRUE(fs::exists(Path("J9dc27.old")));
        // Parentheses give two copies of the message: one for the failed second rename, one for
        // the failed put-back.
        EXPECT_EQ(Messages(), Texts(2, MoveFailed(EIO, "J9dc27")));

        c.next();

        EXPECT_EQ(DevTreeSnapshot(Path("J9dc27")), old);
        EXPECT_FALSE(fs::exists(Path("J9dc27.old")));
    }
}

// After a successful swap the waiting folder is first renamed to J9dc27New.drop and only then
// emptied. A deletion that stops half-way therefore leaves its remains under a name that is not
// looked at for new firmware, instead of a partial set that would later replace the full one.
TEST_F(CDevInstallTest, AWaitingFolderLeftHalfDeletedIsNeverInstalledAgain)
{
    struct Case
    {
        const char* name;
        // 3 is not a put-back here: with renames 1 and 2 done, the third one moves the waiting
        // folder aside.
        int failingRename;
        const char* failUnlinkName;
        Texts shown;
        bool waitsWhole; ///< else nothing waits
    } const cases[] = {
        {"its deletion stops half-way",
         0,
         "J9dc27_3_06_7_2_0---------.bj9",
         {DeleteFailed(EACCES, "J9dc27New.drop/J9dc27_3_06_7_2_0---------.bj9")},
         false},
        {"it cannot be moved aside", 3, "", {MoveFailed(EIO, "J9dc27New.drop")}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case set-up leaves this folder alone, and the first case ends with a file still in
        // it.
        fs::remove_all(Path("J9dc27New.drop"));
        StartFirmwareCase();
        WriteTwoNewFirmwareFiles();
        const Tree fresh = DevTreeSnapshot(Path("J9dc27New"));

        CFaultyFirmwareInstall install(m_simulator, m_dialog);
        install.failingRenames = {c.failingRename};
        install.failUnlinkName = c.failUnlinkName;
        // A failed clean-up does not undo the install: the swap is complete, so the result is true
        // and the trouble is only reported.
        EXPECT_TRUE(install.Install()) << "the new firmware is in place";

        EXPECT_EQ(DevTreeSnapshot(Path("J9dc27")), fresh);
        EXPECT_EQ(Messages(), c.shown);
        // A later start finds the complete set again or nothing: never a part of it, which
        // would replace the firmware just installed.
        EXPECT_EQ(DevHasNewFirmware(), c.waitsWhole);
        EXPECT_EQ(DevTreeSnapshot(Path("J9dc27New")), c.waitsWhole ? fresh : Tree{});
    }

    // The next drop clears what the one before left.
    m_sink.Clear();
    fs::remove_all(Path("J9dc27New"));
    WriteNewFirmware("J9dc27_3_07_7_2_0---------.bj9", FirmwareBytes(1, 2));
    // Remains under the .drop name would be in the way of the next rename, as a folder that holds
    // files cannot be replaced by one. The installer has to clear them first, and without a
    // message.
    WriteTestFile(Path("J9dc27New.drop/J9dc27_3_06_7_2_0---------.bj9"), "left over");
    CDevInstallBinaire install(m_simulator, m_dialog);
    EXPECT_TRUE(install.Install());
    EXPECT_EQ(Names(DevTreeSnapshot(Path("J9dc27"))), Texts{"J9dc27_3_07_7_2_0---------.bj9"});
    EXPECT_FALSE(fs::exists(Path("J9dc27New")));
    EXPECT_FALSE(fs::exists(Path("J9dc27New.drop")));
    EXPECT_TRUE(Messages().empty());
}

// A cancelled catalogue takes the same way out as installed firmware: moved aside first, then
// deleted. When one file resists, the user's refusal still holds, as nothing is left under the
// waiting name to be offered again.
TEST_F(CDevInstallTest, ACancelledCatalogueLeftHalfDeletedIsNeverTriedAgain)
{
    MakeCatalogues();
    const Tree old = DevTreeSnapshot(Path("J9Ctlg"));
    m_simulator.slots = {44, 1, 1};
    m_dialog.answer = false;

    CFaultySteps<CDevInstallCatalogue> install(m_simulator, m_dialog, 0);
    install.failUnlinkName = "J9Txtctl_1.tj9";
    EXPECT_FALSE(install.Install());

    EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), old);
    EXPECT_FALSE(DevHasNewCatalogue());
    ASSERT_EQ(Messages().size(), 2u);
    // The order shows that the cancel is reported before the waiting folder is deleted.
    EXPECT_EQ(Messages()[0], kFailed);
    EXPECT_EQ(Messages()[1], DeleteFailed(EACCES, "J9CtlgNew.drop/J9Txtctl_1.tj9"));
}

// With no firmware file among the waiting ones, an install would swap in an empty folder. It fails
// instead, drops the waiting folder and shows only the general message, without a list of the
// files left out.
TEST_F(CDevInstallTest, NothingToInstallLeavesTheOldFirmware)
{
    MakeOldFirmware();
    const Tree old = DevTreeSnapshot(Path("J9dc27"));
    WriteNewFirmware("readme.txt", "no firmware here");

    CDevInstallBinaire install(m_simulator, m_dialog);
    EXPECT_FALSE(install.Install());
    EXPECT_EQ(DevTreeSnapshot(Path("J9dc27")), old);
    EXPECT_FALSE(fs::exists(Path("J9dc27New")));
    EXPECT_EQ(Messages(), Texts{kFailed});

    // The start-up's other way out: the waiting firmware is dropped.
    WriteNewFirmware("J9dc27_3_05_7_2_0---------.bj9", FirmwareBytes(1, 2));
    // Drops the waiting files without checking or installing them. It works on an installer that
    // has already run, and the installed folder is not touched.
    EXPECT_TRUE(install.DeleteNewFolder());
    EXPECT_FALSE(DevHasNewFirmware());
    EXPECT_EQ(DevTreeSnapshot(Path("J9dc27")), old);
}
