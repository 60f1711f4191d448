#pragma once

// Helpers of the object model tests: fixtures of tests/data/base, scratch folders and a
// subscriber that records what it receives.

#include "base/BaseTypes.h"
#include "base/CBaseAbonne.h"

#include <functional>
#include <string>
#include <vector>

/// Full path of a fixture of tests/data/base.
std::string BaseFixturePath(const std::string& name);
/// The bytes of a hex fixture: pairs of hex digits separated by blanks, "#" to end of line a
/// comment.
std::vector<u8> ReadHexFixture(const std::string& name);
std::vector<u8> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<u8>& bytes);

/// A fresh folder under the system's temporary folder, removed with its content at the end.
class ScratchFolder
{
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string PathOf(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

/// One notification as a subscriber received it.
struct SReceivedEvent
{
    u32 publisherId = 0;
    u32 event = 0;
    friend bool operator==(const SReceivedEvent&, const SReceivedEvent&) = default;
};

/// A subscriber that records what it receives; an optional action runs on each notification.
class CRecordingSubscriber : public CBaseAbonne
{
public:
    explicit CRecordingSubscriber(TYPE_OBJET type = 0x40000001) { SetType(type); }

    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;

    std::vector<SReceivedEvent> events;
    std::function<void(CBaseObjet* publisher, u32 event)> onNotify;
    /// Counts destructions when set.
    int* destroyed = nullptr;
    ~CRecordingSubscriber() override;

    /// The events of that code received.
    std::size_t CountOf(u32 event) const;
};
