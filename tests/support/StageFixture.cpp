#include "support/StageFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <stdexcept>

#include "app/Assert.h"
#include "map/StageGrid.h"
#include "map/StageLegend.h"
#include "scenes/Game.h"

namespace {

// A picture's character through the text stage's legend; a space is an empty cell too.
StageCell CodesOf(char c)
{
    // A space gives a default-constructed cell; an unrecognised character throws, so a mistyped
    // picture stops the test instead of silently becoming an empty cell.
    if (c == ' ') return {};
    const LegendEntry* entry = FindLegendEntry(c);
    if (entry == nullptr) throw std::invalid_argument(std::string("unknown stage character '") + c + "'");
    return entry->cell;
}

std::string Csv(const std::vector<std::string>& picture, int topRow, int StageCell::*field)
{
    std::string text;
    for (int r = 0; r < kMapRows; ++r) {
        const int line = r - topRow;
        for (int c = 0; c < kMapCols; ++c) {
            int code = 0;
            if (line >= 0 && line < static_cast<int>(picture.size()) &&
                c < static_cast<int>(picture[static_cast<size_t>(line)].size())) {
                code = CodesOf(picture[static_cast<size_t>(line)][static_cast<size_t>(c)]).*field;
            }
            if (c > 0) text += ',';
            text += std::to_string(code);
        }
        text += '\n';
    }
    return text;
}

// Every texture name the menus and the stage load; each one is written as the same tiny PNG.
const char* const kTextures[] = {
    "csvMapChip().png", "ZEM.png", "指示画像.png", "Bubble.png", "BubbleAlpha().png", // title screen
    "player試作11.png", "playerDown2.png", "MiniPlayerAnime.png", "BubbleAnime.png", "BubbleAnimeAlpha.png",
    "HP.png", "starBubble.png", "starBubbleAlpha.png", "suji2.png", "EnemyFace.png", "BubbleMona.png",
    "BubbleMonaAlpha試作2.png", "TitleBack2.jpg", "Back2.png", "MapChip12.png", "星クリア.png", "EnemyBase.png",
    "FlyEnemy.png", "FlyEnemy5.png", "FlyEnemyBullet2.png", "SlimeEnemy.png", "star.png", "Sun.bmp",
    "EnemyBubble.png", "EnemyBubbleAlpha.png", "SlimeBubble.png", "SlimeBubbleAlpha.png", "HP Item.png",
    "playerBubble.png", "playerBubbleAlpha.png", "JumpEnemy.png", "Signs.png", "PitShade.png",
    // result and game-over screens
    "WhiteNewGameClear3.png", "RESULT.png", "星白.png", "星.png", "星 (1).png", "playerBubble (1).png",
    "playerBubbleAlpha (1).png", "Labels.png", "NewGameOverBack.png", "NWG.png", "NewRETRY.png", "GOPlayer.png",
};

const char* const kSounds[] = {
    "タイトルクリック.wav", "タイトル.wav", // title screen
    "泡06・高音・単音.wav", "Motion-Pop07-2.wav", "Motion-Pop06-2.wav", "damage6.wav",
    "動き10（ぺろろろ・下がり）.wav", "泡05.wav", "ChangeBig.wav", "ChangeMini.wav", "消失・ぱちんっ.wav",
    "星・キラーン07.wav", "回復音.wav", "消失・ぱちんっ(低音).wav", "rensaku_10_morivalte.wav",
    "GoalJingle.wav", "クリアかタイトル.wav", "ゲームオーバー.wav", // goal, result and game-over screens
};

// A short 8-bit mono PCM sound.
std::string TinyWav()
{
    // Little-endian encoders, as the RIFF format requires.
    auto u32 = [](uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    };
    auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    // 0x80 is the silent midpoint for unsigned 8-bit PCM.
    const std::string samples(64, static_cast<char>(0x80));
    // fmt chunk: PCM format 1, one channel, 22050 samples a second, 22050 bytes a second (one byte
    // per frame), block align 1, 8 bits a sample.
    std::string fmt = u16(1) + u16(1) + u32(22050) + u32(22050) + u16(1) + u16(8);
    std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(samples.size())) + samples;
    // The RIFF size counts everything after itself: 4 for WAVE, 8 + 16 for fmt, 8 + 64 for data,
    // 100 bytes in all.
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

} // namespace

// Each of the five files reads a different field of the same cells, so one picture fills tiles,
// enemies, scores, heals and signs together.
void WriteAsciiStage(const TempDir& dir, const std::vector<std::string>& picture, int topRow)
{
    dir.Write("Resource/Data/Map005.csv", Csv(picture, topRow, &StageCell::tile));
    dir.Write("Resource/Data/EnemyMap005.csv", Csv(picture, topRow, &StageCell::enemy));
    dir.Write("Resource/Data/ScoreMap005.csv", Csv(picture, topRow, &StageCell::score));
    dir.Write("Resource/Data/RecoveryMap005.csv", Csv(picture, topRow, &StageCell::heal));
    dir.Write("Resource/Data/SignMap005.csv", Csv(picture, topRow, &StageCell::sign));
}

void WriteStandInResources(const TempDir& dir)
{
    std::filesystem::create_directories(dir.Path() / "Resource/Texture");
    uint32_t pixels[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    // A 2x2 opaque white surface over the local pixel array; pitch 8 is two 4-byte pixels a row.
    // The surface borrows `pixels`, so it is freed before they go out of scope.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, 2, 2, 32, 8, SDL_PIXELFORMAT_ARGB8888);
    for (const char* name : kTextures) {
        // u8path keeps the UTF-8 names' non-ASCII characters intact on the way to a filesystem
        // path.
        const std::string path = (dir.Path() / "Resource/Texture" / std::filesystem::u8path(name)).string();
        if (IMG_SavePNG(surface, path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
    }
    SDL_FreeSurface(surface);
    const std::string wav = TinyWav();
    // Every sound gets the same short silent clip.
    for (const char* name : kSounds) dir.Write(std::string("Resource/Sound/") + name, wav);
}

StageFixture::StageFixture(const std::vector<std::string>& picture, int topRow)
{
    WriteStandInResources(dir);
    WriteAsciiStage(dir, picture, topRow);
    mWorkingDir = std::make_unique<ScopedWorkingDir>(dir.Path());
    frame = std::make_unique<CGameFrameConstruct>(fake.Services());
    frame->Init();
}

StageFixture::~StageFixture()
{
    // The frame goes first while its working directory still applies; plain member destruction
    // would reset mWorkingDir before the frame, since it is declared last.
    frame.reset();
    mWorkingDir.reset();
}

std::unique_ptr<CGame> StageFixture::MakeGame()
{
    // Each call makes a separate stage scene on the shared frame and runs its Init before handing
    // it over.
    auto game = std::make_unique<CGame>(frame.get());
    game->Init();
    return game;
}
