// Guards the stream error texts: the buffer is never overrun, and the application's texts
// replace the built-in ones once registered.
#include "base/BaseTextLookup.h"
#include "base/CBaseException.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Plays the application's text service: only id 37201 has a text, and an empty string tells the
// caller that there is none.
std::string EnglishTexts(unsigned id)
{
    return id == 37201 ? "Unexpected data" : "";
}

} // namespace

TEST(CBaseException, ErrorMessageFitsTheCallersBuffer)
{
    struct Case
    {
        const char* name;
        u32 code;
        u32 bufferSize;
        const char* expected; ///< null: the buffer is left untouched
    };
    // The literals are split after \xE9 because a hex escape takes in each hex digit that follows,
    // and the next letter is an e.
    const Case cases[] = {
        {"code 0 whole", 0, 64, "M\xE9moire allou\xE9 insuffisante"},
        {"code 1 whole", 1, 64,
         "Pas de m\xE9moire allou\xE9"
         "e"},
        {"code 2 whole", 2, 64,
         "Donn\xE9"
         "es inattendues"},
        {"a buffer of 10 takes the first 9 characters", 2, 10,
         "Donn\xE9"
         "es i"},
        {"a buffer of 1 takes the NUL only", 0, 1, ""},
        {"an unknown code leaves the buffer", 7, 64, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // With 80 bytes the index bufferSize, 64 at most, stays inside the array, and the '#'
        // found there shows that nothing was written past the limit.
        char buffer[80];
        std::memset(buffer, '#', sizeof(buffer));
        // The result is true for the unknown code as well, so it does not tell whether the buffer
        // was filled.
        EXPECT_TRUE(CBaseException(c.code).GetErrorMessage(buffer, c.bufferSize));
        if (c.expected == nullptr)
        {
            EXPECT_EQ(buffer[0], '#');
        }
        else
        {
            EXPECT_STREQ(buffer, c.expected);
            EXPECT_EQ(buffer[c.bufferSize], '#') << "written past the buffer";
        }
    }
}

TEST(CBaseException, RegisteredTextsReplaceTheBuiltInOnes)
{
    BaseSetTextLookup(&EnglishTexts);
    EXPECT_STREQ(CBaseException(2).what(), "Unexpected data");
    // A text the service lacks falls back on the built-in one.
    EXPECT_STREQ(CBaseException(1).what(), "Pas de m\xE9moire allou\xE9"
                                           "e");
    // Null brings the built-in texts back. The lookup is shared by all exceptions, so leaving it
    // set would change the texts seen by tests that run later.
    BaseSetTextLookup(nullptr);
    EXPECT_STREQ(CBaseException(2).what(), "Donn\xE9"
                                           "es inattendues");
    try
    {
        BaseThrowBufferError(CBaseException::kNoMemoryBlock);
    }
    catch (const CBaseException& error)
    {
        EXPECT_EQ(error.GetCode(), CBaseException::kNoMemoryBlock);
    }
}
