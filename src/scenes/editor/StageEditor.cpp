#include "scenes/editor/StageEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AssetFiles.h"
#include "app/GameFrame.h"
#include "app/Quote.h"
#include "app/StageProver.h"
#include "app/TraceWriter.h"
#include "editing/RecoveryFile.h"
#include "editing/SheetCompile.h"
#include "editing/StageSave.h"
#include "editing/StageSource.h"
#include "map/Map.h"
#include "platform/Keyboard.h"
#include "platform/RegularFile.h"
#include "platform/UserFiles.h"
#include "scenes/editor/EditorPalette.h"

using namespace editor;
using platform::EditorDigit;
using platform::EditorLetter;

namespace {

constexpr int kMessageFrames = 240;
// Unsaved work goes into the recovery file this often (five seconds).
constexpr long kRecoveryFrames = 300;
// A held arrow moves the cursor again after this many frames, then every few.
constexpr int kRepeatDelay = 18;
constexpr int kRepeatEvery = 3;
// The folder inside the player's stages that a play-test's stage is written to; the title
// passes over names that begin with a dot.
constexpr const char* kPlayTestFolder = ".play-test";
constexpr const char* kRecoveryName = ".editor-recovery.txt";
// A proof longer than this is not read (a run of an hour records in far less).
constexpr size_t kMostProofBytes = 8u << 20;

const char* ToolName(Tool tool)
{
    switch (tool) {
    case Tool::Paint: return "paint";
    case Tool::Erase: return "erase";
    case Tool::Fill: return "fill";
    case Tool::Select: return "select";
    case Tool::Pick: return "pick";
    }
    return "paint";
}

} // namespace

CStageEditor::CStageEditor(CGameFrameConstruct* frame) : BaseScene(frame), mResources(frame) {}

CStageEditor::~CStageEditor() = default;

void CStageEditor::Init()
{
    // Escape is the editor's own key while it and its play-tests run.
    if (platform::Controls* controls = mpFrame->Platform().controls) controls->SetEscapeQuits(false);
    mpMap = std::make_unique<CMap>();
    mpMap->Init();
    OpenSession();
    LoadPictures();
    mKeys.Prime(mpFrame->Input());
    mLastPointer = mpFrame->Input().Pointer();
}

void CStageEditor::OpenSession()
{
    std::unique_ptr<SceneKeep>& keep = mpFrame->EditorKeep();
    if (auto* kept = dynamic_cast<CEditorSession*>(keep.get())) {
        mpSession.reset(kept);
        keep.release();
        TakePlayTestBack();
        return;
    }
    keep.reset();
    mpSession = std::make_unique<CEditorSession>();
    CEditorSession& session = *mpSession;
    const std::vector<StageDescription>& stages = mpFrame->Stages();
    const int index = mpFrame->mEditStage;
    std::optional<CStageSheet> sheet;
    if (index >= 0 && index < static_cast<int>(stages.size())) {
        const StageDescription& stage = stages[static_cast<size_t>(index)];
        const std::filesystem::path folder = std::filesystem::path(stage.tileMap).parent_path();
        std::error_code error;
        if (!stage.ownStage && std::filesystem::is_regular_file(folder / "stage.txt", error)) {
            sheet = ReadStageSource(folder / "stage.txt");
        }
        if (!sheet) sheet = SheetFromStageFolder(stage);
        // A player's stage is edited where it is; one of the game's is a copy, saved among the
        // player's stages at its first save (the game's data is never written).
        if (sheet && !stage.ownStage) {
            session.folder = folder;
            // The proof saved with the stage proves what was saved with it.
            std::string proof;
            if (platform::ReadAtMost(folder / "proof.keys", kMostProofBytes, proof) && !proof.empty() &&
                proof.size() < kMostProofBytes) {
                session.proofText = std::move(proof);
                session.provedBytes = sheet->Bytes();
            }
        }
        if (sheet && stage.ownStage) {
            StageProperties properties = sheet->Properties();
            properties.name = ShowableStageName(stage.name + " COPY");
            sheet->SetProperties(properties);
        }
    }
    if (!sheet) sheet = TemplateSheet();
    session.document = CStageDocument(*sheet);
    session.savedBytes = session.folder.empty() ? std::string() : sheet->Bytes();
    session.cursor = sheet->Start();
    session.view.Show(session.cursor);
    // Work not saved when the game last stopped is offered back.
    std::error_code error;
    if (!RecoveryFile().empty() && std::filesystem::exists(RecoveryFile(), error)) mPanel = Panel::Recover;
}

