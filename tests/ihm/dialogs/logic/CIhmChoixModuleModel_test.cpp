// Guards the new-project wizard's rules on a small catalogue: the start page, the categories
// offered, the list with its sorting, the language defaults, the extension add and remove rules,
// the Next and Finish rules with and without the fixed choice, and the controller chooser's
// mode rule.

#include "ihm/dialogs/logic/CIhmChoixModuleModel.h"
#include "ihm/dialogs/logic/CIhmControllerListModel.h"

#include "DevDeviceBuilders.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevGroupe.h"
#include "dev/CDevRemarqExt.h"

#include <gtest/gtest.h>

namespace
{

using Model = CIhmChoixModuleModel;
using EStep = Model::EStep;

// The same two codes serve as language codes and as mode ids: the finish test compares
// GetCurrentModeId with kLadder. The fixture's mode numbers, 1 for ladder and 2 for FBD, therefore
// have to agree with them.
constexpr int kFbd = Model::kLanguageFbd;
constexpr int kLadder = Model::kLanguageLadder;

// GoogleTest builds a new fixture for each test, so a test may change the catalogue's controllers
// through Controller() without touching the next test. The tests address categories and rows by
// index, which makes the order of the calls in SetUp part of what they check.
class ChoixModuleModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // BOTH: ladder and FBD, accepts A1, B1 (position 1), X2 (2), N3 (3), Z5 (5), P0 (0).
        CDevJ9& both = AddController("FJ9BOTH", 1, {1, 2});
        for (const char* reference : {"FJ9XA1", "FJ9XB1", "FJ9XX2", "FJ9XN3", "FJ9XZ5", "FJ9XP0"})
            both.AddCompatibleReference(reference);
        // These are the controller's own counts. GetTotals adds the extensions' counts to them, as
        // in 12 + 4 + 0 + 1 = 17 inputs for A1, X2 and N3.
        both.GetModel().inputCount = 12;
        both.GetModel().outputCount = 8;
        // Keep this call after the two counts, so that the model it stores already has 12 inputs
        // and 8 outputs.
        both.StorePristineModel();
        // This controller accepts no extension and has one mode, so the first Next can finish the
        // wizard at once.
        AddController("FJ9LAD", 2, {1});
        // One mode but one compatible extension: page 2 has something to offer, while the language
        // page has nothing to ask.
        AddController("FJ9FBD", 3, {2}).AddCompatibleReference("FJ9XA1");
        AddExtension("FJ9XA1", 1, 4, 4, "");
        AddExtension("FJ9XB1", 1, 2, 2, "");
        // The trailing blanks are deliberate: the extension test expects CommentsText to end with
        // "gateway" and nothing after it.
        AddExtension("FJ9XX2", 2, 0, 0, "gateway   ");
        AddExtension("FJ9XN3", 3, 1, 0, "");
        AddExtension("FJ9XZ5", 5, 0, 0, "");
        AddExtension("FJ9XP0", 0, 0, 0, "");
        // The order of the references gives the rows: LAD is row 0 and BOTH row 1, although BOTH
        // was added to the catalogue first. Many tests rely on SelectRow(1) meaning BOTH.
        AddCategory(1, {"FJ9LAD", "FJ9BOTH"});
        // FJ9MISSING is never added as a device, so this category shows one row for its two
        // references.
        AddCategory(2, {"FJ9FBD", "FJ9MISSING"});
        AddCategory(3, {"FJ9MISSING"});
    }

    // Adds a controller with one test mode per id in `modes` and returns the catalogue's own
    // object, so that the caller can go on filling it in.
    CDevJ9& AddController(const char* reference, u16 key, const std::vector<u16>& modes)
    {
        std::vector<SDevTestMode> list;
        for (u16 id : modes)
            list.push_back({id, {1, 0}, {1, 0, 0}});
        auto controller = DevMakeController(reference, key, {1, 0, 0}, {1, 0, 0}, list);
        // The reference is taken before release() empties the unique_ptr. The object itself does
        // not move, so the reference still names the device that the catalogue now holds.
        CDevJ9& result = *controller;
        m_catalogue.Add(controller.release());
        return result;
    }

    // `position` decides where the extension may go: a second one of position 1 is refused, and
    // one of position 0 is not listed at all.
    void AddExtension(const char* reference, s32 position, u8 inputs, u8 outputs,
                      const char* comment)
    {
        auto extension = DevMakeExtension(reference, 1, position, {1, 0}, {1, 0}, {1, 0}, "EXT");
        extension->GetModel().inputCount = inputs;
        extension->GetModel().outputCount = outputs;
        // An extension with an empty comment gets no comment line, which leaves X2 as the one
        // contributor to the comments text.
        if (*comment != '\0')
            extension->AppendCommentLine(comment);
        m_catalogue.Add(extension.release());
    }

    // `number` counts from 1 while SelectCategory takes an index from 0: category 1 is chosen with
    // SelectCategory(0).
    void AddCategory(int number, std::vector<std::string> references)
    {
        CDevGroupe& category = m_catalogue.AddCategory(number);
        category.SetName("Category_" + std::to_string(number));
        for (std::string& reference : references)
            category.AddReference(std::move(reference));
    }

    // Returns the catalogue's object, not a copy, so a change made through it is seen by a model
    // working on the same catalogue.
    CDevJ9* Controller(const char* reference) const
    {
        // The cast is unchecked and rests on the type code given to the search, which must stay
        // that of CDevJ9.
        return static_cast<CDevJ9*>(m_catalogue.FindDevice(reference, CDevJ9::kTypeCode));
    }

    /// A project's controller: a copy of a catalogue one holding copies of the extensions.
    std::unique_ptr<CDevJ9> Project(const char* reference,
                                    std::initializer_list<const char*> extensions = {}) const
    {
        // The project gets objects of its own, so a test can rename its controller, for example,
        // and leave the catalogue's one as it was.
        auto project = std::make_unique<CDevJ9>();
        project->CopyFrom(*Controller(reference));
        for (const char* extension : extensions)
        {
            auto* copy = new CDevExtension;
            copy->CopyFrom(*m_catalogue.FindDevice(extension, CDevExtension::kTypeCode));
            // Add receives the raw pointer made by `new` above, and nothing here deletes it. The
            // extensions go in in the caller's order, which need not be the order the model shows
            // them in.
            project->Add(copy);
        }
        return project;
    }

    /// Selects the compatible row of that reference.
    static void SelectCompatible(Model& model, const std::string& reference)
    {
        // Rows are found by reference because their index depends on what the chosen controller
        // accepts. The list must already have been filled by ActivateExtensions.
        const auto& rows = model.GetCompatibleRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            if (rows[i].cells[1] == reference)
            {
                model.SelectCompatible(static_cast<int>(i));
                // Leaves at the first match, before the rows are read again after the selection.
                return;
            }
        }
        // FAIL returns from this helper only. The calling test records the failure and still runs
        // its next lines.
        FAIL() << reference << " is not listed";
    }

    /// A wizard on page 2 for BOTH, from a new project.
    static void ToExtensions(Model& model)
    {
        // The steps follow the wizard: start, category, controller, Next. Next answers with the
        // step to take; the page is then set and its list filled by the two calls at the end, in
        // that order.
        model.Start();
        model.SelectCategory(0);
        model.SelectRow(1);
        // The assertions return from this helper alone, so a test that calls it continues even
        // when the setup failed. This one stops the helper before a null or wrong controller is
        // carried to page 2.
        ASSERT_EQ(model.GetController()->GetReference(), "FJ9BOTH");
        ASSERT_EQ(model.Next(), EStep::kPageExtensions);
        model.SetPage(Model::kPageExtensions);
        model.ActivateExtensions();
    }

    // Keeps the model's order, so that a comparison with the result checks the order of the
    // extensions as well as their presence.
    static std::vector<std::string> ChosenReferences(const Model& model)
    {
        std::vector<std::string> references;
        for (const auto& extension : model.GetChosenExtensions())
            references.push_back(extension->GetReference());
        return references;
    }

    // The models are local to the tests and are destroyed before this member, so the catalogue
    // outlives each model built on it.
    CDevCatalogue m_catalogue;
};

