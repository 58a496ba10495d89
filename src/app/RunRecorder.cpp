/*
 * Writes a run as a key timeline while it is played. A constructor writes the header lines, Keys
 * adds a line each time the held keys change, and Read gathers the clock readings of one frame and
 * hands each back unchanged. Finish closes the timeline with Escape. Readings wait in mClock until
 * the frame moves on or a key line is due, so every line goes out in frame order.
 */
#include "app/RunRecorder.h"

#include "app/KeyTimeline.h"

namespace {

// Every key of the game a timeline can name, except Escape, which ends the program before any
// frame sees it. The stage editor's keys mean nothing to a stage and are left out.
const std::vector<int>& RecordedKeys()
{
    // Built once, on first use, in ascending virtual-key order, which is the order Keys writes the
    // names in.
    static const std::vector<int> keys = [] {
        std::vector<int> found;
        for (int vk = 0; vk < 256; ++vk) {
            const bool editorKey = vk >= platform::EK_A && vk < platform::EK_END;
            if (vk != platform::VK_ESCAPE && !editorKey && !KeyTimeline::KeyNameOf(vk).empty()) found.push_back(vk);
        }
        return found;
    }();
    return keys;
}

} // namespace

CRunRecorder::CRunRecorder(std::ostream& out, const std::string& dataStamp, int openStages,
                           const std::string& stagesStamp)
    : mOut(out)
{
    mOut << "# a recorded run of zem: zem --replay FILE, or zem-headless --keys FILE\n";
    mOut << "data " << dataStamp << "\n";
    mOut << "open " << openStages << "\n";
    if (!stagesStamp.empty()) mOut << "stages " << stagesStamp << "\n";
}

CRunRecorder::CRunRecorder(std::ostream& out, const ProofOf& proof) : mOut(out)
{
    mOut << "# the author's proof of a stage of zem: zem-headless --stages DIR --stage N --keys FILE,\n"
            "# or zem --replay FILE\n";
    mOut << "stage " << proof.stageStamp << "\n";
}

void CRunRecorder::Keys(long frame, const platform::Keyboard& keyboard)
{
    std::vector<int> held;
    for (int vk : RecordedKeys()) {
        if (keyboard.IsDown(vk)) held.push_back(vk);
    }
    // The first call writes a line even with nothing held, so the timeline starts with a frame;
    // after that only a change is written.
    if (!mFirstKeys && held == mHeld) return;
    // Readings gathered since the last line belong to an earlier frame, so they go out before this
    // frame's keys.
    WriteClockLine();
    mFirstKeys = false;
    mHeld = held;
    mOut << frame;
    for (int vk : held) mOut << ' ' << KeyTimeline::KeyNameOf(vk);
    mOut << '\n';
}

uint32_t CRunRecorder::Read(long frame, uint32_t clockNow)
{
    if (frame != mClockFrame) WriteClockLine();
    mClockFrame = frame;
    mClock.push_back(clockNow);
    return clockNow;
}

// Equal readings in a row are written once with their count.
void CRunRecorder::WriteClockLine()
{
    if (mClock.empty()) return;
    mOut << "clock " << mClockFrame;
    // Readings 5, 5, 5, 7 taken in frame 3 give "clock 3 5x3 7".
    for (size_t i = 0; i < mClock.size();) {
        size_t same = 1;
        while (i + same < mClock.size() && mClock[i + same] == mClock[i]) ++same;
        mOut << ' ' << mClock[i];
        if (same > 1) mOut << 'x' << same;
        i += same;
    }
    mOut << '\n';
    mClock.clear();
}

bool CRunRecorder::Finish(long lastFrame)
{
    WriteClockLine();
    // Escape one frame past the last one played makes a replay stop exactly where the run stopped.
    mOut << lastFrame + 1 << " Escape\n";
    mOut.flush();
    return static_cast<bool>(mOut);
}
