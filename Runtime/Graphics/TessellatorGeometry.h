// The sweep's predicates on projected vertices (s, t). All are exact float arithmetic: vertices
// coincide only when both coordinates are equal.
#pragma once
#include <cmath>

#include "Runtime/Graphics/TessellatorEventQueue.h"

inline bool VertexEqual(const TessVertex* u, const TessVertex* v) { return u->s == v->s && u->t == v->t; }

// The same order with s and t exchanged.
inline bool TransposedLeq(const TessVertex* u, const TessVertex* v) {
    return u->t < v->t || (u->t == v->t && u->s <= v->s);
}

inline bool EdgeGoesLeft(const HalfEdge* e) { return VertexLeq(e->Dst(), e->org); }
inline bool EdgeGoesRight(const HalfEdge* e) { return VertexLeq(e->org, e->Dst()); }

inline float VertexL1Distance(const TessVertex* u, const TessVertex* v) {
    return std::fabs(u->s - v->s) + std::fabs(u->t - v->t);
}

// For u <= v <= w: the signed t-distance of v above the segment uw (0 when uw is vertical).
inline float EdgeEval(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    const float gapL = v->s - u->s;
    const float gapR = w->s - v->s;
    if (gapL + gapR > 0) {
        if (gapL < gapR) return (v->t - u->t) + (u->t - w->t) * (gapL / (gapL + gapR));
        return (v->t - w->t) + (w->t - u->t) * (gapR / (gapL + gapR));
    }
    return 0;
}

// The sign of EdgeEval without the division.
inline float EdgeSign(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    const float gapL = v->s - u->s;
    const float gapR = w->s - v->s;
    if (gapL + gapR > 0) return (v->t - w->t) * gapL + (v->t - u->t) * gapR;
    return 0;
}

inline float TransposedEval(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    const float gapL = v->t - u->t;
    const float gapR = w->t - v->t;
    if (gapL + gapR > 0) {
        if (gapL < gapR) return (v->s - u->s) + (u->s - w->s) * (gapL / (gapL + gapR));
        return (v->s - w->s) + (w->s - u->s) * (gapR / (gapL + gapR));
    }
    return 0;
}

inline float TransposedSign(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    const float gapL = v->t - u->t;
    const float gapR = w->t - v->t;
    if (gapL + gapR > 0) return (v->s - w->s) * gapL + (v->s - u->s) * gapR;
    return 0;
}

// A counter-clockwise or straight turn u, v, w.
inline bool VertexCCW(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    return u->s * (v->t - w->t) + v->s * (w->t - u->t) + w->s * (u->t - v->t) >= 0;
}
