#pragma once
#include <string>
#include <string_view>
#include <vector>

// Where a screen's elements go, reserved before anything is drawn: each element takes a box, in
// the order the screen draws them, and says whether it holds words. A screen draws each element
// in its box, so asking the layout whether a later element meets words laid out before it is
// asking whether anything on the screen covers its own words.
namespace ui {

struct Box {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    static Box At(float left, float top, float width, float height) { return {left, top, left + width, top + height}; }
    static Box Centred(float centreX, float centreY, float width, float height)
    {
        return At(centreX - width / 2.0f, centreY - height / 2.0f, width, height);
    }
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    float CentreX() const { return (left + right) / 2.0f; }
    float CentreY() const { return (top + bottom) / 2.0f; }
    // Whether the two share any area (boxes that only touch do not meet).
    bool Meets(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Holds(const Box& inner, float slack = 0.0f) const
    {
        return inner.left >= left - slack && inner.right <= right + slack && inner.top >= top - slack &&
               inner.bottom <= bottom + slack;
    }
};

enum class Holds { Words, Picture };

struct LaidOut {
    std::string name;
    Box box;
    Holds holds = Holds::Picture;
};

class CScreenLayout {
public:
    void Clear() { mElements.clear(); }
    // Reserves the next element's box; the screen draws it after every element before it.
    const Box& Words(std::string name, const Box& box) { return Add(std::move(name), box, Holds::Words); }
    const Box& Picture(std::string name, const Box& box) { return Add(std::move(name), box, Holds::Picture); }
    // A panel or plate that words stand on: drawn before them, so it may lie under them.
    const Box& Backing(std::string name, const Box& box) { return Add(std::move(name), box, Holds::Picture); }

    // The box of the element of that name; an empty box at the origin when there is none.
    Box Find(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::vector<LaidOut>& Elements() const { return mElements; }

    // Every element that meets words laid out before it, as "'later' covers 'words'"; empty when
    // every word can be read.
    std::vector<std::string> Covers() const;

private:
    const Box& Add(std::string name, const Box& box, Holds holds);

    std::vector<LaidOut> mElements;
};

} // namespace ui
