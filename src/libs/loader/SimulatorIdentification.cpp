/*
 * Fills the identification bytes of a simulated controller from three sources: the controller
 * model, the header of the program image and the models of up to two extensions. The extension
 * models are looked up before the first byte is written, so a failed lookup leaves the buffer as
 * it was. The head of the buffer then gets name, reference, versions and pin counts, and one
 * helper writes the same 30-byte block for each extension, at offsets 72 and 105.
 */
#include "libs/loader/SimulatorIdentification.h"

#include "shared/ChargeurEntry.h"
#include "shared/SModeleExtension.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace
{

constexpr int kExt1Present = 257;
constexpr int kExt1Id = 258;
constexpr int kExt2Present = 307;
constexpr int kExt2Id = 308;

std::string_view TypeName(const char (&name)[32])
{
    return std::string_view(name, strnlen(name, sizeof name));
}

bool IsAnalogue(std::string_view name)
{
    return name.size() == 15 && name.substr(0, 4) == "ANAL" && name.substr(5, 3) == "G_1" &&
           name.substr(9, 6) == "0_BITS";
}

/// Entries among the first `count` whose accepted types include one that `match` takes.
template <typename Match> uint8_t Count(const SConnectionEntry* entries, int count, Match match)
{
    uint8_t n = 0;
    // Both counts come from the model, so they are cut to the array sizes before they serve as
    // bounds.
    for (int i = 0; i < std::min(count, kModelMaxConnections); ++i)
        for (int t = 0; t < std::min<int>(entries[i].typeCount, kConnectionMaxTypes); ++t)
            if (match(TypeName(entries[i].typeNames[t])))
            {
                // One match is enough: an entry that takes both TOR and S16 adds 1 here, not one
                // per type, yet it appears in the TOR count and in the word count alike.
                ++n;
                break;
            }
    return n;
}

bool IsTor(std::string_view name)
{
    return name == "TOR";
}

bool IsWord(std::string_view name)
{
    return name == "S16" || IsAnalogue(name);
}

void CopyName(const char* name, std::size_t size, uint8_t* to)
{
    for (std::size_t i = 0; i < size; ++i)
        to[i] = name[i] == 0 ? ' ' : static_cast<uint8_t>(name[i]);
}

void Extension(const SModeleExtension* model, const uint8_t* id, uint8_t present, uint8_t* at)
{
    at[0] = present;
    if (model == nullptr)
    {
        // An absent extension still gets its whole block: blanks for name and reference, zeros for
        // versions and counts.
        std::memset(at + 1, ' ', 20);
        std::memset(at + 21, 0, 9);
        return;
    }
    // A name shorter than 12 characters ends with spaces, not with what follows its NUL.
    std::size_t length = strnlen(model->name, 12);
    for (std::size_t i = 0; i < 12; ++i)
        at[1 + i] = i < length ? static_cast<uint8_t>(model->name[i]) : ' ';
    std::memcpy(at + 13, id, 8);
    at[21] = model->softwareVersion[0];
    at[22] = model->softwareVersion[1];
    at[23] = model->hardwareVersion[0];
    at[24] = model->hardwareVersion[1];
    at[25] = Count(model->inputs, model->inputCount, IsTor);
    at[26] = Count(model->outputs, model->outputCount, IsTor);
    at[27] =
        Count(model->outputs, model->outputCount, [](std::string_view n) { return n == "PWM"; });
    at[28] = Count(model->inputs, model->inputCount, IsAnalogue);
    at[29] = Count(model->outputs, model->outputCount, IsWord);
}

} // namespace

// The buffer must reach at least byte 134, where the second extension's block ends (105 + 29).
int BuildSimulatorIdentification(const SModeleControleur& controller, const SProgImage& image,
                                 ModLogExtensionEntry extension, uint8_t* eeprom)
{
    const uint8_t* header = reinterpret_cast<const uint8_t*>(&image.header);
    std::unique_ptr<SModeleExtension> models[2];
    const int present[2] = {kExt1Present, kExt2Present};
    const int ids[2] = {kExt1Id, kExt2Id};
    for (int e = 0; e < 2; ++e)
    {
        if (header[present[e]] == 0)
            continue;
        models[e] = std::make_unique<SModeleExtension>();
        // The lookup key counts the extensions from 1, unlike the loop.
        const uint8_t key = static_cast<uint8_t>(e + 1);
        // A null entry function counts as a failed lookup, but only when the program has an
        // extension.
        if (extension == nullptr || extension(MODLOG_LIT_EXTENSION, nullptr, &key, header + ids[e],
                                              models[e].get()) != MODLOG_OK)
            return CHARGEUR_ERR_MODELE_EXTENSION;
    }

    const uint8_t* model = reinterpret_cast<const uint8_t*>(&controller);
    CopyName(controller.name, 12, eeprom);
    std::memcpy(eeprom + 12, controller.reference, 8);
    eeprom[20] = model[27685];
    eeprom[21] = model[27686];
    eeprom[22] = model[27687];
    eeprom[23] = Count(controller.inputs, controller.inputCount, IsTor);
    eeprom[24] = Count(controller.outputs, controller.outputCount, IsTor);
    eeprom[25] = Count(controller.inputs, controller.inputCount, IsWord);
    eeprom[26] = Count(controller.outputs, controller.outputCount, IsWord);
    eeprom[28] = 29;
    eeprom[29] = model[256];
    // The order of the tests matters: 16 TOR inputs give 80 even when byte 29 is 16, which alone
    // would give 64. With no match the byte is 0.
    uint8_t kind = 0;
    if (eeprom[23] == 6 && eeprom[25] == 4)
        kind = 64;
    else if (eeprom[23] == 10 || eeprom[23] == 16)
        kind = 80;
    else if (eeprom[29] == 16 || eeprom[29] == 17)
        kind = 64;
    else if (eeprom[23] == 12 && eeprom[24] == 8)
        kind = 16;
    eeprom[27] = kind;
    eeprom[50] = model[27688];
    eeprom[51] = model[27689];
    eeprom[52] = model[27690];
    eeprom[54] = model[27691];
    eeprom[55] = model[27692];
    eeprom[58] = header[200];
    eeprom[59] = model[27725];
    eeprom[60] = model[27726];
    eeprom[61] = model[27727];
    Extension(models[0].get(), header + kExt1Id, header[kExt1Present], eeprom + 72);
    Extension(models[1].get(), header + kExt2Id, header[kExt2Present], eeprom + 105);
    return CHARGEUR_OK;
}
