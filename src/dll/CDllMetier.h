#pragma once

#include "dll/CDllBase.h"
#include "shared/MetierEntry.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

/// The program's access to one function-block library: the library that supplies one add-on
/// block type (its description, pages or parameter description, pictures, texts, simulation
/// routine and controller binaries), loaded from its own folder "J9DC1A%05u/" and reached
/// through its control entry. Its number is the block type of its blocks.
class CDllMetier : public CDllBase
{
public:
    /// Controller binaries lie beside the library as "J9DC1A%05u_%u.bj9" (number, target).
    static constexpr const char* kBinaryNameFormat = "J9DC1A%05u_%u.bj9";
    /// Extension of a block library's file.
    static constexpr const char* kLibraryExtension = ".so";

    CDllMetier() = default;
    /// Tells a library still loaded to free its pictures and page.
    ~CDllMetier() override;

    /// A new, prepared wrapper for the library at `path` (registered in the logic model library
    /// with `registerModel`); null, after the failure was reported, when the path is not a
    /// block library's or any step fails. `unreadable` (when given) tells whether the failure
    /// was that the file could not be read, which says nothing of the library.
    static std::unique_ptr<CDllMetier> CreateFromFile(const std::string& path, bool registerModel,
                                                      bool* unreadable = nullptr);

    /// Checks the file's exports without loading it, loads it and binds the control entry.
    bool Load(const std::string& path) override;
    /// Tells the library to free its resources, withdraws the block description it registered,
    /// then frees the library.
    void Unload() override;
    /// Command 0: the library's identity.
    bool Init(SVersionDll* version) override;
    /// "%d.%d" of the identity followed by " (%d.%d.%d)" of the library version bytes.
    void GetVersionText(std::string& out) const override;
    /// 37162 with the library path, with the text of a missing-texts (9) or missing-pictures
    /// (4) result on a line of its own; warning icon, no result number. The additional text
    /// number is not used.
    int ReportError(int result, unsigned additionalTextId) override;

    /// Initialises the library, reads (and with `registerModel` registers) its description,
    /// loads its pictures and binds its simulation routine.
    bool Prepare(bool registerModel);

    /// Command 1 with the user-interface language and the FBD simulator's module handle.
    bool InitLibrary();
    /// Command 2 into `buffer`, whose counts are checked; with `registerModel` the copy is then
    /// registered under the library's number. Keeps the number, name and version bytes.
    bool GetModel(bool registerModel, SModeleLogique* buffer);
    /// Command 3: the performance record of that category. FALSE without a message when the
    /// library has none (result 7); a record that is not the library's own is refused.
    bool GetFunction(u8 index, SFonctionMetier* buffer);
    /// Command 4 (plain libraries); a description whose counts exceed its tables is refused.
    bool GetParameterDescription(SDescParamMetier* buffer);
    /// Command 5 (libraries with a page): puts the page into the caller's list.
    bool CreateParameterPage(SParamPageList* record);
    /// Commands 6 and 7: the working parameter record of a library with a page.
    bool GetParameters(FCTMET_DES_PARAM* record);
    bool SetParameters(FCTMET_DES_PARAM* record);
    /// Command 8: fills the picture table.
    bool LoadBitmaps();
    /// Command 9: the library frees its pictures and page; the picture table is emptied.
    bool Release();
    /// Command 10; a null argument is replaced by a buffer of the call.
    bool GetSlotInfo(SInitMetier* init, SSlotMetier* slot);
    /// Command 11: the size of the block face for the drawing surface.
    bool Draw(void* context, RECT* position);
    /// Command 12: draws the block face into the rectangle.
    bool DrawInRect(void* context, RECT* rectangle);
    /// Command 13: the parameter summary; the text is taken whatever the result.
    bool GetText(std::string& out);

    /// The library's number (the type number of its description), 0 until it was read.
    u16 GetNumber() const { return m_number; }
    /// The name field of its description, empty until it was read.
    const std::string& GetName() const { return m_name; }
    /// The library version bytes of its description in their order of display (bytes 126911,
    /// 126913, 126912).
    std::array<u8, 3> GetModelVersion() const { return m_modelVersion; }

    /// Picture i of the first and second set (0 to 15), and the block-face picture; null
    /// outside the sets or before LoadBitmaps.
    MetierPicture GetBitmap(int i) const;
    MetierPicture GetBitmap2(int i) const;
    MetierPicture GetFaceBitmap() const { return m_pictures[kMetierFacePicture]; }

    /// The simulation routine bound by Prepare; null before.
    MetierSimulationEntry GetSimulationEntry() const { return m_simulationEntry; }

    /// TRUE when the library folder holds "J9DC1A%05u_%u.bj9" for that target (its name looked
    /// up without regard to case); the path is written when `path` is not null.
    bool FindBinary(u32 target, std::string* path) const;
    /// Every target for which the library folder holds a binary of this library. Without a
    /// list, TRUE at the first one; with a list, TRUE when it is not empty.
    bool ListBinaryTargets(std::vector<u32>* targets) const;
    /// Whether the block's parameters are printed as a card: the long-summary flag of a library
    /// with a page, else more than three choice, list and numeric entries in its description.
    bool HasManyParameters();

    /// Whether the library's block is offered in the palettes (set by the block-type registry).
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    /// The arguments of one call of the control entry; unused ones stay null.
    struct SCall
    {
        SVersionDll* version = nullptr;
        SParamPageList* pages = nullptr;
        SDessinMetier* drawing = nullptr;
        FCTMET_DES_PARAM* parameters = nullptr;
        MetierPicture* pictures = nullptr;
        u32 recordIndex = 0;
        SFonctionMetier* function = nullptr;
        SModeleLogique* model = nullptr;
        SDescParamMetier* parameterDescription = nullptr;
        SInitMetier* init = nullptr;
        SSlotMetier* slot = nullptr;
        bool withSimulator = false; ///< passes the FBD simulator's module handle
    };

    /// Calls the control entry, or reports the missing entry; the library's result, or -1 when
    /// the entry is not bound.
    int Send(u32 command, const SCall& call);
    /// FALSE (after the report) unless the result is 0; an unbound entry was reported already.
    bool Conclude(int result);
    /// Refuses, without loading it, a file that cannot be one of our block libraries.
    bool CheckFileBeforeLoading(const std::string& path);

    MetierSimulationEntry m_simulationEntry = nullptr;
    MetierEntry m_controlEntry = nullptr;
    std::array<MetierPicture, kMetierPictureCount> m_pictures{};
    bool m_visible = true;

    u16 m_number = 0;
    std::string m_name;
    std::array<u8, 3> m_modelVersion{};
    bool m_registered = false; ///< its description is registered under m_number
    bool m_unreadable = false; ///< the last Load failed because the file could not be read
};
