// Guards the block-library installer: a failure at any step of an installation leaves every
// installed library folder as it was and the waiting libraries for the next start; refused and
// incompatible libraries are never installed; the waiting libraries' code runs only once an
// installation is offered; removals take a library out in one step.
#include "DllMetierTestFixture.h"

#include "dll/CDllGestMetier.h"
#include "dll/CDllInstallMetier.h"
#include "dll/IDllMetierDialogs.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

/// The dialogs: record what they show and answer as the test says. The chooser keeps in the
/// choice only the libraries whose numbers `keep` holds (all when it is empty) and adds those of
/// `add`.
class FakeDialogs : public IDllMetierDialogs
{
public:
    struct SList
    {
        std::string title;
        std::string text;
        std::vector<std::string> items;
        std::string question;
    };
    struct SChoice
    {
        std::string title;
        std::string prompt;
        std::vector<std::string> offered;
        std::vector<std::string> chosenAtFirst;
    };

    bool ShowList(const std::string& title, const std::string& text,
                  const std::vector<std::string>& items, const std::string& question) override
    {
        lists.push_back({title, text, items, question});
        return listAnswer;
    }

    bool ChooseLibraries(const std::string& title, const std::string& prompt,
                         const CDllGestMetier& offer, CBaseGestObjet& chosen) override
    {
        // The offer and the first choice are recorded before the choice is changed below, so
        // chosenAtFirst shows what the installer preselected and not what the test made of it.
        SChoice choice{title, prompt, {}, {}};
        for (const CDllMetier* library : offer.GetLibraries())
            choice.offered.push_back(library->GetName());
        // GetNext returns the object at p and moves p on to the next one, so the loop ends when p
        // becomes null.
        for (POSITION p = chosen.GetHeadPosition(); p != nullptr;)
            choice.chosenAtFirst.push_back(static_cast<CDllMetier*>(chosen.GetNext(p))->GetName());
        choices.push_back(choice);
        for (CDllMetier* library : offer.GetLibraries())
        {
            // An empty keep means no filter. It is tested first, since otherwise no number would
            // be found in it and the whole choice would be cleared.
            if (!keep.empty() && keep.count(library->GetNumber()) == 0)
                chosen.Remove(library);
            // Done after the removal, so a number in add ends up chosen even when keep does not
            // hold it.
            if (add.count(library->GetNumber()) != 0)
                chosen.Add(library);
        }
        // The choice has been edited even when the answer is false, so a test that cancels also
        // shows that the installer does not act on it.
        return chooseAnswer;
    }

    std::vector<SList> lists;
    std::vector<SChoice> choices;
    // Both answers agree by default; a test sets only the one it wants refused.
    bool listAnswer = true;
    bool chooseAnswer = true;
    std::set<u16> keep;
    std::set<u16> add;
};

/// The installer with one of its renames failing: the n-th one (from 1), 0 for none.
class InstallerWithFailingRename : public CDllInstallMetier
{
public:
    using CDllInstallMetier::CDllInstallMetier;
    int failAt = 0;

protected:
    int RenameEntry(const std::string& from, const std::string& to) override
    {
        // The count is raised before the comparison, so it starts at 1 and a failAt of 0 never
        // matches. The failing rename returns an errno value and leaves the disk alone. Only that
        // one fails: the renames that undo the earlier steps go through to the real method.
        if (++m_renames == failAt)
            return EACCES;
        return CDllInstallMetier::RenameEntry(from, to);
    }

private:
    // Counts over the object's whole life, so a test needs a new installer for each failure it
    // wants to place.
    int m_renames = 0;
};

class CDllInstallMetierTest : public DllMetierTest
{
protected:
    /// Installed 422 "OLD" 1.1; waiting 422 "NEW" 1.2 with a controller binary, and 425.
    void InstalledAndWaiting()
    {
        // The old and the new 422 differ in name, in minor version and in having a binary, so a
        // test can tell which folder it finds. 425 has no installed counterpart and raises no
        // overwrite question.
        m_installed422 = AddLibrary("J9DC1A", "J9DC1A00422", "number=422\nname=OLD\nminor=1\n");
        m_waiting422 = AddLibrary("J9DC1ANew", "J9DC1A00422", "number=422\nname=NEW\nminor=2\n");
        AddFile("J9DC1ANew/J9DC1A00422/J9DC1A00422_3.bj9", "binary");
        m_waiting425 = AddLibrary("J9DC1ANew", "J9DC1A00425", "number=425\nname=NEW425\n");
    }

