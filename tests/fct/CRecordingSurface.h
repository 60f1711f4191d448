#pragma once

// A drawing surface that records what is drawn, with metrics simple enough to work out by hand:
// every character is 6 pixels wide, a tab moves to the next multiple of 8 characters, a line is
// 10 pixels high, and pictures have the sizes the test gives them.

#include "fct/drawing/IFctDrawSurface.h"

#include <map>
#include <string>
#include <vector>

class CRecordingSurface : public IFctDrawSurface
{
public:
    static constexpr int kCharWidth = 6;
    static constexpr int kLineHeight = 10;
    static constexpr int kTabStop = 8;

    enum class Kind
    {
        Text,
        Line,
        Picture,
        Font,
    };
    struct Operation
    {
        Kind kind;
        std::string text; ///< text drawn, or font face
        RECT rect;        ///< text rectangle; line from (left, top) to (right, bottom); picture
                          ///< at (left, top); font size in left
    };

    SFctFont GetFont() const override { return m_font; }
    void SetFont(const SFctFont& font) override;
    RECT MeasureText(const std::string& text) override;
    void DrawText(const std::string& text, const RECT& rect) override;
    void DrawLine(int x0, int y0, int x1, int y1) override;
    bool MeasurePicture(u32 number, RECT& rect) override;
    void DrawPicture(u32 number, int x, int y) override;

    std::vector<Operation> Of(Kind kind) const;

    std::vector<Operation> operations;
    std::map<u32, POINT> pictureSizes;         ///< width in x, height in y
    std::vector<SFctFont> fontsWhileMeasuring; ///< the font of every MeasureText

private:
    SFctFont m_font{"Default", 100};
};
