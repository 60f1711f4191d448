// Start-up reads the installed catalogue and registers its models before the main window
// shows: this measures that whole load, text catalogue and registration included.
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dev/IDevModelRegistry.h"
#include "shared/SModeleControleur.h"
#include "shared/SModeleExtension.h"
#include "shared/SModelePerf.h"

#include <benchmark/benchmark.h>

#include <set>

namespace
{

/// Stands for the logic-model library: keeps the keys it was given, refuses a key twice.
class CKeyRegistry : public IDevModelRegistry
{
public:
    bool GetControllerModel(u8 key, SModeleControleur&) override
    {
        return m_controllers.count(key) != 0;
    }
    bool AddControllerModel(u8 key, const SModeleControleur&) override
    {
        return m_controllers.insert(key).second;
    }
    bool RemoveControllerModel(u8 key) override { return m_controllers.erase(key) != 0; }
    bool AddExtensionModel(u8, const SModeleExtension&) override
    {
        ++m_extensions;
        return true;
    }
    bool AddPerformanceTable(u8 key, const SModelePerf&) override
    {
        return m_tables.insert(key).second;
    }

    std::size_t ModelCount() const { return m_controllers.size() + m_extensions; }

private:
    std::set<u8> m_controllers;
    std::size_t m_extensions = 0;
    std::set<u8> m_tables;
};

void LoadAndRegisterInstalledCatalogue(benchmark::State& state)
{
    const std::string path =
        std::string(J9_PROGRAM_DIR) + "/J9Ctlg/" + CDevCatalogue::kCatalogueFileName;
    std::size_t models = 0;
    for (auto _ : state)
    {
        CKeyRegistry registry;
        CDevCatalogue catalogue;
        catalogue.SetModelRegistry(&registry);
        if (!catalogue.Load(path, true))
        {
            state.SkipWithError("the installed catalogue does not load");
            break;
        }
        models = registry.ModelCount();
        benchmark::DoNotOptimize(catalogue.GetCount());
    }
    state.counters["models"] = static_cast<double>(models);
}

} // namespace

BENCHMARK(LoadAndRegisterInstalledCatalogue)->Unit(benchmark::kMillisecond);
