#pragma once

// The controller model: its SModeleControleur record (what the compiler, the loader and the
// simulators read), a pristine copy of that record as the catalogue built it, its operating
// modes, the references of the extensions that may be fitted and, for a project, the fitted
// extensions as members of its container. Selecting a mode rebuilds the record from the
// pristine copy and keeps the logic-model library's copy in step.

#include "dev/CDevBase.h"
#include "shared/SModeleControleur.h"

#include <string>
#include <vector>

class CDevCatalogue;
class CDevExtension;
class CDevModeFonc;
class IDevControllerChooser;
class IDevModelRegistry;
struct SDevProgramSettings;

class CDevJ9 : public CDevBase
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x2000000b;

    /// Model and pristine model zero-filled, version pair 255/255, no mode, owning container,
    /// re-registration on mode change, no registry.
    CDevJ9();
    ~CDevJ9() override;

    /// The fitted extension's owner becomes this controller, then it is added.
    POSITION Add(CBaseObjet* object) override;
    /// Texts, slot, key, reference, current mode, the catalogue description, copies of the
    /// other's extensions and its registry, then the current mode selected again.
    void CopyFrom(const CBaseObjet& other) override;
    /// The controller's record of a project file, without the common object header: class
    /// code, version pair, model, current mode id, then the fitted extensions' records.
    /// Reading picks the model's reader by the stream's format family and minor number; a
    /// record that does not fit its version raises a stream error. Reading leaves the catalogue
    /// alone: RebindToCatalogue follows.
    bool Serialize(CBaseBuffer& stream) override;
    /// After a project is read: takes from the catalogue's controller of the same reference
    /// (or, when the catalogue lacks it, after text 37236, from the one the user chooses) its
    /// pristine model, flags, texts, compatible extensions and modes, then selects the current
    /// mode again when the catalogue's controller has it. The library slots grow by what the
    /// model's slot count grew. False, nothing changed, when no controller was chosen.
    bool RebindToCatalogue(const CDevCatalogue& catalogue, IDevControllerChooser& chooser);
    /// Copies the catalogue description of another controller: flags, library slots, version
    /// pair, the description fields of both records, the compatible references and the modes.
    void CopyModelFrom(const CDevBase& other) override;
    /// The model key (u16 at record offset 256).
    u16 GetKey() const override;
    /// The catalogue reference (record offset 258).
    std::string GetReference() const override;
    /// The device texts, then for each own mode the display text of the other's mode with the
    /// same id.
    void CopyTextsFrom(const CDevBase& other, bool withName) override;

    SModeleControleur& GetModel() { return m_model; }
    const SModeleControleur& GetModel() const { return m_model; }
    const SModeleControleur& GetPristineModel() const { return m_pristineModel; }
    /// The live record becomes the pristine copy: the state before any mode is applied.
    void StorePristineModel() { m_pristineModel = m_model; }

    /// Where RegisterModel files the record; null registers nothing.
    void SetModelRegistry(IDevModelRegistry* registry) { m_registry = registry; }
    IDevModelRegistry* GetModelRegistry() const { return m_registry; }
    void SetRegisterOnModeChange(bool enabled) { m_registerOnModeChange = enabled; }

    // Operating modes.
    /// Appends a mode; the controller owns it.
    CDevModeFonc& AddMode(s32 id);
    const CBaseGestObjet& GetModes() const { return m_modes; }
    /// Restores the record from the pristine copy; id 0 stands for the last mode of the list.
    /// When a mode has that id, applies it and, when enabled, registers the record again.
    void SelectMode(u16 id);
    u16 GetCurrentModeId() const { return m_currentModeId; }
    CDevModeFonc* GetCurrentMode() const;
    /// The mode with that id; with `check`, null also when it forbids a fitted extension.
    CDevModeFonc* GetModeById(u16 id, bool check) const;
    /// Id of the first mode, 0 without modes.
    u16 GetFirstModeId() const;
    /// Writes the display name into the record's name field (unterminated when it fills it).
    void StoreNameInModel();
    /// Files the live record, with the display name written into it, under its key byte in the
    /// registry, in place of whatever the key held; false when there is no registry or the
    /// registry refused it (the registry tells the user why). The catalogue's controller and
    /// the project's share the key: a mode selected on one replaces the other's record there,
    /// so the project's controller is registered again before every compile and transfer.
    bool RegisterModel();

    // Extensions.
    const std::vector<std::string>& GetCompatibleReferences() const { return m_compatible; }
    void AddCompatibleReference(std::string reference);
    void RemoveCompatibleReference(const std::string& reference);
    /// False for null; else true when the extension's reference is a compatible one.
    bool IsExtensionReferenceCompatible(const CDevExtension* extension) const;
    /// The first fitted extension at position 1, 2 or 3; null when none.
    CDevExtension* GetExtensionPos1() const { return GetExtensionAtPosition(1); }
    CDevExtension* GetExtensionPos2() const { return GetExtensionAtPosition(2); }
    CDevExtension* GetExtensionPos3() const { return GetExtensionAtPosition(3); }
    /// Slot 2 is position 1, slot 3 position 2; any other slot gives null.
    CDevExtension* GetExtensionBySlot(int slot) const;
    /// How many compatible references name an extension that the catalogue holds.
    int CountCompatibleExtensions(const CDevCatalogue& catalogue) const;
    /// True when the extensions fitted at positions 1 and 2 are as many as the container holds
    /// and each has its reference among the container's.
    bool HasSameExtensions(const CBaseGestObjet& extensions) const;

    // Model queries.
    u8 GetHardwareFamily() const { return m_model.hardwareFamily; }
    void GetFirmwareVersion(u8& major, u8& minor) const;
    u8 GetLibrarySlotsOfModel() const { return m_model.librarySlotCount; }
    u32 GetLibrarySlots() const { return m_librarySlots; }
    void SetLibrarySlots(u32 count) { m_librarySlots = count; }
    void SetParallelJ9ExtensionCount(u8 count) { m_model.parallelExtensionsJ9 = count; }
    void SetParallelExtensionCount(u8 count) { m_model.parallelExtensions = count; }
    bool HasClock() const { return m_hasClock; }
    bool HasFrontPanel() const { return m_hasFrontPanel; }
    void SetClock(bool hasClock) { m_hasClock = hasClock; }
    void SetFrontPanel(bool hasFrontPanel) { m_hasFrontPanel = hasFrontPanel; }
    u16 GetVersionMajor() const { return m_versionMajor; }
    u16 GetVersionMinor() const { return m_versionMinor; }

    /// The connection of that name (compared exactly), inputs first; null when none.
    const SConnectionEntry* FindConnection(const std::string& name, u8& index, bool& input) const;
    /// Appends the upper-cased name of each input connection, once per accepted "S16" type.
    void CollectS16Inputs(std::vector<std::string>& names) const;
    /// True with the index of the first input that accepts "S16"; else false with the number
    /// of input connections.
    bool HasS16Input(u8& index) const;
    /// True when an output connection accepts "PWM".
    bool HasPwmOutput() const;

    /// The parameter text that the documentation prints under the controller, lines separated
    /// by '\n': part 0 everything, 1 the cycle group, 2 the date format, 3 the summer-time
    /// group (only for a controller with a clock). Empty without the program's settings.
    std::string BuildParameterText(int part, const SDevProgramSettings* settings) const;

private:
    CDevExtension* GetExtensionAtPosition(s32 position) const;
    /// Replaces the modes by copies of the other's.
    void CopyModesFrom(const CDevJ9& other);

    SModeleControleur m_model{};
    bool m_registerOnModeChange = true;
    u32 m_librarySlots = 0;
    u16 m_versionMajor = 255;
    u16 m_versionMinor = 255;
    std::vector<std::string> m_compatible;
    u16 m_currentModeId = 0;
    CBaseGestObjet m_modes{true};
    bool m_hasClock = false;
    bool m_hasFrontPanel = false;
    SModeleControleur m_pristineModel{};
    IDevModelRegistry* m_registry = nullptr;
};

/// Copies into the target record only the fields that describe the controller in the
/// catalogue: name, key, reference and the selected mode's text stay the target's.
void DevCopyControllerDescription(SModeleControleur& target, const SModeleControleur& source);

/// The slot of an extension code of a block limit: 1 or 3 give 2, 2 gives 3, others 0.
int DevExtensionCodeToSlot(int code);
