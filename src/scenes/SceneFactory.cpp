#include "scenes/SceneFactory.h"

#include <cstdio>

#include "scenes/CampaignEnd.h"
#include "scenes/Game.h"
#include "scenes/GameClear.h"
#include "scenes/GameOver.h"
#include "scenes/Title.h"
#include "scenes/editor/StageEditor.h"

// A scene id without its case below does not compile: a new screen cannot be forgotten here.
#pragma GCC diagnostic error "-Wswitch"

// Every scene id has its case; a number that names no scene (none the game makes) is said, and
// the title comes back rather than nothing at all.
std::unique_ptr<BaseScene> CreateScene(SceneId id, CGameFrameConstruct* frame)
{
    switch (id) {
    case SCENE_GAME: return std::make_unique<CGame>(frame);
    case SCENE_CLEAR: return std::make_unique<CGameClear>(frame);
    case SCENE_OVER: return std::make_unique<CGameOver>(frame);
    case SCENE_TITLE: return std::make_unique<CTitle>(frame);
    case SCENE_CAMPAIGN: return std::make_unique<CCampaignEnd>(frame);
    case SCENE_EDITOR: return std::make_unique<CStageEditor>(frame);
    case SCENE_NONE: break;
    }
    std::fprintf(stderr, "zem: no scene %d to switch to; back to the title\n", static_cast<int>(id));
    return std::make_unique<CTitle>(frame);
}