TEST_F(ChoixModuleModelTest, StartPage)
{
    // The mode check of the start sees the project's extensions: BOTH's ladder mode forbidding
    // X2 leaves one mode with X2 fitted.
    Controller("FJ9BOTH")->GetModeById(1, false)->AddExtLimit("FJ9XX2", CDevRemarqExt::kForbidden);
    // The expected page follows from the modes left: two open the language page, unless the choice
    // is fixed; one opens the extensions page if the controller accepts some, and the controller
    // page otherwise.
    struct Case
    {
        const char* name;
        const char* project; ///< null: no project open
        std::initializer_list<const char*> extensions;
        bool fixedChoice;
        Model::EPage page;
    } cases[] = {
        {"both modes allowed", "FJ9BOTH", {}, false, Model::kPageLanguage},
        {"both modes but a fixed choice", "FJ9BOTH", {}, true, Model::kPageExtensions},
        {"a fitted extension forbids one mode",
         "FJ9BOTH",
         {"FJ9XX2"},
         false,
         Model::kPageExtensions},
        {"one mode with compatible extensions", "FJ9FBD", {}, false, Model::kPageExtensions},
        {"one mode without extensions", "FJ9LAD", {}, false, Model::kPageController},
        {"no project", nullptr, {}, false, Model::kPageController},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Declared before the model, which receives its raw pointer, so that the project is
        // destroyed after it at the end of each turn.
        std::unique_ptr<CDevJ9> project = c.project ? Project(c.project, c.extensions) : nullptr;
        // Without a project the language passed is 0, the code for none.
        Model model(m_catalogue, project.get(), c.project ? kFbd : 0, c.fixedChoice);
        EXPECT_EQ(model.Start(), c.page);
        EXPECT_TRUE(model.IsInitialised());
    }
}

