// How the stage editor draws: the stage as the game draws it at the nearest zoom (its pictures
// behind, the tiles, pits and signs, the enemies and items in their first pictures, the hero
// at its start), or its overview picture farther out; over it what the game leaves unseen (enemy
// walls, the goal's area), the grid, the cursor and the selection; below it the bar with the
// brushes and the status line; over everything the open panel.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/Drawing.h"
#include "app/GameFrame.h"
#include "app/KeyPlate.h"
#include "app/LabelSheet.h"
#include "app/ScreenColours.h"
#include "app/SignSheet.h"
#include "app/TextDrawing.h"
#include "app/TypeScale.h"
#include "editing/SheetCompile.h"
#include "map/Map.h"
#include "scenes/BackGround.h"
#include "scenes/editor/EditorPalette.h"
#include "scenes/editor/StageEditor.h"

using namespace editor;

namespace {

using screencolours::kHudGold;
using screencolours::kPanel;
using screencolours::kWhite;

// The bar fills what is left of a 720-pixel-high screen below the editor view.
constexpr float kBarTop = CEditorView::kHeight;
constexpr float kBarHeight = 720.0f - CEditorView::kHeight;
// The top byte of each colour is its alpha, as the outline in DrawMarks relies on when it swaps in
// 0x28. The two tints are partly see-through so the stage shows beneath them.
constexpr platform::Color kSky = 0xFF1F2A40;
constexpr platform::Color kStarYellow = 0xFFFFFF00; // the stars glow yellow, as in the stage
constexpr platform::Color kCursorColour = 0xFFFFD54F;
constexpr platform::Color kSelectionColour = 0xFF7FE3FF;
constexpr platform::Color kEnemyWallTint = 0x70FF4040;
constexpr platform::Color kGoalAreaTint = 0x60FFD54F;
constexpr platform::Color kRed = 0xFFFF6B6B;
constexpr platform::Color kGreen = 0xFF8BE38B;

// The scaling comes before the translation, so a picture is scaled about its own origin first and
// only then moved to (left, top). A point given as the sprite's centre therefore lands exactly at
// (left, top) whatever the scale.
platform::Matrix Place(float left, float top, float scale = 1.0f)
{
    return platform::Matrix::Scaling(scale, scale, 1.0f) * platform::Matrix::Translation(left, top, 0.0f);
}

} // namespace

void CStageEditor::DrawBox(platform::Sprite* sprite, float left, float top, float width, float height,
                           platform::Color color)
{
    DrawPlateRect(sprite, mpLabels, left, top, width, height, color);
}

// The top and bottom bars span the full width, while the side bars only fill the gap between them,
// so no corner is painted twice and translucent colours stay even. With height 40 and thickness 2,
// the sides start at top + 2 and are 36 high.
void CStageEditor::DrawFrameBox(platform::Sprite* sprite, float left, float top, float width, float height,
                                float thickness, platform::Color color)
{
    DrawBox(sprite, left, top, width, thickness, color);
    DrawBox(sprite, left, top + height - thickness, width, thickness, color);
    DrawBox(sprite, left, top + thickness, thickness, height - 2.0f * thickness, color);
    DrawBox(sprite, left + width - thickness, top + thickness, thickness, height - 2.0f * thickness, color);
}

// Returns whatever DrawTextLine returns; DrawBar treats that value as the distance to advance the
// pen.
float CStageEditor::Text(platform::Sprite* sprite, const std::string& text, float x, float y, float size,
                         platform::Color color)
{
    return DrawTextLine(sprite, mpFont, text, x, y, TextScale(size), color);
}

// The map's grids follow the sheet: the same compiler that saves it.
void CStageEditor::RefreshMap()
{
    // The map is recompiled only when the session's revision has moved since the last copy. The
    // revision is stored only after every grid has been copied and GridsChanged has run, so a
    // partly copied map is never marked current.
    if (mMapRevision == mpSession->revision) return;
    const StageLayers layers = CompileSheet(mpSession->document.Sheet());
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapCols; ++c) {
            // Five layers are copied cell by cell into the map's own grids: tiles, enemies,
            // scores, heals and signs.
            mpMap->mMapData[r][c] = layers.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)];
            mpMap->mEnemyData[r][c] = layers.enemies[static_cast<size_t>(r)][static_cast<size_t>(c)];
            mpMap->mScoreData[r][c] = layers.scores[static_cast<size_t>(r)][static_cast<size_t>(c)];
            mpMap->mRecoveryData[r][c] = layers.heals[static_cast<size_t>(r)][static_cast<size_t>(c)];
            mpMap->mSignData[r][c] = layers.signs[static_cast<size_t>(r)][static_cast<size_t>(c)];
        }
    }
    mpMap->GridsChanged();
    mMapRevision = mpSession->revision;
}

