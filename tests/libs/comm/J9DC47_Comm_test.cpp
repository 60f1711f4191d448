// Guards the serial link's shared object as the loader reaches it: loaded by file name from the
// program folder, its one entry bound by name, its identity, its code for an unknown command,
// and a whole exchange with the virtual controller through it.
#include "CVirtualController.h"
#include "shared/CommEntry.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

TEST(J9DC47CommSharedObject, AnswersItsIdentityAndTalksToAController)
{
    const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kCommFileName;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto entry = reinterpret_cast<CommEntry>(dlsym(handle, "J9DC47_COMM"));
    ASSERT_NE(entry, nullptr);

    SVersionDll version{};
    EXPECT_EQ(entry(0, COMM_VERSION, &version, nullptr, 0, 0, 0, 0, nullptr), COMM_OK);
    EXPECT_EQ(version.module, kCommVersion.module);
    EXPECT_EQ(version.major, kCommVersion.major);
    EXPECT_EQ(version.minor, kCommVersion.minor);
    EXPECT_EQ(entry(0, 5, &version, nullptr, 0, 0, 0, 0, nullptr), COMM_ECHEC);

    CVirtualController device;
    ASSERT_TRUE(device.IsReady());
    device.Controller().SetStatus(0x73);
    SLienComm link{};
    ASSERT_TRUE(SetLienCommPort(link, device.DevicePath()));
    ASSERT_EQ(entry(1, COMM_OUVRE, nullptr, &link, 3000, 0, 0, 0, nullptr), COMM_OK);
    uint8_t status = 0;
    EXPECT_EQ(entry(1, COMM_LIT, nullptr, &link, 3000, 3, 1, 0x6D00, &status), COMM_OK);
    EXPECT_EQ(status, 0x73);
    EXPECT_EQ(entry(1, COMM_FERME, nullptr, &link, 0, 0, 0, 0, nullptr), COMM_OK);
    EXPECT_EQ(link.port, nullptr);
    dlclose(handle);
}
