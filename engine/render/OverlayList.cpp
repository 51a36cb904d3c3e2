/*
 * Builds screen quads and records them in call order, each with the clip in force when it was
 * added. Since an item holds its own copy of the clip, later pushes and pops leave it unchanged.
 */
#include "engine/render/OverlayList.h"

namespace {
void Corners(ScreenQuad& q, Rect r) {
    q.corners[0] = {r.xMin(), r.yMin()};
    q.corners[1] = {r.xMax(), r.yMin()};
    q.corners[2] = {r.xMax(), r.yMax()};
    q.corners[3] = {r.xMin(), r.yMax()};
}
}  // namespace

void OverlayList::Add(const ScreenQuad& quad) {
    if (clips_.empty())
        items_.push_back({quad, false, {}});
    else
        items_.push_back({quad, true, clips_.back()});
}

void OverlayList::AddRect(Rect screen, Color color) {
    ScreenQuad q;
    Corners(q, screen);
    q.tint = q.tintEnd = color;
    Add(q);
}

void OverlayList::AddImage(const Texture* texture, Rect source, Rect screen, Color tint) {
    ScreenQuad q;
    Corners(q, screen);
    q.texture = texture;
    q.source = source;
    q.tint = q.tintEnd = tint;
    Add(q);
}

void OverlayList::PushClip(RectInt clip) {
    // The top entry is already the intersection of the whole stack, so Add needs only that one.
    clips_.push_back(clips_.empty() ? clip : clips_.back().Intersect(clip));
}

void OverlayList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void OverlayList::Clear() {
    items_.clear();
    clips_.clear();
}
