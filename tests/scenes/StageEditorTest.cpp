// The stage editor's hands on a fake platform: the mouse paints, erases, scrolls and zooms; a drag
// is one step of the history; leaving with changes not saved asks first.
#include <gtest/gtest.h>

#include "app/GameFrame.h"
#include "platform/Keyboard.h"
#include "scenes/SceneFactory.h"
#include "scenes/editor/StageEditor.h"
#include "support/FakePlatform.h"
#include "support/StageFixture.h"

namespace {

using editor::CEditorView;

// The editor on a new stage from the template, its stages in the fixture's folder.
struct EditorFixture {
    StageFixture stage{{"==="}, 30};
    std::unique_ptr<CStageEditor> editor;

    EditorFixture()
    {
        stage.frame->SetPlayerStagesFolder(stage.dir.Path() / "stages");
        stage.frame->mEditStage = -1;
        editor = std::make_unique<CStageEditor>(stage.frame.get());
        editor->Init();
    }
    ~EditorFixture() { editor->Release(); }

    platform::ScriptedKeyboard& Keys() { return stage.fake.keyboard; }
    SceneId Step() { return FakePlatform::Step(*editor); }
    // The mouse over the centre of a cell of the view, with the buttons given.
    void PointAt(StageCellAt cell, bool left = false, bool right = false, int wheel = 0)
    {
        const float size = editor->Session().view.CellPixels();
        const platform::Vec2 at = editor->Session().view.CellTopLeft(cell);
        Keys().SetPointer({static_cast<int>(at.x + size / 2.0f), static_cast<int>(at.y + size / 2.0f), left, right, false, wheel});
    }
    const CStageSheet& Sheet() const { return editor->Session().document.Sheet(); }
    size_t Steps() const { return editor->Session().document.History().UndoSteps(); }
};

TEST(StageEditorTest, ADragPaintsOneStrokeAndTheRightButtonErases)
{
    EditorFixture f;
    const StageCellAt start = f.Sheet().Start();
    const StageCellAt from{start.row - 3, start.column + 1};
    f.PointAt(from);
    f.Step();
    for (int c = 0; c < 4; ++c) {
        f.PointAt({from.row, from.column + c}, true);
        f.Step();
    }
    f.PointAt({from.row, from.column + 3});
    f.Step();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(f.Sheet().At({from.row, from.column + c}), '=') << c;
    EXPECT_EQ(f.Steps(), 1u);

    f.PointAt({from.row, from.column + 1}, false, true);
    f.Step();
    f.PointAt({from.row, from.column + 1});
    f.Step();
    EXPECT_EQ(f.Sheet().At({from.row, from.column + 1}), '.');
    EXPECT_EQ(f.Steps(), 2u);

    // A quick drag, its cells frames apart, paints the line between them.
    const StageCellAt higher{from.row - 2, from.column};
    f.PointAt(higher, true);
    f.Step();
    f.PointAt({higher.row, higher.column + 5}, true);
    f.Step();
    f.PointAt({higher.row, higher.column + 5});
    f.Step();
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(f.Sheet().At({higher.row, higher.column + c}), '=') << c;
    EXPECT_EQ(f.Steps(), 3u);
    f.Keys().Hold({platform::EK_CTRL});
    f.Step();
    f.Keys().Hold({platform::EK_CTRL, platform::EditorLetter('Z')});
    f.Step();
    f.Keys().ReleaseAll();
    f.Step();

    // Ctrl+Z takes the erasing back, then the whole stroke.
    f.Keys().Hold({platform::EK_CTRL});
    f.Step();
    f.Keys().Hold({platform::EK_CTRL, platform::EditorLetter('Z')});
    f.Step();
    f.Keys().Hold({platform::EK_CTRL});
    f.Step();
    EXPECT_EQ(f.Sheet().At({from.row, from.column + 1}), '=');
    f.Keys().Hold({platform::EK_CTRL, platform::EditorLetter('Z')});
    f.Step();
    EXPECT_EQ(f.Sheet().At({from.row, from.column}), '.');
    EXPECT_EQ(f.Steps(), 0u);
}

TEST(StageEditorTest, TheWheelScrollsAndWithCtrlZooms)
{
    EditorFixture f;
    f.PointAt(f.Sheet().Start());
    f.Step();
    const float before = f.editor->Session().view.Origin().x;
    f.PointAt(f.Sheet().Start(), false, false, -2);
    f.Step();
    EXPECT_GT(f.editor->Session().view.Origin().x, before);
    f.Keys().Hold({platform::EK_CTRL});
    f.Keys().SetPointer({640, 320, false, false, false, -1});
    f.Step();
    EXPECT_EQ(f.editor->Session().view.Zoom(), 1);
}

TEST(StageEditorTest, LeavingWithChangesNotSavedAsksFirst)
{
    EditorFixture f;
    f.Keys().Hold({platform::EditorDigit(3)});
    f.Step();
    f.Keys().Hold({platform::EK_UP});
    f.Step();
    f.Keys().Hold({platform::EK_SPACE});
    f.Step();
    f.Keys().ReleaseAll();
    f.Step();
    ASSERT_EQ(f.Steps(), 1u);
    f.Keys().Hold({platform::VK_ESCAPE});
    EXPECT_EQ(f.Step(), SCENE_NONE);
    EXPECT_EQ(f.editor->OpenPanel(), CStageEditor::Panel::Leave);
    f.Keys().ReleaseAll();
    f.Step();
    // D leaves without saving.
    f.Keys().Hold({platform::EditorLetter('D')});
    EXPECT_EQ(f.Step(), SCENE_TITLE);
}

} // namespace