// Back from a play-test: the session as it was, and what the run proved.
void CStageEditor::TakePlayTestBack()
{
    PlayTest& test = mpFrame->PlayTesting();
    if (!test.active) return;
    test.active = false;
    mpFrame->EndPlayTest(); // the clock reads as itself again
    CEditorSession& session = *mpSession;
    if (test.reachedGoal && test.fromStart && !test.aided) {
        StageProver* prover = mpFrame->Prover();
        const MadeProof made = prover != nullptr ? prover->MakeProof(session.playTestStage, test.frames)
                                                 : MadeProof{std::nullopt, "no proofs in this run of the game"};
        if (made.text) {
            session.proofText = *made.text;
            session.provedBytes = session.document.Sheet().Bytes();
            Say("CLEARED FROM THE START: THE STAGE IS PROVED");
        } else {
            std::fprintf(stderr, "zem: the play-test is no proof: %s\n", made.reason.c_str());
            Say("CLEARED, BUT NO PROOF (SEE THE TERMINAL)");
        }
    } else if (test.reachedGoal) {
        Say(test.aided ? "CLEARED WITH A TESTING AID: NO PROOF" : "CLEARED FROM THE CURSOR: PLAY FROM THE START TO PROVE IT");
    } else if (test.gameOver) {
        Say("GAME OVER");
    } else {
        Say("BACK FROM THE PLAY-TEST");
    }
    test.frames.clear();
    test.frames.shrink_to_fit();
}

void CStageEditor::LoadPictures()
{
    auto load = [this](const std::string& path) { return mResources.LoadTexture(path); };
    StageDescription look = mpFrame->mStage;
    const StageProperties& properties = mpSession->document.Sheet().Properties();
    look.tune = properties.tune;
    look.look = properties.look;
    ApplyTuneAndLook(look);
    mpFont = load(files::kFont);
    mpLabels = load(files::kLabels);
    mpChips = load(look.mapChips);
    mpLower = load(look.lowerBackground);
    mpUpper = load(look.upperBackground);
    mpWalker = load(files::kWalkEnemySheet);
    mpJumper = load(files::kJumpEnemySheet);
    mpFlyer = load(files::kFlyEnemySheet);
    mpSlime = load(files::kSlimeSheet);
    mpStar = load(files::kScoreStar);
    mpHeart = load(files::kHealHeart);
    mpSigns = load(files::kSigns);
    mpGoalStar = load(files::kGoalStar);
    mpHero = load(files::kPlayerSheet);
    mpPit = load(files::kPitShade);
    mpMap->SetChipTexture(mpChips);
    mpMap->SetStarTexture(mpGoalStar);
    mpMap->SetSignTexture(mpSigns);
    mpMap->SetPitTexture(mpPit);
    // The signs name the keys as bound, as the stage's do.
    mpMap->SetSignLettering(SignLettering::For(mpFrame->PlayerSettings().bindings), mpFont);
    mMapRevision = -1;
}

void CStageEditor::Release()
{
    // A play-test takes the session along; leaving for the title drops it.
    mpMap->ReleaseTextures();
    mCloseOverview.Release();
    mWholeOverview.Release();
    mGrid.Release();
    mResources.ReleaseAll();
}

bool CStageEditor::Held(int key) const
{
    return mpFrame->Input().Held(key);
}

bool CStageEditor::Ctrl() const
{
    return Held(platform::EK_CTRL);
}

// The arrows, Enter and Space work as keys and as whatever the game's keys are bound to (a
// controller's d-pad, Start and B): a game key counts when its printed key is not held with it.
bool CStageEditor::KeyOrGameKey(int editorKey, int gameKey) const
{
    return Pressed(editorKey) || (Pressed(gameKey) && !Held(editorKey));
}

bool CStageEditor::Repeats(int key, int& heldFrames) const
{
    if (!Held(key)) {
        heldFrames = 0;
        return false;
    }
    ++heldFrames;
    return heldFrames == 1 || (heldFrames > kRepeatDelay && (heldFrames - kRepeatDelay) % kRepeatEvery == 0);
}

void CStageEditor::Say(const std::string& message)
{
    mMessage = message;
    mMessageFrames = kMessageFrames;
}

void CStageEditor::Changed()
{
    ++mpSession->revision;
}

