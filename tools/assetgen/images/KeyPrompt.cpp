/*
 * Draws one-line key prompts, shrinking the whole line to fit before placing each run, and dark
 * rounded plates to sit behind lettering.
 */
#include "images/KeyPrompt.h"

#include "images/Lettering.h"
#include "images/Shapes.h"

void DrawKeyPrompt(const Canvas& canvas, const std::vector<PromptRun>& runs, double cx, double cy, double size,
                   double maxWidth, const LetteringFace& face)
{
    std::string whole;
    for (const PromptRun& run : runs) {
        whole += run.text;
    }
    const double fitted = FittedSize(whole, size, maxWidth);
    double x = cx - MeasureText(whole, fitted).advance / 2;
    // The baseline comes from the height of "GEM", not the prompt's own text, so different prompts
    // at one size sit at the same height.
    const double baseline = cy + MeasureText("GEM", fitted).height / 2;
    for (const PromptRun& run : runs) {
        x += DrawTextRun(canvas, run.text, x, baseline, face.style(fitted, run.key ? fills::kKey : face.words));
    }
}

void DrawPlate(cairo_t* cr, double x, double y, double w, double h, double alpha)
{
    cairo_new_path(cr);
    // A corner radius of h/2 makes the plate's ends fully round.
    RoundedRectPath(cr, x, y, w, h, h / 2);
    SetColour(cr, Hex(0x1E1838), alpha);
    cairo_fill(cr);
}
