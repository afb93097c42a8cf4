/*
 * Turns capital letters into looks: a table of bar end points on the grid is scaled to world units
 * and each bar becomes a box. Register hands the catalogue one maker per letter, and the model is
 * built when that maker is called. Letter reads its bars through Strokes, the same public lookup
 * other code can use, so both see the same table. Font and Strokes hand out references to static
 * data, which stay valid after the call.
 */
#include "content/looks/LetterLooks.h"

#include <array>
#include <string>

#include "content/looks/LookBuilder.h"

namespace zd {

namespace {

using S = LetterLooks::Stroke;

// Corner points chamfered at 1 grid unit; runs of bars overlap at their ends.
const std::array<std::vector<S>, 26>& Font() {
    // Entries must stay in alphabetical order, since Strokes picks one by its distance from 'A':
    // 'C' gives index 2. The table is built on the first call and shared from then on.
    static const std::array<std::vector<S>, 26> font = {{
        /*A*/ {{{0, 0}, {2, 6}}, {{2, 6}, {4, 0}}, {{0.9f, 2.4f}, {3.1f, 2.4f}}},
        /*B*/
        {{{0, 0}, {0, 6}},
         {{0, 6}, {3, 6}},
         {{3, 6}, {4, 5}},
         {{4, 5}, {4, 4}},
         {{4, 4}, {3, 3}},
         {{0, 3}, {3, 3}},
         {{3, 3}, {4, 2}},
         {{4, 2}, {4, 1}},
         {{4, 1}, {3, 0}},
         {{3, 0}, {0, 0}}},
        /*C*/ {{{4, 6}, {1, 6}}, {{1, 6}, {0, 5}}, {{0, 5}, {0, 1}}, {{0, 1}, {1, 0}}, {{1, 0}, {4, 0}}},
        /*D*/
        {{{0, 0}, {0, 6}},
         {{0, 6}, {2.5f, 6}},
         {{2.5f, 6}, {4, 4.5f}},
         {{4, 4.5f}, {4, 1.5f}},
         {{4, 1.5f}, {2.5f, 0}},
         {{2.5f, 0}, {0, 0}}},
        /*E*/ {{{0, 0}, {0, 6}}, {{0, 6}, {4, 6}}, {{0, 3}, {3, 3}}, {{0, 0}, {4, 0}}},
        /*F*/ {{{0, 0}, {0, 6}}, {{0, 6}, {4, 6}}, {{0, 3}, {3, 3}}},
        /*G*/
        {{{4, 6}, {1, 6}},
         {{1, 6}, {0, 5}},
         {{0, 5}, {0, 1}},
         {{0, 1}, {1, 0}},
         {{1, 0}, {4, 0}},
         {{4, 0}, {4, 3}},
         {{4, 3}, {2, 3}}},
        /*H*/ {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}},
        /*I*/ {{{2, 0}, {2, 6}}, {{1, 6}, {3, 6}}, {{1, 0}, {3, 0}}},
        /*J*/ {{{1, 6}, {4, 6}}, {{3, 6}, {3, 1}}, {{3, 1}, {2, 0}}, {{2, 0}, {1, 0}}, {{1, 0}, {0, 1}}},
        /*K*/ {{{0, 0}, {0, 6}}, {{0, 2.5f}, {4, 6}}, {{1.4f, 3.6f}, {4, 0}}},
        /*L*/ {{{0, 6}, {0, 0}}, {{0, 0}, {4, 0}}},
        /*M*/ {{{0, 0}, {0, 6}}, {{0, 6}, {2, 3}}, {{2, 3}, {4, 6}}, {{4, 6}, {4, 0}}},
        /*N*/ {{{0, 0}, {0, 6}}, {{0, 6}, {4, 0}}, {{4, 0}, {4, 6}}},
        /*O*/
        {{{1, 0}, {3, 0}},
         {{3, 0}, {4, 1}},
         {{4, 1}, {4, 5}},
         {{4, 5}, {3, 6}},
         {{3, 6}, {1, 6}},
         {{1, 6}, {0, 5}},
         {{0, 5}, {0, 1}},
         {{0, 1}, {1, 0}}},
        /*P*/
        {{{0, 0}, {0, 6}},
         {{0, 6}, {3, 6}},
         {{3, 6}, {4, 5}},
         {{4, 5}, {4, 4}},
         {{4, 4}, {3, 3}},
         {{3, 3}, {0, 3}}},
        /*Q*/
        {{{1, 0}, {3, 0}},
         {{3, 0}, {4, 1}},
         {{4, 1}, {4, 5}},
         {{4, 5}, {3, 6}},
         {{3, 6}, {1, 6}},
         {{1, 6}, {0, 5}},
         {{0, 5}, {0, 1}},
         {{0, 1}, {1, 0}},
         {{2.5f, 1.5f}, {4.2f, -0.2f}}},
        /*R*/
        {{{0, 0}, {0, 6}},
         {{0, 6}, {3, 6}},
         {{3, 6}, {4, 5}},
         {{4, 5}, {4, 4}},
         {{4, 4}, {3, 3}},
         {{3, 3}, {0, 3}},
         {{2, 3}, {4, 0}}},
        /*S*/
        {{{4, 6}, {1, 6}},
         {{1, 6}, {0, 5}},
         {{0, 5}, {0, 4}},
         {{0, 4}, {1, 3}},
         {{1, 3}, {3, 3}},
         {{3, 3}, {4, 2}},
         {{4, 2}, {4, 1}},
         {{4, 1}, {3, 0}},
         {{3, 0}, {0, 0}}},
        /*T*/ {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}},
        /*U*/ {{{0, 6}, {0, 1}}, {{0, 1}, {1, 0}}, {{1, 0}, {3, 0}}, {{3, 0}, {4, 1}}, {{4, 1}, {4, 6}}},
        /*V*/ {{{0, 6}, {2, 0}}, {{2, 0}, {4, 6}}},
        /*W*/ {{{0, 6}, {1, 0}}, {{1, 0}, {2, 4}}, {{2, 4}, {3, 0}}, {{3, 0}, {4, 6}}},
        /*X*/ {{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}},
        /*Y*/ {{{0, 6}, {2, 3}}, {{4, 6}, {2, 3}}, {{2, 3}, {2, 0}}},
        /*Z*/ {{{0, 6}, {4, 6}}, {{4, 6}, {0, 0}}, {{0, 0}, {4, 0}}},
    }};
    return font;
}

