// What the diagnostics pages make of the records a controller and its module answer, on any
// bytes: the identity, state, program header, library slots, ladder counts, module identity,
// identification and device blocks, and a typed key. Every page is built whatever the bytes
// say; the memory grid has the rows of its program kind, and a key opens the access code and
// PIN only when it is the module's.

#include "FuzzSupport.h"

#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/DevReference.h"
#include "ihm/doc/IhmDiagnosticPages.h"
#include "ihm/doc/IhmModuleRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{

template <std::size_t N> void Fill(FuzzBytes& input, std::array<u8, N>& bytes)
{
    for (u8& byte : bytes)
        byte = input.U8();
}

CDevCatalogue& Catalogue()
{
    static CDevCatalogue catalogue;
    if (catalogue.IsEmpty())
    {
        auto controller = std::make_unique<CDevJ9>();
        DevStringToRef("FJ9C2412", controller->GetModel().reference);
        controller->GetModel().baseCycleMs = 10;
        controller->StorePristineModel();
        controller->AddMode(2).GetDisplayText().SetText("FBD");
        controller->AddMode(1).GetDisplayText().SetText("LD");
        controller->AddCompatibleReference("FJ9XET24");
        catalogue.Add(controller.release());
        auto extension = std::make_unique<CDevExtension>();
        DevStringToRef("FJ9XET24", extension->GetModel().reference);
        catalogue.Add(extension.release());
    }
    return catalogue;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    CDevExtensionKinds::Installed().Load(J9_SOURCE_DIR "/data/J9Ctlg/J9ExtKinds.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const u8 flags = input.U8();
    SIhmControllerDiagnostics controller;
    controller.identityRead = (flags & 1) != 0;
    controller.stateRead = (flags & 2) != 0;
    controller.device = (flags & 4) != 0 ? static_cast<CDevJ9*>(Catalogue().GetHead()) : nullptr;
    controller.state = input.U8();
    Fill(input, controller.identity);
    Fill(input, controller.status);
    SIhmProgramDiagnostics program;
    program.read = (flags & 8) != 0;
    Fill(input, program.header);
    program.librarySlotsUsed = input.U16();
    if ((flags & 16) != 0)
    {
        SIhmLadderStatistics ladder{input.U16(), input.U16(), {}};
        for (int count = input.U8() % 32; count > 0; --count)
            ladder.components.push_back({static_cast<char>(input.U8()), input.U16(), input.U16()});
        program.ladder = ladder;
    }
    SIhmModuleDiagnostics module;
    module.read = (flags & 32) != 0;
    module.versionsRead = (flags & 64) != 0;
    module.deviceBlockRead = (flags & 128) != 0;
    Fill(input, module.status);
    Fill(input, module.identity);
    Fill(input, module.identification);
    Fill(input, module.deviceBlock);
    const std::string typed(input.Text(8));

    IhmDiagnosticHardwarePage(controller, Catalogue());
    const SIhmApplicationPage application = IhmDiagnosticApplicationPage(controller, program);
    const bool fbd = controller.identity[58] == 2;
    if (application.memory.size() != (fbd ? 5u : 4u))
        std::abort();
    IhmDiagnosticModulePage(module);
    const SIhmModuleKeyAccess access = IhmDiagnosticValidateKey(module, typed);
    if (access.granted && typed != IhmModuleRecordText(module.identification.data(), 211, 8))
        std::abort();
    return 0;
}
