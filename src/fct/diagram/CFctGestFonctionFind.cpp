// CFctGestFonction: the search of a text among the blocks' labels and comments.

#include "fct/diagram/CFctGestFonction.h"

#include "base/BaseSubscriptions.h"
#include "dev/DevText.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/macro/IFctMacro.h"

#include <cctype>

namespace
{

/// The view kind whose blocks are shown by their ladder cells.
constexpr int kLadderViewKind = 1;

/// A letter or a digit of a Windows-1252 text: the ASCII ones and the accented letters from
/// 0xC0 on (the multiplication and division signs aside).
bool IsWordByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0 || c == '_' || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

/// True when the text holds the pattern, as a whole word (no letter or digit on either side)
/// when that is asked.
bool HoldsPattern(const std::string& text, const std::string& pattern, bool wholeWord)
{
    if (pattern.empty())
    {
        return false;
    }
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + 1))
    {
        const std::size_t end = at + pattern.size();
        if (!wholeWord || ((at == 0 || !IsWordByte(text[at - 1])) &&
                           (end == text.size() || !IsWordByte(text[end]))))
        {
            return true;
        }
    }
    return false;
}

} // namespace

void CFctGestFonction::FindText(const std::string& pattern, CBaseGestObjet* result, bool matchCase,
                                bool wholeWord, int viewKind)
{
    if (result == nullptr)
    {
        return;
    }
    const auto comparable = [matchCase](const std::string& text)
    { return matchCase ? text : DevUpperCase(text); };
    const std::string wanted = comparable(pattern);
    const TYPE_OBJET graphics = viewKind == kLadderViewKind ? kTypeLadderCell : kTypeBlockGraphic;
    for (CFctBase* block : GetBlocks())
    {
        if (HoldsPattern(comparable(block->GetLabel(true)), wanted, wholeWord) ||
            HoldsPattern(comparable(block->GetComment()), wanted, wholeWord))
        {
            BaseCollectSubscribers(block, result, 1, graphics);
        }
        auto* const instance = dynamic_cast<IFctMacroInstance*>(block);
        if (block->GetKind() == kKindMacro && instance != nullptr &&
            instance->GetDefinition() != nullptr)
        {
            instance->GetDefinition()->GetDefBlocks().FindText(pattern, result, matchCase,
                                                               wholeWord, viewKind);
        }
    }
}
