#pragma once
#include <memory>

#include "platform/Device.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The grid over the stage at the nearest zoom, as one picture a cell larger than the view each
// way, drawn shifted by where the view stands within a cell: one draw, where a line each would
// cost the software renderer several milliseconds a frame. (The farther zooms carry their grid
// in the overview picture.)
namespace editor {

class CGridPicture {
public:
    // Draws the grid of `cell`-pixel cells over a view of `width` x `height` whose top-left is
    // at `origin` (in pixels of the stage); makes the picture on first use.
    void Draw(platform::Sprite* sprite, platform::Device* device, platform::Vec2 origin, int cell, int width, int height);
    void Release() { mpPicture.reset(); }

private:
    std::unique_ptr<platform::Texture> mpPicture;
    int mCell = 0;
};

} // namespace editor
