// Guards the virtual controller the link and loader tests rely on: command words that do not
// act on the state the loader reads back, a slave put in place of the built-in one (as the
// simulator kernel will be) that the line never reaches.
#include "CVirtualController.h"
#include "libs/comm/CCommLink.h"
#include "libs/comm/CommTimeScale.h"

#include <gtest/gtest.h>

namespace
{

class VirtualControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCommTimeScale(10);
        ASSERT_TRUE(m_device.IsReady());
        ASSERT_TRUE(SetLienCommPort(m_link, m_device.DevicePath()));
        ASSERT_EQ(m_comm.Execute(1, COMM_OUVRE, nullptr, &m_link, 3000, 2, 0, 0, nullptr), COMM_OK);
    }
    void TearDown() override
    {
        m_comm.Execute(1, COMM_FERME, nullptr, &m_link, 0, 0, 0, 0, nullptr);
        SetCommTimeScale(100);
    }
    int Write(int slave, uint32_t address, std::vector<uint8_t> data)
    {
        return m_comm.Execute(slave, COMM_ECRIT, nullptr, &m_link, 3000, 3,
                              static_cast<int>(data.size()), address, data.data());
    }
    std::vector<uint8_t> Read(int slave, uint32_t address, int count)
    {
        std::vector<uint8_t> data(static_cast<std::size_t>(count), 0);
        EXPECT_EQ(
            m_comm.Execute(slave, COMM_LIT, nullptr, &m_link, 3000, 3, count, address, data.data()),
            COMM_OK);
        return data;
    }

    CVirtualController m_device;
    SLienComm m_link{};
    CCommLink m_comm;
};

/// A slave whose every byte reads as its address's low byte plus one, and that refuses writes.
class CountingSlave : public CVirtualSlave
{
public:
    bool Read(uint32_t address, int count, std::vector<uint8_t>& data) override
    {
        data.clear();
        for (int i = 0; i < count; ++i)
            data.push_back(static_cast<uint8_t>(address + static_cast<uint32_t>(i) + 1));
        return true;
    }
    bool Write(uint32_t, std::span<const uint8_t>) override { return false; }
};

} // namespace

TEST_F(VirtualControllerTest, CommandWordsActOnTheStateTheLoaderReads)
{
    EXPECT_EQ(Read(1, 0x6B00, 2), (std::vector<uint8_t>{0, 0})) << "stopped";
    ASSERT_EQ(Write(1, 0x6C00, {2, 0}), COMM_OK);
    EXPECT_EQ(Read(1, 0x6B00, 2), (std::vector<uint8_t>{0, 1})) << "running, big-endian";
    ASSERT_EQ(Write(1, 0x6C00, {14, 0}), COMM_OK);
    EXPECT_TRUE(m_device.Controller().InSession());
    ASSERT_EQ(Write(1, 0x6C00, {15, 0}), COMM_OK);
    EXPECT_FALSE(m_device.Controller().InSession());

    m_device.Controller().Poke(0x8000, std::vector<uint8_t>{0x01, 0x2C, 0xFF, 0xFF, 0x01, 0x90});
    ASSERT_EQ(Write(1, 0x6C00, {16, 0, 2}), COMM_OK);
    EXPECT_EQ(Read(1, 0x8000, 6), (std::vector<uint8_t>{0, 0, 0, 0, 0x01, 0x90}));

    ASSERT_EQ(Write(2, 0xFF00, {56, 0}), COMM_OK);
    EXPECT_EQ(Read(2, 0xFD00, 2), (std::vector<uint8_t>{0, 0})) << "module running";
    ASSERT_EQ(Write(2, 0xFF00, {57, 0}), COMM_OK);
    EXPECT_EQ(Read(2, 0xFD00, 2), (std::vector<uint8_t>{0, 1})) << "module stopped: 0x100";
}

TEST_F(VirtualControllerTest, ASlavePutInPlaceAnswersTheLine)
{
    m_device.SetSlave(1, std::make_shared<CountingSlave>());
    EXPECT_EQ(Read(1, 0x0010, 3), (std::vector<uint8_t>{0x11, 0x12, 0x13}));
    EXPECT_EQ(Write(1, 0x0010, {1}), COMM_ECHEC) << "its refusal is an exception reply";
    EXPECT_EQ(Read(2, 0xF000, 1), m_device.Module().Peek(0xF000, 1)) << "slave 2 unchanged";
}
