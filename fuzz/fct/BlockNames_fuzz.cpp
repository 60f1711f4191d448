// The block-name text catalogue on any bytes: it is read or refused with the parser's own error,
// and the pin labels cut from whatever name lists it gave stay within their lists.

#include "FctTestBlock.h"
#include "FuzzSupport.h"
#include "fct/registry/CFctCatalogueTextes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace
{

/// Four prototypes: pins on both sides with a setpoint output, outputs only, a setpoint output
/// only, and no pin at all.
struct SPrototypes
{
    std::unique_ptr<SModeleLogique> counterModel =
        MakeModel(5, "COUNTER", {{"I1L_COMPTAGE"}, {"I2L_DECOMPTAGE"}, {"I3L_REMISE A ZERO"}},
                  {{"O1R_SORTIE"}, {"O3R_VALEUR"}}, {{"O2R_PRESELECTION", kTypeWord}}, {});
    std::unique_ptr<SModeleLogique> inputModel =
        MakeModel(35, "IN_TOR", {}, {{"O1R_ENTREE"}}, {}, {});
    std::unique_ptr<SModeleLogique> constantModel =
        MakeModel(49, "IN_CONST", {}, {}, {{"O1R_CONSTANTE", kTypeWord}}, {});
    std::unique_ptr<SModeleLogique> gridModel = MakeModel(159, "LD_DISPATCHEUR", {}, {}, {}, {});
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SPrototypes models;
    const std::string path = FuzzWriteFile(
        "J9TxtVqn_0.tj9", std::string_view(reinterpret_cast<const char*>(data), size));
    CTestBlock counter(5, models.counterModel.get());
    CTestBlock input(35, models.inputModel.get(), kKindFbdInput);
    CTestBlock constant(49, models.constantModel.get(), kKindFbdInput);
    CTestBlock grid(159, models.gridModel.get(), 0);
    CFakePrototypes prototypes;
    for (CTestBlock* block : {&counter, &input, &constant, &grid})
    {
        prototypes.byType[block->GetType()] = block;
    }
    CFctCatalogueTextes catalogue(prototypes, 0, 7, 0);
    catalogue.Load(path.c_str());

    for (CTestBlock* block : {&counter, &input, &constant})
    {
        std::string label;
        for (int i = 0; i < block->GetInputCount(); ++i)
        {
            block->GetInputLabel(i, label);
        }
        for (int i = 0; i < block->GetOutputCount(); ++i)
        {
            block->GetOutputLabel(i, label);
        }
        for (int i = 0; i < block->GetSetpointCount(); ++i)
        {
            block->GetSetpointLabel(i, label);
        }
        for (int i = -1; i < 3; ++i)
        {
            (void)block->GetChoiceText(i);
        }
        (void)block->GetName();
    }
    return 0;
}
