#pragma once

// The set-up of the document's controller-operation tests on the fake loader and compiler of
// the wrapper tests: a catalogue with one controller whose FBD and ladder modes are the
// project's, a connected controller of that model whose identity, state and answers a script
// gives, and the loader commands the document sent, in order.

#include "DevDeviceBuilders.h"
#include "DocFixture.h"
#include "FakeControl.h"
#include "FakeEntries.h"

#include "dev/CDevCatalogue.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TransferTest : public DocTest
{
protected:
    /// The identity byte of the catalogue controller (its key) and its reference.
    static constexpr u16 kKey = 0x21;
    static constexpr const char* kReference = "J9T10AB";
    /// The software and firmware versions of both modes; the block library 402 of the program
    /// folder is made for firmware 1.2.
    static constexpr u8 kSoftwareMajor = 1;
    static constexpr u8 kFirmwareMajor = 1;
    static constexpr u8 kFirmwareMinor = 2;

    void SetUp() override;
    void TearDown() override;

    /// Forgets the calls recorded so far; the script stays.
    void RestartRecording();
    /// A new project of that program kind for the catalogue controller.
    void NewProject(bool ladder = false);

    /// The 196-byte identity of the connected controller: the catalogue controller's reference,
    /// key, hardware and boot versions, the firmware of its modes, software of `language`.
    std::vector<u8> Identity(int language) const;

    /// The loader's answer to a command; commands without an entry answer 0 (identity: the
    /// connected controller's, state: stopped, password state: none).
    std::map<int, std::function<int(SFakeChargeurCall&)>> answers;
    /// The language of the connected controller's software.
    int connectedLanguage = 2;

    /// The commands the loader received, without the opening and closing of the link session.
    std::vector<int> Commands() const;
    /// The calls of one command.
    std::vector<SFakeChargeurCall> CallsOf(int command) const;
    /// Whether a message box showed that text.
    bool Shown(unsigned textId) const;

    std::unique_ptr<SDocHarness> harness;
    CIhmHeadlessTransferHost transfer;
    CDevCatalogue catalogue;
    FakeChargeurControl* loader = nullptr;
};
