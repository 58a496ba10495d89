#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/BaseScene.h"
#include "app/MenuKeys.h"
#include "app/ResourceHolder.h"
#include "scenes/editor/EditorSession.h"
#include "scenes/editor/GridPicture.h"
#include "scenes/editor/StageOverview.h"

class CMap;

// The stage editor: a stage drawn as the game draws it, a cursor, brushes for every cell the
// text stage knows, tools to paint, erase, fill, select, copy, cut, paste, move and pick, undo
// and redo, the stage's name, tune and look, play-tests from the start or the cursor, checks as
// you go, saving into the player's stages and a recovery file for what is not saved yet.
// Keyboard, mouse and controller (the d-pad moves, Bubble paints, Again erases, Title changes
// the brush, Start plays). F1 shows every key.
class CStageEditor final : public BaseScene {
public:
    explicit CStageEditor(CGameFrameConstruct* frame);
    ~CStageEditor() override;

    void Init() override;
    void Release() override;
    SceneId Update() override;
    void Draw(platform::Sprite* sprite, platform::Device* device) override;
    const char* TraceName() const override { return "editor"; }
    void WriteTrace(CTraceWriter& trace) const override;

    // What the panel over the stage is.
    enum class Panel { None, Help, Properties, Problems, Leave, Recover };
    Panel OpenPanel() const { return mPanel; }
    const editor::CEditorSession& Session() const { return *mpSession; }

private:
    // Opening: the stage chosen on the title, a new one, or the session a play-test left.
    void OpenSession();
    void TakePlayTestBack();
    void LoadPictures();

    // Keys.
    bool Pressed(int key) const { return mKeys.Pressed(key); }
    bool Held(int key) const;
    bool Ctrl() const;
    bool KeyOrGameKey(int editorKey, int gameKey) const;
    // A key pressed now, or held long enough to repeat.
    bool Repeats(int key, int& heldFrames) const;
    SceneId UpdatePanel();
    SceneId UpdateCommands();
    void UpdateCursorKeys();
    void UpdatePointer();
    void UpdateTools();
    void ApplyAtCursor(bool started);
    void EndStroke();

    // What the commands do.
    void Changed();
    void Say(const std::string& message);
    void ChooseGroup(int group);
    void CopySelection(bool cut);
    void PasteAtCursor();
    void MoveSelection();
    void EraseSelectionOrCursor();
    void Save();
    SceneId PlayFrom(bool fromCursor);
    SceneId Leave();
    void KeepRecovery();
    void DropRecovery();
    std::filesystem::path StagesFolder() const;
    std::filesystem::path RecoveryFile() const;
    void UpdateProperties();
    void UpdateProblems();
    // What is wrong with the stage, checked again only after a change.
    void RefreshProblems();
    int ProblemCount();

    // Drawing (EditorDrawing.cpp).
    void DrawStage(platform::Sprite* sprite, platform::Device* device);
    void DrawObjects(platform::Sprite* sprite, platform::Device* device);
    void DrawMarks(platform::Sprite* sprite, platform::Device* device);
    void DrawBar(platform::Sprite* sprite);
    void DrawPanel(platform::Sprite* sprite);
    void DrawSymbol(platform::Sprite* sprite, char symbol, float left, float top, float size);
    struct EnemyPicture {
        const platform::Texture* texture = nullptr;
        platform::Rect rect;
    };
    EnemyPicture EnemyPictureOf(char symbol) const;
    void DrawBox(platform::Sprite* sprite, float left, float top, float width, float height, platform::Color color);
    void DrawFrameBox(platform::Sprite* sprite, float left, float top, float width, float height, float thickness,
                      platform::Color color);
    float Text(platform::Sprite* sprite, const std::string& text, float x, float y, float size, platform::Color color);
    void RefreshMap();

    std::unique_ptr<editor::CEditorSession> mpSession;
    std::unique_ptr<CMap> mpMap;
    long mMapRevision = -1;
    editor::CStageOverview mCloseOverview{10};
    editor::CStageOverview mWholeOverview{4};
    editor::CGridPicture mGrid;
    CResourceHolder mResources;

    CMenuKeys mKeys;
    platform::PointerState mLastPointer;
    int mMoveFrames[4] = {};
    // A stroke of paint or erasing in progress, one step of the history however long.
    bool mStroking = false;
    bool mStrokeStepped = false;
    char mStrokeSymbol = '.';
    std::vector<StageCellAt> mStroke;
    std::optional<StageCellAt> mPointerAnchor;

    Panel mPanel = Panel::None;
    int mPanelRow = 0;
    bool mNameFresh = false; // the first key typed starts the name anew
    std::string mNameTyped;  // the name as typed so far
    bool mPropertiesStepped = false; // the panel, open now, has made its step
    std::vector<std::string> mProblemLines;
    std::vector<StageCellAt> mProblemCells;
    long mProblemsRevision = -1;
    std::string mMessage;
    int mMessageFrames = 0;
    long mFrames = 0;

    // Pictures, borrowed from the resources.
    const platform::Texture* mpFont = nullptr;
    const platform::Texture* mpLabels = nullptr;
    const platform::Texture* mpChips = nullptr;
    const platform::Texture* mpLower = nullptr;
    const platform::Texture* mpUpper = nullptr;
    const platform::Texture* mpWalker = nullptr;
    const platform::Texture* mpJumper = nullptr;
    const platform::Texture* mpFlyer = nullptr;
    const platform::Texture* mpSlime = nullptr;
    const platform::Texture* mpStar = nullptr;
    const platform::Texture* mpHeart = nullptr;
    const platform::Texture* mpSigns = nullptr;
    const platform::Texture* mpGoalStar = nullptr;
    const platform::Texture* mpHero = nullptr;
    const platform::Texture* mpPit = nullptr;
};
