#pragma once

// Controllers, extensions and fakes for the tests of the device objects and of the checks: a
// controller with versions and operating modes as a catalogue would build it, an extension of
// the catalogue, an identity of a connected controller, and a list dialog that records.

#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/DevReference.h"
#include "dev/IDevIdentity.h"
#include "dev/IDevListDialog.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// One operating mode: id, software major and minor, firmware major, minor, third number.
struct SDevTestMode
{
    u16 id;
    u8 software[2];
    u8 firmware[3];
};

/// A controller as the catalogue builds it: key, reference, hardware and boot versions and the
/// modes; the last mode is selected.
inline std::unique_ptr<CDevJ9> DevMakeController(const char* reference, u16 key,
                                                 std::array<u8, 3> hardware, std::array<u8, 3> boot,
                                                 const std::vector<SDevTestMode>& modes)
{
    auto controller = std::make_unique<CDevJ9>();
    SModeleControleur& model = controller->GetModel();
    model.modelKey = key;
    DevStringToRef(reference, model.reference);
    std::memcpy(model.hardwareVersion, hardware.data(), 3);
    std::memcpy(model.bootVersion, boot.data(), 3);
    model.baseCycleMs = 10;
    model.librarySlotCount = 4;
    controller->StorePristineModel();
    controller->SetName(std::string("CONTROLLER ") + reference);
    for (const SDevTestMode& m : modes)
    {
        CDevModeFonc& mode = controller->AddMode(m.id);
        mode.SetSoftwareVersion(m.software[0], m.software[1]);
        mode.SetFirmwareVersion(m.firmware[0], m.firmware[1], m.firmware[2]);
        mode.SetModeText(m.id == 1 ? "LD" : "FBD");
    }
    controller->SelectMode(0);
    return controller;
}

/// An extension of the catalogue: reference, number, position, hardware, software and boot
/// versions, label.
inline std::unique_ptr<CDevExtension>
DevMakeExtension(const char* reference, u8 number, s32 position, std::array<u8, 2> hardware,
                 std::array<u8, 2> software, std::array<u8, 2> boot, const char* label = "")
{
    auto extension = std::make_unique<CDevExtension>();
    SModeleExtension& model = extension->GetModel();
    DevStringToRef(reference, model.reference);
    model.equivalentNumber = number;
    model.positionCode = position;
    std::memcpy(model.hardwareVersion, hardware.data(), 2);
    std::memcpy(model.softwareVersion, software.data(), 2);
    std::memcpy(model.bootVersion, boot.data(), 2);
    extension->SetName(std::string("EXTENSION ") + reference);
    extension->SetLabel(label);
    return extension;
}

/// The identity of a connected controller: per part its device code, its three version values
/// and its reference.
class CFakeIdentity : public IDevIdentity
{
public:
    struct SPart
    {
        u8 code = 0;
        SDevIdentityVersions versions;
        std::string reference;
    };

    u8 GetDeviceCode(int part) const override { return Part(part).code; }
    SDevIdentityVersions GetVersions(int part) const override { return Part(part).versions; }
    std::string GetReference(int part) const override { return Part(part).reference; }
    u8 GetModeId() const override { return modeId; }

    /// Builds the three values from the bytes the checks read: hardware major and minor, boot
    /// major, minor and third, software major and minor, firmware major and minor.
    static SDevIdentityVersions Versions(u8 hardwareMajor, u8 hardwareMinor, u8 bootMajor,
                                         u8 bootMinor, u8 bootThird, u8 softwareMajor,
                                         u8 softwareMinor, u8 firmwareMajor, u8 firmwareMinor,
                                         bool controller = true)
    {
        SDevIdentityVersions v;
        const u32 minorShift = controller ? 8 : 16;
        v.values[0] = hardwareMajor | (u32{hardwareMinor} << minorShift) | (u32{bootMajor} << 24);
        v.values[1] = bootMinor | (u32{bootThird} << 8) | (u32{softwareMajor} << 16) |
                      (u32{softwareMinor} << 24);
        v.values[2] = (u32{firmwareMajor} << 8) | (u32{firmwareMinor} << 16);
        return v;
    }

    std::map<int, SPart> parts;
    u8 modeId = 0;

private:
    SPart Part(int part) const
    {
        const auto found = parts.find(part);
        return found != parts.end() ? found->second : SPart{};
    }
};

/// Gives a copy of its identity, or nothing when it has none.
class CFakeIdentityReader : public IDevIdentityReader
{
public:
    std::unique_ptr<IDevIdentity> ReadIdentity() override
    {
        ++reads;
        return identity ? std::make_unique<CFakeIdentity>(*identity) : nullptr;
    }

    std::unique_ptr<CFakeIdentity> identity;
    int reads = 0;
};

/// Records every list shown and answers with its scripted answer.
class CRecordingListDialog : public IDevListDialog
{
public:
    struct SList
    {
        std::string title;
        std::string text;
        std::vector<std::string> items;
        std::string question;
    };

    bool ShowList(const std::string& title, const std::string& text,
                  const std::vector<std::string>& items, const std::string& question) override
    {
        lists.push_back({title, text, items, question});
        return answer;
    }

    std::vector<SList> lists;
    bool answer = true;
};
