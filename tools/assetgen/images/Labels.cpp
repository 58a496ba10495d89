// The labels of the pause screen and of the best results, in the game's lettering.
#include "app/LabelSheet.h"
#include "app/TypeScale.h"
#include "images/KeyPrompt.h"
#include "images/Lettering.h"
#include "images/Pictures.h"
#include "images/Shapes.h"
#include "images/TypeFaces.h"

namespace pictures {
namespace {

// Left-aligned in its rectangle, vertically centred.
void Label(const Canvas& canvas, const platform::Rect& at, const std::string& text, const TextStyle& style)
{
    const TextMetrics metrics = MeasureText(text, style.size);
    const double baseline = (at.top + at.bottom) / 2.0 + metrics.height / 2.0;
    DrawTextRun(canvas, text, at.left + style.outline, baseline, style);
}

} // namespace

Canvas Labels()
{
    Canvas canvas(labels::kSheetWidth, labels::kSheetHeight);
    DrawText(canvas, "PAUSE", (labels::kPause.left + labels::kPause.right) / 2.0,
             (labels::kPause.top + labels::kPause.bottom) / 2.0, DisplayFace(typescale::kTitle));
    // Centred in its rectangle, worded as the game letters the line for keys bound otherwise.
    DrawKeyPrompt(canvas, {{"P / GUIDE", true}, {" RESUME   ", false}, {"O", true}, {" OPTIONS   ", false},
                           {"ESC", true}, {" QUIT", false}},
                  (labels::kPauseKeys.left + labels::kPauseKeys.right) / 2.0,
                  (labels::kPauseKeys.top + labels::kPauseKeys.bottom) / 2.0, typescale::kLead,
                  labels::kPauseKeys.right - labels::kPauseKeys.left - 16);
    // The best results' words at the size the game shows them.
    const TextStyle best = TextFace(typescale::kCaption, {colours::kWhite, Hex(0xFFE082)});
    Label(canvas, labels::kBestScore, "BEST SCORE", best);
    Label(canvas, labels::kBestPercent, "BEST STAR %", best);
    Label(canvas, labels::kBestTime, "BEST TIME", best);
    Label(canvas, labels::kNew, "NEW!", TextFace(typescale::kCaption, fills::kNew));

    // The signs that go with the digits, in the digits' own style.
    const TextStyle digit = TextFace(typescale::kFigure, fills::kKey);
    const struct {
        const platform::Rect& at;
        const char* text;
    } signs[] = {{labels::kDash, "-"}, {labels::kColon, ":"}, {labels::kPoint, "."}, {labels::kPercent, "%"}};
    // On the digits' baseline: their ink is centred in the cell, a point sits low, a dash mid-way.
    const double baseline = (labels::kDash.top + labels::kDash.bottom) / 2.0 + MeasureText("0", digit.size).height / 2.0;
    for (const auto& sign : signs) {
        const double centre = (sign.at.left + sign.at.right) / 2.0;
        DrawTextRun(canvas, sign.text, centre - MeasureText(sign.text, digit.size).advance / 2.0,
                    baseline - labels::kDash.top + sign.at.top, digit);
    }

    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, labels::kWhite.left, labels::kWhite.top, labels::kWhite.right - labels::kWhite.left,
                    labels::kWhite.bottom - labels::kWhite.top);
    SetColour(cr, colours::kWhite);
    cairo_fill(cr);
    return canvas;
}

} // namespace pictures
