#pragma once

#include "CVirtualController.h"
#include "LoaderTestEntries.h"
#include "libs/comm/CommTimeScale.h"
#include "libs/loader/CLoader.h"
#include "shared/SFirmware.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

/// A loader talking to a virtual controller over a pseudo-terminal, with the waits of the link
/// at a tenth of the protocol's times, and a controller model with a 300-byte setpoint area.
class LoaderFixture : public ::testing::Test
{
protected:
    static constexpr int kTestScalePercent = 10;

    void SetUp() override
    {
        SetCommTimeScale(kTestScalePercent);
        ASSERT_NO_FATAL_FAILURE(OpenLinkOn(m_device, m_link));
        m_model = std::make_unique<SModeleControleur>();
        m_model->littleEndian = 0;
        m_model->librarySlotCount = 16;
        m_model->parameters = {300, 2};
        m_model->bitOutputs = {64, 2};
        m_model->byteOutputs = {128, 2};
        m_model->bitVariables = {256, 2};
        m_model->byteVariables = {512, 2};
        m_model->programSize = 0x1000;
        m_model->initProgramSize = 0x1800;
    }
    void TearDown() override
    {
        if (m_link.port != nullptr)
            J9DC47_COMM(1, COMM_FERME, nullptr, &m_link, 0, 0, 0, 0, nullptr);
        SetCommTimeScale(100);
    }

    /// A call with every module handle given.
    SLoaderCall Call(int target, int command, uint8_t* buffer = nullptr)
    {
        SLoaderCall call;
        call.target = target;
        call.command = command;
        call.buffer = buffer;
        call.link = &m_link;
        call.controller = m_model.get();
        call.modLogModule = TestProgramHandle();
        call.simuFbdModule = TestProgramHandle();
        call.simuLdModule = TestProgramHandle();
        call.commModule = TestProgramHandle();
        return call;
    }
    int Run(int target, int command, uint8_t* buffer = nullptr)
    {
        return m_loader.Execute(Call(target, command, buffer));
    }
    /// Points `link` at `device`, once the device is ready (for a case that needs a device of
    /// its own as well).
    static void OpenLinkOn(CVirtualController& device, SLienComm& link)
    {
        ASSERT_TRUE(device.IsReady());
        ASSERT_TRUE(SetLienCommPort(link, device.DevicePath()));
    }
    /// A firmware of `byteCount` bytes for the 24-bit flash address `flash` (data bytes 2 to 4,
    /// most significant first); every other byte i is i * step + first, so that a byte written
    /// in the wrong place shows.
    static std::unique_ptr<SFirmware> PatternFirmware(uint32_t byteCount, uint32_t flash,
                                                      uint32_t step, uint32_t first)
    {
        auto firmware = std::make_unique<SFirmware>();
        firmware->byteCount = byteCount;
        for (uint32_t i = 0; i < byteCount; ++i)
            firmware->data[i] = static_cast<uint8_t>(i * step + first);
        firmware->data[2] = static_cast<uint8_t>(flash >> 16);
        firmware->data[3] = static_cast<uint8_t>(flash >> 8);
        firmware->data[4] = static_cast<uint8_t>(flash);
        return firmware;
    }

    CVirtualController m_device;
    SLienComm m_link{};
    std::unique_ptr<SModeleControleur> m_model;
    CLoader m_loader;
};
