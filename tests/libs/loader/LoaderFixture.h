#pragma once

#include "CVirtualController.h"
#include "LoaderTestEntries.h"
#include "libs/comm/CommTimeScale.h"
#include "libs/loader/CLoader.h"

#include <gtest/gtest.h>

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
        ASSERT_TRUE(m_device.IsReady());
        ASSERT_TRUE(SetLienCommPort(m_link, m_device.DevicePath()));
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

    CVirtualController m_device;
    SLienComm m_link{};
    std::unique_ptr<SModeleControleur> m_model;
    CLoader m_loader;
};
