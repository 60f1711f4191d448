#pragma once

// Common base of the controller and extension models, in the catalogue and in a project: the
// display texts that the language text catalogue gives a device, the slot it sits in, and, as a
// container, the devices attached to it (a controller holds its fitted extensions).

#include "base/CBaseGestObjet.h"

#include <string>

class CDevBase : public CBaseGestObjet
{
public:
    /// Empty texts, slot 0, not owning.
    CDevBase();
    ~CDevBase() override;

    /// Empties the container (deleting its members when it owns them), takes the other
    /// device's owning flag and slot, then its texts with the name. Nothing for another class.
    void CopyFrom(const CBaseObjet& other) override;

    /// The text that describes the device's settings; the base has none (text 38129).
    virtual std::string GetParameterText() const;
    /// Copies the other device's model contents; the base has none.
    virtual void CopyModelFrom(const CDevBase& other);
    /// The identification number that a connected device of this model reports.
    virtual u16 GetKey() const = 0;
    /// The 8-character catalogue reference.
    virtual std::string GetReference() const = 0;
    /// Copies the summary, inputs and outputs texts, both characteristics, designation, comment
    /// and label, and with `withName` also the display name.
    virtual void CopyTextsFrom(const CDevBase& other, bool withName);

    int GetSlot() const { return m_slot; }
    void SetSlot(int slot) { m_slot = slot; }

    const std::string& GetName() const { return m_name; }
    const std::string& GetSummary() const { return m_summary; }
    const std::string& GetInputsText() const { return m_inputsText; }
    const std::string& GetOutputsText() const { return m_outputsText; }
    const std::string& GetFirstCharacteristic() const { return m_firstCharacteristic; }
    const std::string& GetSecondCharacteristic() const { return m_secondCharacteristic; }
    const std::string& GetDesignation() const { return m_designation; }
    const std::string& GetComment() const { return m_comment; }
    const std::string& GetLabel() const { return m_label; }

    void SetName(std::string name) { m_name = std::move(name); }
    void SetSummary(std::string summary) { m_summary = std::move(summary); }
    void SetCharacteristics(std::string first, std::string second);
    void SetDesignation(std::string designation) { m_designation = std::move(designation); }
    void SetLabel(std::string label) { m_label = std::move(label); }
    void SetInputsText(std::string text) { m_inputsText = std::move(text); }
    void SetOutputsText(std::string text) { m_outputsText = std::move(text); }
    /// Appends one line and its line feed to the comment, the inputs or the outputs text.
    void AppendCommentLine(const std::string& line);
    void AppendInputLine(const std::string& line);
    void AppendOutputLine(const std::string& line);

    /// With `joined`, the characteristics joined by " + " when both are set, else the one that
    /// is set; without it, the summary (the third characteristic), which the controller chooser
    /// shows beside the joined pair.
    std::string GetCharacteristics(bool joined) const;
    /// True when the display name, the first characteristic or the summary is empty.
    bool HasMissingTexts() const;
    /// Line `index` (from 0) of the inputs or outputs text, blanks trimmed; empty when there is
    /// no such line.
    std::string GetIoLine(int index, bool input) const;

private:
    int m_slot = 0;     ///< 0 for a controller, 2 or 3 for an extension
    std::string m_name; ///< upper case, blanks where the catalogue wrote underscores
    std::string m_summary;
    std::string m_inputsText;  ///< one line per input, each ended by a line feed
    std::string m_outputsText; ///< one line per output, each ended by a line feed
    std::string m_firstCharacteristic;
    std::string m_secondCharacteristic;
    std::string m_designation;
    std::string m_comment; ///< lines ended by line feeds
    std::string m_label;   ///< rest of an extension's names line; empty for controllers
};
