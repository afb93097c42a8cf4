#pragma once
// Anchored layout of an interface element, in reference pixels of its Canvas (origin at the
// bottom-left of the screen).
//
// The parent rect is that of the nearest ancestor carrying a UiRect, or the Canvas's full
// screen when there is none in between; objects without a UiRect pass through. Within it:
//   anchors   = parent rect corners at anchorMin and anchorMax (fractions of the parent)
//   size      = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot at  = lerp(anchorMin corner, anchorMax corner, pivot) + anchoredPosition
//               + the object's local x/y
//   rect      = size placed so that `pivot` (fraction of the rect) sits at that point.
// Scene layout goes in anchoredPosition; code that moves an element (a dropping panel, an
// animation) moves the object's local position, which adds to it. The object's local x/y
// scale scales the rect about its pivot and everything inside it; rotation is ignored.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;

class UiRect : public Behaviour<UiRect> {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};

    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Rect&) const = default;
    };
    // In reference pixels of the canvas, origin bottom-left.
    Rect ScreenRect() const;
    bool Contains(Vec2 referencePoint) const;

    // Where an object's local origin lands in reference pixels and how much one local unit
    // measures there: the frame that its children are laid out in. Works for any object,
    // with or without a UiRect.
    struct Frame {
        Vec2 origin{0};  // reference pixels of the object's local (0, 0)
        Vec2 scale{1};   // reference pixels per local unit
        Rect local;      // the object's rect in its own local units (pivot at 0, 0)
    };
    static Frame FrameOf(const SceneObject& object);
    // The frame of this element inside its layout parent's frame (walks from the top use it,
    // so each element costs one step instead of a climb to the canvas).
    Frame FrameIn(const Frame& parent) const;
    static Rect ScreenRectOf(const Frame& frame);
    // A canvas's own frame: its full screen in reference pixels.
    static Frame CanvasFrame(const Canvas& canvas);
    // The Canvas the object is laid out in: the nearest one up the parent chain, or none.
    static Canvas* CanvasOf(const SceneObject& object);
};

}  // namespace eng
