/*
 * Returns recorded readings while each request's frame matches the next entry. The first mismatch
 * latches divergence, and the live clock answers from then on.
 */
#include "app/ClockReplay.h"

#include <cstdio>

#include "app/Quote.h"

uint32_t CClockReplay::Read(long frame, uint32_t clockNow)
{
    if (!mDiverged && mNext < mReadings.size() && mReadings[mNext].frame == frame) {
        const KeyTimeline::ClockReading& reading = mReadings[mNext];
        // An entry of count 3 answers three reads in its frame before moving on.
        if (++mTakenOfNext >= reading.count) {
            ++mNext;
            mTakenOfNext = 0;
        }
        return reading.value;
    }
    if (!mDiverged) {
        mDiverged = true;
        mDivergedAt = frame;
        if (mSayDivergence) {
            std::fprintf(stderr, "zem: %s: frame %ld: the run no longer follows the recording\n",
                         QuotePath(mName).c_str(), frame);
        }
    }
    return clockNow;
}
