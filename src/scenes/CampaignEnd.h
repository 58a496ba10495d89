#pragma once
#include "app/BaseScene.h"
#include "app/ResourceHolder.h"
#include "platform/Keyboard.h"
#include "ui/KeyPrompt.h"
#include "ui/LaidOutScreen.h"
#include "ui/Menu.h"

// The campaign's end, after the result of its last stage: each stage cleared since the title with
// its time, its score and what it beat, and the totals. Enter (Start) or M returns to the title.
class CCampaignEnd final : public BaseScene, public ui::LaidOutScreen {
public:
    explicit CCampaignEnd(CGameFrameConstruct* frame);

    void Init() override;
    void Release() override;
    SceneId Update() override;
    void Draw(platform::Sprite* sprite, platform::Device* device) override;
    const char* TraceName() const override { return "campaign"; }
    void WriteTrace(CTraceWriter& trace) const override;
    const ui::CScreenLayout& Layout() const override { return mLayout; }

private:
    CResourceHolder mResources;
    const platform::Texture* mpBackTexture = nullptr;
    const platform::Texture* mpFontTexture = nullptr;
    const platform::Texture* mpDisplayFontTexture = nullptr;
    const platform::Texture* mpLabelTexture = nullptr;
    platform::SoundBuffer* mpMusic = nullptr;
    // Enter or M; the key that opened this screen is still held: no press of its own.
    ui::CMenu mMenu{ui::MenuKeyMap::Only({platform::VK_RETURN, platform::VK_M})};
    ui::CKeyPrompt mKeys;
    ui::CScreenLayout mLayout;
    int mCount = 0;

    void LayOut();
};
