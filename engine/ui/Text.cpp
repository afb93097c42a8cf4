/*
 * Rebuilds the stripped string on each call; nothing is cached.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace eng {

std::string Text::PlainText() const {
    return richText ? RichText::Strip(text) : text;
}

}  // namespace eng
