/*
 * Draws the grid as one cached picture, a cell wider and taller than the view, made again only
 * when there is none or the cell size changes. Each draw shows a view-sized window of it, offset
 * by where the origin falls within a cell, so the lines follow scrolling.
 */
#include "scenes/editor/GridPicture.h"

#include <cmath>
#include <vector>

#include "app/Drawing.h"

namespace editor {

namespace {

constexpr uint32_t kGridPixel = 0x30FFFFFF;

} // namespace

void CGridPicture::Draw(platform::Sprite* sprite, platform::Device* device, platform::Vec2 origin, int cell, int width,
                        int height)
{
    // A cell of zero would divide by zero in the modulo below.
    if (cell <= 0) return;
    const int pictureWidth = width + cell;
    const int pictureHeight = height + cell;
    if (!mpPicture || mCell != cell) {
        if (device == nullptr) return;
        std::vector<uint32_t> pixels(static_cast<size_t>(pictureWidth) * static_cast<size_t>(pictureHeight), 0u);
        for (int y = 0; y < pictureHeight; ++y) {
            for (int x = 0; x < pictureWidth; ++x) {
                if (x % cell == 0 || y % cell == 0) pixels[static_cast<size_t>(y * pictureWidth + x)] = kGridPixel;
            }
        }
        mpPicture = device->MakeTexture(pictureWidth, pictureHeight, pixels);
        mCell = cell;
        // With no picture made, the next call tries again.
        if (!mpPicture) return;
    }
    const auto phase = [cell](float at) {
        const int whole = static_cast<int>(std::floor(at));
        // Adding the cell keeps negative origins in range: at -5 with cells of 20, -5 % 20 is -5,
        // and (-5 + 20) % 20 gives 15.
        return ((whole % cell) + cell) % cell;
    };
    const int phaseX = phase(origin.x);
    const int phaseY = phase(origin.y);
    DrawSprite(sprite, mpPicture.get(), platform::Rect{phaseX, phaseY, phaseX + width, phaseY + height}, {},
               platform::Matrix::Translation(0.0f, 0.0f, 0.0f), 0xFFFFFFFF);
}

} // namespace editor
