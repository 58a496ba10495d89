/*
 * Keeps named boxes in draw order and reports each later element whose box overlaps an earlier
 * words element; elements before the words may lie under them.
 */
#include "ui/ScreenLayout.h"

namespace ui {

const Box& CScreenLayout::Add(std::string name, const Box& box, Holds holds)
{
    mElements.push_back({std::move(name), box, holds});
    return mElements.back().box;
}

Box CScreenLayout::Find(std::string_view name) const
{
    for (const LaidOut& element : mElements) {
        // With a name used twice, Find returns the first one laid out.
        if (element.name == name) return element.box;
    }
    return {};
}

bool CScreenLayout::Has(std::string_view name) const
{
    for (const LaidOut& element : mElements) {
        if (element.name == name) return true;
    }
    return false;
}

std::vector<std::string> CScreenLayout::Covers() const
{
    std::vector<std::string> covers;
    for (size_t words = 0; words < mElements.size(); ++words) {
        if (mElements[words].holds != Holds::Words) continue;
        for (size_t later = words + 1; later < mElements.size(); ++later) {
            // Only shared area counts: a box whose left edge equals the words' right edge is not
            // reported.
            if (mElements[later].box.Meets(mElements[words].box)) {
                covers.push_back("'" + mElements[later].name + "' covers '" + mElements[words].name + "'");
            }
        }
    }
    return covers;
}

} // namespace ui
