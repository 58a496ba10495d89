/*
 * Keeps the game's words, which start as the built-in English table and can be overwritten by a
 * translation. Load checks that the file exists, is a regular file and is within the byte bound,
 * then hands it to Parse. Parse takes each "name = text" line it accepts into the array and names
 * at most five of the bad ones. FillIn puts values into the "{}" holes of a text. LanguageOfLocale
 * picks the translation file's language from the environment.
 */
#include "app/Texts.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

#include "app/Quote.h"
#include "app/Trim.h"
#include "platform/RegularFile.h"

namespace {

struct Entry {
    const char* name;
    const char* english;
};

// In the order of TextId.
constexpr std::array<Entry, kTextCount> kEnglish = {{
    // The question keeps the game's own Japanese words, with the English under them.
    {"question.caption", "確認"},
    {"question.text", "フルスクリーンにしますか？\nPlay in full screen?"},
    {"question.yes", "Yes"},
    {"question.no", "No"},
    {"question.yes_always", "Yes, don't ask again"},
    {"question.no_always", "No, don't ask again"},
    {"options.title", "OPTIONS"},
    {"options.music", "MUSIC"},
    {"options.effects", "EFFECTS"},
    {"options.fullscreen", "FULL SCREEN"},
    {"options.on", "ON"},
    {"options.off", "OFF"},
    {"options.key_column", "KEY"},
    {"options.button_column", "BUTTON"},
    {"options.reset", "RESET KEYS AND BUTTONS"},
    {"options.back", "BACK"},
    {"options.choose", "CHOOSE"},
    {"options.change", "CHANGE"},
    {"options.select", "SELECT"},
    {"options.press", "PRESS A KEY OR BUTTON FOR {}"},
    {"options.used", "{} IS ALREADY USED FOR {}"},
    {"options.quits", "{} QUITS THE GAME"},
    {"options.switches_fullscreen", "{} SWITCHES FULL SCREEN"},
    {"options.nothing_changed", "NOTHING CHANGED"},
    {"options.bound", "{}: {}"},
    {"options.reset_done", "KEYS AND BUTTONS ARE AS AT FIRST"},
    {"options.cannot_bind", "KEYS ARE NOT CHANGED IN A RECORDED OR REPLAYED RUN"},
    {"action.left", "WALK LEFT"},
    {"action.right", "WALK RIGHT"},
    {"action.jump", "JUMP"},
    {"action.form", "CHANGE FORM"},
    {"action.bubble", "BUBBLE"},
    {"action.start", "START / OK"},
    {"action.pause", "PAUSE"},
    {"action.title", "TITLE"},
    {"action.again", "PLAY AGAIN"},
    {"action.next", "NEXT STAGE"},
    {"action.ghost", "GHOST"},
    {"action.options", "OPTIONS"},
    {"plate.press", "PRESS"},
    {"plate.walk", "WALK"},
    {"plate.jump", "JUMP"},
    {"plate.bubble", "BUBBLE"},
    {"plate.form", "CHANGE FORM"},
    {"plate.options", "OPTIONS"},
    {"plate.resume", "RESUME"},
    {"plate.quit", "QUIT"},
    {"plate.play_again", "PLAY AGAIN"},
    {"plate.title", "TITLE"},
    {"plate.continue", "CONTINUE"},
    {"plate.new_game", "NEW GAME"},
    {"result.next_stage", "{}: NEXT STAGE"},
    {"result.campaign_complete", "CAMPAIGN COMPLETE!"},
    {"result.campaign_key", "{}: THE WHOLE CAMPAIGN"},
    {"campaign.stage", "STAGE"},
    {"campaign.time", "TIME"},
    {"campaign.score", "SCORE"},
    {"campaign.total", "TOTAL"},
    {"pause.ghost_on", "{}: GHOST ON"},
    {"pause.ghost_off", "{}: GHOST OFF"},
    {"title.author_cleared", "AUTHOR CLEARED"},
    {"title.not_author_cleared", "NOT YET CLEARED BY ITS AUTHOR"},
    {"title.editor", "{}: STAGE EDITOR"},
}};

// A translation is a page of short lines.
constexpr size_t kMaxFileBytes = 64u << 10;
// Measured on the text after Unescape, so "\n" counts as one byte.
constexpr size_t kMaxTextBytes = 400;
// Later bad lines are only counted, in the closing "N more bad lines".
constexpr int kProblemsNamed = 5;

// "\n" stands for a line break, "\\" for a backslash.
std::string Unescape(const std::string& text)
{
    // Only "\n" and "\\" are replaced; any other backslash, or one at the very end, is kept as
    // written. "\\n" becomes a backslash followed by the letter n, because the first pair is used
    // up before the n is looked at.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool HasControlCharacters(const std::string& text)
{
    for (const char c : text) {
        // The cast keeps bytes of 0x80 and above, such as the UTF-8 of Japanese, from reading as
        // negative and so as control characters; DEL (0x7F) is not counted.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n') return true;
    }
    return false;
}

} // namespace

CTexts::CTexts()
{
    for (size_t i = 0; i < mTexts.size(); ++i) mTexts[i] = kEnglish[i].english;
}

const char* CTexts::NameOf(TextId id)
{
    return kEnglish[static_cast<size_t>(id)].name;
}

bool CTexts::Parse(const std::string& text, std::string& problems)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    int bad = 0;
    // Line numbers count from 1 and include blank and comment lines, so they match the file as an
    // editor shows it.
    auto complain = [&](const std::string& problem) {
        if (++bad <= kProblemsNamed)
            problems += (problems.empty() ? "" : "; ") + ("line " + std::to_string(number) + ": " + problem);
    };
    while (std::getline(in, line)) {
        ++number;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::string name, written;
        if (!SplitNameValue(trimmed, name, written)) {
            complain("not \"name = text\"");
            continue;
        }
        // The checks below are made on the unescaped text.
        const std::string value = Unescape(written);
        size_t index = mTexts.size();
        // A linear search with no early exit. When a name appears on two lines of the file, the
        // later line's text is the one kept.
        for (size_t i = 0; i < kEnglish.size(); ++i) {
            if (name == kEnglish[i].name) index = i;
        }
        // Leaving the array's size in the index marks a name that matched nothing.
        if (index == mTexts.size()) {
            complain("unknown text " + Quote(name, 40));
        } else if (value.empty()) {
            complain("'" + name + "' needs a text on its line");
        } else if (value.size() > kMaxTextBytes) {
            complain("'" + name + "' needs a text of at most " + std::to_string(kMaxTextBytes) + " bytes, not " +
                     std::to_string(value.size()));
        } else if (HasControlCharacters(value)) {
            complain("'" + name + "' has a control character in its text (a line break is written \\n)");
        } else {
            // A good line is kept even when other lines of the same file are bad; the false return
            // only tells that some lines were skipped.
            mTexts[index] = value;
        }
    }
    if (bad > kProblemsNamed) problems += "; " + std::to_string(bad - kProblemsNamed) + " more bad lines";
    return bad == 0;
}

