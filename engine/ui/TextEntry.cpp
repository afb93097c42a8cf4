/*
 * Keeps a single text entry as static state and edits its UTF-8 text by whole characters. Open
 * starts it, typing and deleting work only while it is open, and Submit or Cancel sets an outcome
 * that Take hands over once, leaving the text readable.
 */
#include "engine/ui/TextEntry.h"

namespace eng {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xc0) == 0x80;
}

size_t Characters(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

}  // namespace

void TextEntry::Open(std::string_view text, size_t maxCharacters) {
    state_ = State::open;
    maxCharacters_ = maxCharacters;
    text_.clear();
    // Runs last because Type needs the open state and the new limit; the starting text is filtered
    // and cut to length like typed text.
    Type(text);
}

TextEntry::State TextEntry::Take() {
    const State outcome = state_;
    if (outcome == State::submitted || outcome == State::cancelled) state_ = State::closed;
    return outcome;
}

void TextEntry::Type(std::string_view utf8) {
    if (state_ != State::open) return;
    size_t count = Characters(text_);
    // Whole characters only, and no control characters: a field holds one line of text.
    for (size_t i = 0; i < utf8.size() && count < maxCharacters_;) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t length = 1;
        // Gathers a lead byte with its continuation bytes: the two bytes c3 a9 count as one
        // character.
        while (i + length < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + length])))
            ++length;
        if (c >= 0x20 && c != 0x7f && !IsContinuation(c)) {
            text_.append(utf8.substr(i, length));
            ++count;
        }
        i += length;
    }
}

void TextEntry::Backspace() {
    if (state_ != State::open || text_.empty()) return;
    size_t cut = text_.size() - 1;
    // Backs up to the lead byte, so a multi-byte character is removed whole.
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text_[cut])))
        --cut;
    text_.resize(cut);
}

void TextEntry::Submit() {
    if (state_ == State::open) state_ = State::submitted;
}

void TextEntry::Cancel() {
    if (state_ == State::open) state_ = State::cancelled;
}

void TextEntry::Reset() {
    state_ = State::closed;
    text_.clear();
}

}  // namespace eng