SceneId CStageEditor::Update()
{
    ++mFrames;
    mKeys.Update(mpFrame->Input());
    if (mMessageFrames > 0) --mMessageFrames;
    SceneId next = mPanel != Panel::None ? UpdatePanel() : UpdateCommands();
    if (!mpSession) return next; // handed to the frame for a play-test
    if (next == SCENE_NONE && mPanel == Panel::None) {
        UpdateCursorKeys();
        UpdatePointer();
        UpdateTools();
    }
    mLastPointer = mpFrame->Input().Pointer();
    if (mFrames % kRecoveryFrames == 0) KeepRecovery();
    if (next == SCENE_TITLE) {
        if (platform::Controls* controls = mpFrame->Platform().controls) controls->SetEscapeQuits(true);
    }
    return next;
}

// The keys that do something whole: undo, redo, the clipboard, saving, the panels, play-tests.
SceneId CStageEditor::UpdateCommands()
{
    CEditorSession& session = *mpSession;
    // A controller's button stands for a game key without the key printed on the keyboard.
    auto button = [this](int gameKey, int printedKey) { return Pressed(gameKey) && !Held(printedKey); };
    if (Ctrl()) {
        const bool shift = Held(platform::EK_SHIFT);
        if (Pressed(EditorLetter('Z')) && !shift) {
            if (session.document.Undo()) Changed();
            else Say("NOTHING TO UNDO");
        } else if (Pressed(EditorLetter('Y')) || (Pressed(EditorLetter('Z')) && shift)) {
            if (session.document.Redo()) Changed();
            else Say("NOTHING TO REDO");
        } else if (Pressed(EditorLetter('C'))) {
            CopySelection(false);
        } else if (Pressed(EditorLetter('X'))) {
            CopySelection(true);
        } else if (Pressed(EditorLetter('V'))) {
            PasteAtCursor();
        } else if (Pressed(EditorLetter('S'))) {
            Save();
        } else if (Pressed(EditorLetter('N'))) {
            session.document = CStageDocument(TemplateSheet());
            session.folder.clear();
            session.savedBytes.clear();
            session.proofText.clear();
            session.selection.reset();
            session.cursor = session.document.Sheet().Start();
            session.view.Show(session.cursor);
            Changed();
            Say("A NEW STAGE");
        }
        return SCENE_NONE;
    }
    if (Pressed(platform::VK_ESCAPE)) return Leave();
    if (Pressed(platform::EK_F1)) {
        mPanel = Panel::Help;
        return SCENE_NONE;
    }
    if (Pressed(platform::EK_TAB)) {
        mPanel = Panel::Properties;
        mPanelRow = 0;
        mNameFresh = true;
        mPropertiesStepped = false;
        mNameTyped = session.document.Sheet().Properties().name;
        return SCENE_NONE;
    }
    if (Pressed(EditorLetter('K'))) {
        mPanel = Panel::Problems;
        mPanelRow = 0;
        return SCENE_NONE;
    }
    if (KeyOrGameKey(platform::EK_ENTER, platform::VK_RETURN)) return PlayFrom(false);
    if (Pressed(EditorLetter('P'))) return PlayFrom(true);
    if (Pressed(EditorLetter('B'))) session.tool = Tool::Paint;
    if (Pressed(EditorLetter('E'))) session.tool = Tool::Erase;
    if (Pressed(EditorLetter('F'))) session.tool = Tool::Fill;
    if (Pressed(EditorLetter('R'))) session.tool = Tool::Select;
    if (Pressed(EditorLetter('I'))) session.tool = Tool::Pick;
    if (Pressed(EditorLetter('M'))) MoveSelection();
    if (Pressed(EditorLetter('G'))) session.gridShown = !session.gridShown;
    if (Pressed(platform::EK_DELETE) || Pressed(platform::EK_BACKSPACE)) EraseSelectionOrCursor();
    for (int digit = 0; digit <= 9; ++digit) {
        if (Pressed(EditorDigit(digit))) ChooseGroup(digit);
    }
    if (Pressed(platform::EK_PAGE_UP)) session.brush = StepBrush(session.brush, -1);
    if (Pressed(platform::EK_PAGE_DOWN) || button(platform::VK_M, EditorLetter('M'))) {
        session.brush = StepBrush(session.brush, 1);
        if (session.tool != Tool::Paint && session.tool != Tool::Fill) session.tool = Tool::Paint;
    }
    if (Pressed(platform::EK_PLUS)) session.view.ZoomBy(-1, {CEditorView::kWidth / 2.0f, CEditorView::kHeight / 2.0f});
    if (Pressed(platform::EK_MINUS)) session.view.ZoomBy(1, {CEditorView::kWidth / 2.0f, CEditorView::kHeight / 2.0f});
    return SCENE_NONE;
}

