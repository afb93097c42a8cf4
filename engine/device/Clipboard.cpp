/*
 * Remembers the latest text in one process-wide state before handing it to the installed writer,
 * so LastText returns it even when the writer fails.
 */
#include "engine/device/Clipboard.h"

namespace eng {

namespace {

struct State {
    Clipboard::Writer writer;
    std::string last;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool Clipboard::SetText(std::string_view text) {
    State& s = S();
    s.last = std::string(text);
    return !s.writer || s.writer(s.last);
}

const std::string& Clipboard::LastText() {
    return S().last;
}

void Clipboard::Use(Writer writer) {
    S().writer = std::move(writer);
}

}  // namespace eng
