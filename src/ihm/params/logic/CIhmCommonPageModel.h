#pragma once

// What the common page of a block's parameter dialog reads from the block, which of its controls
// show, how the picture choice moves while the page is open, and what it hands back to the
// block at OK: the comment with the soft line breaks of its edit folded, the two display flags,
// the picture choice, and the picture file to give the block.

#include "base/BaseTypes.h"
#include "fct/core/FctEditing.h"
#include "fct/core/IFctParamPage.h"

#include <string>

class CFctBase;

/// What the common page needs to know of its block and of the document, read once.
struct SIhmCommonPageBlock
{
    u16 type = 0;
    u32 kind = 0;
    int pictureCount = 0;          ///< standard pictures of the block's type
    bool hasCustomPicture = false; ///< the block shows a picture file of the user's
    std::string customPicturePath; ///< that file's source path, when known
    bool edition = false;          ///< the document is in edition
    bool macroOpenable = false;    ///< macros not locked by password, document not imported
};

class CIhmCommonPageModel
{
public:
    /// The picture choice of the block's own picture file.
    static constexpr int kCustomPicture = kIconModeCustomPicture;

    /// Reads the block's facts; edition and macroOpenable come from the active document.
    static SIhmCommonPageBlock ReadBlock(CFctBase& block, bool edition, bool macroOpenable);

    CIhmCommonPageModel(const SIhmCommonPageBlock& block, const SFctCommonPage& common);

    // ---- Which controls show ----

    /// The standard pictures, the two radios, the preview and the browse button.
    bool ShowsPictureChoice() const;
    bool IsCommentReadOnly() const { return !m_block.edition; }
    /// A ladder element keeps a one-line comment.
    bool IsCommentOneLine() const;
    bool ShowsBlockNumberBox() const;
    bool ShowsMacroButton() const;
    bool IsMacroButtonEnabled() const { return ShowsMacroButton() && m_block.macroOpenable; }
    /// The block keeps a picture choice the page may change.
    bool TakesPictureChoice() const;

    // ---- What the user enters ----

    const std::string& GetComment() const { return m_common.comment; }
    void SetComment(const std::string& comment) { m_common.comment = comment; }
    bool GetShowComment() const { return m_common.commentVisible; }
    void SetShowComment(bool show) { m_common.commentVisible = show; }
    bool GetShowBlockNumber() const { return m_common.numberVisible; }
    void SetShowBlockNumber(bool show) { m_common.numberVisible = show; }

    bool IsCustom() const { return m_common.iconMode == kCustomPicture; }
    /// The standard picture chosen, or kCustomPicture.
    int GetPictureChoice() const { return m_common.iconMode; }
    /// A standard picture picked in the list; false (nothing changes) for an index the block's
    /// type does not have or when the page shows no picture choice.
    bool SelectStandard(int index);
    /// A block page's choice of standard picture (the supervision blocks' range); false
    /// (nothing changes) when the block keeps no picture choice.
    bool SetPictureChoice(int index);
    /// The custom radio: the block's own picture file, or one still to be browsed for.
    bool SelectCustom();
    /// A file chosen with the browse button; loaded tells whether the image store could read
    /// it (when not, the preview stays empty).
    bool ChooseFile(const std::string& path, bool loaded);
    /// The file the browse dialog starts on: the one chosen here, else the block's own.
    const std::string& GetInitialFile() const;
    /// True when a preview of the custom picture can be shown.
    bool HasPreview() const;

    // ---- OK ----

    /// The folded comment differs from the block's, or a picture or file was picked.
    bool HasCommonChanged(const std::string& blockComment) const;
    /// What the block receives at OK. Custom with nothing to show falls back to standard
    /// picture 0.
    SFctCommonPage GetResult() const;
    /// The new picture file to give the block at OK; empty when the block keeps its own.
    std::string GetNewPictureFile() const;
    /// At OK the block gives up its picture file for a standard picture.
    bool ReleasesCustomPicture() const;

private:
    SIhmCommonPageBlock m_block;
    SFctCommonPage m_common;
    int m_openingChoice;
    std::string m_newFile;
    bool m_newFileLoaded = false;
};
