#pragma once
#include "ui/ScreenLayout.h"

// A screen that places its elements through a layout: where they went in its last drawing, for
// whoever checks that nothing on it covers its words.
namespace ui {

class LaidOutScreen {
public:
    virtual const CScreenLayout& Layout() const = 0;

protected:
    ~LaidOutScreen() = default;
};

} // namespace ui
