#pragma once

// Test doubles of the function model: a block of any type over a description given by the test
// (the template layers' part done plainly), description builders, stream bytes written by hand,
// and fakes of the document, the block manager and the picture store.

#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/core/IFctBlockOwner.h"
#include "fct/core/IFctDocumentServices.h"
#include "fct/core/IFctPicture.h"
#include "fct/registry/IFctPrototypes.h"
#include "fct/core/SBlocLettres.h"
#include "shared/SModeleLogique.h"

#include <map>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One pin or parameter of a description built by a test.
struct STestPin
{
    std::string name;
    u32 dataType = kTypeBit;
    s32 value = 0; ///< default or initial value
};

/// A description with those pins and parameters, everything else zero; version 0.0, lock 1.
std::unique_ptr<SModeleLogique> MakeModel(u16 type, const std::string& name,
                                          const std::vector<STestPin>& inputs,
                                          const std::vector<STestPin>& outputs,
                                          const std::vector<STestPin>& setpoints,
                                          const std::vector<STestPin>& params);

/// A word-and-bit block of the given type ("ADD_SUB"): inputs A and B words, C and D (inverted)
/// bits; outputs S word and T (inverted) bit; setpoint output PS1 word of initial value 7;
/// parameters P1 word 3, P2_MODE small 1, P3 yes-no 0.
std::unique_ptr<SModeleLogique> FourInputModel(u16 type = 80);
/// A time program of type 29 ("TIME_SW") or else of the ladder clock ("LD_HORLOGE"): one bit
/// output, the lock parameter and the two small parameters of the description.
std::unique_ptr<SModeleLogique> TimeProgramModel(u16 type);

/// A block over a description the test keeps alive (null: a type without description).
class CTestBlock : public CFctBase
{
public:
    CTestBlock(u16 type, const SModeleLogique* model, u32 kind = kKindFbdFunction,
               const SBlocLettres* letters = nullptr);

    u16 GetType() const override { return m_type; }
    const IFctBitmap* GetBitmap() override { return nullptr; }
    const IFctBitmap* GetPictureBitmap(int) override { return nullptr; }
    const IFctBitmap* GetPictureBitmapOn(int) override { return nullptr; }
    int HasStatePicture(int) override { return 0; }
    int GetPictureCount() override { return 0; }
    int GetIconMode() override { return 0; }
    std::string GetName() override;
    std::string GetDescription(int index) override;
    void SetKind(u32 kind) override { m_kind = kind; }
    u32 GetKind() const override { return m_kind; }
    int LoadModele() override { return m_model != nullptr ? 1 : 0; }
    void FreeModele() override {}
    const SModeleLogique* GetModele() const override { return m_model; }
    const SBlocLettres* GetLadderLetters() const override { return m_letters; }
    void SetCatalogueTexts(const std::string& text, const std::string& inputNames,
                           const std::string& outputNames) override;
    void GetInputNameList(std::string& out) override { out = inputNames; }
    void GetOutputNameList(std::string& out) override { out = outputNames; }

    std::string catalogueText;
    std::string inputNames;
    std::string outputNames;
    int catalogueTextsSet = 0;

private:
    u16 m_type;
    const SModeleLogique* m_model;
    u32 m_kind;
    const SBlocLettres* m_letters;
};

/// Blocks found by the source record of one of their inputs.
class CFakeOwner : public IFctBlockOwner
{
public:
    CFctBase* FindBlockByInputSource(const SBlocSource* source, int& inputIndex) override;
    CFctBase* FindBlockByOutputLinks(const SBlocLiens* links, int& outputIndex) override;
    CFctBase* FindBlockBySetpointLinks(const SBlocLiensConsigne* links, int& index) override;
    std::vector<CFctBase*> blocks;
};

/// Counts the document changes; tells whether macro pins still have links.
class CFakeDocument : public IFctDocumentServices
{
public:
    void MarkModified() override { ++modified; }
    bool MacroPinStillLinked(const CFctBase&, int, int) override { return macroPinLinked; }
    void RefreshLadderBlock(const CFctBase&) override { ++ladderRefreshes; }

    int modified = 0;
    int ladderRefreshes = 0;
    bool macroPinLinked = false;
};

/// A picture whose bits are a u32 length and that many bytes.
class CFakePicture : public IFctPicture
{
public:
    CFakePicture(u32 id, std::string name, std::vector<u8> bits)
        : m_id(id), m_name(std::move(name)), bits(std::move(bits))
    {
    }
    u32 GetPictureId() const override { return m_id; }
    const std::string& GetPictureName() const override { return m_name; }
    void WriteBits(CBaseBuffer& stream) const override;
    void AddUser(CFctBase* block) override { users.push_back(block); }
    void RemoveUser(CFctBase* block) override;

    std::vector<CFctBase*> users;

private:
    u32 m_id;
    std::string m_name;

public:
    std::vector<u8> bits;
};

class CFakePictureStore : public IFctPictureStore
{
public:
    static constexpr u32 kMaxBits = 4096;

    std::unique_ptr<IFctPicture> ReadBits(CBaseBuffer& stream, u32 id,
                                          const std::string& name) override;
    IFctPicture* Find(CBaseBuffer& stream, u32 id, const std::string& name) override;
    IFctPicture* Append(CBaseBuffer& stream, std::unique_ptr<IFctPicture> picture) override;
    /// A picture named after the file, for any path but an empty one.
    IFctPicture* AddFile(const std::string& path) override;
    std::unique_ptr<IFctBitmap> RenderBlockBitmap(const IFctPicture& picture) override;

    std::vector<std::unique_ptr<IFctPicture>> pictures;
    std::vector<std::string> addedFiles;
    /// Called when a file is added (a test notes what the document is doing then).
    std::function<void()> onAddFile;
};

/// The prototypes of a test, by type.
class CFakePrototypes : public IFctPrototypes
{
public:
    CFctBase* FindByType(u16 type) override;
    std::map<u16, CFctBase*> byType;
};

/// Stream bytes written by hand, field by field, little-endian.
class CStreamBytes
{
public:
    CStreamBytes& U8(u8 value)
    {
        m_bytes.push_back(value);
        return *this;
    }
    CStreamBytes& U16(u16 value)
    {
        return U8(static_cast<u8>(value)).U8(static_cast<u8>(value >> 8));
    }
    CStreamBytes& U32(u32 value)
    {
        return U16(static_cast<u16>(value)).U16(static_cast<u16>(value >> 16));
    }
    CStreamBytes& Str(const std::string& text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return U8(0);
    }
    /// A stored name: u32 length, the bytes and a NUL.
    CStreamBytes& Name(const std::string& text)
    {
        return U32(static_cast<u32>(text.size())).Str(text);
    }
    const std::vector<u8>& Get() const { return m_bytes; }

private:
    std::vector<u8> m_bytes;
};

/// A stream over a copy of the bytes, reading, with the purpose and format version given.
class CReadStream
{
public:
    CReadStream(const std::vector<u8>& bytes, u32 purpose, u8 family, u8 minor);
    CBaseBuffer& Get() { return m_stream; }

private:
    std::vector<u8> m_bytes;
    CBaseBuffer m_stream;
};

/// The program's French texts, as installed, for the messages of the tests.
void FctUseInstalledFrenchTexts();
/// Full path of a fixture of tests/data/fct.
std::string FctFixture(const std::string& name);

/// The bytes a storing stream of that purpose writes for the block's Serialize, header included.
std::vector<u8> StoreBlock(CFctBase& block, u32 purpose);