void CStageEditor::Draw(platform::Sprite* sprite, platform::Device* device)
{
    // The tiles are refreshed from the sheet before the map draws, so an edit shows in the very
    // next frame.
    if (!mpSession) return; // handed to the frame for a play-test
    DrawStage(sprite, device);
    DrawMarks(sprite, device);
    DrawBar(sprite);
    DrawPanel(sprite);
}

void CStageEditor::DrawStage(platform::Sprite* sprite, platform::Device* device)
{
    const CEditorView& view = mpSession->view;
    if (view.Zoom() == 0) {
        RefreshMap();
        const platform::Vec2 camera = view.Origin();
        DrawStageBackground(sprite, mpLower, mpUpper, camera);
        // The map is given the camera before it draws its backdrop and tiles, so they are placed
        // for this view.
        mpMap->Update(camera);
        mpMap->DrawBackdrop(sprite);
        mpMap->DrawTiles(sprite);
        DrawObjects(sprite, device);
        return;
    }
    // The farthest zoom uses the overview of the whole stage; every other zoom except 0 uses the
    // close overview. Each keeps its own picture, built for the current revision.
    CStageOverview& overview = view.Zoom() == CEditorView::kZooms - 1 ? mWholeOverview : mCloseOverview;
    const platform::Texture* picture =
        device != nullptr ? overview.Picture(*device, mpSession->document.Sheet(), mpSession->revision) : nullptr;
    if (picture == nullptr) return;
    // Converts the overview's own cell size to the view's. For example, an overview holding 10
    // pixels per cell, shown where cells are 20 pixels wide, is drawn at scale 2.
    const float scale = view.CellPixels() / static_cast<float>(overview.PixelsPerCell());
    const platform::Vec2 corner = view.ToScreen({0.0f, 0.0f});
    // Beyond the stage's edges (above and below it when it is lower than the view) a darker sky;
    // the stage's own is in its picture, which covers the rest without blending.
    const platform::Vec2 end = view.ToScreen({kStageWidth, kStageHeight});
    // Sky is drawn only above, below and to the right of the stage. Clamp keeps a narrow stage
    // against the left edge, so no band is needed on that side.
    if (corner.y > 0.0f) DrawBox(sprite, 0.0f, 0.0f, CEditorView::kWidth, corner.y, kSky);
    if (end.y < CEditorView::kHeight) DrawBox(sprite, 0.0f, end.y, CEditorView::kWidth, CEditorView::kHeight - end.y, kSky);
    if (end.x < CEditorView::kWidth) DrawBox(sprite, end.x, 0.0f, CEditorView::kWidth - end.x, CEditorView::kHeight, kSky);
    DrawSprite(sprite, picture, platform::Rect{0, 0, picture->Width(), picture->Height()}, {}, Place(corner.x, corner.y, scale),
               kWhite);
    // The hero's start, as a mark the size of a cell.
    const platform::Vec2 start = view.CellTopLeft(mpSession->document.Sheet().Start());
    DrawFrameBox(sprite, start.x, start.y, view.CellPixels(), view.CellPixels(), 2.0f, kGreen);
}

