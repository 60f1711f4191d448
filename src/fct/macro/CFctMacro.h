#pragma once

// A macro placed in a diagram. Outside, one block whose type, description and pins are its
// definition's; inside, its own copies of the definition's blocks, numbered with the instance's
// macro number in the high byte. Its block record owns no pin data: each port points at the
// pin data of the inner block its external link names, so links drawn to the instance land on
// the inner blocks.

#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/macro/IFctMacro.h"

#include <string>
#include <vector>

class CFctLienExterne;
class CFctMacroDef;

/// A pin name of an instance kept across a rebuild of its block record.
struct SDescESMac
{
    u32 reference = 0;
    int index = 0;
    int kind = 0; ///< 0 output, 2 setpoint output
    u32 field = 0;
    std::string name;
};

class CFctMacro : public CFctBase, public IFctMacroInstance
{
public:
    CFctMacro();
    /// Leaves the definition's view and its owner, then frees its record (the inner blocks'
    /// pin data are theirs) and the inner blocks.
    ~CFctMacro() override;

    // ---- IFctMacroInstance ----

    CFctGestFonction& GetInnerBlocks() override { return m_inner; }
    IFctMacroDef* GetDefinition() override;
    void AttachDef(IFctMacroDef* definition) override;
    void RenumberInnerBlocks() override { RenumberInner(); }
    /// On the instance's frames, the pin graphic of that kind and macro pin number goes with its
    /// links and the others of the kind are numbered 0, 1, 2... again (through the drawing
    /// layer; nothing without one).
    void RemovePinGraphic(int pinKind, int number);
    /// The inner blocks of that low byte not yet in done take the new low byte and join it.
    void RenumberInnerBlock(u8 oldIndex, u8 newIndex,
                            std::vector<const CBaseObjet*>& done) override;

    CFctMacroDef* GetMacroDef() const { return m_definition; }

    // ---- Block operations ----

    bool Serialize(CBaseBuffer& stream) override;
    void SerializeExtra(CBaseBuffer& stream) override;
    void PostLoad(CBaseBuffer& stream) override;
    u16 GetType() const override;
    int AdaptToController(int) override { return 0; }
    const IFctBitmap* GetBitmap() override;
    const IFctBitmap* GetPictureBitmap(int index) override;
    const IFctBitmap* GetPictureBitmapOn(int index) override;
    int HasStatePicture(int) override { return 0; }
    int GetPictureCount() override { return 1; }
    int GetIconMode() override;
    std::string GetName() override;
    std::string GetDescription(int) override { return GetName(); }
    std::string GetChoiceText(int) override { return GetName(); }
    void SetKind(u32) override {}
    u32 GetKind() const override;
    int LoadModele() override;
    void FreeModele() override;
    int InitBlocDiagramme() override;
    void GetValueRange(int index, s16* minimum, s16* maximum) override;
    void GetPinValueRange(int index, s16* minimum, s16* maximum) override;
    void SetCatalogueTexts(const std::string&, const std::string&, const std::string&) override {}
    /// "voir blocs M%02dBXX" with the macro number.
    void GetParamText(std::string& out) override;
    void FreeBlocDiagramme() override;
    SBlocLiensConsigne* SetInputSourceSetpoint(SBlocLiensConsigne* link, int i) override;
    SBlocLiens* SetInputSourceOutput(SBlocLiens* link, int i) override;
    [[nodiscard]] int AddOutputLink(SBlocSource* link, int i) override;
    [[nodiscard]] int AddSetpointLink(SBlocSource* link, int i) override;
    void Unlink(int i, int pinKind, SBlocSource* link) override;
    void GetInputLabel(int i, std::string& out) override;
    void GetOutputLabel(int i, std::string& out) override;
    void GetSetpointLabel(int i, std::string& out) override;
    const SModeleLogique* GetModele() const override;

    // ---- Own operations ----

    /// Every inner block's number := its low byte + the instance number.
    void RenumberInner();
    /// Points every port at the inner pin data its external link names.
    void BindPorts();
    void SavePinNames();
    /// Gives the saved names back after a rebuild (operation 0 pin added, 1 pin removed).
    void RestorePinNames(int operation, int pinKind, int pinId);
    const std::vector<SDescESMac>& GetSavedPinNames() const { return m_savedPinNames; }
    /// The definition's blocks take this instance's blocks (edition) or their values.
    void CopyBlocksToDef();
    /// The inner blocks take their twins' parameters, in one undo step.
    void CopyParamsFromDef();
    /// Makes the inner links those of the definition (apart from "INV" outputs).
    void SyncLinksWithDef();
    void CopyDisplayFromDef();
    void CopyRanksFromDef();
    void CopyLiveValuesToDef();
    void CopyInputValuesToDef();
    void SyncTextBlocksWithDef();
    /// The inner block bound to a macro pin, with its pin index; null when none.
    CFctBase* FindBoundBlock(u32 kind, int pinId, int* pinIndex) const;
    /// The definition's block twin of an inner block (same low byte).
    CFctBase* FindTwin(const CFctBase& inner) const;

private:
    bool IsShownByView() const;
    /// The external link and inner block of a macro pin.
    CFctBase* BoundInner(u32 kind, int pinId, const CFctLienExterne** link) const;

    std::vector<SDescESMac> m_savedPinNames;
    u32 m_defStreamId = 0;
    u32 m_innerSetStreamId = 0;
    CFctMacroDef* m_definition = nullptr; ///< not owned
    CFctGestFonction m_inner;
};