void CStageEditor::ChooseGroup(int group)
{
    CEditorSession& session = *mpSession;
    session.brush = NextInGroup(group, session.brush);
    if (session.tool != Tool::Paint && session.tool != Tool::Fill) session.tool = Tool::Paint;
}

// The arrows move the cursor a cell (eight with Shift), held ones again and again; the view follows.
void CStageEditor::UpdateCursorKeys()
{
    CEditorSession& session = *mpSession;
    const int step = Held(platform::EK_SHIFT) ? 8 : 1;
    const std::array<std::pair<int, int>, 4> keys{{{platform::VK_LEFT, platform::EK_LEFT},
                                                    {platform::VK_RIGHT, platform::EK_RIGHT},
                                                    {platform::VK_UP, platform::EK_UP},
                                                    {platform::VK_DOWN, platform::EK_DOWN}}};
    const std::array<StageCellAt, 4> moves{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    bool moved = false;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The arrows as keys, or whatever the game's walk, jump and form keys are bound to.
        const int key = Held(keys[i].second) ? keys[i].second : keys[i].first;
        if (!Repeats(key, mMoveFrames[i])) continue;
        session.cursor.row = std::clamp(session.cursor.row + moves[i].row * step, 0, kMapRows - 1);
        session.cursor.column = std::clamp(session.cursor.column + moves[i].column * step, 0, kMapCols - 1);
        moved = true;
    }
    if (moved) session.view.Show(session.cursor);
}

// The mouse: the cursor follows it over the stage; the left button uses the tool, the right
// erases, the middle drags the view, the wheel scrolls (with Ctrl it zooms).
void CStageEditor::UpdatePointer()
{
    CEditorSession& session = *mpSession;
    const platform::PointerState& pointer = mpFrame->Input().Pointer();
    const bool overView = pointer.x >= 0 && pointer.y >= 0 && pointer.y < CEditorView::kHeight;
    if (pointer.wheel != 0 && overView) {
        const platform::Vec2 at{static_cast<float>(pointer.x), static_cast<float>(pointer.y)};
        if (Ctrl()) session.view.ZoomBy(pointer.wheel > 0 ? -1 : 1, at);
        else session.view.ScrollBy(-static_cast<float>(pointer.wheel) * 3.0f * session.view.CellPixels(), 0.0f);
    }
    if (pointer.middle && mLastPointer.middle && mLastPointer.x >= 0 && pointer.x >= 0) {
        session.view.ScrollBy(static_cast<float>(mLastPointer.x - pointer.x), static_cast<float>(mLastPointer.y - pointer.y));
    }
    if (!overView) return;
    const bool moved = pointer.x != mLastPointer.x || pointer.y != mLastPointer.y;
    if (moved || pointer.left || pointer.right) {
        const StageCellAt cell = session.view.CellAt({static_cast<float>(pointer.x), static_cast<float>(pointer.y)});
        if (CStageSheet::Inside(cell)) session.cursor = cell;
    }
}

