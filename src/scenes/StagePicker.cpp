/*
 * Decides which stages can be chosen on the title, moves the choice among them, and draws the
 * chosen one on a plate. Init stores the stage list and results and sizes a per-stage table of
 * proof looks. IsOpen is the single rule that Step, OpenCount and OpenOwnStages all build on.
 * Update moves the choice with Left and Right, and each newly chosen stage gets its proof looked
 * at once. Line, Mark and PlateSize feed Draw, and PlateSize also gives the title the room to lay
 * out.
 */
#include "scenes/StagePicker.h"

#include <algorithm>
#include <string>

#include "app/Drawing.h"
#include "app/FontSheet.h"
#include "app/LabelSheet.h"
#include "app/StageProof.h"
#include "app/TextDrawing.h"
#include "app/TypeScale.h"
#include "platform/Keyboard.h"

namespace {

constexpr float kTextScale = TextScale(typescale::kLead);
constexpr float kPlateMargin = 18.0f;
constexpr float kPlateHeight = 64.0f;
constexpr platform::Color kPlateColour = 0xB0101828;
constexpr platform::Color kNameColour = 0xFFFFFFFF;
constexpr platform::Color kArrowColour = 0xFFFFE082;
// The author's mark: a row of small print under the name, on the same plate.
constexpr float kMarkScale = TextScale(typescale::kCaption);
constexpr float kMarkRow = 22.0f;
constexpr float kMarkUp = 10.0f; // into the name's row, whose lettering sits in its middle
constexpr platform::Color kClearedColour = 0xFFFFE082;
constexpr platform::Color kNotClearedColour = 0xFFB8C4D0;

} // namespace

void CStagePicker::Init(const std::vector<StageDescription>* stages, const CBestResultsFile* bests, int chosen,
                        int openUpTo)
{
    mpStages = stages;
    mpBests = bests;
    mOpenUpTo = openUpTo;
    // A closed or out-of-range `chosen` falls back to stage 0, which IsOpen always opens when the
    // list has any stages.
    mChoice = IsOpen(chosen) ? chosen : 0;
    // One NotLooked entry per stage; a null list leaves the table empty, so LookAtProof and Mark
    // return early.
    mProofs.assign(stages != nullptr ? stages->size() : 0, Proof::NotLooked);
    LookAtProof();
}

void CStagePicker::SetTexts(const CTexts* texts)
{
    mpTexts = texts;
    // The look needs both the stages and the texts, so whichever of Init and SetTexts comes second
    // is the one that decides it.
    LookAtProof();
}

// Decided from the stamps of the proof and the stage, without playing the proof: a look at the
// proof's first lines and the stage's grids, once for each stage chosen while the title shows.
void CStagePicker::LookAtProof()
{
    if (mpTexts == nullptr || mpStages == nullptr || static_cast<size_t>(mChoice) >= mProofs.size()) return;
    const StageDescription& stage = (*mpStages)[static_cast<size_t>(mChoice)];
    Proof& proof = mProofs[static_cast<size_t>(mChoice)];
    // Stages with ownStage set get no proof. An entry already decided is kept, so each stage is
    // looked at no more than once after Init.
    if (stage.ownStage || proof != Proof::NotLooked) return;
    proof = AuthorCleared(stage) ? Proof::Cleared : Proof::NotCleared;
}

std::string CStagePicker::Mark() const
{
    if (mpTexts == nullptr || static_cast<size_t>(mChoice) >= mProofs.size()) return {};
    switch (mProofs[static_cast<size_t>(mChoice)]) {
    case Proof::Cleared: return mpTexts->Get(TextId::AuthorCleared);
    case Proof::NotCleared: return mpTexts->Get(TextId::NotAuthorCleared);
    case Proof::NotLooked: break;
    }
    return {};
}

bool CStagePicker::IsOpen(int index) const
{
    if (mpStages == nullptr || index < 0 || index >= static_cast<int>(mpStages->size())) return false;
    // The default openUpTo of -1 opens nothing by itself.
    if (index <= mOpenUpTo || index == 0) return true;
    const StageDescription& stage = (*mpStages)[static_cast<size_t>(index)];
    if (!stage.ownStage) return true;
    const StageDescription& before = (*mpStages)[static_cast<size_t>(index - 1)];
    // A stage with ownStage set opens only when the stage before it is cleared in the results;
    // without a results file it stays closed.
    return mpBests != nullptr && mpBests->Cleared(before.id);
}

int CStagePicker::OpenCount() const
{
    int count = 0;
    for (int i = 0; mpStages != nullptr && i < static_cast<int>(mpStages->size()); ++i) count += IsOpen(i) ? 1 : 0;
    return count;
}

// The next open stage that way, or the choice itself when there is none.
int CStagePicker::Step(int direction) const
{
    // Closed stages are skipped. For example, with the choice at 1, stage 2 closed and stage 3
    // open, Step(1) returns 3.
    for (int i = mChoice + direction; mpStages != nullptr && i >= 0 && i < static_cast<int>(mpStages->size());
         i += direction) {
        if (IsOpen(i)) return i;
    }
    return mChoice;
}