// The enemies and items where the game puts them as the stage begins, in their first pictures;
// the hero at its start; the goal's star on its marker.
void CStageEditor::DrawObjects(platform::Sprite* sprite, platform::Device* device)
{
    const CEditorView& view = mpSession->view;
    const CStageSheet& sheet = mpSession->document.Sheet();
    const platform::Vec2 origin = view.Origin();
    // The visible columns and rows are widened by two cells on each side and clamped to the map.
    // This catches pictures that overhang into view from cells just outside it. Stage units equal
    // screen pixels here, because only zoom 0 draws objects.
    const int firstColumn = std::max(0, static_cast<int>(origin.x / kCellSize) - 2);
    const int lastColumn = std::min(kMapCols - 1, static_cast<int>((origin.x + CEditorView::kWidth) / kCellSize) + 2);
    const int firstRow = std::max(0, static_cast<int>(origin.y / kCellSize) - 2);
    const int lastRow = std::min(kMapRows - 1, static_cast<int>((origin.y + CEditorView::kHeight) / kCellSize) + 2);
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const char symbol = sheet.At({r, c});
            // Empty cells and signs '1' to '7' are skipped here; the signs come from the sign grid
            // that RefreshMap copies into the map. Tile symbols reach the switch's default and
            // draw nothing.
            if (symbol == CStageSheet::kEmpty || (symbol >= '1' && symbol <= '7')) continue;
            const platform::Vec2 at = view.CellTopLeft({r, c});
            switch (symbol) {
            case '|': DrawBox(sprite, at.x, at.y, kCellSize, kCellSize, kEnemyWallTint); break;
            case 'g': DrawBox(sprite, at.x, at.y, kCellSize, kCellSize, kGoalAreaTint); break;
            // The goal marker uses a stronger alpha (0xA0) than the goal area's tint, so it stands
            // out within that area.
            case 'G': DrawBox(sprite, at.x, at.y, kCellSize, kCellSize, 0xA0FFD54F); break;
            // An enemy starts centred on its cell's top-left corner.
            case 'w':
            case 'j':
            case 'f':
            case 's': {
                const EnemyPicture enemy = EnemyPictureOf(symbol);
                // The centre is half the picture's width and height, so the enemy's middle sits on
                // the cell's top-left corner.
                const platform::Vec3 centre{static_cast<float>(enemy.rect.right - enemy.rect.left) / 2.0f,
                                            static_cast<float>(enemy.rect.bottom - enemy.rect.top) / 2.0f, 0.0f};
                DrawSprite(sprite, enemy.texture, enemy.rect, centre, Place(at.x, at.y), kWhite);
                break;
            }
            case '*':
            case '$': {
                // Each star opens and closes its own glow pass, so the rest of the sprites are
                // drawn without that blending.
                BeginBlendPass(sprite, device, kGlowPass);
                DrawSprite(sprite, mpStar, platform::Rect{0, 0, 40, 40}, {}, Place(at.x, at.y, symbol == '$' ? 2.0f : 1.0f),
                           kStarYellow);
                EndBlendPass(sprite, device);
                break;
            }
            case '+':
                // The heart is centred at (30, 30) and placed at the cell's bottom-right corner,
                // so it is drawn centred on that corner.
                DrawSprite(sprite, mpHeart, platform::Rect{0, 0, 60, 60}, {30.0f, 30.0f, 0.0f},
                           Place(at.x + kCellSize, at.y + kCellSize), kWhite);
                break;
            default: break;
            }
        }
    }
    // The hero stands with its feet on the start cell's floor, as the stage begins.
    const platform::Vec2 start = view.CellTopLeft(sheet.Start());
    // The hero's pivot is its bottom middle (22.5, 75). Placing it at the middle of the start
    // cell's lower edge stands its feet on that edge. Alpha 0xE0 leaves it slightly see-through.
    DrawSprite(sprite, mpHero, platform::Rect{0, 0, 45, 75}, {22.5f, 75.0f, 0.0f}, Place(start.x + kCellSize / 2.0f, start.y + kCellSize),
               0xE0FFFFFF);
}

