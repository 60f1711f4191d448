// Guards the labels of a project's inputs and outputs: the part of the catalogue's line before
// its "-", the extension's label under it, and nothing where the document, the device, the line
// or the "-" is missing.
#include "dev/DevIoLabel.h"

#include "DevDeviceBuilders.h"
#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"

#include <gtest/gtest.h>

namespace
{

/// The open project: its controller, with its extensions.
class FakeProject : public IActiveDocument, public IActiveDocumentSource
{
public:
    int GetMode() const override { return kModeEdition; }
    int GetProgramLanguage() const override { return kLanguageFbd; }
    const CDevJ9* GetController() const override { return controller; }
    // One object plays both the source and the document; null stands for no open document,
    // whatever controller is set.
    const IActiveDocument* GetActiveDocument() const override { return open ? this : nullptr; }

    // Borrowed from the fixture, which owns the controller.
    const CDevJ9* controller = nullptr;
    bool open = true;
};

class DevIoLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_controller = DevMakeController("FJ9A", 33, {1, 0, 0}, {1, 0, 0}, {});
        // Line n belongs to number n, counted from 1. The second line has no dash and yields no
        // label; the third has two, of which only the first cuts.
        m_controller->SetInputsText("I1-Discrete input 1\nI2 without dash\nIB-Analogue-input\n");
        m_controller->SetOutputsText("O1-Relay output 1\n");
        auto first = DevMakeExtension("FJ9X1", 10, 1, {1, 0}, {1, 0}, {1, 0}, "Relay extension");
        first->SetInputsText("IH-Discrete input H\n");
        m_controller->Add(first.release());
        auto second = DevMakeExtension("FJ9X2", 20, 2, {1, 0}, {1, 0}, {1, 0});
        second->SetOutputsText("OF-Analogue output F\n");
        m_controller->Add(second.release());
        m_project.controller = m_controller.get();
        IhmSetActiveDocumentSource(&m_project);
    }

    // The registered source points to a member of this fixture, so it has to be unset before the
    // fixture is destroyed.
    void TearDown() override { IhmSetActiveDocumentSource(nullptr); }

    std::unique_ptr<CDevJ9> m_controller;
    FakeProject m_project;
};

} // namespace

TEST_F(DevIoLabelTest, TheLabelIsTheLineBeforeItsDashWithTheExtensionsLabel)
{
    struct Case
    {
        const char* name;
        // 0 is the controller, 2 and 3 are the extensions at positions 1 and 2; slot 1 yields
        // nothing.
        int slot;
        int number;
        bool input;
        const char* label;
    } const cases[] = {
        {"controller input", 0, 1, true, "I1"},
        {"controller output", 0, 1, false, "O1"},
        {"the first dash only", 0, 3, true, "IB"},
        {"a line without a dash", 0, 2, true, ""},
        {"beyond the last line", 0, 4, true, ""},
        {"number 0", 0, 0, true, ""},
        {"first extension, with its label", 2, 1, true, "IH\nRelay extension"},
        {"second extension, without label", 3, 1, false, "OF"},
        {"another slot", 1, 1, true, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // For slot 2, number 1, the line is cut to IH and the extension's label follows after a
        // line break. The second extension has an empty label, so no line break is added to OF.
        EXPECT_EQ(DevGetIoLabel(c.slot, c.number, c.input), c.label);
    }
}

TEST_F(DevIoLabelTest, NothingWithoutADocumentOrAController)
{
    // Input 1 would otherwise give I1, so the empty text is due to the closed document. It is
    // reopened below so that only the controller is missing.
    m_project.open = false;
    EXPECT_EQ(DevGetIoLabel(0, 1, true), "");
    m_project.open = true;
    m_project.controller = nullptr;
    EXPECT_EQ(DevGetIoLabel(0, 1, true), "");
}