// The tool at the cursor: Space or the left button (the right button erases); a stroke lasts
// while it is held. Fill and select take the rectangle from where the button went down to where
// it comes up, or from the cursor at one Space to the cursor at the next.
void CStageEditor::UpdateTools()
{
    CEditorSession& session = *mpSession;
    const platform::PointerState& pointer = mpFrame->Input().Pointer();
    const bool pointerOver = pointer.x >= 0 && pointer.y >= 0 && pointer.y < CEditorView::kHeight;
    const bool spaceHeld = Held(platform::EK_SPACE) || (Held(platform::VK_SPACE) && !Held(platform::EK_SPACE));
    const bool eraseButton = Held(platform::VK_G) && !Held(EditorLetter('G'));
    const bool leftHeld = pointer.left && pointerOver;
    const bool rightHeld = pointer.right && pointerOver;
    const bool rectangleTool = session.tool == Tool::Fill || session.tool == Tool::Select;

    if (rectangleTool) {
        if (leftHeld && !mLastPointer.left) mPointerAnchor = session.cursor;
        if (!pointer.left && mLastPointer.left && mPointerAnchor) {
            const CellRange range{*mPointerAnchor, session.cursor};
            mPointerAnchor.reset();
            if (session.tool == Tool::Fill) {
                if (session.document.Fill(range.corner, range.other, session.brush == kStartBrush ? '=' : session.brush)) Changed();
            } else {
                session.selection = range;
            }
        }
        const bool spacePressed = KeyOrGameKey(platform::EK_SPACE, platform::VK_SPACE);
        if (spacePressed) {
            if (!session.anchor) {
                session.anchor = session.cursor;
            } else {
                const CellRange range{*session.anchor, session.cursor};
                session.anchor.reset();
                if (session.tool == Tool::Fill) {
                    if (session.document.Fill(range.corner, range.other, session.brush == kStartBrush ? '=' : session.brush)) Changed();
                } else {
                    session.selection = range;
                }
            }
        }
        if (!rightHeld && !eraseButton) return;
    }

    const bool erasing = rightHeld || eraseButton || session.tool == Tool::Erase;
    const bool applying = rightHeld || eraseButton || (!rectangleTool && (spaceHeld || leftHeld));
    if (!applying) {
        EndStroke();
        return;
    }
    if (session.tool == Tool::Pick && !erasing) {
        const char symbol = session.document.Sheet().At(session.cursor);
        if (session.cursor == session.document.Sheet().Start()) session.brush = kStartBrush;
        else if (FindBrush(symbol) != nullptr) session.brush = symbol;
        session.tool = Tool::Paint;
        return;
    }
    const char symbol = erasing ? CStageSheet::kEmpty : session.brush;
    if (symbol == kStartBrush) {
        if (!mStroking && session.document.SetStart(session.cursor)) Changed();
        else if (!mStroking) Say("THE HERO CANNOT START INSIDE A TILE");
        mStroking = true;
        return;
    }
    if (!mStroking || symbol != mStrokeSymbol) {
        EndStroke();
        mStroking = true;
        mStrokeSymbol = symbol;
    }
    if (mStroke.empty() || !(mStroke.back() == session.cursor)) ApplyAtCursor(mStroke.empty());
}

// One stroke is one step of the history: each new cell undoes the stroke so far and paints it
// again whole.
void CStageEditor::ApplyAtCursor(bool started)
{
    CEditorSession& session = *mpSession;
    if (!started && mStrokeStepped) session.document.Undo();
    // A quick drag skips cells between two frames: the stroke takes the line between them.
    if (!mStroke.empty()) {
        const StageCellAt from = mStroke.back();
        const int steps = std::max(std::abs(session.cursor.row - from.row), std::abs(session.cursor.column - from.column));
        for (int i = 1; i < steps; ++i) {
            const auto along = [&](int a, int b) {
                return a + static_cast<int>(std::lround(static_cast<double>(b - a) * i / steps));
            };
            mStroke.push_back({along(from.row, session.cursor.row), along(from.column, session.cursor.column)});
        }
    }
    mStroke.push_back(session.cursor);
    mStrokeStepped = session.document.Paint(mStroke, mStrokeSymbol);
    Changed();
}

void CStageEditor::EndStroke()
{
    mStroking = false;
    mStrokeStepped = false;
    mStroke.clear();
}

void CStageEditor::CopySelection(bool cut)
{
    CEditorSession& session = *mpSession;
    if (!session.selection) {
        Say("SELECT A RECTANGLE FIRST (R)");
        return;
    }
    session.clip = session.document.Copy(session.selection->corner, session.selection->other);
    if (cut && session.document.Fill(session.selection->corner, session.selection->other, CStageSheet::kEmpty)) Changed();
    Say(cut ? "CUT" : "COPIED");
}

void CStageEditor::PasteAtCursor()
{
    CEditorSession& session = *mpSession;
    if (session.clip.rows == 0) {
        Say("NOTHING TO PASTE: COPY A SELECTION FIRST");
        return;
    }
    if (session.document.Paste(session.cursor, session.clip)) Changed();
    session.selection = CellRange{session.cursor, {session.cursor.row + session.clip.rows - 1,
                                                   session.cursor.column + session.clip.columns - 1}};
}

// The selection to the cursor, in one step.
void CStageEditor::MoveSelection()
{
    CEditorSession& session = *mpSession;
    if (!session.selection) {
        Say("SELECT A RECTANGLE FIRST (R)");
        return;
    }
    const CellRange from = *session.selection;
    if (session.document.Move(from.corner, from.other, session.cursor)) Changed();
    const int rows = std::abs(from.other.row - from.corner.row);
    const int columns = std::abs(from.other.column - from.corner.column);
    session.selection = CellRange{session.cursor, {session.cursor.row + rows, session.cursor.column + columns}};
}

