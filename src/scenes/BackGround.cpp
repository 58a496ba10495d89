/*
 * Draws the stage backdrop as two rows of five pictures that follow the camera at a fifth of its
 * speed; CBackGround keeps the textures and the stage view it draws from.
 */
#include "scenes/BackGround.h"

#include "app/Drawing.h"
#include "map/StageView.h"

void CBackGround::Draw(platform::Sprite* sprite)
{
    DrawStageBackground(sprite, mpTexLower, mpTexUpper, mpGame->CameraPos());
}

void DrawStageBackground(platform::Sprite* sprite, const platform::Texture* lower, const platform::Texture* upper,
                         platform::Vec2 camera)
{
    const platform::Rect whole{0, 0, 1280, 720};
    const platform::Vec3 corner{};
    for (int i = 0; i < 5; ++i) {
        // Neighbours overlap by a pixel so no seam shows between them.
        const float x = static_cast<float>(i) * 1279.0f - camera.x / 5.0f;
        // With camera.x = 500 the first column starts at x = -100 and the next at 1179. The upper
        // row, at -560, overlaps the 720-tall lower row, at 150, by 10 pixels.
        DrawSprite(sprite, lower, whole, corner, platform::Matrix::Translation(x, 150.0f - camera.y / 5.0f, 0.0f),
                   0xFFFFFFFF);
        DrawSprite(sprite, upper, whole, corner, platform::Matrix::Translation(x, -560.0f - camera.y / 5.0f, 0.0f),
                   0xFFFFFFFF);
    }
}

void CBackGround::Release()
{
    // The setters ignore null, so this is the only way to let go of the textures.
    mpTexLower = nullptr;
    mpTexUpper = nullptr;
}
