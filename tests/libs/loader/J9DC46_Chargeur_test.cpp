// Guards the loader's shared object as the program reaches it: loaded by file name from the
// program folder, its one entry bound by name, the other libraries reached through the module
// handles it is given (the real logic model and serial link libraries), a probe of a virtual
// controller through all of them.
#include "CVirtualController.h"
#include "shared/ChargeurEntry.h"
#include "shared/CommEntry.h"
#include "shared/ModLogEntries.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

void* Load(const char* fileName)
{
    return dlopen((std::string(J9_PROGRAM_DIR) + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

TEST(J9DC46ChargeurSharedObject, ProbesAControllerThroughTheRealLibraries)
{
    void* loader = Load(kChargeurFileName);
    void* comm = Load(kCommFileName);
    void* modLog = Load(kModLogFileName);
    ASSERT_NE(loader, nullptr) << dlerror();
    ASSERT_NE(comm, nullptr);
    ASSERT_NE(modLog, nullptr);
    const auto entry = reinterpret_cast<ChargeurEntry>(dlsym(loader, "J9DC46_CHARGEUR"));
    ASSERT_NE(entry, nullptr);
    const auto call = [&](int target, int command, uint8_t* buffer, SVersionDll* version,
                          SLienComm* link, void* commModule)
    {
        return entry(target, command, buffer, version, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, link, nullptr, nullptr,
                     modLog, nullptr, nullptr, commModule);
    };

    SVersionDll version{};
    EXPECT_EQ(call(0, CHARGEUR_VERSION, nullptr, &version, nullptr, nullptr), CHARGEUR_OK);
    EXPECT_EQ(version.module, 46);
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 17);

    CVirtualController device;
    ASSERT_TRUE(device.IsReady());
    device.Controller().SetStatus(0x73);
    SLienComm link{};
    ASSERT_TRUE(SetLienCommPort(link, device.DevicePath()));
    uint8_t buffer[128] = {};
    EXPECT_EQ(call(0, CHARGEUR_SONDE, buffer, nullptr, &link, comm), CHARGEUR_ERR_CIBLE_EN_ERREUR);
    EXPECT_EQ(buffer[0], 0x73);
    EXPECT_EQ(link.port, nullptr);
    // The logic model's library holds no serial link entry.
    EXPECT_EQ(call(0, CHARGEUR_SONDE, buffer, nullptr, &link, modLog), CHARGEUR_ERR_DLL);

    dlclose(modLog);
    dlclose(comm);
    dlclose(loader);
}
