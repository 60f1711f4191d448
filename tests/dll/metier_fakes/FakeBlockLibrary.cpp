// A function-block library for the tests: answers the control entry as the block libraries do,
// with an identity and behaviour read from the file beside it ("<library>.fake", key=value
// lines), so that one build serves every fixture tree. Built also without its simulation
// routine (FAKE_WITHOUT_SIMULATION) and without its control entry (FAKE_WITHOUT_CONTROL). It
// leaves "<library>.loaded" beside itself as soon as its code runs, which shows whether the
// program loaded it, and "<library>.released" when it is told to free its resources.
#include "FakeMetierLog.h"
#include "shared/FCTMET_DES_PARAM.h"
#include "shared/IParamPage.h"
#include "shared/MetierEntry.h"
#include "shared/SParamPageList.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <string>

#ifdef FAKE_WITHOUT_CONTROL
// The control entry under another name: the library exports no J9DC1A_METIER.
#define FAKE_CONTROL_ENTRY J9DC1A_CONTROL
extern "C" int FAKE_CONTROL_ENTRY(uint32_t, SVersionDll*, uint32_t, SParamPageList*, SDessinMetier*,
                                  FCTMET_DES_PARAM*, MetierPicture*, uint32_t, SFonctionMetier*,
                                  SModeleLogique*, SDescParamMetier*, SInitMetier*, SSlotMetier*,
                                  void*);
#else
#define FAKE_CONTROL_ENTRY J9DC1A_METIER
#endif

namespace
{

/// The path of this library as it was loaded.
std::string OwnPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnPath), &info) == 0 || info.dli_fname == nullptr)
        return std::string();
    return info.dli_fname;
}

