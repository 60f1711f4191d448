/*
 * Keeps the macro tests' shared state in order and builds their test data. The suite loads the
 * model library once; each test then points the process-wide services, message sink and document
 * hooks at its own fixture members and initialises the graph. The usual path is Definition, then
 * Pin for its external links, then Place for an instance in the graph. StoreWith stands apart and
 * turns any serialising callback into bytes.
 */
#include "MacroTestSupport.h"

#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "base/CBaseBufferTaille.h"
#include "dll/CDllDC41.h"
#include "fct/diagram/CFctLien.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/core/FctServices.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

bool CFakeMacroServices::GetCompileTarget(IFctProjectDocument&, SMacroCompileTarget& target)
{
    target.controller = controller.get();
    return true;
}

bool CFakeMacroServices::RunCheckProgress(const std::string& text, CDllDC42& compiler)
{
    progressTexts.push_back(text);
    // A test's own callback decides the result alone, so it can return false while the compile is
    // still running; without one the call blocks until the compiler finishes.
    if (progress)
    {
        return progress(compiler);
    }
    int result = 0;
    return compiler.WaitForCompile(Event::kWaitForever, &result);
}

std::unique_ptr<IFctBitmap> CFakeMacroServices::DrawMacroIcon(const std::string& identifier)
{
    icons.push_back(identifier);
    return std::make_unique<CTextBitmap>(identifier);
}

void MacroTest::SetUpTestSuite()
{
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    ASSERT_TRUE(g_DllModLog.Load(kModLogFileName));
}

void MacroTest::TearDownTestSuite()
{
    g_DllModLog.Unload();
    ProgramFolders::SetProgramFolder("");
}

void MacroTest::SetUp()
{
    FctUseInstalledFrenchTexts();
    IhmSetMessageSink(&sink);
    services.active = &document;
    FctSetMacroServices(&services);
    IhmSetActiveDocumentSource(&active);
    FctSetEditingDocument(&editing);
    ASSERT_EQ(document.graph.InitDiagramme(&document), 1);
}

void MacroTest::TearDown()
{
    // The hooks hold addresses of fixture members, so they are cleared here, before those members
    // are destroyed with the fixture.
    FctSetEditingDocument(nullptr);
    IhmSetActiveDocumentSource(nullptr);
    FctSetMacroServices(nullptr);
    IhmSetMessageSink(nullptr);
}

CFctBase* MacroTest::Gate(u16 number)
{
    auto* block = new CTestBlock(kGate, model.get());
    block->SetNumber(number);
    return block;
}

CFctMacroDef* MacroTest::Definition(u8 n, int count)
{
    auto* definition = new CFctMacroDef(n);
    definition->SetOwner(&document);
    for (int i = 0; i < count; ++i)
    {
        definition->AddPlain(Gate(static_cast<u16>(i)));
    }
    document.graph.GetMacroDefs().Add(definition);
    return definition;
}

CFctLienExterne* MacroTest::Pin(CFctMacroDef& definition, u8 inner, u8 pinIndex, u32 kind,
                                const std::string& label)
{
    auto* link = new CFctLienExterne(&definition);
    link->innerNumber = inner;
    link->pinIndex = pinIndex;
    link->pinKind = kind;
    link->label = label;
    definition.AddExternalLink(link);
    return link;
}

CFctMacro* MacroTest::Place(CFctMacroDef& definition)
{
    CFctMacro* const instance = definition.CreateInstance(0);
    if (instance == nullptr || document.graph.AddBlock(instance, true) == 0)
    {
        ADD_FAILURE() << "the instance could not be placed";
        // A refused instance was not taken by the graph and is still owned here; deleting null is
        // harmless when creation itself failed.
        delete instance;
        return nullptr;
    }
    return instance;
}

void MacroTest::Link(CFctGestFonction& manager, u16 from, u8 pin, u32 kind, u16 to, u8 input)
{
    CBaseGestObjet records(true);
    records.Add(new CFctLien(from, pin, kind, to, input));
    manager.ApplyLinkRecords(records, true, 0);
    // A record whose link could not be resolved fails the test here instead of leaving a
    // half-wired graph.
    EXPECT_EQ(manager.GetMissingLinkCount(), 0u);
}

std::vector<u8> StoreWith(u32 purpose, const std::function<void(CBaseBuffer&)>& write)
{
    // Two passes: the first only measures, the second fills a vector of exactly that size. The
    // callback therefore runs twice and must write the same bytes each time, which is why both
    // buffers get identical version bytes.
    CBaseBufferTaille sizing(purpose);
    sizing.SetVersionByte(2, 3);
    sizing.SetVersionByte(3, 32);
    write(sizing);
    std::vector<u8> bytes(sizing.GetPosition());
    CBaseBuffer stream(true, purpose);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, 3);
    stream.SetVersionByte(3, 32);
    write(stream);
    return bytes;
}