    /// The names of the libraries a fresh scan of a folder finds, in scan order.
    std::vector<std::string> Scanned(CDllGestMetier::Folder folder)
    {
        // A new set looks at the disk itself, so the result does not depend on what an installer
        // still holds in memory.
        CDllGestMetier set;
        set.SetFolder(folder);
        set.Scan(false);
        std::vector<std::string> names;
        for (const CDllMetier* library : set.GetLibraries())
            names.push_back(library->GetName());
        return names;
    }

    /// Every entry of the installed folder, hidden ones included.
    std::vector<std::string> InstalledEntries()
    {
        std::vector<std::string> names;
        // The iterator leaves out only "." and "..", so a backup folder with a leading dot is seen
        // here. It throws when the installed folder does not exist.
        for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder() + "J9DC1A"))
            names.push_back(entry.path().filename().string());
        // The order of a directory iterator is unspecified; sorting lets tests compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    bool WaitingFolderExists() { return std::filesystem::exists(ProgramFolder() + "J9DC1ANew"); }

    FakeSlotVersion m_slots;
    FakeDialogs m_dialogs;
    std::string m_installed422;
    std::string m_waiting422;
    std::string m_waiting425;
};

} // namespace

TEST_F(CDllInstallMetierTest, PendingInstallationsAreDetected)
{
    EXPECT_FALSE(DllHasNewLibraries());
    std::filesystem::create_directories(ProgramFolder() + "J9DC1ANew");
    // This call does more than look: it also deletes the waiting folder when it is empty, which
    // the next line checks.
    EXPECT_FALSE(DllHasNewLibraries());
    EXPECT_FALSE(WaitingFolderExists()); // the empty waiting folder is removed
    // An empty file is enough, so the detection does not depend on the library being loadable.
    AddFile("J9DC1ANew/J9DC1A00422/J9DC1A00422.so", "");
    EXPECT_TRUE(DllHasNewLibraries());

    EXPECT_FALSE(DllUninstallRequested());
    AddFile("J9DC1ADesinstall.ini", "");
    EXPECT_TRUE(DllUninstallRequested());
    // The marker is consumed, whatever the user then does.
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder() + "J9DC1ADesinstall.ini"));
    EXPECT_FALSE(DllUninstallRequested());
}

TEST_F(CDllInstallMetierTest, ChosenLibrariesReplaceTheInstalledOnesAfterTheUsersAgreement)
{
    InstalledAndWaiting();
    // The answer has to be queued before the installer runs, since the question comes up inside
    // InstallNew.
    m_sink.PushAnswer(IDYES);
    {
        // The installer lives in its own block, so it is destroyed before the folders are
        // inspected.
        CDllInstallMetier installer(m_dialogs, m_slots);
        EXPECT_TRUE(installer.InstallNew());
    }
    ASSERT_EQ(m_dialogs.choices.size(), 1u);
    const FakeDialogs::SChoice& choice = m_dialogs.choices[0];
    EXPECT_EQ(choice.title, "Installation des fonctions m\xE9tiers");
    EXPECT_EQ(choice.prompt, "S\xE9lectionner les nouvelles fonctions m\xE9tiers \xE0 installer :");
    EXPECT_EQ(choice.offered, (std::vector<std::string>{"NEW", "NEW425"}));
    // All the waiting libraries are chosen from the start; the user takes out the ones not wanted.
    EXPECT_EQ(choice.chosenAtFirst, choice.offered);
    // Only 422 raises a question, as 425 replaces nothing. In the literals, an e or a c after \xE9
    // is written \x65 or \x63, because a hex escape takes in all the hex digits that follow it.
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Fonction NEW (Num Gene=422) d\xE9j\xE0 install\xE9\x65.\n"
                           "Version install\xE9\x65=1.1 (1.2.7) sans binaire.\n"
                           "Version \xE0 installer=1.2 (1.2.7) avec binaire(s).\n"
                           "Voulez-vous \xE9\x63raser ?",
                       }));
    EXPECT_EQ(m_sink.GetMessages()[0].type, MB_YESNO | MB_ICONQUESTION);

    EXPECT_EQ(Scanned(CDllGestMetier::kInstalledFolder),
              (std::vector<std::string>{"NEW", "NEW425"}));
    // The binary came along, so the whole folder was moved and not just the library file.
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder() + "J9DC1A/J9DC1A00422/J9DC1A00422_3.bj9"));
    // Hidden entries would show up here, so this also proves that the backup of the old 422 is
    // gone.
    EXPECT_EQ(InstalledEntries(), (std::vector<std::string>{"J9DC1A00422", "J9DC1A00425"}));
    EXPECT_FALSE(WaitingFolderExists());
}