// The grid, the selection, a rectangle being drawn and the cursor.
void CStageEditor::DrawMarks(platform::Sprite* sprite, platform::Device* device)
{
    const CEditorSession& session = *mpSession;
    const CEditorView& view = session.view;
    const float cell = view.CellPixels();
    // The grid is drawn only at zoom 0, and only when G has turned it on.
    if (view.Zoom() == 0 && session.gridShown) {
        mGrid.Draw(sprite, device, view.Origin(), static_cast<int>(kCellSize), static_cast<int>(CEditorView::kWidth),
                   static_cast<int>(CEditorView::kHeight));
    }
    // Puts two corners given in any order into a top-left corner and a corner one past the
    // bottom-right, so both end cells are covered. For example, a = (5,3) and b = (2,7) give top
    // (2,3) and bottom (6,8), which spans rows 2 to 5 and columns 3 to 7.
    auto outline = [&](StageCellAt a, StageCellAt b, platform::Color color) {
        const StageCellAt top{std::min(a.row, b.row), std::min(a.column, b.column)};
        const StageCellAt bottom{std::max(a.row, b.row) + 1, std::max(a.column, b.column) + 1};
        const platform::Vec2 from = view.CellTopLeft(top);
        const platform::Vec2 to = view.CellTopLeft(bottom);
        // The fill keeps the outline's colour but replaces its alpha with 0x28, so the covered
        // cells stay visible.
        DrawBox(sprite, from.x, from.y, to.x - from.x, to.y - from.y, (color & 0x00FFFFFF) | 0x28000000);
        DrawFrameBox(sprite, from.x, from.y, to.x - from.x, to.y - from.y, 2.0f, color);
    };
    // Up to three rectangles can be drawn: the finished selection, a range being laid out by keys
    // from its anchor, and one being dragged with the pointer.
    if (session.selection) outline(session.selection->corner, session.selection->other, kSelectionColour);
    if (session.anchor) outline(*session.anchor, session.cursor, kSelectionColour);
    if (mPointerAnchor) outline(*mPointerAnchor, session.cursor, kSelectionColour);
    // However small the cells, the cursor stays big enough to find.
    const platform::Vec2 at = view.CellTopLeft(session.cursor);
    // The cursor is at least 12 pixels across and grows evenly about the cell. A 4-pixel cell
    // gives side 12 and grow 4; a 40-pixel cell gives side 42 and grow 1.
    const float side = std::max(cell + 2.0f, 12.0f);
    const float grow = (side - cell) / 2.0f;
    DrawFrameBox(sprite, at.x - grow, at.y - grow, side, side, cell >= 10.0f ? 3.0f : 2.0f, kCursorColour);
}

// An enemy's first picture: the first cell of its kind's sheet.
CStageEditor::EnemyPicture CStageEditor::EnemyPictureOf(char symbol) const
{
    // Any symbol that is not 'w', 'j' or 'f' gets the slime's picture, so callers pass only enemy
    // symbols. The walker's rectangle starts one pixel down its sheet.
    switch (symbol) {
    case 'w': return {mpWalker, platform::Rect{0, 1, 45, 76}};
    case 'j': return {mpJumper, platform::Rect{0, 0, 64, 80}};
    case 'f': return {mpFlyer, platform::Rect{0, 0, 64, 64}};
    default: return {mpSlime, platform::Rect{0, 0, 40, 40}};
    }
}

