#pragma once

// The set-up of the tests that reach a controller over the serial line: the program folder's
// link and loader libraries (with the compiler, decompiler or monitoring library a test needs)
// on the pseudo-terminal of a virtual controller, and the catalogue controller that the
// virtual controller's identity announces.

#include "CVirtualController.h"
#include "DocFixture.h"

#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"

#include <memory>

class ControllerLineTest : public DocTest
{
protected:
    /// The catalogue controller's identity byte (its key) and reference.
    static constexpr u16 kKey = 0x21;
    static constexpr const char* kReference = "J9T10AB";
    /// The libraries loaded besides the link and the loader, as a mask.
    static constexpr unsigned kCompiler = 1;
    static constexpr unsigned kDecompiler = 2;
    static constexpr unsigned kMonitor = 4;

    /// `libraries`: a mask of the libraries above; `setup`: how the virtual controller is made.
    explicit ControllerLineTest(unsigned libraries, const SVirtualControllerSetup& setup = {});

    /// DocTest's set-up, the libraries loaded and the link put on the virtual controller's line.
    void SetUp() override;
    /// The libraries unloaded and the link's settings forgotten, then DocTest's tear-down.
    void TearDown() override;

    /// The catalogue controller of the line tests: hardware 4.2, boot 1.3, a ladder mode 1 and
    /// an FBD mode 2 of software 1.0 and firmware 3.1.
    static std::unique_ptr<CDevJ9> MakeController();
    /// The memory a program is compiled for: 64 KB of flash, 16 library slots, the parameter,
    /// output and variable tables, 4 KB of program and 6 KB of initialisation; kept as the
    /// model that the modes start from.
    static void SetProgramMemory(CDevJ9& controller, bool littleEndian);
    /// The identity that `slave` announces (under the line's lock): the catalogue controller's
    /// reference, key, hardware, boot and firmware versions, software of `language`.
    void PokeIdentity(CVirtualSlave& slave, u8 language = 2);
    /// IN_TOR -> DELAY -> OUT_TOR added to the document's sheet; the delay block, null when a
    /// block was refused.
    CFctBase* BuildOnDelay(CIhmProjetDoc& document);

    CVirtualController device;
    CDevCatalogue catalogue;

private:
    unsigned m_libraries;
};