TEST_F(CDllInstallMetierTest, ARefusedOverwriteKeepsTheInstalledLibrary)
{
    InstalledAndWaiting();
    // Refusing concerns 422 alone: 425 is still installed and InstallNew still returns true.
    m_sink.PushAnswer(IDNO);
    {
        CDllInstallMetier installer(m_dialogs, m_slots);
        EXPECT_TRUE(installer.InstallNew());
    }
    EXPECT_EQ(Scanned(CDllGestMetier::kInstalledFolder),
              (std::vector<std::string>{"OLD", "NEW425"}));
    // The refused version is not kept for later: the waiting folder goes once the user has
    // answered.
    EXPECT_FALSE(WaitingFolderExists());
}

TEST_F(CDllInstallMetierTest, AFailureHalfWayLeavesEveryFolderAsItWas)
{
    // Renames in order: 1 the installed 422 aside, 2 the new 422 in, 3 the new 425 in.
    for (int failAt = 1; failAt <= 3; ++failAt)
    {
        SCOPED_TRACE("rename " + std::to_string(failAt) + " fails");
        // Each pass starts from new folders, so what one failure leaves behind cannot help or hide
        // the next.
        std::filesystem::remove_all(ProgramFolder() + "J9DC1A");
        std::filesystem::remove_all(ProgramFolder() + "J9DC1ANew");
        InstalledAndWaiting();
        m_sink.Clear();
        m_sink.PushAnswer(IDYES);
        {
            InstallerWithFailingRename installer(m_dialogs, m_slots);
            // A failure at 3 is the hardest case: the new 422 is already in place, so it has to go
            // back to the waiting folder and the old one has to return from its backup.
            installer.failAt = failAt;
            EXPECT_FALSE(installer.InstallNew());
        }
        // The overwrite question, the rename's error and the closing message, in that order.
        ASSERT_EQ(m_sink.GetMessages().size(), 3u);
        // The literal is split after \xB0 so that the digits of 13 are not read as part of the
        // escape. 13 is EACCES on Linux, the value the failing rename returns. rfind with position
        // 0 gives 0 only when the text starts with the prefix.
        EXPECT_EQ(m_sink.GetMessages()[1].text.rfind("Erreur n\xB0"
                                                     "13 lors du d\xE9placement",
                                                     0),
                  0u);
        EXPECT_EQ(m_sink.GetMessages()[2].text,
                  "L'installation a \xE9\x63hou\xE9, vos r\xE9pertoires restent inchang\xE9s.\n"
                  "Vous pouvez contacter le service client / le site Web Orvanel pour obtenir "
                  "gratuitement une nouvelle version de VQN J9.");

        // The installed library is there and loads; nothing was added; the waiting libraries
        // are offered again at the next start.
        EXPECT_EQ(Scanned(CDllGestMetier::kInstalledFolder), (std::vector<std::string>{"OLD"}));
        // Entries with a leading dot count too, so no backup folder may be left after the undoing.
        EXPECT_EQ(InstalledEntries(), (std::vector<std::string>{"J9DC1A00422"}));
        EXPECT_TRUE(DllHasNewLibraries());
        EXPECT_EQ(Scanned(CDllGestMetier::kWaitingFolder),
                  (std::vector<std::string>{"NEW", "NEW425"}));
    }
}

