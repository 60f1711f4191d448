#pragma once

// A list bound to an address book: its columns follow the book's column mask, its rows are the
// book's entries (each row's data is its entry's position), and the control-right column is
// edited in place.

#include "ihm/dialogs/CIhmCtrlListEditable.h"

class CBaseAnnuaireDestinataire;
class CBaseAnnuaireStation;

class CIhmCtrlAnnuaire : public CIhmCtrlListEditable
{
public:
    explicit CIhmCtrlAnnuaire(QWidget* parent = nullptr);

    /// The bound book (one of the two kinds); the owner keeps it alive.
    void SetBook(CBaseAnnuaireDestinataire* recipients);
    void SetBook(CBaseAnnuaireStation* stations);

    /// Mode 1: short titles and widths; other modes: long titles, header in a font of factor 2.
    bool BuildColumns(int mode);
    void SetupHeader(double fontFactor);
    bool FillList();

protected:
    void OnCellChosen(int row, int column, const std::string& text) override;

private:
    unsigned ColumnMask() const;

    CBaseAnnuaireDestinataire* m_recipients = nullptr;
    CBaseAnnuaireStation* m_stations = nullptr;
};