bool CTexts::Load(const std::string& path)
{
    std::string problem;
    std::error_code ec;
    // exists also gives false when the check itself fails (ec set), so that case is treated as no
    // translation.
    if (!std::filesystem::exists(path, ec)) return true; // no translation: English
    if (!platform::IsRegularFile(path, problem)) {
        std::fprintf(stderr, "zem: %s: %s; the texts stay English\n", QuotePath(path).c_str(), problem.c_str());
        return false;
    }
    std::string text;
    // Reading one byte past the bound is how a file that is too long is told apart from one that
    // is exactly at the bound.
    platform::ReadAtMost(path, kMaxFileBytes + 1, text); // unreadable: nothing read, and English stays
    if (text.size() > kMaxFileBytes) {
        std::fprintf(stderr, "zem: %s: longer than %zu bytes; the texts stay English\n", QuotePath(path).c_str(),
                     kMaxFileBytes);
        return false;
    }
    std::string problems;
    if (!Parse(text, problems)) {
        std::fprintf(stderr, "zem: %s: %s; those texts stay English\n", QuotePath(path).c_str(), problems.c_str());
    }
    // Bad lines still give true, since the good ones were taken; false is left for a file that
    // cannot be used at all.
    return true;
}

std::string FillIn(const std::string& pattern, std::initializer_list<std::string> values)
{
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Close to the end, compare looks at fewer than two characters and does not match. A "{}"
        // with no value left stays as written, and values left over are dropped: FillIn("{}: {}",
        // {"JUMP"}) gives "JUMP: {}".
        if (pattern.compare(i, 2, "{}") == 0 && next != values.end()) {
            out += *next++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    const char* locale = nullptr;
    // The first variable that is set and not empty wins even when it cannot be read, so a bad
    // LC_ALL gives "en" without a look at LANG.
    for (const char* candidate : {lcAll, lcMessages, lang}) {
        if (candidate != nullptr && candidate[0] != '\0') {
            locale = candidate;
            break;
        }
    }
    if (locale == nullptr) return "en";
    std::string language;
    // The language ends at '_', '.', '@' or '-'. Any other non-letter, or a fourth letter, gives
    // "en": "ja_JP.UTF-8" gives "ja", "en-US" gives "en", and "POSIX" gives "en" at its fourth
    // letter.
    for (const char* c = locale; *c != '\0' && *c != '_' && *c != '.' && *c != '@' && *c != '-'; ++c) {
        if (!std::isalpha(static_cast<unsigned char>(*c)) || language.size() >= 3) return "en";
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    // A single letter, such as the "c" of "C", is too short to be a language.
    if (language.size() < 2) return "en"; // "C" and the like
    return language;
}

std::string PlayerLanguage()
{
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string TextFileOf(const std::string& language)
{
    // The path is relative, so it is read from wherever the process runs.
    return "Resource/Text/" + language + ".txt";
}
