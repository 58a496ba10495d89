/*
 * Measures and draws one line of text with cairo's toy font API in a bold sans face. Each public
 * function first measures the string on a throwaway one-pixel canvas. It then places the pen so
 * that either the ink box is centred on a point or the pen starts on a baseline. Paint builds one
 * text path from that position and uses it in turn for a soft shadow, a rounded outline, a
 * vertical gradient fill and an optional gloss band.
 */
#include "images/Lettering.h"

#include "images/Shapes.h"

namespace {

void SelectFont(cairo_t* cr, double size)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

// A fresh 1 x 1 canvas keeps measuring away from the target canvas's state. The font has to be
// selected exactly as Paint selects it, or the measured box would not match the drawn letters.
cairo_text_extents_t Extents(const std::string& text, double size)
{
    Canvas scratch(1, 1);
    SelectFont(scratch.Cr(), size);
    cairo_text_extents_t extents;
    cairo_text_extents(scratch.Cr(), text.c_str(), &extents);
    return extents;
}

// Shadow, outline, fill and gloss of the text whose pen starts at (x, y), turned by the
// style's rotation about (pivotX, pivotY).
void Paint(const Canvas& canvas, const std::string& text, double x, double y, double pivotX, double pivotY,
           double top, double bottom, const TextStyle& style)
{
    // The closure saves and restores the target's state around the rotation. Each call therefore
    // adds the same turned text path and leaves no matrix behind, so it can build the path once
    // for the shadow and again here.
    const PathFn path = [&](cairo_t* target) {
        cairo_save(target);
        cairo_translate(target, pivotX, pivotY);
        cairo_rotate(target, style.rotation);
        cairo_translate(target, -pivotX, -pivotY);
        SelectFont(target, style.size);
        cairo_move_to(target, x, y);
        cairo_text_path(target, text.c_str());
        cairo_restore(target);
    };
    // The shadow is drawn before the outline and fill so that they cover it. A shadowAlpha of zero
    // or less skips it.
    if (style.shadowAlpha > 0) {
        SoftShadow(canvas, path, style.outline, style.shadowOffset * 0.6, style.shadowOffset, style.shadowBlur,
                   style.shadowAlpha);
    }
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, style.outlineColour);
    cairo_set_line_width(cr, style.outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke comes before the fill, so the fill covers the inner half of the outline and only
    // the outer half shows. The preserve keeps the path for the fill.
    cairo_stroke_preserve(cr);
    // The matrix has been restored, so the gradient runs down the untransformed y axis from the
    // ink's top to its bottom, even on rotated text.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(fill, 0, style.fillTop.r, style.fillTop.g, style.fillTop.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, style.fillBottom.r, style.fillBottom.g, style.fillBottom.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    if (style.gloss) {
        // Clipping to the preserved text path keeps the shine on the letters. The band covers the
        // upper 60 % of the ink and peaks at 0.85 alpha 45 % of the way down. With top 100 and
        // bottom 150 it peaks at y 113.5 and ends at y 130.
        cairo_clip(cr);
        const double height = bottom - top;
        cairo_pattern_t* shine = cairo_pattern_create_linear(0, top, 0, top + height * 0.6);
        cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(shine, 0.45, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.0);
        cairo_set_source(cr, shine);
        cairo_paint(cr);
        cairo_pattern_destroy(shine);
    }
    // cairo_restore does not restore the path, so the text path is cleared first, or it would be
    // left on the canvas for the next drawing.
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace

TextMetrics MeasureText(const std::string& text, double size)
{
    const cairo_text_extents_t extents = Extents(text, size);
    // above is the ink's rise over the baseline and below its drop under it. For example,
    // y_bearing -30 and height 38 give above 30 and below 8.
    return {extents.width, extents.height, extents.x_advance, -extents.y_bearing, extents.y_bearing + extents.height};
}

void DrawText(const Canvas& canvas, const std::string& text, double cx, double cy, const TextStyle& style)
{
    const cairo_text_extents_t extents = Extents(text, style.size);
    // Subtracting the bearings puts the ink box's centre on (cx, cy). With x_bearing 2, width 40
    // and cx 100, the pen starts at x 78. The rotation pivots about that same centre.
    const double x = cx - (extents.x_bearing + extents.width / 2);
    const double y = cy - (extents.y_bearing + extents.height / 2);
    Paint(canvas, text, x, y, cx, cy, cy - extents.height / 2, cy + extents.height / 2, style);
}

double DrawTextRun(const Canvas& canvas, const std::string& text, double x, double baseline, const TextStyle& style)
{
    const cairo_text_extents_t extents = Extents(text, style.size);
    // The gradient spans the ink box, from baseline + y_bearing down by its height. The rotation
    // pivots about the pen's start on the baseline.
    const double top = baseline + extents.y_bearing;
    Paint(canvas, text, x, baseline, x, baseline, top, top + extents.height, style);
    return extents.x_advance;
}
