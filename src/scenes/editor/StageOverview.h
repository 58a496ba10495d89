#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "editing/StageSheet.h"
#include "platform/Device.h"
#include "platform/Texture.h"

// The stage as a small picture of flat colours, a few pixels a cell, made once and again only
// after an edit: the zoomed-out views draw it in one piece instead of 12,600 pictures a frame.
namespace editor {

class CStageOverview {
public:
    explicit CStageOverview(int pixelsPerCell) : mPixelsPerCell(pixelsPerCell) {}

    // Makes the picture anew when the sheet changed since; null when the device cannot make one.
    const platform::Texture* Picture(platform::Device& device, const CStageSheet& sheet, long sheetRevision);
    int PixelsPerCell() const { return mPixelsPerCell; }
    void Release() { mpPicture.reset(); }

private:
    void Paint(const CStageSheet& sheet);

    int mPixelsPerCell;
    std::vector<uint32_t> mPixels;
    std::unique_ptr<platform::Texture> mpPicture;
    long mRevision = -1;
};

// The colour of pixel (x, y) of a cell holding `symbol`, drawn `size` pixels square; 0 (clear)
// where it shows the sky.
uint32_t OverviewPixel(char symbol, int size, int x, int y);
// The stage's sky in the overview, under every cell.
inline constexpr uint32_t kStageSky = 0xFF34476A;

} // namespace editor
