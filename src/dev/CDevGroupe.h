#pragma once

#include "base/CBaseObjet.h"

#include <string>
#include <vector>

/// One choice category of the catalogue: the references that the new-project and controller
/// list dialogs offer together, with the name and pictures the text catalogue gives them.
class CDevGroupe : public CBaseObjet
{
public:
    explicit CDevGroupe(int number) : m_number(number) {}

    int GetNumber() const { return m_number; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetFirstPicture() const { return m_firstPicture; }
    const std::string& GetSecondPicture() const { return m_secondPicture; }
    const std::vector<std::string>& GetReferences() const { return m_references; }

    void SetName(std::string name) { m_name = std::move(name); }
    void SetPictures(std::string first, std::string second);
    void AddReference(std::string reference) { m_references.push_back(std::move(reference)); }

private:
    std::string m_firstPicture;
    std::string m_secondPicture;
    std::vector<std::string> m_references; ///< catalogue references, in file order
    std::string m_name;
    int m_number;
};