// One grid unit is 1/6 and a bar is 0.8 units, about 0.133, thick. kHeight spans the centre lines
// from y 0 to y 6, so half a thickness, about 0.067, stands out beyond them at top and bottom.
LookModel Letter(char letter) {
    LookBuilder b(Looks::LetterLook(letter));
    LookNode& r = b.Root();
    const eng::Color gold = Hex(0xffe14d);
    const float unit = LetterLooks::kHeight / 6.0f;
    const float thick = 0.8f * unit;
    // Seen from -z (our world is left-handed) the viewer's right is +x.
    auto place = [&](eng::Vec2 g) { return eng::Vec2((g.x - 2.0f) * unit, (g.y - 3.0f) * unit); };
    // Counts straight bars too, so a turned bar's name carries its place in the stroke list: K
    // starts with an upright and has Bar1 and Bar2 but no Bar0.
    int n = 0;
    for (const S& s : LetterLooks::Strokes(letter)) {
        const eng::Vec2 a = place(s.first), c = place(s.second);
        const eng::Vec2 mid = 0.5f * (a + c);
        // Exact comparison works here because equal grid coordinates go through the same
        // arithmetic in place and come out as identical floats.
        if (a.x == c.x || a.y == c.y) {
            // Upright and level bars need no turn: they are shapes of the root.
            const eng::Vec2 extent = glm::abs(c - a) + eng::Vec2(thick);
            // The added thickness carries the bar half a thickness past both end points, which
            // closes corners. The upright of L runs from (-0.333, 0.5) to (-0.333, -0.5) and
            // becomes a box 0.133 wide and 1.133 high at (-0.333, 0).
            b.Box(r, {extent.x, extent.y, LetterLooks::kDepth}, {mid.x, mid.y, 0}, gold);
        } else {
            // A slanted bar needs a turn, which a shape cannot hold, so it gets its own node.
            // Stroke lengthens it by the thickness as well, matching the straight bars.
            b.Stroke(r, "Bar" + std::to_string(n), a, c, thick, LetterLooks::kDepth, 0, gold);
        }
        ++n;
    }
    return b.Finish();
}

}  // namespace

const std::vector<LetterLooks::Stroke>& LetterLooks::Strokes(char letter) {
    static const std::vector<Stroke> none;
    // Lower case letters, digits and signs end here too. The empty list is static because the
    // function returns a reference.
    if (letter < 'A' || letter > 'Z') return none;
    return Font()[static_cast<size_t>(letter - 'A')];
}

void LetterLooks::Register(LookCatalog& catalog) {
    // The letter is captured by value: the maker runs long after this loop has ended.
    for (char c = 'A'; c <= 'Z'; ++c)
        catalog.Register(Looks::LetterLook(c), [c] { return Letter(c); });
}

}  // namespace zd