TEST_F(ChoixModuleModelTest, AProjectControllerMissingFromTheCatalogueStartsOnPageOne)
{
    // Its pages 2 and 3 would have no controller to show.
    auto project = Project("FJ9BOTH");
    // Renames the project's copy only. The catalogue still has FJ9BOTH but nothing called FJ9GONE,
    // so the lookup at the start finds no controller.
    DevStringToRef("FJ9GONE", project->GetModel().reference);
    Model model(m_catalogue, project.get(), kFbd, false);
    EXPECT_EQ(model.Start(), Model::kPageController);
    EXPECT_EQ(model.GetController(), nullptr);
    EXPECT_FALSE(model.CanGoNext());
}

TEST_F(ChoixModuleModelTest, PreselectsTheProjectControllerItsCategoryAndExtensions)
{
    // X2 is put in before A1 on purpose: the expected order below then comes from the position
    // rule, not from the order of insertion.
    auto project = Project("FJ9BOTH", {"FJ9XX2", "FJ9XA1"});
    // Ladder is passed because the default for BOTH is FBD; the language check could not tell the
    // two apart otherwise.
    Model model(m_catalogue, project.get(), kLadder, false);
    model.Start();
    EXPECT_EQ(model.GetController(), Controller("FJ9BOTH")) << "the catalogue's object";
    EXPECT_EQ(model.GetChosenCategory(), 0);
    EXPECT_EQ(model.GetSelectedRow(), 1);
    EXPECT_EQ(model.GetLanguage(), kLadder) << "the project's language, not the default";
    EXPECT_EQ(ChosenReferences(model), (std::vector<std::string>{"FJ9XA1", "FJ9XX2"}))
        << "position 1 first";
    // Slots start at 2 for the first chosen extension, so A1 gets 2 and X2 gets 3.
    EXPECT_EQ(model.GetChosenExtensions()[0]->GetSlot(), 2);
    EXPECT_EQ(model.GetChosenExtensions()[1]->GetSlot(), 3);
}

TEST_F(ChoixModuleModelTest, OffersSevenCategoriesOfEight)
{
    // SetUp made categories 1 to 3; five more make eight. The model offers seven, so number 8 is
    // the one left out.
    for (int number = 4; number <= 8; ++number)
        AddCategory(number, {});
    Model model(m_catalogue, nullptr, 0, false);
    ASSERT_EQ(model.GetCategories().size(), 7u);
    EXPECT_EQ(model.GetCategories().back()->GetNumber(), 7);
}