void CStageEditor::EraseSelectionOrCursor()
{
    CEditorSession& session = *mpSession;
    const CellRange range = session.selection.value_or(CellRange{session.cursor, session.cursor});
    if (session.document.Fill(range.corner, range.other, CStageSheet::kEmpty)) Changed();
}

std::filesystem::path CStageEditor::StagesFolder() const
{
    return mpFrame->PlayerStagesFolder();
}

std::filesystem::path CStageEditor::RecoveryFile() const
{
    const std::filesystem::path stages = StagesFolder();
    return stages.empty() ? std::filesystem::path() : stages / kRecoveryName;
}

// Unsaved work, every few seconds, so that a crash or a kill loses little.
void CStageEditor::KeepRecovery()
{
    CEditorSession& session = *mpSession;
    if (mPanel == Panel::Recover || session.recoveredRevision == session.revision || RecoveryFile().empty()) return;
    session.recoveredRevision = session.revision;
    if (!session.Unsaved()) {
        DropRecovery();
        return;
    }
    std::string problem;
    if (!platform::WriteFileAtomically(RecoveryFile(), RecoveryText(session.document.Sheet(), session.folder.string()), problem)) {
        std::fprintf(stderr, "zem: %s: cannot keep the unsaved stage: %s\n", QuotePath(RecoveryFile()).c_str(), problem.c_str());
    }
}

void CStageEditor::DropRecovery()
{
    std::error_code error;
    if (!RecoveryFile().empty()) std::filesystem::remove(RecoveryFile(), error);
}

void CStageEditor::Save()
{
    CEditorSession& session = *mpSession;
    const std::filesystem::path stages = StagesFolder();
    if (stages.empty()) {
        Say("NO FOLDER FOR YOUR STAGES: NOTHING SAVED");
        return;
    }
    if (session.folder.empty()) {
        // A new stage's folder is named after it, never over another stage's.
        const std::string base = StageFolderName(session.document.Sheet().Properties().name);
        std::filesystem::path folder = stages / base;
        std::error_code error;
        for (int n = 2; std::filesystem::exists(folder, error) && n < 1000; ++n) folder = stages / (base + "-" + std::to_string(n));
        session.folder = folder;
    }
    std::string problem;
    const std::string proof = session.Proved() ? session.proofText : std::string();
    if (!SaveStageFolder(session.folder, session.document.Sheet(), proof, problem)) {
        std::fprintf(stderr, "zem: %s: the stage is not saved: %s\n", QuotePath(session.folder).c_str(), problem.c_str());
        Say("NOT SAVED: " + problem);
        return;
    }
    session.savedBytes = session.document.Sheet().Bytes();
    DropRecovery();
    session.recoveredRevision = session.revision;
    const int problems = ProblemCount();
    // The title lists the stage as saved.
    std::vector<StageDescription> stages2 = GameStages();
    for (auto& stage : PlayerStages(stages)) stages2.push_back(std::move(stage));
    mpFrame->SetStages(std::move(stages2));
    // Saved whatever is wrong with it, so that nothing is lost; the game will say what it refuses.
    Say("SAVED AS " + session.folder.filename().string() +
        (problems > 0 ? ", WITH " + std::to_string(problems) + (problems == 1 ? " PROBLEM (K)" : " PROBLEMS (K)") : ""));
}

SceneId CStageEditor::PlayFrom(bool fromCursor)
{
    CEditorSession& session = *mpSession;
    EndStroke();
    const std::filesystem::path stages = StagesFolder();
    if (stages.empty()) {
        Say("NO FOLDER FOR YOUR STAGES: NO PLAY-TEST");
        return SCENE_NONE;
    }
    const CStageSheet& sheet = session.document.Sheet();
    if (fromCursor && !StartFits(sheet, session.cursor)) {
        Say("THE HERO CANNOT STAND THERE: PLAY FROM A FREE CELL");
        return SCENE_NONE;
    }
    const std::filesystem::path folder = stages / kPlayTestFolder;
    std::string problem;
    if (!SaveStageFolder(folder, sheet, "", problem)) {
        std::fprintf(stderr, "zem: %s: cannot write the stage to play: %s\n", QuotePath(folder).c_str(), problem.c_str());
        Say("NO PLAY-TEST: " + problem);
        return SCENE_NONE;
    }
    StageDescription stage = ReadStageFolder(folder, "play-test", FirstStage());
    if (fromCursor) stage.start = StartPoint(session.cursor);
    PlayTest& test = mpFrame->PlayTesting();
    test = PlayTest{};
    test.active = true;
    test.fromStart = !fromCursor;
    // From the start, the run begins as its proof's replay will, so that it plays the same.
    if (StageProver* prover = mpFrame->Prover(); prover != nullptr && !fromCursor) {
        mpFrame->StartPlayTest(prover->StartOfPlayTest(stage));
    }
    session.playTestStage = stage;
    mpFrame->mStage = stage;
    mpFrame->mRetry = false;
    mpFrame->EditorKeep() = std::move(mpSession);
    return SCENE_GAME;
}

