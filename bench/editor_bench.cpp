// What a frame of the stage editor costs on the real renderer (SDL's offscreen driver), against
// a frame of the stage it edits: the nearest zoom draws the stage as the game does, the farther
// ones draw its overview picture, the whole stage at the last.
#include <benchmark/benchmark.h>

#include "OffscreenRenderer.h"
#include "app/GameFrame.h"
#include "platform/Keyboard.h"
#include "scenes/SceneFactory.h"
#include "scenes/editor/StageEditor.h"
#include "support/FakePlatform.h"

namespace {

// A frame on the offscreen renderer, with the game's own stages, at the title.
struct RenderedFrame {
    std::unique_ptr<platform::SdlSystem> system;
    FakePlatform fake;
    std::unique_ptr<CGameFrameConstruct> frame;

    explicit RenderedFrame(benchmark::State& state) : system(OffscreenRenderer(state))
    {
        if (!system) return;
        fake.audio.SetKeepOperations(false);
        platform::Platform services = fake.Services();
        services.device = &system->Device();
        services.sprite = &system->Sprite();
        frame = std::make_unique<CGameFrameConstruct>(services);
        frame->Init();
        frame->SetStages(GameStages());
        frame->Start(CreateScene);
    }
    void Run(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            frame->RunFrame();
            system->Device().FinishFrame();
        }
    }
    // Taps a key: one frame down, one up.
    void Tap(int key)
    {
        fake.keyboard.Press(key);
        Run();
        fake.keyboard.Release(key);
        Run();
    }
};

// The editor on the first stage at zoom range(0) (0: a cell of 40 pixels, 3: the whole stage).
void BM_EditorFrameRendered(benchmark::State& state)
{
    RenderedFrame rendered(state);
    if (!rendered.system) return;
    rendered.Run(2);
    rendered.Tap(platform::EditorLetter('E'));
    if (dynamic_cast<CStageEditor*>(rendered.frame->SceneManager().Current()) == nullptr) {
        state.SkipWithError("the editor did not open");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) rendered.Tap(platform::EK_MINUS);
    rendered.Run(30);
    for (auto _ : state) rendered.Run();
}
BENCHMARK(BM_EditorFrameRendered)->DenseRange(0, 3)->ArgName("zoom")->Unit(benchmark::kMillisecond)->Iterations(120);

// The first stage's own frames where it begins, on the same renderer: what the nearest zoom is
// held to.
void BM_StageStartRendered(benchmark::State& state)
{
    RenderedFrame rendered(state);
    if (!rendered.system) return;
    rendered.Run(2);
    rendered.fake.keyboard.Press(platform::VK_RETURN);
    rendered.Run();
    rendered.fake.keyboard.ReleaseAll();
    rendered.Run(30);
    for (auto _ : state) rendered.Run();
}
BENCHMARK(BM_StageStartRendered)->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace
