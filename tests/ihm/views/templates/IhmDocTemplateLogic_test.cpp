// Guards the document templates' rules: the template a file opens with, from its
// extension and the program language of its header, in one table over project files the
// document wrote; and the file dialogs' filter lists (the open dialog's four entries with the
// combined one selected, the save dialog's two with "pj9" as default extension), also as the
// Qt file dialog shows them.
#include "ViewFixture.h"

#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/templates/IhmDocTemplateLogic.h"
#include "ihm/views/templates/IhmPromptFileName.h"

#include <QtCore/QDir>
#include <QtWidgets/QFileDialog>

#include <filesystem>

namespace
{

using Kind = EIhmTemplateKind;
using C = EIhmConfidence;

// An index means the same template throughout: 0 is FBD, 1 is ladder, 2 is the front panel. The
// kinds, their strings, the answers and the chosen number all follow this order, so changing it
// changes the expected results.
class DocTemplateTest : public ViewTest
{
protected:
    /// The three templates in their registration order, with their document strings.
    const std::vector<Kind> kinds = {Kind::kFbd, Kind::kLadder, Kind::kFrontPanel};
    std::vector<SIhmDocStrings> Registered() const
    {
        std::vector<SIhmDocStrings> strings;
        for (Kind kind : kinds)
            strings.push_back(IhmTemplateDocStrings(kind));
        return strings;
    }
    /// The template the document manager picks for the file, none open.
    int Chosen(const std::string& path) const
    {
        const std::vector<SIhmDocStrings> strings = Registered();
        std::vector<C> answers;
        // Each template is asked in turn about the same path. ImportProgramKind is passed in as
        // the function that reads the header's language, which lets another test replace it with a
        // counter.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            answers.push_back(IhmMatchDocType(kinds[i], path, strings[i], false,
                                              &CIhmProjetDoc::ImportProgramKind));
        // The result is an index into kinds, or -1 when no template accepts the file.
        return IhmChooseTemplate(answers);
    }
    /// A new project of that language saved under the name.
    std::string Saved(bool ladder, const std::string& name)
    {
        // The harness lives only in this function; the file it wrote is what the tests go on to
        // use.
        SDocHarness harness(ladder);
        // EXPECT and not ASSERT: GoogleTest's fatal assertions return without a value, so they
        // cannot be used in a function that returns a string.
        EXPECT_TRUE(harness.document->OnNewDocument());
        const std::string path = TempPath(name);
        EXPECT_TRUE(harness.document->OnSaveDocument(path));
        return path;
    }
};

TEST_F(DocTemplateTest, TheDocumentStringsGiveTheProjectFilter)
{
    const SIhmDocStrings fbd = IhmTemplateDocStrings(Kind::kFbd);
    EXPECT_EQ(fbd.filterExt, ".pj9");
    EXPECT_EQ(fbd.filterName, "Document Fabrium Workbench J9 (.pj9)"); // texts 247 and 248
    // FBD and ladder share one filter text, which is why the dialogs below show a single project
    // entry for the two.
    EXPECT_EQ(IhmTemplateDocStrings(Kind::kLadder).filterName, fbd.filterName);
    EXPECT_TRUE(IhmTemplateDocStrings(Kind::kFrontPanel).filterName.empty());
    EXPECT_TRUE(IhmTemplateDocStrings(Kind::kFrontPanel).filterExt.empty());
}

TEST_F(DocTemplateTest, TheHeadersLanguageChoosesTheTemplateOfAPj9File)
{
    const std::string fbd = Saved(false, "fbd.pj9");
    const std::string ladder = Saved(true, "ladder.pj9");
    const std::string junk = TempPath("junk.pj9");
    // The right extension over bytes that are no project, to separate a matching name from a
    // readable header.
    WriteFileBytes(junk, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'r', 'o', 'j', 'e', 'c', 't'});
    // Checks that the extension is compared without regard to case: this copy must still be native
    // to the ladder template.
    std::filesystem::copy_file(ladder, TempPath("LADDER.PJ9"));
    // This and the next file have a valid ladder header. Were it consulted, the answer would be
    // ladder, index 1; the expected 0 shows that the extension alone rules it out.
    std::filesystem::copy_file(ladder, TempPath("ladder.pj8"));
    std::filesystem::copy_file(ladder, TempPath("ladder.txt"));
    struct SCase
    {
        std::string path;
        C fbd, ladder, panel;
        int chosen;
    };
    // A native answer wins over foreign ones wherever it stands, and equal answers go to the
    // lowest index. For ladder.pj9 the answers are foreign, native, foreign, so 1 is chosen; for
    // junk.pj9 all three are foreign, so 0 is.
    const SCase cases[] = {
        {fbd, C::kYesAttemptNative, C::kYesAttemptForeign, C::kYesAttemptForeign, 0},
        {ladder, C::kYesAttemptForeign, C::kYesAttemptNative, C::kYesAttemptForeign, 1},
        {TempPath("LADDER.PJ9"), C::kYesAttemptForeign, C::kYesAttemptNative, C::kYesAttemptForeign,
         1},
        // An unreadable header: every template foreign, the first wins.
        {junk, C::kYesAttemptForeign, C::kYesAttemptForeign, C::kYesAttemptForeign, 0},
        {TempPath("missing.pj9"), C::kYesAttemptForeign, C::kYesAttemptForeign,
         C::kYesAttemptForeign, 0},
        // Another extension, ".pj8" too, whatever the header: the FBD template.
        {TempPath("ladder.pj8"), C::kYesAttemptForeign, C::kYesAttemptForeign,
         C::kYesAttemptForeign, 0},
        {TempPath("ladder.txt"), C::kYesAttemptForeign, C::kYesAttemptForeign,
         C::kYesAttemptForeign, 0},
    };
    const std::vector<SIhmDocStrings> strings = Registered();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.path);
        // Asks one template at a time, so a failure shows which of them answered wrongly; the
        // final check then covers the choice made from the three answers.
        const auto match = [&](std::size_t i) {
            return IhmMatchDocType(kinds[i], c.path, strings[i], false,
                                   &CIhmProjetDoc::ImportProgramKind);
        };
        EXPECT_EQ(match(0), c.fbd);
        EXPECT_EQ(match(1), c.ladder);
        EXPECT_EQ(match(2), c.panel);
        EXPECT_EQ(Chosen(c.path), c.chosen);
    }
}

TEST_F(DocTemplateTest, AnOpenDocumentIsFoundByTheFbdTemplateOnly)
{
    const std::vector<SIhmDocStrings> strings = Registered();
    int reads = 0;
    // Stands in for the header reader: the comma expression counts the call and then returns 1.
    // The count stays at 0 because an open document settles the answer before the file is read.
    const auto reader = [&](const std::string&) { return ++reads, 1; };
    EXPECT_EQ(IhmMatchDocType(Kind::kFbd, "a.pj9", strings[0], true, reader), C::kYesAlreadyOpen);
    EXPECT_EQ(IhmMatchDocType(Kind::kLadder, "a.pj9", strings[1], true, reader),
              C::kYesAttemptForeign);
    EXPECT_EQ(reads, 0);
    // An already open document outranks a native match, even when its template comes later in the
    // list.
    EXPECT_EQ(IhmChooseTemplate({C::kYesAttemptNative, C::kYesAlreadyOpen}), 1);
    // Equal answers keep the first template; a list with no acceptance, or an empty one, gives -1.
    EXPECT_EQ(IhmChooseTemplate({C::kYesAttemptForeign, C::kYesAttemptForeign}), 0);
    EXPECT_EQ(IhmChooseTemplate({C::kNoAttempt}), -1);
    EXPECT_EQ(IhmChooseTemplate({}), -1);
}

TEST_F(DocTemplateTest, TheOpenDialogListsFourFiltersTheCombinedOneSelected)
{
    const std::string project = IhmTemplateDocStrings(Kind::kFbd).filterName;
    // A null template means that all the registered ones contribute; the last argument selects the
    // open dialog's list over the save dialog's.
    const SIhmFileFilters open = IhmBuildFileFilters(Registered(), nullptr, true);
    // Three templates give only one project entry: ladder repeats the FBD filter and the front
    // panel has none. The combined entry, the older extension and the all-files entry are added
    // around it.
    const std::vector<SIhmFileFilter> expected = {{Text(41613), "*.pj9; *.pj8"},
                                                  {project, "*.pj9"},
                                                  {Text(41612), "*.pj8"},
                                                  {Text(61442), "*.*"}};
    EXPECT_EQ(open.entries, expected);
    // The selection counts from 1, so this is the first entry, and 0 means that none is selected.
    EXPECT_EQ(open.selected, 1);
    EXPECT_EQ(open.defaultExt, "pj9");

    const SIhmFileFilters save = IhmBuildFileFilters(Registered(), nullptr, false);
    // Saving offers neither the combined entry nor "*.pj8", so selection 1 now falls on the
    // project filter.
    const std::vector<SIhmFileFilter> saved = {{project, "*.pj9"}, {Text(61442), "*.*"}};
    EXPECT_EQ(save.entries, saved);
    EXPECT_EQ(save.selected, 1);
    EXPECT_EQ(save.defaultExt, "pj9");

    // One template only: its entry alone; the front panel's has none.
    const SIhmDocStrings ladder = IhmTemplateDocStrings(Kind::kLadder);
    // Asking for ladder alone gives the same list as asking for all, since the shared filter is
    // listed once either way.
    EXPECT_EQ(IhmBuildFileFilters(Registered(), &ladder, false).entries, saved);
    const SIhmDocStrings panel = IhmTemplateDocStrings(Kind::kFrontPanel);
    // A template with an empty filter leaves only the all-files entry, with nothing selected and
    // no default extension.
    const SIhmFileFilters none = IhmBuildFileFilters(Registered(), &panel, false);
    EXPECT_EQ(none.entries, (std::vector<SIhmFileFilter>{{Text(61442), "*.*"}}));
    EXPECT_EQ(none.selected, 0);
    EXPECT_EQ(none.defaultExt, "");
}

TEST_F(DocTemplateTest, TheFileDialogShowsTheListWithItsSelectionAndTitle)
{
    const SIhmFileFilters open = IhmBuildFileFilters(Registered(), nullptr, true);
    QFileDialog dialog;
    // With Qt's own dialog the filters, title and modes can be read back without depending on the
    // platform's dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    IhmConfigureFileDialog(dialog, open, 61440, true, true, "");
    ASSERT_EQ(dialog.nameFilters().size(), 4);
    // The semicolon between the patterns becomes a space inside parentheses, the form in which Qt
    // reads a name filter.
    EXPECT_EQ(dialog.nameFilters()[0], QString::fromStdString(Text(41613)) + " (*.pj9 *.pj8)");
    EXPECT_EQ(dialog.nameFilters()[3], QString::fromStdString(Text(61442)) + " (*.*)");
    // The list's selection of 1 becomes Qt's index 0.
    EXPECT_EQ(dialog.selectedNameFilter(), dialog.nameFilters()[0]);
    EXPECT_EQ(dialog.windowTitle(), QString::fromStdString(Text(61440)));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.defaultSuffix(), "pj9");
    EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir::current().absolutePath());

    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    IhmConfigureFileDialog(save, IhmBuildFileFilters(Registered(), nullptr, false), 61441, false,
                           false, "");
    EXPECT_EQ(save.nameFilters().size(), 2);
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    // With this option off, Qt asks before an existing file is replaced.
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));
}

} // namespace