SceneId CStageEditor::Leave()
{
    if (mpSession->Unsaved() && mpSession->revision > 0) {
        mPanel = Panel::Leave;
        return SCENE_NONE;
    }
    DropRecovery();
    return SCENE_TITLE;
}

SceneId CStageEditor::UpdatePanel()
{
    switch (mPanel) {
    case Panel::Help:
        if (Pressed(platform::EK_F1) || Pressed(platform::VK_ESCAPE) || KeyOrGameKey(platform::EK_ENTER, platform::VK_RETURN)) {
            mPanel = Panel::None;
        }
        return SCENE_NONE;
    case Panel::Properties:
        UpdateProperties();
        return SCENE_NONE;
    case Panel::Problems:
        UpdateProblems();
        return SCENE_NONE;
    case Panel::Leave:
        if (Pressed(EditorLetter('S'))) {
            Save();
            if (!mpSession->Unsaved()) return SCENE_TITLE;
            mPanel = Panel::None;
        } else if (Pressed(EditorLetter('D'))) {
            DropRecovery();
            return SCENE_TITLE;
        } else if (Pressed(platform::VK_ESCAPE)) {
            mPanel = Panel::None;
        }
        return SCENE_NONE;
    case Panel::Recover:
        if (KeyOrGameKey(platform::EK_ENTER, platform::VK_RETURN)) {
            if (auto recovered = ReadRecovery(RecoveryFile())) {
                CEditorSession& session = *mpSession;
                session.document = CStageDocument(recovered->sheet);
                session.folder = recovered->originFolder;
                session.savedBytes.clear(); // not saved: it is what was lost
                session.proofText.clear();
                session.cursor = recovered->sheet.Start();
                session.view.Show(session.cursor);
                ++session.revision;
                Say("THE UNSAVED STAGE IS BACK");
            }
            mPanel = Panel::None;
        } else if (Pressed(platform::EK_DELETE) || Pressed(platform::VK_ESCAPE)) {
            DropRecovery();
            mPanel = Panel::None;
        }
        return SCENE_NONE;
    case Panel::None: break;
    }
    return SCENE_NONE;
}

