#pragma once

// The category bar of the ladder frame: one button per element group of the program (its four
// pictures, command 32960 + group index), each after an empty item.

#include "ihm/frame/bars/CIhmN7ToolBar.h"

class CFctModeFonc;

class CIhmN7BarFct : public CIhmN7ToolBar
{
public:
    static constexpr u32 kBarId = 59640;
    static constexpr u32 kFirstCommand = 32960;

    explicit CIhmN7BarFct(QWidget* parent = nullptr);

    /// The 2n items of the n groups (low 8 bits of the count); the bar is created afterwards.
    void FillFromCategories(const CFctModeFonc& groups);
    bool IsBuiltFromCategories() const { return m_fromCategories; }

protected:
    CIhmN7Button* NewItemButton(QWidget* parent) override;

private:
    bool m_fromCategories = false;
};