TEST_F(ChoixModuleModelTest, CategoryListAndLanguageDefaults)
{
    Model model(m_catalogue, nullptr, 0, false);
    model.Start();
    EXPECT_FALSE(model.CanGoNext()) << "nothing chosen yet";
    model.SelectCategory(0);
    ASSERT_EQ(model.GetControllerRows().size(), 2u);
    EXPECT_EQ(model.GetControllerRows()[0].cells[1], "FJ9LAD");
    EXPECT_EQ(model.GetSelectedRow(), 0) << "row 0 chosen when nothing was";
    EXPECT_EQ(model.GetLanguage(), kLadder) << "a ladder-only controller's default";
    model.SelectRow(1);
    EXPECT_EQ(model.GetLanguage(), kFbd) << "FBD first when the controller has it";
    // Moves the language away from FBD, so that finding FBD again after the change of category
    // proves a reset and not a value left over.
    model.SetLanguage(kLadder);

    // Another category: its first controller, the language reset to that one's default.
    model.SelectCategory(1);
    ASSERT_EQ(model.GetControllerRows().size(), 1u) << "a reference that names nothing is skipped";
    EXPECT_EQ(model.GetController(), Controller("FJ9FBD"));
    EXPECT_EQ(model.GetLanguage(), kFbd);

    // A category whose references name no controller: nothing to go on with.
    model.SelectCategory(2);
    // The category exists but its single reference finds no device: the controller and language
    // chosen before must not survive, or Next would go on with them.
    EXPECT_TRUE(model.GetControllerRows().empty());
    EXPECT_EQ(model.GetLanguage(), 0);
    EXPECT_FALSE(model.CanGoNext());
    EXPECT_EQ(model.Next(), EStep::kNothing);
}

TEST_F(ChoixModuleModelTest, HeaderClicksSortDescendingThenAscending)
{
    // The names differ only in case, so the result depends on how letters are compared: 'b' is 98
    // and 'B' is 66, which puts "b" first in descending order.
    Controller("FJ9LAD")->SetName("b");
    Controller("FJ9BOTH")->SetName("B");
    Model model(m_catalogue, nullptr, 0, false);
    model.Start();
    model.SelectCategory(0);
    model.SelectRow(1); // BOTH
    // Reads the rows anew at each call, so it shows the order after the latest sort.
    const auto names = [&model]
    {
        std::vector<std::string> result;
        for (const auto& row : model.GetControllerRows())
            result.push_back(row.cells[0]);
        return result;
    };
    model.SortColumn(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "B"})) << "byte-wise: 'b' > 'B'";
    EXPECT_EQ(model.GetSelectedRow(), 1) << "the selection follows its controller";
    model.SortColumn(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "b"}));
    // BOTH, named "B", has moved from row 1 to row 0, and the selected index has moved with it.
    EXPECT_EQ(model.GetSelectedRow(), 0);
    // The first click on this column sorts descending too: "FJ9LAD" comes before "FJ9BOTH" because
    // 'L' is greater than 'B'.
    model.SortColumn(1);
    EXPECT_EQ(model.GetControllerRows()[0].cells[1], "FJ9LAD") << "each column its own flag";
}

