/*
 * Holds the state of a block's common page and the rules for its picture choice, without any
 * widgets. ReadBlock gathers the facts of the block once, and the selection methods then change
 * m_common or the new file, returning false and changing nothing when the block does not allow the
 * choice. The raw choice may name a custom picture that does not exist, so the final answers go
 * through GetResult, which corrects it.
 */
#include "ihm/params/logic/CIhmCommonPageModel.h"

#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/IFctPicture.h"
#include "fct/diagram/CFctGestFonction.h"

namespace
{

/// Types that keep a picture choice outside the input and output kinds.
bool IsPictureType(u16 type)
{
    return type == 95 || type == 96;
}

} // namespace

SIhmCommonPageBlock CIhmCommonPageModel::ReadBlock(CFctBase& block, bool edition,
                                                   bool macroOpenable)
{
    SIhmCommonPageBlock facts;
    facts.type = block.GetType();
    facts.kind = block.GetKind();
    facts.pictureCount = block.GetPictureCount();
    facts.hasCustomPicture = block.GetOwnBitmap() != nullptr;
    // A block may have no picture object; the path is then left as it was initialised.
    if (const IFctPicture* picture = block.GetPicture())
    {
        facts.customPicturePath = picture->GetPictureName();
    }
    facts.edition = edition;
    facts.macroOpenable = macroOpenable;
    return facts;
}

// The opening choice is kept apart because the selections overwrite m_common.iconMode, and
// HasCommonChanged needs the original to compare with.
CIhmCommonPageModel::CIhmCommonPageModel(const SIhmCommonPageBlock& block,
                                         const SFctCommonPage& common)
    : m_block(block), m_common(common), m_openingChoice(common.iconMode)
{
}

bool CIhmCommonPageModel::ShowsPictureChoice() const
{
    return m_block.pictureCount > 1 &&
           (m_block.kind == kKindFbdInput || m_block.kind == kKindFbdOutput);
}

bool CIhmCommonPageModel::IsCommentOneLine() const
{
    return FctIsLadderType(m_block.type);
}

bool CIhmCommonPageModel::ShowsBlockNumberBox() const
{
    return !FctIsLadderType(m_block.type);
}

bool CIhmCommonPageModel::ShowsMacroButton() const
{
    return FctIsMacroType(m_block.type);
}

bool CIhmCommonPageModel::TakesPictureChoice() const
{
    // Wider than ShowsPictureChoice: the number of pictures does not matter here, and types 95 and
    // 96 are accepted too.
    return m_block.kind == kKindFbdInput || m_block.kind == kKindFbdOutput ||
           IsPictureType(m_block.type);
}

bool CIhmCommonPageModel::SetPictureChoice(int index)
{
    // Just a negative index is refused, so the caller must respect the upper limit itself;
    // SelectStandard checks it against the picture count.
    if (!TakesPictureChoice() || index < 0)
    {
        return false;
    }
    m_common.iconMode = index;
    return true;
}

bool CIhmCommonPageModel::SelectStandard(int index)
{
    if (!ShowsPictureChoice() || index < 0 || index >= m_block.pictureCount)
    {
        return false;
    }
    m_common.iconMode = index;
    return true;
}

bool CIhmCommonPageModel::SelectCustom()
{
    if (!ShowsPictureChoice())
    {
        return false;
    }
    m_common.iconMode = kCustomPicture;
    return true;
}

bool CIhmCommonPageModel::ChooseFile(const std::string& path, bool loaded)
{
    if (!ShowsPictureChoice() || path.empty())
    {
        return false;
    }
    m_common.iconMode = kCustomPicture;
    // The path is remembered even when loading failed, so GetInitialFile can offer it again, while
    // GetNewPictureFile returns it only if it was loaded.
    m_newFile = path;
    m_newFileLoaded = loaded;
    return true;
}

const std::string& CIhmCommonPageModel::GetInitialFile() const
{
    return m_newFile.empty() ? m_block.customPicturePath : m_newFile;
}

bool CIhmCommonPageModel::HasPreview() const
{
    return IsCustom() && (m_newFileLoaded || m_block.hasCustomPicture);
}

bool CIhmCommonPageModel::HasCommonChanged(const std::string& blockComment) const
{
    // The comment is compared in the folded form that GetResult returns, so a difference that
    // folding removes is no change. A new file counts separately, because replacing one custom
    // picture with another leaves iconMode the same.
    return FctFoldSoftLineBreaks(m_common.comment) != blockComment ||
           GetResult().iconMode != m_openingChoice || !GetNewPictureFile().empty();
}

SFctCommonPage CIhmCommonPageModel::GetResult() const
{
    SFctCommonPage result = m_common;
    result.comment = FctFoldSoftLineBreaks(result.comment);
    // Custom without a loaded file or a picture of the block's own falls back to picture 0. If the
    // page also opened with 0, choosing it therefore counts as no change.
    if (IsCustom() && !HasPreview())
    {
        result.iconMode = 0;
    }
    return result;
}

std::string CIhmCommonPageModel::GetNewPictureFile() const
{
    // The stored path is not erased by a standard choice, merely withheld, so returning to custom
    // brings the file back.
    return IsCustom() && m_newFileLoaded ? m_newFile : std::string();
}

bool CIhmCommonPageModel::ReleasesCustomPicture() const
{
    // Uses the corrected choice, so the block's own picture is given up only when a standard one
    // really replaces it.
    return m_block.hasCustomPicture && GetResult().iconMode != kCustomPicture;
}
