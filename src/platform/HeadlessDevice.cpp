/*
 * Stands in for a device that draws nothing: Clear only records the colour and counts calls.
 * Textures carry a size, a path and a share of the picture budget. Each path is decoded once and
 * its size and warning are kept in mKnown, so later loads of that path only check the budget.
 */
#include "platform/HeadlessDevice.h"

#include "platform/ImageFile.h"

namespace platform {

void HeadlessDevice::Clear(Color color)
{
    mFrame.clearColor = color;
    ++mFrame.clears;
}

std::unique_ptr<Texture> HeadlessDevice::LoadTexture(const std::string& path, std::string& error)
{
    auto known = mKnown.find(path);
    if (known == mKnown.end()) {
        std::string warning;
        const SurfacePtr surface = LoadImageSurface(path, mPictures, error, warning);
        if (!surface) return nullptr;
        known = mKnown.emplace(path, Known{surface->w, surface->h, warning}).first;
    } else if (!mPictures.Fits(known->second.width, known->second.height, error)) {
        return nullptr;
    }
    const Known& picture = known->second;
    // Every load of a path reports the warning from its first decode.
    error = picture.warning;
    ++mTexturesLoaded;
    return std::make_unique<HeadlessTexture>(path, picture.width, picture.height,
                                             mPictures.Take(picture.width, picture.height));
}

std::unique_ptr<Texture> HeadlessDevice::MakeTexture(int width, int height, std::span<const uint32_t> argb)
{
    std::string error;
    // The pixel count must equal width times height; for example, 4 x 3 needs exactly 12 pixels.
    if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) ||
        !mPictures.Fits(width, height, error)) {
        return nullptr;
    }
    return std::make_unique<HeadlessTexture>("(made)", width, height, mPictures.Take(width, height));
}

} // namespace platform
