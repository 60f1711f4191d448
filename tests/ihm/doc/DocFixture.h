#pragma once

// The set-up of the project document's tests: the logic model library and the block classes of
// the installed program, the object factory's rows, the French texts, the message boxes
// recorded, and a document over a headless host, views and dialogs.

#include "app/CRecordingMessageSink.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CFctBase;
struct SProgImage;

/// A document with its headless surroundings.
struct SDocHarness
{
    explicit SDocHarness(bool ladder = false);
    ~SDocHarness();

    std::unique_ptr<CIhmHeadlessViews> views;
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    std::unique_ptr<CIhmProjetDoc> document;
};

class DocTest : public ::testing::Test
{
protected:
    /// Every test's objects have identifiers from this one on.
    static constexpr u32 kFirstTestId = 0x7A000000;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// A block of the type added to the document's graph with a number; null when refused.
    CFctBase* AddBlock(CIhmProjetDoc& document, u16 type);
    /// A path in this test's own temporary folder.
    std::string TempPath(const std::string& name) const;
    /// The message boxes shown, as UTF-8.
    std::vector<std::string> Messages() const;
    /// The text numbers' texts as UTF-8, for comparing with Messages.
    static std::string Text(unsigned id);

    CRecordingMessageSink sink;
    std::filesystem::path folder;
};

/// A block of the type added to the document's graph with a number, as a drop adds it without
/// its graphics; null when refused.
CFctBase* DocAddBlock(CIhmProjetDoc& document, u16 type);
/// Two images hold the same program: the same cyclic and initialisation programs and the same
/// parameter table (the header's dates and names aside).
::testing::AssertionResult DocSameProgram(const SProgImage& expected, const SProgImage& actual);

/// The whole content of a file.
std::vector<u8> FileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<u8>& bytes);
/// The bytes with every object identifier the range holds renumbered in the order of first
/// appearance: two saves of the same project compare equal whatever ids their objects had.
std::vector<u8> WithStableIds(const std::vector<u8>& bytes, u32 firstId, u32 lastId);
/// Where two files' bytes first differ, for a failure's message (the sizes, the offset and the
/// next bytes of each); empty when they are equal.
std::string FirstDifference(const std::vector<u8>& a, const std::vector<u8>& b);