TEST_F(ChoixModuleModelTest, ExtensionAddAndRemoveRules)
{
    Model model(m_catalogue, nullptr, 0, false);
    ToExtensions(model);
    std::vector<std::string> listed;
    for (const auto& row : model.GetCompatibleRows())
        listed.push_back(row.cells[1]);
    EXPECT_EQ(listed, (std::vector<std::string>{"FJ9XA1", "FJ9XB1", "FJ9XX2", "FJ9XN3", "FJ9XZ5"}))
        << "catalogue order, position 0 left out";
    EXPECT_EQ(model.CompatibleCaption(), 35562u);

    struct Step
    {
        const char* reference;
        bool added;
    } steps[] = {
        {"FJ9XX2", true}, {"FJ9XA1", true},  {"FJ9XB1", false}, // a second extension of position 1
        {"FJ9XN3", true}, {"FJ9XZ5", false},                    // a fourth, whatever its position
    };
    // The steps build on each other. X2 and A1 go in, B1 is refused because A1 has position 1, N3
    // makes three, and Z5 is refused because three is the limit. CanAdd has to give the same
    // answer as Add each time.
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.reference);
        SelectCompatible(model, step.reference);
        EXPECT_EQ(model.CanAdd(), step.added);
        EXPECT_EQ(model.Add(), step.added);
    }
    // A1 stands first although X2 was added before it; X2 and N3 keep the order in which they were
    // added.
    EXPECT_EQ(ChosenReferences(model), (std::vector<std::string>{"FJ9XA1", "FJ9XX2", "FJ9XN3"}));
    EXPECT_EQ(model.GetChosenRows()[0].cells[0], "EXT : EXTENSION FJ9XA1");
    EXPECT_EQ(model.CommentsText(), "EXTENSION FJ9XX2 : gateway") << "trailing blanks removed";
    int inputs = 0;
    int outputs = 0;
    model.GetTotals(inputs, outputs);
    EXPECT_EQ(inputs, 12 + 4 + 0 + 1);
    EXPECT_EQ(outputs, 8 + 4 + 0 + 0);

    // GetPlaces returns the names for the filled places and writes text ids into this array for
    // the empty ones. Three extensions fill places 0, 1 and 3; place 2 is skipped.
    std::array<unsigned, Model::kPlaceCount> ids{};
    auto places = model.GetPlaces(ids);
    EXPECT_EQ(places[0], "EXTENSION FJ9XA1");
    EXPECT_EQ(places[1], "EXTENSION FJ9XX2");
    EXPECT_EQ(ids[2], 35568u) << "the hidden place: not selected";
    EXPECT_EQ(places[3], "EXTENSION FJ9XN3");

    EXPECT_TRUE(model.Remove(0));
    EXPECT_EQ(ChosenReferences(model), (std::vector<std::string>{"FJ9XX2", "FJ9XN3"}));
    // Two extensions are left, so index 5 is out of range: the call returns false.
    EXPECT_FALSE(model.Remove(5));
    SelectCompatible(model, "FJ9XZ5");
    EXPECT_TRUE(model.Add()) << "three again after a removal";
}

TEST_F(ChoixModuleModelTest, PlacesOfAControllerWithoutExtensionsReadNotAvailable)
{
    Model model(m_catalogue, nullptr, 0, false);
    model.Start();
    // Chooses row 0, LAD, which accepts no extension. Its places read 35569, where an unused place
    // of BOTH reads 35568.
    model.SelectCategory(0); // LAD
    std::array<unsigned, Model::kPlaceCount> ids{};
    model.GetPlaces(ids);
    EXPECT_EQ(ids, (std::array<unsigned, 4>{35569, 35569, 35569, 35569}));
}

TEST_F(ChoixModuleModelTest, NonContiguousCaptionWhenOnlyPositionThreeIsListed)
{
    // Exchanges the one accepted extension, of position 1, for one of position 3, which changes
    // the caption from 35562 to 35563.
    Controller("FJ9FBD")->RemoveCompatibleReference("FJ9XA1");
    Controller("FJ9FBD")->AddCompatibleReference("FJ9XN3");
    Model model(m_catalogue, nullptr, 0, false);
    model.Start();
    model.SelectCategory(1);
    model.SetPage(Model::kPageExtensions);
    model.ActivateExtensions();
    EXPECT_EQ(model.CompatibleCaption(), 35563u);
}