TEST_F(CDllInstallMetierTest, ACancelledInstallationWaitsForTheNextStartWhenTheUserSaysSo)
{
    struct Case
    {
        // In both cases the chooser is cancelled and a question follows; its answer only decides
        // whether the waiting folder stays.
        const char* name;
        int answer;
        bool waitingKept;
    } const cases[] = {
        {"install at the next start", IDYES, true},
        {"do not install", IDNO, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        InstalledAndWaiting();
        // The messages of the previous pass are dropped, otherwise the count below would include
        // them.
        m_sink.Clear();
        m_sink.PushAnswer(c.answer);
        m_dialogs.chooseAnswer = false;
        {
            CDllInstallMetier installer(m_dialogs, m_slots);
            // Cancelling returns false whichever way the question is answered.
            EXPECT_FALSE(installer.InstallNew());
        }
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(WaitingFolderExists(), c.waitingKept);
        EXPECT_EQ(Scanned(CDllGestMetier::kInstalledFolder), (std::vector<std::string>{"OLD"}));
    }
}

TEST_F(CDllInstallMetierTest, LibrariesTheProgramCannotUseAreListedAndNeverInstalled)
{
    // Compatible with slots of version 1.3 or later, so the simulator's minor number is too low
    // for it.
    AddLibrary("J9DC1ANew", "J9DC1A00423", "number=423\nname=NEWER_SLOTS\nmodel=1.3.0\n");
    // Installed under its number, it could not be found again by its folder's name.
    AddLibrary("J9DC1ANew", "J9DC1AXXXXX", "number=340\nname=ELSEWHERE\n");
    {
        CDllInstallMetier installer(m_dialogs, m_slots);
        // Nothing is left to offer once both libraries are dropped, so the result is false and the
        // chooser never opens.
        EXPECT_FALSE(installer.InstallNew());
    }
    ASSERT_EQ(m_dialogs.lists.size(), 1u);
    EXPECT_EQ(m_dialogs.lists[0].title, "Fonctions m\xE9tiers incompatibles");
    // A library in a folder that does not match its number is shown in the same list as one that
    // needs newer slots.
    EXPECT_EQ(m_dialogs.lists[0].items, (std::vector<std::string>{"NEWER_SLOTS", "ELSEWHERE"}));
    EXPECT_TRUE(m_dialogs.choices.empty());
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(m_sink.GetMessages()[0].type, MB_ICONWARNING);
    // Libraries found unusable are not kept for the next start, unlike those that could not be
    // judged.
    EXPECT_FALSE(WaitingFolderExists());
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder() + "J9DC1A/J9DC1A00340"));
}

TEST_F(CDllInstallMetierTest, WithoutTheSimulatorsVersionNothingIsInstalledNorLost)
{
    InstalledAndWaiting();
    // Without the simulator's version the libraries are neither good nor bad. The installer must
    // then stop before the chooser and leave the waiting folder alone, where a library judged
    // incompatible would be deleted with it.
    m_slots.answers = false;
    {
        CDllInstallMetier installer(m_dialogs, m_slots);
        EXPECT_FALSE(installer.InstallNew());
    }
    EXPECT_TRUE(m_dialogs.choices.empty());
    EXPECT_TRUE(DllHasNewLibraries());
    EXPECT_EQ(Scanned(CDllGestMetier::kInstalledFolder), (std::vector<std::string>{"OLD"}));
}

TEST_F(CDllInstallMetierTest, WaitingLibrariesRunOnlyWhenAnInstallationIsOffered)
{
    InstalledAndWaiting();
    CDllInstallMetier installer(m_dialogs, m_slots);
    // The chooser is cancelled, so Uninstall loads the installed libraries to offer them and then
    // changes nothing.
    m_dialogs.chooseAnswer = false;
    installer.Uninstall();
    EXPECT_TRUE(WasLoaded(m_installed422));
    // These checks have to come before CheckNewLibraries, which loads the waiting libraries.
    EXPECT_FALSE(WasLoaded(m_waiting422));
    EXPECT_FALSE(WasLoaded(m_waiting425));

    EXPECT_TRUE(installer.CheckNewLibraries());
    EXPECT_TRUE(WasLoaded(m_waiting422));
}

