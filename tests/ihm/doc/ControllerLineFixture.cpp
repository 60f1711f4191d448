/*
 * Sets up and clears away the line on which a test talks to a virtual controller. The mask given
 * to the constructor decides which optional libraries are loaded, and the tear-down reads the same
 * mask, so it unloads exactly that choice, in the reverse order of loading. The link settings are
 * shared by the whole process: set-up points them at the device's path and tear-down resets them.
 * The catalogue controller and the bytes poked into the slave's identity carry the same reference
 * and key, so the two sides can be matched.
 */
#include "ControllerLineFixture.h"

#include "DevDeviceBuilders.h"

#include "base/CBaseGestObjet.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC45.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/DllLinkContext.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "shared/DecompilateurEntry.h"
#include "shared/SLienComm.h"

#include <span>
#include <string>

ControllerLineTest::ControllerLineTest(unsigned libraries, const SVirtualControllerSetup& setup)
    : device(setup), m_libraries(libraries)
{
}

void ControllerLineTest::SetUp()
{
    DocTest::SetUp();
    ASSERT_TRUE(device.IsReady());
    const std::string folder = std::string(J9_PROGRAM_DIR) + "/";
    if ((m_libraries & kCompiler) != 0)
    {
        ASSERT_TRUE(g_DllCompiler.Load(folder + "J9DC42_Compilateur.so"));
    }
    if ((m_libraries & kDecompiler) != 0)
    {
        ASSERT_TRUE(g_DllDecompiler.Load(folder + kDecompilateurFileName));
    }
    ASSERT_TRUE(g_DllComm.Load(folder + "J9DC47_Comm.so"));
    ASSERT_TRUE(g_DllLoader.Load(folder + "J9DC46_Chargeur.so"));
    if ((m_libraries & kMonitor) != 0)
    {
        ASSERT_TRUE(g_DllMonitor.Load(folder + "J9DC43_Monitoring.so"));
    }
    ASSERT_TRUE(SetLienCommPort(g_LienComm, device.DevicePath()));
}

void ControllerLineTest::TearDown()
{
    if ((m_libraries & kMonitor) != 0)
    {
        g_DllMonitor.Unload();
    }
    g_DllLoader.Unload();
    g_DllComm.Unload();
    if ((m_libraries & kDecompiler) != 0)
    {
        g_DllDecompiler.Unload();
    }
    if ((m_libraries & kCompiler) != 0)
    {
        g_DllCompiler.Unload();
    }
    g_LienComm = SLienComm{};
    DocTest::TearDown();
}

std::unique_ptr<CDevJ9> ControllerLineTest::MakeController()
{
    return DevMakeController(kReference, kKey, {4, 2, 0}, {1, 3, 0},
                             {{1, {1, 0}, {3, 1, 0}}, {2, {1, 0}, {3, 1, 0}}});
}

void ControllerLineTest::SetProgramMemory(CDevJ9& controller, bool littleEndian)
{
    SModeleControleur& model = controller.GetModel();
    model.flashSize = 64;
    model.littleEndian = littleEndian ? 1 : 0;
    model.librarySlotCount = 16;
    model.parameters = {300, 2};
    model.bitOutputs = {64, 2};
    model.byteOutputs = {128, 2};
    model.bitVariables = {256, 2};
    model.byteVariables = {512, 2};
    model.programSize = 0x1000;
    model.initProgramSize = 0x1800;
    // Comes last because the model is kept as it stands at this call; a size set afterwards would
    // be missing from the kept copy.
    controller.StorePristineModel();
}

void ControllerLineTest::PokeIdentity(CVirtualSlave& slave, u8 language)
{
    // Held until the function returns, so that whoever takes the same lock cannot read a
    // half-written identity.
    const auto lock = device.Lock();
    const u32 base = CVirtualControllerSlave::kIdentity;
    // The reference has seven characters, so the eight bytes copied end with its terminating zero
    // and stay within the literal.
    slave.Poke(base + 12, std::span(reinterpret_cast<const u8*>(kReference), 8));
    slave.PokeByte(base + 29, static_cast<u8>(kKey));
    slave.PokeByte(base + 20, 4);
    slave.PokeByte(base + 50, 1);
    slave.PokeByte(base + 51, 3);
    slave.PokeByte(base + 54, 1);
    slave.PokeByte(base + 55, 0);
    // MakeController has modes 1 and 2 only; another value here announces a language that its
    // controller lacks.
    slave.PokeByte(base + 58, language);
    slave.PokeByte(base + 59, 3);
    slave.PokeByte(base + 60, 1);
}

CFctBase* ControllerLineTest::BuildOnDelay(CIhmProjetDoc& document)
{
    CFctBase* input = AddBlock(document, 35);
    CFctBase* delay = AddBlock(document, 6);
    CFctBase* output = AddBlock(document, 38);
    // Blocks accepted before a refusal stay in the document's graph; the caller only learns of the
    // failure from the null.
    if (input == nullptr || delay == nullptr || output == nullptr)
    {
        return nullptr;
    }
    CBaseGestObjet links;
    links.Add(new CFctLien(input->GetNumber(), 0, kPinOutput, delay->GetNumber(), 0));
    links.Add(new CFctLien(delay->GetNumber(), 0, kPinOutput, output->GetNumber(), 0));
    document.GetGraphe()->ApplyLinkRecords(links, true, 3);
    // The list keeps the two records only until the graph has applied them, so they must not be
    // disposed of earlier.
    links.DeleteAll();
    return delay;
}
