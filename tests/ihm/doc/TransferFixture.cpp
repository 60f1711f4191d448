/*
 * Runs the document's controller operations against fake compiler, loader and monitoring
 * libraries, with a scripted controller at the far end. SetUp loads the libraries, fetches the
 * loader's control object and installs the function that answers each command. NewProject then
 * builds a project on the same catalogue entry that the controller's identity is made from, so the
 * two match unless a test changes one. After an operation, the recorded loader calls and the shown
 * messages are read back for the checks.
 */
#include "TransferFixture.h"

#include "app/IhmMessages.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC46.h"
#include "platform/Cp1252.h"
#include "platform/DynamicLibrary.h"
#include "shared/ChargeurEntry.h"

#include <algorithm>
#include <cstring>

void TransferTest::SetUp()
{
    DocTest::SetUp();
    const std::string fakes = std::string(J9_DLL_FAKES_DIR) + "/";
    ASSERT_TRUE(g_DllCompiler.Load(fakes + "J9DC42_Compilateur.so"));
    ASSERT_TRUE(g_DllLoader.Load(fakes + "J9DC46_Chargeur.so"));
    ASSERT_TRUE(g_DllMonitor.Load(fakes + "J9DC43_Monitoring.so"));
    using Getter = FakeChargeurControl* (*)();
    // The control object belongs to the loaded library and is reached through an exported function
    // found by name. The pointer is good only until the loader is unloaded in TearDown.
    auto getter = reinterpret_cast<Getter>(
        DynamicLibrary::FindSymbol(g_DllLoader.GetModule(), kFakeChargeurControl));
    ASSERT_NE(getter, nullptr);
    loader = getter();
    RestartRecording();

    catalogue.Add(DevMakeController(kReference, kKey, {4, 2, 0}, {1, 3, 0},
                                    {{1, {kSoftwareMajor, 0}, {kFirmwareMajor, kFirmwareMinor, 0}},
                                     {2, {kSoftwareMajor, 0}, {kFirmwareMajor, kFirmwareMinor, 0}}})
                      .release());
}

void TransferTest::RestartRecording()
{
    loader->Reset();
    // The function reads the members through `this` at each call, so a test can change `answers`
    // or `connectedLanguage` at any time without installing it again.
    loader->SetRespond(
        [this](SFakeChargeurCall& call)
        {
            const auto answer = answers.find(call.command);
            if (answer != answers.end())
            {
                // A test's entry replaces the default reply completely. One for the identity
                // command must therefore fill the call's buffer itself.
                return answer->second(call);
            }
            switch (call.command)
            {
            case CHARGEUR_LIT_IDENTITE:
            {
                const std::vector<u8> identity = Identity(connectedLanguage);
                std::memcpy(call.buffer, identity.data(), identity.size());
                return static_cast<int>(CHARGEUR_OK);
            }
            case CHARGEUR_LIT_IDENTITE_SESSION:
                // A known controller.
                call.buffer[0] = 2;
                return static_cast<int>(CHARGEUR_OK);
            case CHARGEUR_LIT_ETAT:
                return static_cast<int>(CHARGEUR_A_L_ARRET);
            case CHARGEUR_ETAT_MOT_DE_PASSE:
                return static_cast<int>(CHARGEUR_SANS_MOT_DE_PASSE);
            default:
                return static_cast<int>(CHARGEUR_OK);
            }
        });
}

void TransferTest::TearDown()
{
    // The project goes first, while the libraries are still loaded. The answering function is then
    // removed before its library is unloaded, because it holds a pointer to this fixture.
    harness.reset();
    loader->SetRespond(nullptr);
    g_DllMonitor.Unload();
    g_DllLoader.Unload();
    g_DllCompiler.Unload();
    DocTest::TearDown();
}

// The catalogue and transfer host are attached before the document is created, and the mode is
// selected before the controller is applied. Mode and connected language get the same number, 1
// for ladder and 2 for FBD. This resets `connectedLanguage`, so a test that wants a mismatch sets
// it after this call.
void TransferTest::NewProject(bool ladder)
{
    harness = std::make_unique<SDocHarness>(ladder);
    harness->host.catalogue = &catalogue;
    transfer.readsPasswordState = true;
    harness->document->AttachTransfer(transfer);
    ASSERT_TRUE(harness->document->OnNewDocument());
    auto* controller = static_cast<CDevJ9*>(catalogue.GetHead());
    controller->SelectMode(ladder ? 1 : 2);
    ASSERT_TRUE(harness->document->ApplyControllerChoice(*controller, false));
    connectedLanguage = ladder ? 1 : 2;
}

std::vector<u8> TransferTest::Identity(int language) const
{
    std::vector<u8> bytes(196, 0);
    // The seven characters fill bytes 12 to 18 without a terminator; byte 19 stays zero from the
    // initial fill. The next field starts at byte 20, so a reference longer than eight characters
    // would run into it.
    std::memcpy(bytes.data() + 12, kReference, std::strlen(kReference));
    bytes[29] = static_cast<u8>(kKey);
    bytes[20] = 4; // hardware major
    bytes[50] = 1; // boot major
    bytes[51] = 3; // boot minor
    bytes[54] = kSoftwareMajor;
    bytes[58] = static_cast<u8>(language);
    bytes[59] = kFirmwareMajor;
    bytes[60] = kFirmwareMinor;
    return bytes;
}

std::vector<int> TransferTest::Commands() const
{
    std::vector<int> commands;
    for (const SFakeChargeurCall& call : loader->Calls())
    {
        if (call.command != CHARGEUR_OUVRE_LIEN && call.command != CHARGEUR_FERME_LIEN)
        {
            commands.push_back(call.command);
        }
    }
    return commands;
}

std::vector<SFakeChargeurCall> TransferTest::CallsOf(int command) const
{
    std::vector<SFakeChargeurCall> calls;
    for (const SFakeChargeurCall& call : loader->Calls())
    {
        if (call.command == command)
        {
            calls.push_back(call);
        }
    }
    return calls;
}

// The text may be just a part of a message, so boxes that add details around it still count. An
// identifier whose text is empty would match any message.
bool TransferTest::Shown(unsigned textId) const
{
    const std::string text = Text(textId);
    const std::vector<std::string> messages = Messages();
    return std::any_of(messages.begin(), messages.end(),
                       [&text](const std::string& message)
                       { return message.find(text) != std::string::npos; });
}
