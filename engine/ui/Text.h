#pragma once
// A text label. With richText on, `text` keeps its colour and style tags as they stand
// ("<color=green>Rate</color> and review."); the front end draws them (see RichText.h).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class TextAlign {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
};

class Text : public Behaviour<Text> {
public:
    std::string text;
    Color color;
    int fontSize = 28;
    TextAlign alignment = TextAlign::middleCenter;
    bool richText = true;
    bool raycastTarget = false;

    // The text without its rich-text tags (the text itself when richText is off).
    std::string PlainText() const;
};

}  // namespace eng