TEST_F(ChoixModuleModelTest, NextRules)
{
    // BOTH's ladder mode forbids X2: with X2 chosen only FBD is left.
    Controller("FJ9BOTH")->GetModeById(1, false)->AddExtLimit("FJ9XX2", CDevRemarqExt::kForbidden);
    // One row describes a walk through the wizard. When fromPage1 is kFinish the walk ends there
    // and fromPage2 is not looked at.
    struct Case
    {
        const char* name;
        int category;
        int row;
        const char* extension; ///< added on page 2, or null
        bool fixedChoice;
        EStep fromPage1;
        EStep fromPage2;
        int language; ///< after the last step
    } cases[] = {
        {"ladder only, no extensions", 0, 0, nullptr, false, EStep::kFinish, EStep::kFinish,
         kLadder},
        {"ladder only with the fixed choice", 0, 0, nullptr, true, EStep::kFinish, EStep::kFinish,
         kFbd},
        {"two modes", 0, 1, nullptr, false, EStep::kPageExtensions, EStep::kPageLanguage, kFbd},
        {"two modes with the fixed choice", 0, 1, nullptr, true, EStep::kPageExtensions,
         EStep::kFinish, kFbd},
        {"an extension forbidden in ladder", 0, 1, "FJ9XX2", false, EStep::kPageExtensions,
         EStep::kFinish, kFbd}, // the one mode left, not a first mode forbidding it
        {"one mode with extensions", 1, 0, nullptr, false, EStep::kPageExtensions, EStep::kFinish,
         kFbd},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Model model(m_catalogue, nullptr, 0, c.fixedChoice);
        model.Start();
        model.SelectCategory(c.category);
        model.SelectRow(c.row);
        EXPECT_EQ(model.Next(), c.fromPage1);
        // Page 2 is entered only when page 1 asked for it. Otherwise the model stays on the
        // controller page, from which Back leads nowhere.
        if (c.fromPage1 == EStep::kPageExtensions)
        {
            model.SetPage(Model::kPageExtensions);
            model.ActivateExtensions();
            if (c.extension != nullptr)
            {
                SelectCompatible(model, c.extension);
                ASSERT_TRUE(model.Add());
            }
            EXPECT_EQ(model.Next(), c.fromPage2);
        }
        // The language is settled by the last Next. With the fixed choice it is FBD, even for the
        // controller that has only the ladder mode.
        EXPECT_EQ(model.GetLanguage(), c.language);
        EXPECT_EQ(model.Back(), model.GetPage() == Model::kPageExtensions ? EStep::kPageController
                                                                          : EStep::kNothing);
    }
}

TEST_F(ChoixModuleModelTest, BackFromTheLanguagePage)
{
    Model model(m_catalogue, nullptr, 0, false);
    model.Start();
    model.SelectCategory(0);
    model.SelectRow(1);
    model.SetPage(Model::kPageLanguage);
    EXPECT_EQ(model.Back(), EStep::kPageExtensions);
    // With its six references removed BOTH accepts nothing, so Back passes over the extensions
    // page and goes to the controller page.
    Controller("FJ9BOTH")->RemoveCompatibleReference("FJ9XA1");
    for (const char* reference : {"FJ9XB1", "FJ9XX2", "FJ9XN3", "FJ9XZ5", "FJ9XP0"})
        Controller("FJ9BOTH")->RemoveCompatibleReference(reference);
    EXPECT_EQ(model.Back(), EStep::kPageController);
}

TEST_F(ChoixModuleModelTest, NextFromPageOneDropsExtensionsTheNewControllerRefuses)
{
    auto project = Project("FJ9BOTH", {"FJ9XA1", "FJ9XX2"});
    Model model(m_catalogue, project.get(), kFbd, false);
    model.Start();
    // With a project, Start can open a later page; the rule tested here belongs to Next on page 1,
    // so the page is set by hand.
    model.SetPage(Model::kPageController);
    model.SelectCategory(1); // FBD accepts A1 only
    EXPECT_EQ(model.Next(), EStep::kPageExtensions);
    // X2 is dropped because FBD does not list it. A1 is accepted by both controllers and stays
    // chosen.
    EXPECT_EQ(ChosenReferences(model), (std::vector<std::string>{"FJ9XA1"}));
}

