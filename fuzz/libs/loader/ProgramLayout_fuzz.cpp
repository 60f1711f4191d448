// Feeds arbitrary bytes, as a controller would return them, to the readers of the program
// layout: the byte-code decoder (into a small slot table), the header read and the parameter
// unpacking. Nothing may be read past the bytes given nor written past the slots.
#include "libs/loader/ParameterArea.h"
#include "libs/loader/ProgramCode.h"
#include "libs/loader/ProgramHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace
{

/// A gate (two bit inputs, a bit output), a word block (word input, output, setpoint, 32-bit
/// internal word, parameters), a word initialisation with its constant, and a library block.
const std::map<uint16_t, std::unique_ptr<SModeleLogique>>& Models()
{
    static const auto models = []
    {
        std::map<uint16_t, std::unique_ptr<SModeleLogique>> built;
        auto add = [&](uint16_t type) -> SModeleLogique&
        { return *(built[type] = std::make_unique<SModeleLogique>()); };
        SModeleLogique& gate = add(30);
        gate.inputCount = 2;
        gate.inputs[0].dataType = gate.inputs[1].dataType = 1;
        gate.outputCount = 1;
        gate.outputs[0].dataType = 1;
        SModeleLogique& word = add(40);
        word.inputCount = word.outputCount = word.setpointCount = word.variableCount = 1;
        word.inputs[0].dataType = word.outputs[0].dataType = word.setpoints[0].dataType = 5;
        word.variables[0].dataType = 6;
        word.paramCount = 2;
        SModeleLogique& init = add(12);
        init.constantInit = 1;
        init.outputCount = 1;
        init.outputs[0].dataType = 5;
        SModeleLogique& library = add(300);
        library.inputCount = library.outputCount = 1;
        library.inputs[0].dataType = library.outputs[0].dataType = 1;
        return built;
    }();
    return models;
}

SDescCible Target(bool littleEndian)
{
    SDescCible target{};
    target.byteOrder = littleEndian ? 1 : 0;
    target.firstLibraryCode = 192;
    target.slotCount = 4;
    const uint16_t counts[kZoneCount] = {64, 128, 256, 512, 300, 0x1000, 0x1800, 512};
    const uint32_t bases[kZoneCount] = {0, 0x7000, 0, 0x7400, 0x2A00, 0, 0, 0};
    for (int i = 0; i < kZoneCount; ++i)
    {
        target.zones[i].width = i < kZoneCyclicProgram ? 2 : 0;
        target.zones[i].base = bases[i];
        target.zones[i].count = counts[i];
    }
    return target;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const SDescCible target = Target((data[0] & 1) != 0);
    const std::vector<uint8_t> code(data + 1, data + size);
    const std::vector<uint16_t> libraries{0, 0xFFFF, 300, 0};
    const LayoutModelLookup lookup = [](uint16_t type) -> const SModeleLogique*
    {
        const auto found = Models().find(type);
        return found != Models().end() ? found->second.get() : nullptr;
    };
    std::vector<uint32_t> slots(64, 0);
    if (DecodeProgramCode(code, target, libraries, lookup, slots) == 0)
    {
        // What decodes encodes again to the same bytes.
        std::vector<uint8_t> again;
        if (EncodeProgramCode(slots, target, libraries, lookup, again) == 0 &&
            (again.size() > code.size() || !std::equal(again.begin(), again.end(), code.begin())))
            std::abort();
    }

    if (code.size() >= kControllerHeaderSize)
    {
        uint8_t controller[kControllerHeaderSize];
        std::copy_n(code.begin(), kControllerHeaderSize, controller);
        SProgImageHeader header{};
        HeaderFromController(controller, target.byteOrder != 0, header);
    }

    // One table for every input (it is large), set afresh each time.
    static const auto table = std::make_unique<SProgParamTable>();
    table->count = 3;
    table->entries[0] = {5, 0, 0, 0};
    table->entries[1] = {7, static_cast<uint16_t>(size % 300), 0, 0};
    table->entries[2] = {6, static_cast<uint16_t>(size % 297), 0, 0};
    UnpackParameters(code, target, *table);
    return 0;
}
