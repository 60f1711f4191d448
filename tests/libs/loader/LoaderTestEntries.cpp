// The entries the loader binds by name, exported from the test program itself so that the
// tests pass the program's own handle (dlopen(nullptr)) as every module handle: the serial link
// as built (its static library), the logic model and simulator entries as small fakes.
#include "LoaderTestEntries.h"

#include "libs/comm/CCommLink.h"

#include <dlfcn.h>

#include <map>
#include <memory>

namespace
{
CCommLink g_testLink;
std::map<uint16_t, std::unique_ptr<SModeleLogique>> g_models;
} // namespace

void SetTestLogicModel(const SModeleLogique& model)
{
    g_models[model.type] = std::make_unique<SModeleLogique>(model);
}

void ClearTestLogicModels()
{
    g_models.clear();
}

void* TestProgramHandle()
{
    static void* const handle = dlopen(nullptr, RTLD_NOW);
    return handle;
}

int g_logicCalls = 0;

extern "C"
{
    int J9DC47_COMM(int slave, int command, SVersionDll* version, SLienComm* link, int timeoutMs,
                    int attempts, int byteCount, uint32_t address, uint8_t* data)
    {
        return g_testLink.Execute(slave, command, version, link, timeoutMs, attempts, byteCount,
                                  address, data);
    }

    int J9DC41_MODELE_LOGIQUE(int command, SVersionDll*, const uint16_t* type,
                              SModeleLogique* model)
    {
        ++g_logicCalls;
        const auto found = type != nullptr ? g_models.find(*type) : g_models.end();
        if (command != MODLOG_LIT_LOGIQUE || found == g_models.end() || model == nullptr)
            return MODLOG_ERR_LOGIQUE_INCONNU;
        *model = *found->second;
        return MODLOG_OK;
    }

    int J9DC41_MODELE_X(int, SVersionDll*, const uint8_t*, const uint8_t*, SModeleExtension*)
    {
        return MODLOG_ERR_EXTENSION_INCONNUE;
    }

    int DC44_SIMUFBD(unsigned, SVersionDll*)
    {
        return 1;
    }

    int DC4A_SIMULD(unsigned, SVersionDll*)
    {
        return 1;
    }
}
