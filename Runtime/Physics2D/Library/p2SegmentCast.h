#pragma once
// A ray cast's segment in a shape's frame with scalars T. In float a segment near the ends of the
// number line overflows the cast's products, and a fraction of no number passes every "no hit"
// test: such a cast is taken again in double, where the products of floats cannot overflow.
#include <cmath>

#include "Runtime/Physics2D/Library/p2Collision.h"

enum class p2SegmentCast { kHit, kMiss, kOverflow };

template <class T>
struct p2LocalSegment {
    T p1x, p1y, dx, dy;
};

// The same operations as p2MulT, so that in float the segment is the one the cast always used.
template <class T>
p2LocalSegment<T> p2ToLocalSegment(const p2RayCastInput& input, const p2Transform& xf) {
    const T c = xf.q.c, sn = xf.q.s;
    const T w1x = T(input.p1.x) - T(xf.p.x), w1y = T(input.p1.y) - T(xf.p.y);
    const T w2x = T(input.p2.x) - T(xf.p.x), w2y = T(input.p2.y) - T(xf.p.y);
    const T p1x = c * w1x + sn * w1y, p1y = -sn * w1x + c * w1y;
    const T p2x = c * w2x + sn * w2y, p2y = -sn * w2x + c * w2y;
    return {p1x, p1y, p2x - p1x, p2y - p1y};
}

// Calls cast(float()) and, when that overflowed, cast(double()); true on a hit.
template <class Cast>
bool p2CastInFloatOrDouble(const Cast& cast) {
    p2SegmentCast result = cast(0.0f);
    if (result == p2SegmentCast::kOverflow)
        result = cast(0.0);
    return result == p2SegmentCast::kHit;
}
