#pragma once
#include "app/Geometry.h"
#include "editing/StageSheet.h"
#include "platform/Types.h"

// Where the editor looks: the part of the stage its view shows, at one of four zooms (a cell of
// 40, 20 or 10 pixels, or the whole stage across the screen), and the screen point of a cell.
namespace editor {

class CEditorView {
public:
    // The view fills the screen above the editor's bar.
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 640.0f;
    static constexpr int kZooms = 4;

    int Zoom() const { return mZoom; }
    // Pixels of the screen a cell takes at the zoom.
    float CellPixels() const;
    // Zooms in (-1) or out (+1) by a step, keeping the stage point under (x, y) of the view where it is.
    void ZoomBy(int steps, platform::Vec2 anchor);
    // Moves the view by screen pixels.
    void ScrollBy(float dx, float dy);
    // Moves the view the least that shows the whole cell.
    void Show(StageCellAt cell);

    // The stage's pixel (its own 40-pixel cells) at the view's top-left corner.
    platform::Vec2 Origin() const { return mOrigin; }
    // The screen point of a stage pixel, and the other way.
    platform::Vec2 ToScreen(platform::Vec2 stage) const;
    platform::Vec2 ToStage(platform::Vec2 screen) const;
    // The cell under a screen point; nothing inside the stage when it is off it.
    StageCellAt CellAt(platform::Vec2 screen) const;
    platform::Vec2 CellTopLeft(StageCellAt cell) const;

private:
    void Clamp();

    int mZoom = 0;
    platform::Vec2 mOrigin{0.0f, kCellSize * kMapRows - kHeight};
};

} // namespace editor