bool CStagePicker::Update(const FrameInput& input, TapLatch& latch)
{
    const int before = mChoice;
    // Both keys are tested every frame, so each press counts once however long it is held.
    const bool left = latch.Test(input, platform::VK_LEFT);
    const bool right = latch.Test(input, platform::VK_RIGHT);
    // Left and Right pressed in the same frame cancel out.
    if (left && !right) mChoice = Step(-1);
    if (right && !left) mChoice = Step(1);
    if (mChoice != before) LookAtProof();
    return mChoice != before;
}

CStagePicker::ChosenLine CStagePicker::Line() const
{
    // Needs a stage list; PlateSize and Draw test for one before calling.
    const StageDescription& stage = (*mpStages)[static_cast<size_t>(mChoice)];
    // The number shown is one-based, so choice 0 shows "1". A missing arrow is three spaces,
    // keeping the parts three characters each.
    return {Step(-1) != mChoice ? "<  " : "   ", std::to_string(mChoice + 1) + "  " + stage.name,
            Step(1) != mChoice ? "  >" : "   "};
}

platform::Vec2 CStagePicker::PlateSize() const
{
    // Stays zero-sized, as Draw stays blank, while fewer than two stages are open.
    if (mpStages == nullptr || OpenCount() < 2) return {};
    const ChosenLine line = Line();
    const std::string mark = Mark();
    const float width = std::max(TextLineWidth(line.left + line.name + line.right, kTextScale),
                                 mark.empty() ? 0.0f : TextLineWidth(mark, kMarkScale));
    // The mark adds its row: with a mark the plate is 64 + 22 = 86 high.
    return {width + 2.0f * kPlateMargin, kPlateHeight + (mark.empty() ? 0.0f : kMarkRow)};
}

void CStagePicker::Draw(platform::Sprite* sprite, const platform::Texture* font, const platform::Texture* plate,
                        float centreX, float top) const
{
    if (mpStages == nullptr || OpenCount() < 2) return;
    const auto [left, text, right] = Line();
    const float width = TextLineWidth(left + text + right, kTextScale);
    const float x = centreX - width / 2.0f;
    // The plate reaches the name's margins, as it always has, unless the mark under it is wider.
    const platform::Vec2 plateSize = PlateSize();
    const platform::Rect white = labels::kWhite;
    const float whiteSide = static_cast<float>(white.right - white.left);
    // Stretches the white square of the label sheet, measured by its width on both axes, to the
    // plate size. Either branch centres the plate on centreX, since x - kPlateMargin equals
    // centreX - (width + 2·kPlateMargin)/2.
    const platform::Matrix plateAt =
        platform::Matrix::Scaling(plateSize.x / whiteSide, plateSize.y / whiteSide, 1.0f) *
        platform::Matrix::Translation(
            plateSize.x > width + 2.0f * kPlateMargin ? centreX - plateSize.x / 2.0f : x - kPlateMargin, top, 0.0f);
    DrawSprite(sprite, plate, white, {}, plateAt, kPlateColour);
    // The name is centred in the 64-high row only, not in the mark's row below it.
    const float textTop = top + (kPlateHeight - static_cast<float>(fontsheet::kCellHeight) * kTextScale) / 2.0f;
    // Each part goes on where the one before it moved the pen.
    DrawTextLine(sprite, font, left, x, textTop, kTextScale, kArrowColour);
    const float afterLeft = x + TextAdvance(left, kTextScale);
    DrawTextLine(sprite, font, text, afterLeft, textTop, kTextScale, kNameColour);
    DrawTextLine(sprite, font, right, afterLeft + TextAdvance(text, kTextScale), textTop, kTextScale, kArrowColour);
    if (const std::string mark = Mark(); !mark.empty()) {
        const bool cleared = mProofs[static_cast<size_t>(mChoice)] == Proof::Cleared;
        const float markWidth = TextLineWidth(mark, kMarkScale);
        // The mark's top sits at top + 64 - 10 = top + 54.
        DrawTextLine(sprite, font, mark, centreX - markWidth / 2.0f, top + kPlateHeight - kMarkUp, kMarkScale,
                     cleared ? kClearedColour : kNotClearedColour);
    }
}

int OpenOwnStages(const std::vector<StageDescription>& stages, const CBestResultsFile* bests)
{
    CStagePicker picker;
    // With openUpTo left at -1, only the results decide what is open.
    picker.Init(&stages, bests, 0);
    int open = 0;
    // Stops at the first stage without ownStage or the first closed one.
    while (open < static_cast<int>(stages.size()) && stages[static_cast<size_t>(open)].ownStage && picker.IsOpen(open)) {
        ++open;
    }
    // Counts at least one, even for an empty list.
    return std::max(open, 1);
}
