/*
 * Holds one process-wide pointer and screen state behind static calls. The pointer calls only
 * queue events; the held flag and the position change when Apply is run on an event. A getter read
 * between PointerDown and that Apply therefore still gives the earlier answer.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace eng {

namespace {
struct State {
    std::vector<Input::PointerEvent> queue;
    bool held = false;
    Vec2 position{0};
    int width = 480, height = 800;
};
State gState;

void Queue(Input::PointerEvent::Kind kind, Vec2 p) {
    using Kind = Input::PointerEvent::Kind;
    auto& q = gState.queue;
    if (q.size() >= Input::kMaxQueued) {
        // Full (the frame loop stalled): moves give way, so a down or an up is never lost
        // and the pointer cannot stay stuck down.
        if (kind == Kind::move) return;
        auto move = std::find_if(q.rbegin(), q.rend(),
                                 [](const Input::PointerEvent& e) { return e.kind == Kind::move; });
        if (move == q.rend()) return;
        // A reverse iterator's base() refers to the element after the one it denotes, so stepping
        // on by one first makes base() land on the move that was found.
        q.erase(std::next(move).base());
    }
    q.push_back({kind, p});
}
}  // namespace

void Input::PointerDown(Vec2 p) {
    Queue(PointerEvent::Kind::down, p);
}
void Input::PointerMove(Vec2 p) {
    Queue(PointerEvent::Kind::move, p);
}
void Input::PointerUp(Vec2 p) {
    Queue(PointerEvent::Kind::up, p);
}

bool Input::IsPointerHeld() {
    return gState.held;
}
Vec2 Input::PointerPosition() {
    return gState.position;
}

void Input::SetScreenSize(int w, int h) {
    if (w <= 0 || h <= 0) return;  // a minimised window reports 0; keep the last real size
    gState.width = w;
    gState.height = h;
}
int Input::ScreenWidth() {
    return gState.width;
}
int Input::ScreenHeight() {
    return gState.height;
}

void Input::Reset() {
    gState = State{};
}

std::vector<Input::PointerEvent> Input::TakeQueued() {
    return std::exchange(gState.queue, {});
}

void Input::TakeQueued(std::vector<PointerEvent>& out) {
    out.clear();
    out.swap(gState.queue);
}

const std::vector<Input::PointerEvent>& Input::Queued() {
    // This is the live queue, not a snapshot: the next pointer call or TakeQueued changes it.
    return gState.queue;
}

void Input::Apply(const PointerEvent& e) {
    // Events of each kind carry a position, so a down or an up moves the pointer too.
    gState.position = e.position;
    if (e.kind == PointerEvent::Kind::down) gState.held = true;
    if (e.kind == PointerEvent::Kind::up) gState.held = false;
}

}  // namespace eng
