#include "images/TypeFaces.h"

#include <algorithm>

#include "app/TypeScale.h"

TextStyle TextFace(double size, Fill fill)
{
    // In proportion to the size, as the game draws the text face's sheet at every text size.
    TextStyle style;
    style.size = size;
    style.outline = size * 7.0 / 44.0;
    style.fillTop = fill.top;
    style.fillBottom = fill.bottom;
    style.shadowAlpha = 0.35;
    style.shadowOffset = size * 3.0 / 44.0;
    style.shadowBlur = size * 5.0 / 44.0;
    return style;
}

TextStyle DisplayFace(double size, Fill fill)
{
    // The outline and the shadow stop growing past a title's size: on the logo's letters a
    // thicker rim would only read heavier.
    TextStyle style;
    style.size = size;
    style.outline = std::min(size * 0.2, 14.0);
    style.fillTop = fill.top;
    style.fillBottom = fill.bottom;
    style.shadowAlpha = 0.4;
    style.shadowOffset = std::clamp(size * 0.06, 3.0, 9.0);
    style.shadowBlur = style.shadowOffset * 1.4;
    style.gloss = true;
    return style;
}

double FittedSize(const std::string& text, double size, double room)
{
    return typescale::FittedSize(static_cast<float>(size), static_cast<float>(MeasureText(text, size).advance),
                                 static_cast<float>(room));
}