// Name (typed: letters, digits, spaces; Backspace), tune and look (Left and Right), as one step each.
void CStageEditor::UpdateProperties()
{
    CEditorSession& session = *mpSession;
    if (Pressed(platform::EK_TAB) || Pressed(platform::VK_ESCAPE) || KeyOrGameKey(platform::EK_ENTER, platform::VK_RETURN)) {
        mPanel = Panel::None;
        return;
    }
    constexpr int kRows = 4;
    if (KeyOrGameKey(platform::EK_UP, platform::VK_UP)) mPanelRow = (mPanelRow + kRows - 1) % kRows;
    if (KeyOrGameKey(platform::EK_DOWN, platform::VK_DOWN)) mPanelRow = (mPanelRow + 1) % kRows;
    StageProperties properties = session.document.Sheet().Properties();
    const int change = (KeyOrGameKey(platform::EK_RIGHT, platform::VK_RIGHT) ? 1 : 0) -
                       (KeyOrGameKey(platform::EK_LEFT, platform::VK_LEFT) ? 1 : 0);
    if (mPanelRow == 0) {
        // The name as it was stays until the first key typed, which starts it anew. What is typed
        // is kept as typed (a space at its end too); the stage takes it trimmed.
        std::string typed;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (Pressed(EditorLetter(letter))) typed += letter;
        }
        for (int digit = 0; digit <= 9; ++digit) {
            if (Pressed(EditorDigit(digit))) typed += static_cast<char>('0' + digit);
        }
        if (KeyOrGameKey(platform::EK_SPACE, platform::VK_SPACE)) typed += ' ';
        if (Pressed(platform::EK_MINUS)) typed += '-';
        if (!typed.empty() && mNameFresh) mNameTyped.clear();
        if (!typed.empty() || Pressed(platform::EK_BACKSPACE)) mNameFresh = false;
        mNameTyped = ShowableStageName(mNameTyped + typed);
        if (Pressed(platform::EK_BACKSPACE) && !mNameTyped.empty()) mNameTyped.pop_back();
        properties.name = mNameTyped;
    } else if (mPanelRow == 1 && change != 0) {
        properties.tune = (properties.tune - 1 + change + files::kStageTuneCount) % files::kStageTuneCount + 1;
    } else if (mPanelRow == 2 && change != 0) {
        properties.look = (properties.look - 1 + change + files::kStageLookCount) % files::kStageLookCount + 1;
    } else if (mPanelRow == 3 && KeyOrGameKey(platform::EK_SPACE, platform::VK_SPACE)) {
        // The start where the cursor is: a step of its own, as the start brush makes.
        if (session.document.SetStart(session.cursor)) {
            Changed();
            mPropertiesStepped = false;
        } else {
            Say("THE HERO CANNOT START INSIDE A TILE");
        }
        return;
    }
    // The sheet keeps the name as the game shows it; an unchanged name is no step.
    CStageSheet shown;
    shown.SetProperties(properties);
    if (shown.Properties() == session.document.Sheet().Properties()) return;
    // Whatever the panel changes while it is open is one step, as a stroke is.
    if (mPropertiesStepped) session.document.Undo();
    mPropertiesStepped = session.document.SetProperties(properties);
    Changed();
    if (mPanelRow == 2) LoadPictures();
}

// What is wrong with the stage, one line a problem; Enter takes the cursor to its cell.
int CStageEditor::ProblemCount()
{
    RefreshProblems();
    return static_cast<int>(mProblemLines.size());
}

void CStageEditor::RefreshProblems()
{
    CEditorSession& session = *mpSession;
    if (mProblemsRevision != session.revision) {
        mProblemLines.clear();
        mProblemCells.clear();
        for (const StageProblem& problem : CheckSheet(session.document.Sheet())) {
            mProblemLines.push_back(problem.what);
            mProblemCells.push_back(problem.start ? session.document.Sheet().Start() : StageCellAt{problem.row, problem.column});
        }
        mProblemsRevision = session.revision;
    }
}

void CStageEditor::UpdateProblems()
{
    CEditorSession& session = *mpSession;
    RefreshProblems();
    mPanelRow = std::min(mPanelRow, std::max(0, static_cast<int>(mProblemLines.size()) - 1));
    if (Pressed(EditorLetter('K')) || Pressed(platform::VK_ESCAPE)) {
        mPanel = Panel::None;
        return;
    }
    const int rows = static_cast<int>(mProblemLines.size());
    if (rows == 0) return;
    if (KeyOrGameKey(platform::EK_UP, platform::VK_UP)) mPanelRow = (mPanelRow + rows - 1) % rows;
    if (KeyOrGameKey(platform::EK_DOWN, platform::VK_DOWN)) mPanelRow = (mPanelRow + 1) % rows;
    if (KeyOrGameKey(platform::EK_ENTER, platform::VK_RETURN)) {
        const StageCellAt cell = mProblemCells[static_cast<size_t>(mPanelRow)];
        if (CStageSheet::Inside(cell)) {
            session.cursor = cell;
            session.view.Show(cell);
        }
        mPanel = Panel::None;
    }
}

void CStageEditor::WriteTrace(CTraceWriter& trace) const
{
    if (!mpSession) return;
    const CEditorSession& session = *mpSession;
    trace.BeginObject("editor");
    trace.BeginArray("cursor");
    trace.Value(session.cursor.column);
    trace.Value(session.cursor.row);
    trace.EndArray();
    trace.Field("tool", ToolName(session.tool));
    trace.Field("brush", std::string(1, session.brush));
    trace.Field("zoom", session.view.Zoom());
    trace.Field("unsaved", session.Unsaved());
    trace.Field("proof", session.ProofState());
    trace.Field("steps", static_cast<int>(session.document.History().UndoSteps()));
    trace.Field("name", session.document.Sheet().Properties().name);
    static constexpr const char* kPanels[] = {"none", "help", "properties", "problems", "leave", "recover"};
    trace.Field("panel", kPanels[static_cast<int>(mPanel)]);
    trace.EndObject();
}