// One brush's picture in a square of `size` pixels.
void CStageEditor::DrawSymbol(platform::Sprite* sprite, char symbol, float left, float top, float size)
{
    const float scale = size / kCellSize;
    const platform::Vec3 corner{};
    switch (symbol) {
    case '=': case '#': case '%': case '-': case '^': {
        // Codes 1 to 5 choose consecutive 40-pixel columns of the chip sheet; '-' is code 4, for
        // example, which is x 120 to 160.
        const int code = symbol == '=' ? 1 : symbol == '#' ? 2 : symbol == '%' ? 3 : symbol == '-' ? 4 : 5;
        DrawSprite(sprite, mpChips, platform::Rect{40 * (code - 1), 0, 40 * code, 40}, corner, Place(left, top, scale), kWhite);
        return;
    }
    case '|': DrawBox(sprite, left, top, size, size, kEnemyWallTint); return;
    case 'G':
        // The source rectangle is the texture's size divided by its density (at least 1), and the
        // scale fits that width to `size`. A missing texture falls back to a one-pixel rectangle
        // at scale 1.
        DrawSprite(sprite, mpGoalStar, platform::Rect{0, 0, mpGoalStar ? mpGoalStar->Width() / std::max(1, mpGoalStar->Density()) : 1,
                                                      mpGoalStar ? mpGoalStar->Height() / std::max(1, mpGoalStar->Density()) : 1},
                   corner, Place(left, top, mpGoalStar ? size / static_cast<float>(mpGoalStar->Width() / std::max(1, mpGoalStar->Density())) : 1.0f),
                   kWhite);
        return;
    case 'g': DrawBox(sprite, left, top, size, size, kGoalAreaTint); return;
    case 'w':
    case 'j':
    case 'f':
    case 's': {
        // As tall as the square, in its middle.
        const EnemyPicture enemy = EnemyPictureOf(symbol);
        const auto width = static_cast<float>(enemy.rect.right - enemy.rect.left);
        const auto height = static_cast<float>(enemy.rect.bottom - enemy.rect.top);
        // The picture is fitted by height and centred across. For example, the 45 by 75 walker in
        // a 30-pixel square gets fit 0.4, is 18 pixels wide and is shifted right by 6.
        const float fit = size / height;
        DrawSprite(sprite, enemy.texture, enemy.rect, corner, Place(left + (size - width * fit) / 2.0f, top, fit), kWhite);
        return;
    }
    // The small star is drawn at 60 percent and offset by 20 percent of the square, which centres
    // it (0.2 + 0.6 + 0.2). The big star fills the whole square.
    case '*': DrawSprite(sprite, mpStar, platform::Rect{0, 0, 40, 40}, corner, Place(left + size * 0.2f, top + size * 0.2f, scale * 0.6f), 0xFFFFFF40); return;
    case '$': DrawSprite(sprite, mpStar, platform::Rect{0, 0, 40, 40}, corner, Place(left, top, scale), 0xFFFFFF40); return;
    case '+': DrawSprite(sprite, mpHeart, platform::Rect{0, 0, 60, 60}, corner, Place(left, top, size / 60.0f), kWhite); return;
    // The hero is scaled so its 75-pixel height fills the square and is moved right by a fifth of
    // it.
    case kStartBrush: DrawSprite(sprite, mpHero, platform::Rect{0, 0, 45, 75}, corner, Place(left + size * 0.2f, top, size / 75.0f), kWhite); return;
    default: break;
    }
    // Signs reach this point through the default case. Digits 1 to 7 pick their cell of the sign
    // sheet, scaled from the sheet's sign size to `size`.
    if (symbol >= '1' && symbol <= '7') {
        DrawSprite(sprite, mpSigns, signsheet::SignCell(symbol - '0', false), corner,
                   Place(left, top, size / static_cast<float>(signsheet::kSignSize)), kWhite);
    }
}

