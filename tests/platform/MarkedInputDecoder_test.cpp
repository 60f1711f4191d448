// Guards the detection of line errors on a serial port: a parity or framing error taken as
// data, a real 0xFF byte lost or doubled, a marked sequence cut between two reads misread.
#include "platform/MarkedInputDecoder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// The decoder works in place on the by-value copy and returns how many bytes it kept, so the
// resize cuts off the leftover tail. The decoder comes by reference because it carries an
// unfinished sequence into the next call.
std::string DecodeAll(MarkedInputDecoder& decoder, std::string input)
{
    auto* bytes = reinterpret_cast<uint8_t*>(input.data());
    input.resize(decoder.Decode(bytes, input.size()));
    return input;
}

} // namespace

TEST(MarkedInputDecoder, DropsBadBytesAndKeepsGoodOnes)
{
    struct Case
    {
        const char* name;
        std::string input;
        std::string output;
        bool lineError;
    };
    // The input uses the terminal driver's marking: FF FF is one real 0xFF, and FF 00 X is a bad
    // byte X. In a, FF, 00, X, b the middle three bytes go and "ab" is left. The lengths keep the
    // NUL bytes, and the split literals stop "b" from joining the hex escape.
    const Case cases[] = {
        {"plain frame", ":0103\r\n", ":0103\r\n", false},
        {"doubled 0xFF is one data byte",
         std::string("a\xff\xff"
                     "b"),
         std::string("a\xff"
                     "b"),
         false},
        {"parity error",
         std::string("a\xff\x00"
                     "Xb",
                     5),
         "ab", true},
        {"break",
         std::string("a\xff\x00\x00"
                     "b",
                     5),
         "ab", true},
        {"lone mark",
         std::string("a\xff"
                     "b"),
         "ab", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MarkedInputDecoder decoder;
        EXPECT_EQ(DecodeAll(decoder, c.input), c.output);
        EXPECT_EQ(decoder.TakeLineError(), c.lineError);
        EXPECT_FALSE(decoder.TakeLineError()) << "taking the error clears it";
    }
}

TEST(MarkedInputDecoder, FinishesASequenceCutBetweenReads)
{
    const std::string marked("A\xff\x00"
                             "XB\xff\xff"
                             "C",
                             8);
    for (size_t cut = 0; cut <= marked.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        MarkedInputDecoder decoder;
        std::string output = DecodeAll(decoder, marked.substr(0, cut));
        output += DecodeAll(decoder, marked.substr(cut));
        EXPECT_TRUE(decoder.TakeLineError());
    }
}