TEST_F(CDllInstallMetierTest, ChosenLibrariesAreRemovedAfterConfirmation)
{
    struct Case
    {
        const char* name;
        bool chooserOk;
        bool confirmed;
        int failingRename;
        // The names still installed afterwards. Only the first case removes something; the others
        // each stop at a different stage: the chooser, the confirmation and the first rename.
        std::vector<std::string> remaining;
    } const cases[] = {
        {"removed", true, true, 0, {"NEW425"}},
        {"chooser cancelled", false, true, 0, {"OLD", "NEW425"}},
        {"confirmation refused", true, false, 0, {"OLD", "NEW425"}},
        {"folder cannot be taken out", true, true, 1, {"OLD", "NEW425"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(ProgramFolder() + "J9DC1A");
        AddLibrary("J9DC1A", "J9DC1A00422", "number=422\nname=OLD\n");
        AddLibrary("J9DC1A", "J9DC1A00425", "number=425\nname=NEW425\n");
        // A new object also clears the recorded lists and choices, which the size checks below
        // rely on.
        m_dialogs = FakeDialogs();
        // A removal starts with nothing chosen, so the chooser has to add 422 itself.
        m_dialogs.add = {422};
        m_dialogs.chooseAnswer = c.chooserOk;
        m_dialogs.listAnswer = c.confirmed;
        {
            InstallerWithFailingRename installer(m_dialogs, m_slots);
            // The first rename of a removal takes the folder out of its place. When it fails
            // nothing has been deleted yet, so the library stays whole.
            installer.failAt = c.failingRename;
            installer.Uninstall();
        }
        ASSERT_EQ(m_dialogs.choices.size(), 1u);
        EXPECT_EQ(m_dialogs.choices[0].title, "D\xE9sinstallation des fonctions m\xE9tiers");
        EXPECT_TRUE(m_dialogs.choices[0].chosenAtFirst.empty());
        // A cancelled chooser ends the removal before any confirmation, so there is no list to
        // examine.
        if (c.chooserOk)
        {
            ASSERT_EQ(m_dialogs.lists.size(), 1u);
            EXPECT_EQ(m_dialogs.lists[0].items, (std::vector<std::string>{"OLD"}));
            EXPECT_EQ(m_dialogs.lists[0].question,
                      "Confirmez-vous la suppression des\nfonctions m\xE9tiers mentionn\xE9\x65s "
                      "ci-dessus ?");
        }
        EXPECT_EQ(Scanned(CDllGestMetier::kInstalledFolder), c.remaining);
        // The scan above passes over folders with other names, so the number of entries is
        // compared as well: a folder put aside and never deleted would make it too high.
        EXPECT_EQ(InstalledEntries().size(), c.remaining.size());
    }
}

TEST_F(CDllInstallMetierTest, ANumberThatIsNoBlockLibrarysIsRefusedAndTheInstalledSetStays)
{
    // Number 0 made the destination the installed folder itself; the built-in and macro types
    // would take the place of their blocks.
    struct Case
    {
        // The cases sit on the edges of the refused ranges: 0 alone, 1 and 190, 64257 and 64322.
        // Each folder name matches its library's number, so the refusal cannot come from a
        // mismatch between the two.
        const char* name;
        const char* folder;
        const char* behaviour;
    } const cases[] = {
        {"no number", "J9DC1A00000", "number=0\nname=ZERO\n"},
        {"first built-in block", "J9DC1A00001", "number=1\nname=ZERO\n"},
        {"last built-in block", "J9DC1A00190", "number=190\nname=ZERO\n"},
        {"first macro instance", "J9DC1A64257", "number=64257\nname=ZERO\n"},
        {"last macro pin", "J9DC1A64322", "number=64322\nname=ZERO\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(ProgramFolder() + "J9DC1A");
        // Two libraries are installed so that a wrong destination, such as the installed folder
        // itself, would be noticed by the loss of either.
        AddLibrary("J9DC1A", "J9DC1A00422", "number=422\nname=OLD\n");
        AddLibrary("J9DC1A", "J9DC1A00425", "number=425\nname=OLD425\n");
        AddLibrary("J9DC1ANew", c.folder, c.behaviour);
        m_dialogs = FakeDialogs();
        m_sink.Clear();
        // A yes is ready in case a question is asked, so a refusal has to come from the installer
        // and not from the user.
        m_sink.PushAnswer(IDYES);
        {
            CDllInstallMetier installer(m_dialogs, m_slots);
            EXPECT_FALSE(installer.InstallNew());
        }
        ASSERT_EQ(m_dialogs.lists.size(), 1u);
        EXPECT_EQ(m_dialogs.lists[0].title, "Fonctions m\xE9tiers incompatibles");
        EXPECT_EQ(m_dialogs.lists[0].items, (std::vector<std::string>{"ZERO"}));
        // The single message is the warning; no question about overwriting came up.
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_ICONWARNING);
        EXPECT_EQ(Scanned(CDllGestMetier::kInstalledFolder),
                  (std::vector<std::string>{"OLD", "OLD425"}));
        // Looks at the folder names as well as the scan, since a folder added under the refused
        // number might not show in a scan.
        EXPECT_EQ(InstalledEntries(), (std::vector<std::string>{"J9DC1A00422", "J9DC1A00425"}));
        EXPECT_FALSE(WaitingFolderExists());
    }
}

namespace
{

/// Exit status of a child that stopped at its step, as a power cut would.
constexpr int kKilledAtStep = 42;

/// The installer whose process ends at once at its n-th file-system step (from 1), before the
/// step is done.
class InstallerKilledAtStep : public CDllInstallMetier
{
public:
    // When killAt is higher than the number of steps, the installation runs to its end; the test
    // uses this to know that it has tried them all.
    InstallerKilledAtStep(IDllMetierDialogs& dialogs, IDevSlotVersionSource& slots, int killAt)
        : CDllInstallMetier(dialogs, slots), m_killAt(killAt)
    {
    }

protected:
    int RenameEntry(const std::string& from, const std::string& to) override
    {
        // Counting comes before the real call, so a kill at step 3 leaves exactly steps 1 and 2
        // done. The other three overrides keep the same order and share the same counter.
        Step();
        return CDllInstallMetier::RenameEntry(from, to);
    }
    int UnlinkEntry(const std::string& path) override
    {
        Step();
        return CDllInstallMetier::UnlinkEntry(path);
    }
    int RemoveEmptyFolder(const std::string& path) override
    {
        Step();
        return CDllInstallMetier::RemoveEmptyFolder(path);
    }
    int MakeFolder(const std::string& path) override
    {
        Step();
        return CDllInstallMetier::MakeFolder(path);
    }

private:
    void Step()
    {
        // _exit ends the process without running destructors or exit handlers, so no cleanup code
        // of the installer can tidy the folders first. What earlier steps did on disk stays.
        if (++m_steps == m_killAt)
            _exit(kKilledAtStep);
    }
    int m_killAt;
    int m_steps = 0;
};

} // namespace

TEST_F(CDllInstallMetierTest, AnInstallationKilledAtAnyStepIsMendedAtTheNextStart)
{
    // Killed between its two renames, the installation left the installed library only under
    // its hidden backup name, and nothing brought it back.
    bool finished = false;
    // The number of steps need not be known: killAt grows until a run gets to its end. The limit
    // of 100 keeps the loop from running on if that never happens.
    for (int killAt = 1; !finished && killAt < 100; ++killAt)
    {
        SCOPED_TRACE("killed at step " + std::to_string(killAt));
        // Both folders are built anew, so each kill meets the same starting state.
        std::filesystem::remove_all(ProgramFolder() + "J9DC1A");
        std::filesystem::remove_all(ProgramFolder() + "J9DC1ANew");
        InstalledAndWaiting();
        m_sink.Clear();
        // The installation runs in a child process, because the kill would otherwise end the test
        // program itself. The child works on a copy of the memory but on the same files.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            // The answer is queued in the child only; the sink of the parent stays empty.
            m_sink.PushAnswer(IDYES);
            InstallerKilledAtStep installer(m_dialogs, m_slots, killAt);
            // The child must not return from here, or it would go on running the remaining tests
            // as a second test program. 0 means installed and 1 means that InstallNew returned
            // false, both distinct from the kill's 42.
            _exit(installer.InstallNew() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child ended by a signal, such as a crash, has no exit status to read and fails here.
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == 0;
        if (!finished)
        {
            // A status of 1 is not taken for a kill: an installation that fails by itself fails
            // the test.
            ASSERT_EQ(WEXITSTATUS(status), kKilledAtStep);
        }

        // The next start: every library is installed in its old or its new version, with no
        // folder left aside, and what was not installed still waits.
        const bool waiting = DllHasNewLibraries();
        std::vector<std::string> entries = InstalledEntries();
        // Backup and deletion folders have names with a leading dot, so none may remain once the
        // folders are mended.
        EXPECT_TRUE(std::none_of(entries.begin(), entries.end(),
                                 [](const std::string& name) { return name[0] == '.'; }));
        const std::vector<std::string> installed = Scanned(CDllGestMetier::kInstalledFolder);
        // An ASSERT, because the next line reads the first element.
        ASSERT_FALSE(installed.empty());
        // 422 comes before 425 in the scan, so the first name is that of 422. Either version is
        // fine, but one of them has to be there after a kill at any step.
        EXPECT_TRUE(installed[0] == "OLD" || installed[0] == "NEW");
        const bool has425 = std::find(installed.begin(), installed.end(), "NEW425") !=
                            installed.end();
        const std::vector<std::string> offered = Scanned(CDllGestMetier::kWaitingFolder);
        const bool offers425 =
            std::find(offered.begin(), offered.end(), "NEW425") != offered.end();
        // 425 had no earlier version to fall back on, so it must be either installed or still
        // offered; missing from both places, it would be lost.
        EXPECT_TRUE(has425 || (waiting && offers425));
        if (finished)
        {
            EXPECT_EQ(installed, (std::vector<std::string>{"NEW", "NEW425"}));
        }
    }
    // Fails when the loop reached its limit, in which case the later steps would have gone
    // untested.
    EXPECT_TRUE(finished);
}

TEST_F(CDllInstallMetierTest, WhatARemovalStoppedHalfWayLeftIsDeletedAtTheNextStart)
{
    AddLibrary("J9DC1A", "J9DC1A00425", "number=425\nname=NEW425\n");
    // The hidden folder holds a complete library, so it has to be recognised by its name and
    // deleted, not put back as an interrupted installation's backup would be.
    AddLibrary("J9DC1A", ".J9DC1A00422.deleted", "number=422\nname=OLD\n");
    // The answer is false because nothing waits, yet the call still has to clear the installed
    // folder.
    EXPECT_FALSE(DllHasNewLibraries());
    EXPECT_EQ(InstalledEntries(), (std::vector<std::string>{"J9DC1A00425"}));
}

TEST_F(CDllInstallMetierTest, AWaitingLibraryThatCannotBeReadKeepsTheDelivery)
{
    // Taken for a bad library, the unreadable one was left out and the waiting folder, its only
    // copy, deleted after the others were installed.
    InstalledAndWaiting();
    const std::string unreadable = m_waiting425;
    // The file is replaced and not just emptied: an empty file can be read and would count as a
    // bad library, while this one has to give a read error.
    std::filesystem::remove(unreadable);
    // Reading this file from its start fails with an I/O error.
    std::filesystem::create_symlink("/proc/self/mem", unreadable);
    // The yes would allow 422 to be overwritten, so if 422 stays old it is not for want of the
    // user's agreement.
    m_sink.PushAnswer(IDYES);
    {
        CDllInstallMetier installer(m_dialogs, m_slots);
        EXPECT_FALSE(installer.InstallNew());
    }
    // The read error stops the installation before anything is offered, for 422 as well as for the
    // unreadable 425.
    EXPECT_TRUE(m_dialogs.choices.empty());
    ASSERT_EQ(m_sink.GetMessages().size(), 2u);
    // The first message names the file that could not be read; the second says that the
    // installation failed.
    EXPECT_NE(m_sink.GetMessages()[0].text.find(unreadable), std::string::npos);
    EXPECT_EQ(m_sink.GetMessages()[1].text.rfind("L'installation a \xE9\x63hou\xE9", 0), 0u);
    EXPECT_EQ(Scanned(CDllGestMetier::kInstalledFolder), (std::vector<std::string>{"OLD"}));
    // is_symlink looks at the link itself and not at its target, so this shows that the waiting
    // entry was left in place.
    EXPECT_TRUE(std::filesystem::is_symlink(unreadable));
    EXPECT_TRUE(DllHasNewLibraries());
}