std::string WithoutExtension(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

__attribute__((constructor)) void MarkLoaded()
{
    std::ofstream(WithoutExtension(OwnPath()) + ".loaded") << "loaded\n";
}

/// The behaviour file: key=value lines, missing keys take the defaults below.
class Behaviour
{
public:
    Behaviour()
    {
        std::ifstream file(WithoutExtension(OwnPath()) + ".fake");
        std::string line;
        while (std::getline(file, line))
        {
            const size_t equal = line.find('=');
            if (equal != std::string::npos)
                m_values[line.substr(0, equal)] = line.substr(equal + 1);
        }
    }
    std::string Text(const char* key, const char* fallback) const
    {
        const auto found = m_values.find(key);
        return found != m_values.end() ? found->second : fallback;
    }
    unsigned Number(const char* key, unsigned fallback) const
    {
        const auto found = m_values.find(key);
        return found != m_values.end() ? static_cast<unsigned>(std::stoul(found->second))
                                       : fallback;
    }
    /// "a.b.c" or "a.b" into bytes; missing parts stay as given.
    void Version(const char* key, unsigned* parts, int count) const
    {
        const auto found = m_values.find(key);
        if (found == m_values.end())
            return;
        unsigned read[3] = {parts[0], count > 1 ? parts[1] : 0, count > 2 ? parts[2] : 0};
        std::sscanf(found->second.c_str(), "%u.%u.%u", &read[0], &read[1], &read[2]);
        for (int i = 0; i < count; ++i)
            parts[i] = read[i];
    }

private:
    std::map<std::string, std::string> m_values;
};

const Behaviour& Settings()
{
    static const Behaviour behaviour;
    return behaviour;
}

SFakeMetierLog g_log;
bool g_initialised = false;
int g_pictureStore[kMetierPictureCount];

/// A page without widget, as a library's page is in a process without display.
class FakePage : public IParamPage
{
public:
    QWidget* GetWidget() override { return nullptr; }
    void SetHost(IParamPageHost*) override {}
    bool OnOK() override { return true; }
    void OnCancel() override {}
    bool OnApply() override { return true; }
};

FakePage g_pages[kParamPageListSize];
/// The working record of a library with a page, as the program last gave it.
FCTMET_DES_PARAM g_record;

/// The result the behaviour file sets for a command ("fail=<command>:<result>"), else 0.
int ConfiguredFailure(uint32_t command)
{
    unsigned failCommand = 0;
    unsigned failResult = 0;
    const std::string fail = Settings().Text("fail", "");
    if (std::sscanf(fail.c_str(), "%u:%u", &failCommand, &failResult) == 2 &&
        failCommand == command)
        return static_cast<int>(failResult);
    return METIER_OK;
}

bool HasPage()
{
    return Settings().Number("page", 0) == 1;
}

void FillModel(SModeleLogique& model)
{
    std::memset(&model, 0, sizeof model);
    const std::string name = g_initialised ? Settings().Text("name", "FAKE") : "1";
    std::strncpy(model.name, name.c_str(), sizeof model.name);
    model.type = static_cast<uint16_t>(Settings().Number("number", 422));
    model.inputCount = static_cast<uint8_t>(Settings().Number("inputs", 1));
    std::strcpy(model.inputs[0].name, "I1L_ENTREE");
    model.inputs[0].dataType = kTypeBit;
    // "outputs=1" gives one output, "params=<n>" that many word parameters P1.. of default 0.
    model.outputCount = static_cast<uint8_t>(Settings().Number("outputs", 0));
    std::strcpy(model.outputs[0].name, "O1R_SORTIE_A");
    model.outputs[0].dataType = kTypeBit;
    model.paramCount = static_cast<uint16_t>(Settings().Number("params", 0));
    for (int i = 0; i < model.paramCount && i < 8; ++i)
    {
        std::snprintf(model.params[i].name, sizeof model.params[i].name, "P%d", i + 1);
        model.params[i].dataType = kTypeWord;
    }
    model.origin = 2;
    unsigned version[3] = {1, 2, 7}; // as displayed
    Settings().Version("model", version, 3);
    // The file gives the version as displayed (first, second, third), stored as 0, 2, 1.
    model.libraryVersion[0] = static_cast<uint8_t>(version[0]);
    model.libraryVersion[2] = static_cast<uint8_t>(version[1]);
    model.libraryVersion[1] = static_cast<uint8_t>(version[2]);
    model.outputFlag = 0;
    model.lockState = 1;
}

int ReadFunction(uint32_t index, SFonctionMetier* function)
{
    if (function == nullptr)
        return METIER_ERR_POINTEUR;
    if ((index & 0xFF) != 1)
        return METIER_ERR_INDEX;
    std::memset(function, 0, sizeof *function);
    function->key =
        static_cast<int16_t>(Settings().Number("functionKey", Settings().Number("number", 422)));
    unsigned version[2] = {1, Settings().Number("minor", 2)};
    Settings().Version("function", version, 2);
    function->versionMajor = static_cast<uint8_t>(version[0]);
    function->versionMinor = static_cast<uint8_t>(version[1]);
    std::strcpy(function->name, "J9DC51");
    function->value = static_cast<int32_t>(Settings().Number("cost", 100));
    function->zero39 = static_cast<uint8_t>(Settings().Number("slots", 0)); // slots taken
    return METIER_OK;
}

int ReadDescription(SDescParamMetier* description)
{
    if (HasPage())
        return METIER_ERR_COMMANDE;
    if (description == nullptr)
        return METIER_ERR_POINTEUR;
    std::memset(description, 0, sizeof *description);
    description->blockNumber = static_cast<uint16_t>(Settings().Number("number", 422));
    unsigned counts[3] = {0, 0, 0};
    Settings().Version("counts", counts, 3);
    description->choiceCount = static_cast<uint8_t>(counts[0]);
    description->listCount = static_cast<uint8_t>(counts[1]);
    description->numericCount = static_cast<uint8_t>(counts[2]);
    if (counts[2] > 0)
    {
        // The first numeric item shows parameter 1.
        std::strcpy(description->numerics[0].label, "PA01_Seuil");
        description->numerics[0].parameter = 1;
    }
    if (counts[0] > 0)
        description->choices[0].choiceCount = static_cast<uint8_t>(Settings().Number("choices", 2));
    return METIER_OK;
}

int Answer(uint32_t command, SVersionDll* version, SParamPageList* pages, SDessinMetier* drawing,
           FCTMET_DES_PARAM* parameters, MetierPicture* pictures, uint32_t recordIndex,
           SFonctionMetier* function, SModeleLogique* model, SDescParamMetier* description,
           SInitMetier* init, SSlotMetier* slot, void* simulator)
{
    switch (command)
    {
    case METIER_VERSION:
        if (version == nullptr)
            return METIER_ERR_POINTEUR;
        *version = {kMetierModuleNumber, 1, static_cast<uint16_t>(Settings().Number("minor", 2))};
        return METIER_OK;
    case METIER_INIT:
        if (init == nullptr)
            return METIER_ERR_POINTEUR;
        if (simulator == nullptr || dlsym(simulator, kFakeOperandFunction) == nullptr)
            return METIER_ERR_API_SIMU;
        g_initialised = true;
        return METIER_OK;
    case METIER_LIT_MODELE:
        if (model == nullptr)
            return METIER_ERR_POINTEUR;
        FillModel(*model);
        return METIER_OK;
    case METIER_LIT_FONCTION:
        return ReadFunction(recordIndex, function);
    case METIER_LIT_DESC_PARAMETRES:
        return ReadDescription(description);
    case METIER_CREE_PAGE:
    {
        if (!HasPage())
            return METIER_ERR_COMMANDE;
        if (pages == nullptr)
            return METIER_ERR_POINTEUR;
        // "pages=<n>" announces n pages, of which the list can hold the first five.
        const unsigned count = Settings().Number("pages", 0);
        for (unsigned i = 0; i < count && i < kParamPageListSize; ++i)
            pages->pages[i] = &g_pages[i];
        pages->count = count;
        return METIER_OK;
    }
    case METIER_LIT_PARAMETRES:
    {
        if (!HasPage())
            return METIER_ERR_COMMANDE;
        if (parameters == nullptr)
            return METIER_ERR_POINTEUR;
        // "edit=<parameter>:<value>" is what the user typed on the library's page.
        *parameters = g_record;
        unsigned parameter = 0;
        int value = 0;
        if (std::sscanf(Settings().Text("edit", "").c_str(), "%u:%d", &parameter, &value) == 2 &&
            parameter < kBlocMaxParams)
            parameters->params[parameter].value = value;
        return METIER_OK;
    }
    case METIER_ECRIT_PARAMETRES:
        if (!HasPage())
            return METIER_ERR_COMMANDE;
        if (parameters == nullptr)
            return METIER_ERR_POINTEUR;
        g_record = *parameters;
        return METIER_OK;
    case METIER_LIT_BITMAPS:
        if (pictures == nullptr)
            return METIER_ERR_POINTEUR;
        for (int i = 0; i < kMetierPictureCount; ++i)
            pictures[i] = i < 2 || i == kMetierFacePicture || i == kMetierPictureSetSize
                              ? &g_pictureStore[i]
                              : nullptr;
        return METIER_OK;
    case METIER_LIBERE:
        // Beside itself, since the program may unload the library right after.
        std::ofstream(WithoutExtension(OwnPath()) + ".released") << "released\n";
        return METIER_OK;
    case METIER_LIT_SLOT:
        if (init == nullptr || slot == nullptr)
            return METIER_ERR_POINTEUR;
        *init = {HasPage() ? init->language : 0, HasPage() ? 1u : 0u, Settings().Number("long", 1)};
        *slot = {0, static_cast<uint8_t>(Settings().Number("operands", 12)), 1,
                 static_cast<uint8_t>(Settings().Number("minor", 2)), 0};
        return METIER_OK;
    case METIER_DESSINE:
    case METIER_DESSINE_RECT:
        if (!HasPage())
            return METIER_ERR_COMMANDE;
        if (drawing == nullptr || drawing->rectangle == nullptr)
            return METIER_ERR_POINTEUR;
        // "face=left.top.right.bottom" is the size the library gives for its block face.
        if (const std::string face = Settings().Text("face", "");
            command == METIER_DESSINE && !face.empty())
        {
            RECT& rect = *drawing->rectangle;
            std::sscanf(face.c_str(), "%d.%d.%d.%d", &rect.left, &rect.top, &rect.right,
                        &rect.bottom);
        }
        return METIER_OK;
    case METIER_TEXTE:
    {
        if (!HasPage())
            return METIER_ERR_COMMANDE;
        if (drawing == nullptr || drawing->text == nullptr)
            return METIER_ERR_POINTEUR;
        // "text=overlong" fills the whole buffer without a terminating NUL.
        const std::string text = Settings().Text("text", "Consigne : 12");
        if (text == "overlong")
            std::memset(drawing->text, 'x', kMetierTextSize);
        else
            std::strncpy(drawing->text, text.c_str(), kMetierTextSize - 1);
        return METIER_OK;
    }
    default:
        return METIER_ERR_COMMANDE;
    }
}

} // namespace

extern "C"
{
    SFakeMetierLog* FakeMetierLog()
    {
        return &g_log;
    }

    int FAKE_CONTROL_ENTRY(uint32_t command, SVersionDll* version, uint32_t /*unused*/,
                           SParamPageList* pages, SDessinMetier* drawing,
                           FCTMET_DES_PARAM* parameters, MetierPicture* pictures,
                           uint32_t recordIndex, SFonctionMetier* function, SModeleLogique* model,
                           SDescParamMetier* parameterDescription, SInitMetier* init,
                           SSlotMetier* slot, void* simulatorModule)
    {
        g_log.calls.push_back(
            {command, simulatorModule, init != nullptr ? init->language : 0, recordIndex});
        if (drawing != nullptr)
        {
            g_log.calls.back().context = drawing->context;
            if (drawing->rectangle != nullptr)
                g_log.calls.back().rectangle = *drawing->rectangle;
        }
        if (const int failure = ConfiguredFailure(command); failure != METIER_OK)
            return failure;
        return Answer(command, version, pages, drawing, parameters, pictures, recordIndex, function,
                      model, parameterDescription, init, slot, simulatorModule);
    }

#ifndef FAKE_WITHOUT_SIMULATION
    void J9DC1A_SIMU() {}
#endif
}