// The bar below the view: every brush by its group's digit, the chosen one framed; then the
// status line.
void CStageEditor::DrawBar(platform::Sprite* sprite)
{
    const CEditorSession& session = *mpSession;
    DrawBox(sprite, 0.0f, kBarTop, 1280.0f, kBarHeight, 0xFF141024);
    constexpr float kIcon = 30.0f;
    constexpr float kPitch = 36.0f;
    constexpr float kGroupGap = 10.0f;
    float x = 12.0f;
    int lastGroup = -1;
    // A group's digit is lettered wherever the group changes from the previous brush, with an
    // extra gap before every group but the first. The hero's start, group 0, comes last in the
    // table, so its label appears last.
    for (const Brush& brush : Brushes()) {
        if (brush.group != lastGroup) {
            if (lastGroup >= 0) x += kGroupGap;
            Text(sprite, std::to_string(brush.group), x, kBarTop + 2.0f, typescale::kSmallPrint, kHudGold);
            lastGroup = brush.group;
        }
        DrawSymbol(sprite, brush.symbol, x + 3.0f, kBarTop + 14.0f, kIcon);
        // The frame is 6 pixels larger than the icon and starts 3 pixels before it, which
        // surrounds the icon evenly.
        if (brush.symbol == session.brush) DrawFrameBox(sprite, x, kBarTop + 11.0f, kIcon + 6.0f, kIcon + 6.0f, 2.0f, kCursorColour);
        x += kPitch;
    }
    // What the brush is, beside the brushes.
    const char* tools[] = {"PAINT", "ERASE", "FILL", "SELECT", "PICK"};
    // The strings follow the order of the Tool enum, which is Paint, Erase, Fill, Select, Pick,
    // and the cast indexes them by that order.
    const std::string tool = tools[static_cast<int>(session.tool)];
    Text(sprite, tool + ": " + CellName(session.brush), x + 16.0f, kBarTop + 20.0f, typescale::kCaption, kWhite);

    const CStageSheet& sheet = session.document.Sheet();
    // The status line: where the cursor is and what it holds, the stage's name, whether it is saved
    // and proved, and what is wrong with it; lettered smaller when a long name needs the room.
    std::string where = "COL " + std::to_string(session.cursor.column) + "  ROW " + std::to_string(session.cursor.row) +
                        "   " + CellName(sheet.At(session.cursor));
    if (session.cursor == sheet.Start()) where += " + HERO'S START";
    where += "   " + (sheet.Properties().name.empty() ? std::string("(NO NAME)") : sheet.Properties().name);
    std::vector<std::pair<std::string, platform::Color>> parts{{where, kWhite}};
    if (session.Unsaved()) parts.push_back({"UNSAVED", kHudGold});
    // A holding proof is shown in green. No proof text shows NOT PROVED and a proof of another
    // sheet shows PROOF STALE, both in red.
    parts.push_back({session.Proved() ? "PROVED" : session.proofText.empty() ? "NOT PROVED" : "PROOF STALE",
                     session.Proved() ? kGreen : kRed});
    if (const int problems = ProblemCount(); problems > 0) {
        parts.push_back({std::to_string(problems) + (problems == 1 ? " PROBLEM (K)" : " PROBLEMS (K)"), kRed});
    }
    const std::string help = "F1 KEYS";
    const float statusY = kBarTop + 52.0f;
    // The key hint is right-aligned to 1268, and the status parts must fit in the room to its
    // left.
    const float helpLeft = 1268.0f - TextLineWidth(help, TextScale(typescale::kCaption));
    constexpr float kGap = 16.0f;
    float width = 0.0f;
    // The parts are measured at caption size, each with its trailing gap, and FittedSize chooses
    // the size to draw them at. The gap is then scaled by the same ratio as the text, so the
    // spacing shrinks along with the letters.
    for (const auto& [text, colour] : parts) width += TextLineWidth(text, TextScale(typescale::kCaption)) + kGap;
    const float room = helpLeft - 12.0f - kGap;
    const float scale = TextScale(typescale::FittedSize(typescale::kCaption, width, room));
    float pen = 12.0f;
    for (const auto& [text, colour] : parts) {
        pen += DrawTextLine(sprite, mpFont, text, pen, statusY, scale, colour) + kGap * scale / TextScale(typescale::kCaption);
    }
    Text(sprite, help, helpLeft, statusY, typescale::kCaption, kHudGold);

    // The message shows only while its frame count lasts. Its box is centred across the top of the
    // screen with 16 pixels of padding on each side.
    if (mMessageFrames > 0 && !mMessage.empty()) {
        const float messageWidth = TextLineWidth(mMessage, TextScale(typescale::kBody)) + 32.0f;
        DrawBox(sprite, (1280.0f - messageWidth) / 2.0f, 12.0f, messageWidth, 40.0f, kPanel);
        Text(sprite, mMessage, (1280.0f - messageWidth) / 2.0f + 16.0f, 18.0f, typescale::kBody, kWhite);
    }
}

