#pragma once

#include "base/CBaseObjet.h"

#include <string>

/// The display text of an operating mode, given by the language text catalogue.
class CDevModeFoncText : public CBaseObjet
{
public:
    CDevModeFoncText() = default;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// Takes the other's display text.
    void CopyText(const CDevModeFoncText& other) { m_text = other.m_text; }

private:
    std::string m_text;
};
