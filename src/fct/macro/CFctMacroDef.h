#pragma once

// The definition of one user macro: the blocks it packages (it is their block manager), the
// external pins that bind macro pins to pins of those blocks, its name, identifier, icon and its
// own macro type number. From its pins it builds the description of its type and registers it
// in the logic model library, so that each placed instance (CFctMacro) is a block like any
// other for the palette, the compiler and the diagram.

#include "fct/diagram/CFctGestFonction.h"
#include "fct/macro/IFctMacro.h"
#include "shared/SModeleLogique.h"

#include <memory>
#include <string>
#include <vector>

class CFctLienExterne;
class CFctMacro;
class CFctMacroDef;
class IFctBitmap;
class IFctMacroView;
class IFctPicture;

/// {block, macro pin id, kind} of the external link bound to an inner pin.
struct SMacroPinRef
{
    CFctBase* block = nullptr;
    int pinId = 0;
    int kind = 0;
};

/// The first free macro type number of the document (null: the active one), avoiding the
/// numbers of its definitions and those given; 0xFB43 when none is free or more than 64
/// instances are placed.
u16 FctAllocMacroTypeId(IFctProjectDocument* document, const std::vector<u16>* avoid);
/// Deletes the definition (its view's window goes with the user interface's own record).
void FctDeleteMacroDef(CFctMacroDef* definition);
/// Registers the macro classes: the instance creator of the block factory and the row of the
/// definitions in the stream loader's factory.
void FctRegisterMacroClasses();
void FctUnregisterMacroClasses();

class CFctMacroDef : public CFctGestFonction, public IFctMacroDef
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000017;
    static constexpr u16 kFirstMacroType = 0xFB01;
    static constexpr u16 kLastMacroType = 0xFB40;
    static constexpr u16 kMacroPinBit = 0xFB41;
    static constexpr u16 kMacroPinWord = 0xFB42;
    /// No type number free: a definition of this type is temporary.
    static constexpr u16 kNoMacroType = 0xFB43;
    /// Icon mode of a definition that shows its custom picture.
    static constexpr u32 kIconModePicture = 255;

    /// Type number 0xFB00 + (n & 0xFF).
    explicit CFctMacroDef(u16 n, IFctMacroView* view = nullptr);
    /// Withdraws the type's registration when it is this definition's, frees the model and the
    /// icon, leaves the picture, deletes the external links, then the blocks.
    ~CFctMacroDef() override;

    // ---- IFctMacroDef ----

    CBaseObjet& GetObject() override { return *this; }
    CFctGestFonction& GetDefBlocks() override { return *this; }
    u16 GetMacroType() const override { return m_typeNumber; }
    bool IsSameAs(IFctMacroDef& other) override;
    /// Compiles the definition alone on its diagram; 0 when the check failed or was given up.
    int Check(int* result) override;
    void RenumberExternalLinks(u8 oldIndex, u8 newIndex,
                               std::vector<const CBaseObjet*>& done) override;

    // ---- Model ----

    /// Rebuilds the description from the external links and registers it under the type, then
    /// rebuilds the block record of every instance keeping its pin names. Operation 0 a pin was
    /// added, 1 the pin of that kind and id was removed. FALSE when the library refused.
    bool BuildModel(int operation, int pinKind, int pinId);
    void FreeModel();
    const SModeleLogique* GetModel() const { return m_model.get(); }

    // ---- Instances ----

    /// A new instance holding copies of the blocks and links; numbered n << 8 when n is not 0.
    /// Null when a copy fails.
    CFctMacro* CreateInstance(u8 n);
    /// The instances placed in the document's program graph.
    std::vector<CFctMacro*> GetInstances() const;
    /// The supervision-sheet graphics of each block here go, with their subscriptions, to the
    /// instance's inner block of the same number low byte (through the drawing layer; nothing
    /// without one), so that they show and force the instance's live values.
    void MoveSupervisionGraphics(CFctMacro& instance);

    // ---- External links ----

    /// One new link per pin (kind, index, block number low byte), equal entries once.
    void SetExternalLinks(const std::vector<SDescES>& pins);
    /// Adds the link (owned from then on) and rebuilds the model.
    void AddExternalLink(CFctLienExterne* link);
    /// Removes and deletes the link, and rebuilds the model.
    void RemoveExternalLink(CFctLienExterne* link);
    CFctLienExterne* FindExternalLink(u32 kind, u8 pinIndex, u8 innerNumber) const;
    CFctLienExterne* FindExternalLinkByPin(u32 kind, u8 pinId) const;
    std::vector<CFctLienExterne*> GetExternalLinks() const;
    SMacroPinRef FindMacroPin(const SDescES& innerPin) const;
    /// The link's label, else the inner pin's label; empty when the pin does not exist.
    virtual void GetInputName(int pinId, std::string& out);
    virtual void GetOutputName(int pinId, std::string& out);
    virtual void GetSetpointName(int pinId, std::string& out);
    /// The inner block of that number's low byte; null when none.
    CFctBase* FindInnerBlock(u16 number) const;

    // ---- Blocks ----

    int AddBlock(CFctBase* block, bool giveNumber) override;
    void RemoveBlock(CFctBase* block) override;
    /// 1 when the other defines the same macro; see the comparison's rules in the source.
    int Compare(CFctMacroDef& other);

    // ---- Identity and icon ----

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetIdentifier() const { return m_identifier; }
    void SetIdentifier(const std::string& identifier) { m_identifier = identifier; }
    /// The name, or the identifier when the name is empty.
    const std::string& GetDisplayName() const;
    void BuildIcon();
    const IFctBitmap* GetIcon() const { return m_icon.get(); }
    const IFctBitmap* GetPictureBitmap() const { return m_pictureBitmap.get(); }
    IFctPicture* GetPicture() const { return m_picture; }
    /// The picture of that file, taken into the document's picture store, becomes the
    /// definition's picture; false (nothing changed) when the file gives no picture.
    bool ApplyPictureFile(const std::string& path);
    u32 GetIconMode() const { return m_iconMode; }
    /// Stores the mode and hands it to every instance.
    void SetIconMode(u32 mode);
    IFctMacroView* GetMacroView() const { return m_view; }
    void SetMacroView(IFctMacroView* view) { m_view = view; }

    /// Clears the live values of every block and the sources of the external inputs.
    void ClearLiveValues();

    // ---- Stream ----

    bool Serialize(CBaseBuffer& stream) override;
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    virtual void SerializeExternalLinks(CBaseBuffer& stream);

private:
    void RefreshInstances(int operation, int pinKind, int pinId);
    bool RegisterModel();
    void StoreRecord(CBaseBuffer& stream);
    void LoadRecord(CBaseBuffer& stream);
    void LoadPicture(CBaseBuffer& stream, u32 id, const std::string& name);
    bool InnerLinksMatch(CFctMacroDef& other);
    void GetPinName(u32 kind, int pinId, std::string& out);

    IFctPicture* m_picture = nullptr;            ///< of the document's picture store, not owned
    std::unique_ptr<IFctBitmap> m_pictureBitmap; ///< 36 x 36 rendering of the picture
    u32 m_iconMode = 0;                          ///< 0 standard icon, 255 custom picture
    u32 m_viewStreamId = 0;
    IFctMacroView* m_view = nullptr;
    std::unique_ptr<SModeleLogique> m_model;
    u16 m_typeNumber;
    std::unique_ptr<IFctBitmap> m_icon;
    std::string m_name;
    std::string m_identifier; ///< 1 to 5 characters
    CBaseGestObjet m_externalLinks{true};
};
