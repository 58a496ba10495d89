/*
 * Turns a stage sheet into one flat-colour picture, pixelsPerCell pixels square per cell, and
 * keeps it as a texture until the sheet's revision changes. Picture checks the revision, and Paint
 * fills a pixel buffer cell by cell from OverviewPixel. Over then flattens each cell colour onto
 * the sky, so every pixel comes out fully opaque. The buffer and the texture are kept between
 * calls, so a repaint reuses both when the device can update the texture in place.
 */
#include "scenes/editor/StageOverview.h"

#include <algorithm>
#include <cstdlib>

#include "app/Geometry.h"

namespace editor {

namespace {

// Colours are 0xAARRGGBB, since Over reads alpha from the top byte. The translucent ones (enemy
// wall, goal area, grid) let the sky show through.
constexpr uint32_t kGrass = 0xFF5DBB4A;
constexpr uint32_t kSoil = 0xFF8A5A33;
constexpr uint32_t kSoilDark = 0xFF6E4526;
constexpr uint32_t kStone = 0xFF9AA0A8;
constexpr uint32_t kStoneEdge = 0xFF6C727A;
constexpr uint32_t kPlank = 0xFFC98E4E;
constexpr uint32_t kSpike = 0xFFE0E4EA;
constexpr uint32_t kEnemyWall = 0x90FF5A5A;
constexpr uint32_t kGoal = 0xFFFFD54F;
constexpr uint32_t kGoalArea = 0x80FFD54F;
constexpr uint32_t kSign = 0xFFD9A566;
constexpr uint32_t kGridPixel = 0x30FFFFFF;
// Pictures with cells this large carry the grid (the whole stage's does not).
constexpr int kGridFrom = 8;

// A round blob of `colour` filling `share` of the cell about its middle.
uint32_t Blob(uint32_t colour, int size, int x, int y, float share)
{
    // Distances are measured from pixel centres (the +0.5). With size 10 and share 0.8 the radius
    // is 4, so corner pixel (0,0), at dx = dy = -4.5, lies outside and stays clear.
    const float half = static_cast<float>(size) / 2.0f;
    const float dx = static_cast<float>(x) + 0.5f - half;
    const float dy = static_cast<float>(y) + 0.5f - half;
    const float radius = half * share;
    return dx * dx + dy * dy <= radius * radius ? colour : 0u;
}

} // namespace

uint32_t OverviewPixel(char symbol, int size, int x, int y)
{
    // Size 10 gives a band of 2 rows. In smaller cells the band is a single row, so grass and
    // planks still show.
    const int band = size >= 8 ? size / 4 : 1; // the grass top, the plank's thickness
    switch (symbol) {
    case '=': return y < band ? kGrass : kSoil;
    case '#': return ((x + 2 * y) % 5 == 0 && size >= 8) ? kSoilDark : kSoil;
    case '%': return (x == 0 || y == 0 || x == size - 1 || y == size - 1) && size >= 8 ? kStoneEdge : kStone;
    case '-': return y < band ? kPlank : 0u;
    case '^': {
        // Two teeth pointing up.
        const int tooth = size / 2 > 0 ? size / 2 : 1;
        const int middle = x % tooth;
        // A tooth's lit width grows with y, so it points up. With size 10, tooth is 5: column 7
        // (middle 2) is lit from the top, while column 5 (middle 0) needs 4 <= y*5/10, that is y
        // >= 8. Small cells add 1 so the teeth stay visible.
        return std::abs(2 * middle - tooth + 1) <= (y * tooth) / size + (size < 8 ? 1 : 0) ? kSpike : 0u;
    }
    case '|': return (x + y) % 4 < 2 ? kEnemyWall : 0u;
    case 'G': return kGoal;
    case 'g': return kGoalArea;
    case 'w': return Blob(0xFFFF8A3D, size, x, y, 0.8f);
    case 'j': return Blob(0xFF7BD65A, size, x, y, 0.8f);
    case 'f': return Blob(0xFF5CC8FF, size, x, y, 0.8f);
    case 's': return Blob(0xFFC38BFF, size, x, y, 0.8f);
    case '*': return Blob(0xFFFFEB3B, size, x, y, 0.5f);
    case '$': return Blob(0xFFFFEB3B, size, x, y, 1.0f);
    case '+': return Blob(0xFFFF6F91, size, x, y, 0.9f);
    case '1': case '2': case '3': case '4': case '5': case '6': case '7':
        return y < size / 2 + 1 ? kSign : ((x == size / 2) ? kSign : 0u);
    default: return 0u;
    }
}

// `over` laid on `under` by its alpha: the picture is opaque, so it draws without blending.
uint32_t Over(uint32_t over, uint32_t under)
{
    const uint32_t alpha = over >> 24;
    auto channel = [&](int shift) {
        const uint32_t a = (over >> shift) & 0xFF;
        const uint32_t b = (under >> shift) & 0xFF;
        // This is a straight alpha blend per channel. The grid's alpha of 48 over a sky channel of
        // 52 gives (255*48 + 52*207) / 255 = 90, and alpha 0 leaves `under` unchanged.
        return ((a * alpha + b * (255 - alpha)) / 255) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

void CStageOverview::Paint(const CStageSheet& sheet)
{
    const int size = mPixelsPerCell;
    const int width = kMapCols * size;
    const uint32_t grid = Over(kGridPixel, kStageSky);
    // The buffer is row-major for the whole stage and is reset to the sky on each paint, so cells
    // that draw nothing cost nothing.
    mPixels.assign(static_cast<size_t>(width) * static_cast<size_t>(kMapRows * size), kStageSky);
    for (int row = 0; row < kMapRows; ++row) {
        for (int column = 0; column < kMapCols; ++column) {
            const char symbol = sheet.At({row, column});
            if (symbol == CStageSheet::kEmpty) {
                // The grid, where nothing covers it: a cell's top and left edge, faintly.
                if (size < kGridFrom) continue;
                for (int y = 0; y < size; ++y) {
                    uint32_t* line = &mPixels[static_cast<size_t>((row * size + y) * width + column * size)];
                    if (y == 0) std::fill(line, line + size, grid);
                    else line[0] = grid;
                }
                continue;
            }
            for (int y = 0; y < size; ++y) {
                uint32_t* line = &mPixels[static_cast<size_t>((row * size + y) * width + column * size)];
                for (int x = 0; x < size; ++x) line[x] = Over(OverviewPixel(symbol, size, x, y), kStageSky);
            }
        }
    }
}

const platform::Texture* CStageOverview::Picture(platform::Device& device, const CStageSheet& sheet, long sheetRevision)
{
    // The cache is used only while a texture exists, so after a failed make the same revision
    // paints again.
    if (mpPicture && mRevision == sheetRevision) return mpPicture.get();
    Paint(sheet);
    const int width = kMapCols * mPixelsPerCell;
    const int height = kMapRows * mPixelsPerCell;
    // Updating in place is tried first. Otherwise a new texture replaces the old one, and it may
    // be null.
    if (!mpPicture || !device.UpdateTexture(*mpPicture, mPixels)) mpPicture = device.MakeTexture(width, height, mPixels);
    mRevision = sheetRevision;
    return mpPicture.get();
}

} // namespace editor