TEST_F(ChoixModuleModelTest, FinishSetsTheModeAndTheChoiceCopiesTheExtensions)
{
    Model model(m_catalogue, nullptr, 0, false);
    ToExtensions(model);
    // Added in the reverse of their final order: A1 must still end in slot 2 and X2 in slot 3.
    for (const char* reference : {"FJ9XX2", "FJ9XA1"})
    {
        SelectCompatible(model, reference);
        ASSERT_TRUE(model.Add());
    }
    model.SetPage(Model::kPageLanguage);
    // Ladder is not the default for BOTH, so the mode read after Finish can only come from this
    // choice.
    model.SetLanguage(kLadder);
    ASSERT_TRUE(model.Finish());
    EXPECT_EQ(Controller("FJ9BOTH")->GetCurrentModeId(), kLadder);
    // Called after Finish, which has set the mode that the copy carries. The caller owns the
    // returned controller, and its extensions name that copy as their owner, not the catalogue's
    // controller.
    std::unique_ptr<CDevJ9> choice = model.TakeChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetReference(), "FJ9BOTH");
    EXPECT_EQ(choice->GetCurrentModeId(), kLadder);
    ASSERT_NE(choice->GetExtensionBySlot(2), nullptr);
    EXPECT_EQ(choice->GetExtensionBySlot(2)->GetReference(), "FJ9XA1");
    ASSERT_NE(choice->GetExtensionBySlot(3), nullptr);
    EXPECT_EQ(choice->GetExtensionBySlot(3)->GetReference(), "FJ9XX2");
    EXPECT_EQ(choice->GetExtensionBySlot(2)->GetOwner(), choice.get());
    EXPECT_TRUE(Controller("FJ9BOTH")->IsEmpty()) << "the catalogue's controller holds nothing";
}

TEST_F(ChoixModuleModelTest, LanguageCodes)
{
    Model model(m_catalogue, nullptr, 0, false);
    for (int code : {kFbd, kLadder, 0})
    {
        model.SetLanguage(code);
        EXPECT_EQ(model.GetLanguage(), code);
    }
    // 7 is no known code, so the model falls back to 0 and does not keep the previous language.
    model.SetLanguage(7);
    EXPECT_EQ(model.GetLanguage(), 0);
}

TEST_F(ChoixModuleModelTest, ControllerChooserKeepsOrSetsTheMode)
{
    // The chooser remembers a mode from one selection to the next: it keeps it while the selected
    // controller has that mode, and takes the controller's own when it does not.
    CIhmControllerListModel chooser(m_catalogue);
    ASSERT_EQ(chooser.GetRows().size(), 3u) << "controllers only";
    EXPECT_EQ(chooser.GetRows()[0].cells[1], "FJ9BOTH");
    EXPECT_FALSE(chooser.IsOkEnabled()) << "a list with rows and none selected";

    // BOTH (current mode 2), then LAD (no mode 2: its own 1), then BOTH again keeps 1.
    chooser.SelectRow(0);
    EXPECT_EQ(chooser.GetRememberedMode(), 2);
    chooser.SelectRow(1);
    EXPECT_EQ(chooser.GetRememberedMode(), 1);
    chooser.SelectRow(0);
    EXPECT_EQ(chooser.GetRememberedMode(), 1);
    // 99 is a marker. Accept sets the mode again, which brings the base cycle back to 10;
    // AcceptKeepingMode below must leave the 99 in place.
    Controller("FJ9BOTH")->GetModel().baseCycleMs = 99;
    EXPECT_EQ(chooser.Accept(), Controller("FJ9BOTH"));
    EXPECT_EQ(Controller("FJ9BOTH")->GetCurrentModeId(), 1) << "click and OK set the mode";
    EXPECT_EQ(Controller("FJ9BOTH")->GetModel().baseCycleMs, 10);

    // A double click leaves the controller as it is.
    Controller("FJ9BOTH")->GetModel().baseCycleMs = 99;
    // Selecting a row writes nothing to the controller, otherwise the marker would be gone before
    // the double click is tested.
    chooser.SelectRow(0);
    EXPECT_EQ(chooser.AcceptKeepingMode(), Controller("FJ9BOTH"));
    EXPECT_EQ(Controller("FJ9BOTH")->GetCurrentModeId(), 1);
    EXPECT_EQ(Controller("FJ9BOTH")->GetModel().baseCycleMs, 99);

    CDevCatalogue empty;
    CIhmControllerListModel none(empty);
    EXPECT_TRUE(none.IsOkEnabled()) << "an empty list may be closed with OK";
    // OK on an empty list gives null, so a caller of Accept must be ready for no controller.
    EXPECT_EQ(none.Accept(), nullptr);
}

} // namespace