void CStageEditor::DrawPanel(platform::Sprite* sprite)
{
    if (mPanel == Panel::None) return;
    const float size = typescale::kBody;
    const float line = 32.0f;
    std::vector<std::pair<std::string, platform::Color>> lines;
    std::string title;
    switch (mPanel) {
    case Panel::Help:
        title = "EDITOR KEYS";
        lines = {{"ARROWS OR MOUSE  MOVE THE CURSOR (SHIFT: 8 CELLS)", kWhite},
                 {"SPACE OR LEFT BUTTON  USE THE TOOL    RIGHT BUTTON  ERASE", kWhite},
                 {"B PAINT   E ERASE   F FILL   R SELECT   I PICK", kWhite},
                 {"1-9 0  CHOOSE A BRUSH (AGAIN: THE NEXT OF ITS GROUP)   PAGE UP/DOWN", kWhite},
                 {"CTRL+Z UNDO   CTRL+Y REDO   CTRL+C COPY   CTRL+X CUT   CTRL+V PASTE   M MOVE", kWhite},
                 {"DELETE  ERASE THE SELECTION OR THE CELL", kWhite},
                 {"+ -  ZOOM   WHEEL  SCROLL   CTRL+WHEEL  ZOOM   MIDDLE BUTTON  DRAG   G  GRID", kWhite},
                 {"ENTER  PLAY FROM THE START (A PROOF)   P  PLAY FROM THE CURSOR", kWhite},
                 {"TAB  NAME, TUNE, LOOK, START   K  CHECK THE STAGE   CTRL+S SAVE   CTRL+N NEW", kWhite},
                 {"ESC  BACK TO THE TITLE", kWhite},
                 {"CONTROLLER  D-PAD MOVE   B PAINT   RB ERASE   LB BRUSH   START PLAY", kWhite}};
        break;
    case Panel::Properties: {
        title = "THE STAGE";
        const StageProperties& properties = mpSession->document.Sheet().Properties();
        const StageCellAt start = mpSession->document.Sheet().Start();
        // The name's cursor toggles between "_" and a space every 20 frames.
        const std::string names[] = {"NAME  " + mNameTyped + (mFrames / 20 % 2 == 0 ? "_" : " "),
                                     "TUNE  < " + std::to_string(properties.tune) + " >",
                                     "LOOK  < " + std::to_string(properties.look) + " >",
                                     "START  COL " + std::to_string(start.column) + " ROW " + std::to_string(start.row) +
                                         "   (SPACE: AT THE CURSOR)"};
        for (int i = 0; i < 4; ++i) lines.push_back({names[i], i == mPanelRow ? kHudGold : kWhite});
        lines.push_back({"UP/DOWN CHOOSE   TYPE THE NAME   LEFT/RIGHT CHANGE   TAB CLOSE", kWhite});
        break;
    }
    case Panel::Problems: {
        title = mProblemLines.empty() ? "NOTHING WRONG" : "WHAT IS WRONG";
        // At most ten problems are listed, each in capitals. A problem gets a column and row
        // prefix only when its cell lies inside the sheet.
        for (size_t i = 0; i < mProblemLines.size() && i < 10; ++i) {
            const StageCellAt cell = mProblemCells[i];
            std::string text = mProblemLines[i];
            // Each char is cast to unsigned char before toupper, as toupper requires for any value
            // other than EOF.
            std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
            if (CStageSheet::Inside(cell)) text = "COL " + std::to_string(cell.column) + " ROW " + std::to_string(cell.row) + "  " + text;
            lines.push_back({text, static_cast<int>(i) == mPanelRow ? kHudGold : kWhite});
        }
        lines.push_back({mProblemLines.empty() ? "K CLOSE" : "UP/DOWN CHOOSE   ENTER GO THERE   K CLOSE", kWhite});
        break;
    }
    case Panel::Leave:
        title = "UNSAVED CHANGES";
        lines = {{"S  SAVE AND LEAVE", kWhite}, {"D  LEAVE WITHOUT SAVING", kWhite}, {"ESC  STAY", kWhite}};
        break;
    case Panel::Recover:
        title = "UNSAVED WORK FROM LAST TIME";
        lines = {{"ENTER  BRING IT BACK", kWhite}, {"DELETE  DROP IT", kWhite}};
        break;
    case Panel::None: break;
    }
    // The panel is as wide as its widest line plus 64 pixels of margin, capped at 1240. It is 96
    // pixels high plus 32 per line, so three lines give 192. It is centred across the screen and
    // within the view, but never placed above y = 20.
    float width = TextLineWidth(title, TextScale(typescale::kLead));
    for (const auto& [text, colour] : lines) width = std::max(width, TextLineWidth(text, TextScale(size)));
    width = std::min(width + 64.0f, 1240.0f);
    const float height = 96.0f + line * static_cast<float>(lines.size());
    const float left = (1280.0f - width) / 2.0f;
    const float top = std::max(20.0f, (CEditorView::kHeight - height) / 2.0f);
    DrawBox(sprite, left, top, width, height, 0xE81E1838);
    DrawFrameBox(sprite, left, top, width, height, 2.0f, 0x80FFFFFF);
    Text(sprite, title, left + 32.0f, top + 20.0f, typescale::kLead, kHudGold);
    float y = top + 72.0f;
    for (const auto& [text, colour] : lines) {
        // Each line is fitted to the inner width, so a long line still fits when the panel's width
        // has been capped.
        const float scale = FittedScale(text, TextScale(size), width - 64.0f);
        DrawTextLine(sprite, mpFont, text, left + 32.0f, y, scale, colour);
        y += line;
    }
}
