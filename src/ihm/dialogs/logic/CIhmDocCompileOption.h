/*
 * Passes the chosen compile mode on to the document, which must outlive this object.
 */
#pragma once

// The slow-compile answers applied to the project document's compile option.

#include "ihm/dialogs/logic/CIhmCompileWait.h"
#include "ihm/doc/CIhmProjetDoc.h"

class CIhmDocCompileOption : public IIhmCompileOptionTarget
{
public:
    static constexpr int kNormal = 1;

    explicit CIhmDocCompileOption(CIhmProjetDoc& document) : m_document(document) {}

    void ChooseNormalCompile() override
    {
        // The modified flag is set separately here, whereas the accelerated choice is left
        // entirely to the document's own method.
        m_document.SetCompileOption(kNormal);
        m_document.SetModifiedFlag(true);
    }
    void ChooseAcceleratedCompile() override { m_document.SwitchToAcceleratedCompile(); }

private:
    CIhmProjetDoc& m_document;
};
