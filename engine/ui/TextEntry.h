#pragma once
// Typing into one text field at a time. The front end feeds what the keyboard types (already
// composed text, UTF-8) and the editing keys while an entry is open; the field that opened it
// reads the text each frame. While an entry is open the keyboard belongs to it: the front end
// sends the keys nowhere else (Escape cancels the entry instead of closing a dialog).

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class TextEntry {
public:
    enum class State { closed, open, submitted, cancelled };

    // Opens an entry starting from `text`, holding at most `maxCharacters` characters.
    static void Open(std::string_view text, size_t maxCharacters);
    static bool IsOpen() { return state_ == State::open; }
    static State Current() { return state_; }
    static const std::string& Text() { return text_; }
    // Takes the outcome once (submitted or cancelled) and closes the entry.
    static State Take();

    // --- From the front end (or a test)
    static void Type(std::string_view utf8);
    static void Backspace();
    static void Submit();
    static void Cancel();
    static void Reset();

private:
    static inline State state_ = State::closed;
    static inline std::string text_;
    static inline size_t maxCharacters_ = 0;
};

}  // namespace eng
