// Guards the extension pages' codecs: what each page loads from an extension's settings block,
// what it writes back after an edit, the bytes it ignores when out of range, and the bytes it
// does not own, which must come back byte for byte.

#include "ihm/dialogs/logic/CIhmConfigExtAnaModel.h"
#include "ihm/dialogs/logic/CIhmConfigExtEthModel.h"
#include "ihm/dialogs/logic/CIhmConfigExtModel.h"
#include "ihm/dialogs/logic/IhmHeldStep.h"
#include "ihm/dialogs/logic/IhmIpv4Text.h"

#include "DialogTexts.h"
#include "app/IhmDataExchange.h"

#include <functional>

namespace
{

using Ana = CIhmConfigExtAnaModel;
using Eth = CIhmConfigExtEthModel;
using Modbus = CIhmConfigExtModel;
using Block = std::array<u8, 37>;

// Runs table-driven round trips through three settings models: a block goes in by LoadConfig, an
// optional edit acts on the model, StoreConfig fills a zeroed block and the result is compared
// whole. The analogue model works on 8 bytes, while the Ethernet and Modbus ones use the 37-byte
// Block that Marked fills. For those two, a case states its expected output as changes to the
// input, so a byte it does not mention must return as loaded. The other tests need no block: they
// pin group names, held-arrow steps, IPv4 text and the address checks of CheckLeave.
class ConfigExtModelsTest : public DialogTextsTest
{
};

/// A block whose every byte is its offset plus 100, so that a byte written shows.
Block Marked()
{
    Block block{};
    // The last byte, at offset 36, gets 136, so the sum never wraps and no byte is 0. A byte that
    // a model clears or fails to store therefore differs from its input too.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<u8>(100 + i);
    return block;
}

constexpr Eth::Address Ip(u32 a, u32 b, u32 c, u32 d)
{
    // The first octet is the most significant: Ip(192, 168, 1, 10) is 0xC0A8010A. The parts are
    // not masked, so each must stay within 0..255.
    return a << 24 | b << 16 | c << 8 | d;
}

TEST_F(ConfigExtModelsTest, AnalogueCodec)
{
    struct Case
    {
        const char* name;
        Ana::Bytes in;
        std::function<void(Ana&)> edit;
        Ana::Bytes out;
    };
    // Byte 0 holds input 1 in its high nibble and input 2 in its low one: 0x24 is code 2 for input
    // 1 and code 4 for input 2. Bytes 1 and 2 are the ramps. Byte 3 is the frequency index plus 1
    // and becomes 0 once both outputs are analogue. Byte 4 has one bit per output, set for PWM: 3
    // means both, 2 only the second. Bytes 5 to 7 must come back as they were.
    const Case cases[] = {
        {"0x24: input 1 0-10 V, input 2 PT100",
         {0x24, 5, 6, 2, 3, 7, 8, 9},
         nullptr,
         {0x24, 5, 6, 2, 3, 7, 8, 9}},
        {"both outputs analogue clear the frequency and the kinds",
         {0x11, 5, 6, 2, 3, 7, 8, 9},
         [](Ana& m)
         {
             m.SetOutputKind(0, Ana::kOutputAnalogue);
             m.SetOutputKind(1, Ana::kOutputAnalogue);
         },
         {0x11, 5, 6, 0, 0, 7, 8, 9}},
        {"PWM on output 2 only keeps the frequency",
         {0x11, 5, 6, 4, 1, 0, 0, 0},
         [](Ana& m)
         {
             // Output 2 goes to PWM before output 1 leaves it, so at no moment are both outputs
             // analogue. In the reverse order they would be for a moment, which is the state that
             // clears the frequency.
             m.SetOutputKind(1, Ana::kOutputPwm);
             m.SetOutputKind(0, Ana::kOutputAnalogue);
         },
         {0x11, 5, 6, 4, 2, 0, 0, 0}},
        {"ramp 100 and code 9 ignored",
         {0x22, 100, 99, 9, 1, 0, 0, 0},
         nullptr,
         {0x22, 0, 99, 0, 1, 0, 0, 0}},
        {"unknown codes read as 0-20 mA and analogue",
         {0xFF, 1, 2, 3, 7, 0, 0, 0},
         nullptr,
         {0x11, 1, 2, 0, 0, 0, 0, 0}},
        {"input ranges and the frequency list",
         {0x11, 0, 0, 1, 1, 0, 0, 0},
         [](Ana& m)
         {
             // Each range setter may change only its own nibble: 0x11 becomes 0x21, then 0x22.
             m.SetInput1Range(Ana::kInput1Voltage);
             m.SetInput2Range(Ana::kInput2Voltage);
             // Index 7 is stored as code 8, which is kept, while code 9 in a loaded block comes
             // back as 0.
             m.SetFrequencyIndex(7);
         },
         {0x22, 0, 0, 8, 1, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Ana model;
        model.LoadConfig(c.in);
        if (c.edit)
            c.edit(model);
        // The block starts zeroed, so the 7, 8, 9 at its end can only come from what the model
        // kept at load time.
        Ana::Bytes out{};
        model.StoreConfig(out);
        EXPECT_EQ(out, c.out);
    }

    Ana model;
    model.LoadConfig(Ana::Bytes{0x24, 5, 6, 2, 2, 0, 0, 0});
    EXPECT_EQ(model.GetInput1Range(), Ana::kInput1Voltage);
    EXPECT_EQ(model.GetInput2Range(), Ana::kInput2Pt100);
    // Byte 4 is 2: the first output is analogue and has a ramp, the second is on PWM and has none.
    // One PWM output is enough to enable the frequency.
    EXPECT_TRUE(model.IsRampEnabled(0));
    EXPECT_FALSE(model.IsRampEnabled(1));
    EXPECT_TRUE(model.IsFrequencyEnabled());
    EXPECT_EQ(model.GetFrequencyIndex(), 1);
    // A typed 100 is refused and the old ramp of 5 stays, whereas a loaded 100 is replaced by 0.
    // The highest ramp is 99.
    EXPECT_EQ(model.SetRamp(0, 100).textId, kPromptIntRange);
    EXPECT_EQ(model.GetRamp(0), 5);
    EXPECT_TRUE(model.SetRamp(0, 99).Passed());
    EXPECT_EQ(model.GetRamp(0), 99);
}

TEST_F(ConfigExtModelsTest, AnalogueGroupNames)
{
    struct Case
    {
        const char* line;
        const char* name;
    };
    // The name is all that precedes the first hyphen, with its trailing space kept; the second
    // hyphen in "0-10 V" does not count. A line without a hyphen gives an empty name.
    const Case cases[] = {
        {"IB - Entrée 0-10 V", "IB "},
        {"QA-Sortie", "QA"},
        {"-tiret en tête", ""},
        {"sans tiret", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ana::GroupName(c.line), c.name) << c.line;
}

TEST_F(ConfigExtModelsTest, HeldArrowSteps)
{
    struct Case
    {
        std::int64_t heldMs;
        int step;
    };
    // The thresholds belong to the faster step: 1999 ms still steps by 1, 2000 ms by 10, and from
    // 4000 ms on the step stays at 50.
    const Case cases[] = {
        {0, 1}, {1999, 1}, {2000, 10}, {3999, 10}, {4000, 50}, {60000, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IhmHeldStep(c.heldMs), c.step) << c.heldMs;
}

TEST_F(ConfigExtModelsTest, Ipv4Text)
{
    struct Case
    {
        const char* text;
        bool read;
        Eth::Address address;
    };
    const Case cases[] = {
        {"192.168.1.10", true, Ip(192, 168, 1, 10)},
        {"", true, 0},
        {"10", true, Ip(10, 0, 0, 0)},
        {"10..3", true, Ip(10, 0, 3, 0)},
        {"300.1.1.1", true, Ip(255, 1, 1, 1)},
        {" 1. 2. 3. 4", true, Ip(1, 2, 3, 4)},
        {"1.2.3.4.5", false, 7},
        {"1234.0.0.0", false, 7},
        {"1.2.a.4", false, 7},
    };
    for (const Case& c : cases)
    {
        // The 7 is a marker: a refused text must leave the caller's address alone, while an empty
        // text is accepted and overwrites it with 0.
        Eth::Address address = 7;
        EXPECT_EQ(IhmParseIpv4(c.text, address), c.read) << c.text;
        EXPECT_EQ(address, c.address) << c.text;
    }
    EXPECT_EQ(IhmFormatIpv4(Ip(192, 168, 1, 10)), "192.168.1.10");
    EXPECT_EQ(IhmFormatIpv4(0), "0.0.0.0");
}

TEST_F(ConfigExtModelsTest, EthernetCodec)
{
    struct Case
    {
        const char* name;
        std::function<void(Block&)> in;
        std::function<void(Eth&)> edit;
        std::function<void(Block&)> out; ///< applied to the input block
    };
    // Byte 4 is the mode, stored as 255 for static and 254 for dynamic, and byte 5 is the
    // time-out. Bytes 6 to 21 hold four addresses of four bytes, the reserved one last.
    const Case cases[] = {
        {"static, kept as loaded",
         [](Block& b)
         {
             b[4] = 255;
             b[5] = 30;
             for (size_t i = 6; i < 22; ++i)
                 b[i] = static_cast<u8>(i);
         },
         nullptr, [](Block&) {}},
        {"odd byte 4 reads as static and stores 255", [](Block& b) { b[4] = 1; }, nullptr,
         [](Block& b) { b[4] = 255; }},
        {"dynamic clears the addresses and writes 254", [](Block& b) { b[4] = 255; },
         [](Eth& m) { m.SetStatic(false); },
         [](Block& b)
         {
             // Only the first three addresses are cleared, so the reserved one at bytes 18 to 21
             // must outlive the change to dynamic.
             b[4] = 254;
             std::fill(b.begin() + 6, b.begin() + 18, 0);
         }},
        {"reserved address dropped", [](Block& b) { b[4] = 255; },
         [](Eth& m) { m.SetHasReserved(false); },
         [](Block& b) { std::fill(b.begin() + 18, b.begin() + 22, 0); }},
        {"time-out", [](Block& b) { b[4] = 255; },
         [](Eth& m) { ASSERT_TRUE(m.SetTimeout(120).Passed()); }, [](Block& b) { b[5] = 120; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Block in = Marked();
        c.in(in);
        Eth model;
        model.LoadConfig(in);
        if (c.edit)
            c.edit(model);
        Block out{};
        model.StoreConfig(out);
        Block expected = in;
        c.out(expected);
        EXPECT_EQ(out, expected);
    }
}

TEST_F(ConfigExtModelsTest, EthernetAddressRules)
{
    struct Case
    {
        const char* name;
        bool isStatic;
        Eth::Address ip;
        Eth::Address mask;
        Eth::Address gateway;
        unsigned textId;
        int field;
    };
    const Case cases[] = {
        {"a good static address", true, Ip(192, 168, 1, 10), Ip(255, 255, 255, 0),
         Ip(192, 168, 1, 1), 0, -1},
        {"mask 255.0.255.0", true, Ip(192, 168, 1, 10), Ip(255, 0, 255, 0), Ip(192, 168, 1, 1),
         35671, Eth::kFieldMask},
        {"mask 0.0.0.0 passes", true, Ip(192, 168, 1, 10), 0, Ip(10, 0, 0, 1), 0, -1},
        {"gateway in another subnet", true, Ip(192, 168, 1, 10), Ip(255, 255, 255, 0),
         Ip(192, 168, 2, 1), 35672, Eth::kFieldGateway},
        {"first octet 224", true, Ip(224, 0, 0, 1), Ip(255, 0, 0, 0), Ip(224, 0, 0, 2), 35673,
         Eth::kFieldIp},
        {"gateway first octet 0", true, Ip(10, 0, 0, 1), 0, Ip(0, 0, 0, 1), 35674,
         Eth::kFieldGateway},
        {"dynamic is not checked", false, 0, Ip(255, 0, 255, 0), Ip(1, 2, 3, 4), 0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Eth model;
        model.SetStatic(c.isStatic);
        model.SetAddresses(c.ip, c.mask, c.gateway, 0);
        const SIhmDialogCheck check = model.CheckLeave();
        EXPECT_EQ(check.textId, c.textId);
        EXPECT_EQ(check.field, c.field);
    }

    Eth model;
    // A gateway of 0 is replaced by the station's own address, so reading it back gives the IP.
    model.SetAddresses(Ip(192, 168, 1, 10), Ip(255, 255, 255, 0), 0, 0);
    EXPECT_EQ(model.GetGateway(), Ip(192, 168, 1, 10));
    EXPECT_EQ(model.SetTimeout(121).textId, kPromptIntRange);
    EXPECT_EQ(model.GetTimeout(), 10);
}

TEST_F(ConfigExtModelsTest, ModbusCodec)
{
    struct Case
    {
        const char* name;
        u8 slave;
        u8 parity;
        std::function<void(Modbus&)> edit;
        std::function<void(Block&)> out; ///< applied to the input block
    };
    // Bytes 0 to 3 are wiring, baud rate, slave and parity. Slave and parity are corrected on
    // loading, but the marked wiring and baud bytes 100 and 101 must be stored again unless the
    // edit chooses another item.
    const Case cases[] = {
        {"slave 0 loads as 1", 0, 1, nullptr, [](Block& b) { b[2] = 1; }},
        {"slave 248 loads as 1", 248, 2, nullptr, [](Block& b) { b[2] = 1; }},
        {"parity 3 loads as none", 247, 3, nullptr, [](Block& b) { b[3] = 0; }},
        {"19200 stores 17", 10, 0, [](Modbus& m) { m.ChooseBaudRate(3); },
         [](Block& b) { b[1] = 17; }},
        {"4 wires, ASCII stores 17", 10, 0, [](Modbus& m) { m.ChooseWiring(3); },
         [](Block& b) { b[0] = 17; }},
        {"parity and slave typed", 10, 0,
         [](Modbus& m)
         {
             m.SetParity(2);
             // Inside a lambda, a failed ASSERT leaves only the lambda, so the block comparison
             // below still runs.
             ASSERT_TRUE(m.SetSlave(200).Passed());
         },
         [](Block& b)
         {
             b[2] = 200;
             b[3] = 2;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Block in = Marked();
        in[2] = c.slave;
        in[3] = c.parity;
        Modbus model;
        model.LoadConfig(in);
        if (c.edit)
            c.edit(model);
        Block out{};
        model.StoreConfig(out);
        Block expected = in;
        c.out(expected);
        EXPECT_EQ(out, expected);
    }

    Modbus model;
    Block in{};
    in[0] = 16;
    in[1] = 99; // not a baud code: shows "57600"
    model.LoadConfig(in);
    EXPECT_EQ(model.GetWiringIndex(), 1);
    EXPECT_EQ(model.GetBaudIndex(), 0);
    // The zeroed block gave slave 0, which loaded as 1; typing 0 is refused instead and the 1
    // stays.
    EXPECT_EQ(model.SetSlave(0).textId, kPromptIntRange);
    EXPECT_EQ(model.GetSlave(), 1);
}

} // namespace
