// The sweep's predicates on projected vertices (s, t). None has a tolerance: vertices coincide
// only when both coordinates are equal.
#pragma once
#include <cmath>

#include "Runtime/Graphics/TessellatorEventQueue.h"

inline bool VertexEqual(const TessVertex* u, const TessVertex* v) { return u->s == v->s && u->t == v->t; }

// The predicates below come in two orientations: along s (the sweep's vertex order) and along t
// (the transposed order), the second with s and t exchanged.
struct SweepAxes {
    static float Major(const TessVertex* v) { return v->s; }
    static float Minor(const TessVertex* v) { return v->t; }
};
struct TransposedAxes {
    static float Major(const TessVertex* v) { return v->t; }
    static float Minor(const TessVertex* v) { return v->s; }
};

template <class Axes>
bool AxisLeq(const TessVertex* u, const TessVertex* v) {
    return Axes::Major(u) < Axes::Major(v) || (Axes::Major(u) == Axes::Major(v) && Axes::Minor(u) <= Axes::Minor(v));
}

// For u <= v <= w: the signed minor-axis distance of v above the segment uw (0 when uw is
// perpendicular to the major axis).
template <class Axes>
float AxisEval(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    const float gapL = Axes::Major(v) - Axes::Major(u);
    const float gapR = Axes::Major(w) - Axes::Major(v);
    if (gapL + gapR > 0) {
        if (gapL < gapR) return (Axes::Minor(v) - Axes::Minor(u)) + (Axes::Minor(u) - Axes::Minor(w)) * (gapL / (gapL + gapR));
        return (Axes::Minor(v) - Axes::Minor(w)) + (Axes::Minor(w) - Axes::Minor(u)) * (gapR / (gapL + gapR));
    }
    return 0;
}

// The sign of AxisEval without the division.
template <class Axes>
float AxisSign(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    const float gapL = Axes::Major(v) - Axes::Major(u);
    const float gapR = Axes::Major(w) - Axes::Major(v);
    if (gapL + gapR > 0) return (Axes::Minor(v) - Axes::Minor(w)) * gapL + (Axes::Minor(v) - Axes::Minor(u)) * gapR;
    return 0;
}

inline bool TransposedLeq(const TessVertex* u, const TessVertex* v) { return AxisLeq<TransposedAxes>(u, v); }
inline float EdgeEval(const TessVertex* u, const TessVertex* v, const TessVertex* w) { return AxisEval<SweepAxes>(u, v, w); }
// The sign of a sum of six doubles, exact: each sum keeps its rounding error in an expansion
// whose largest nonzero part carries the sign.
inline double ExactSumSign(const double (&terms)[6]) {
    double parts[6];
    int count = 0;
    for (double q : terms) {
        for (int i = 0; i < count; ++i) {
            const double sum = q + parts[i];
            const double virtualPart = sum - q;
            parts[i] = (q - (sum - virtualPart)) + (parts[i] - virtualPart);
            q = sum;
        }
        parts[count++] = q;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (parts[i] != 0) return parts[i] > 0 ? 1 : -1;
    }
    return 0;
}

// The sign of AxisSign along s, taken exactly: a rounded sign lets three near-collinear
// vertices contradict each other, which breaks the order of the edge dictionary. Products of
// floats are exact in double.
inline double EdgeSign(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    const float gapL = v->s - u->s;
    const float gapR = w->s - v->s;
    if (!(gapL + gapR > 0)) return 0;
    const double us = u->s, ut = u->t, vs = v->s, vt = v->t, ws = w->s, wt = w->t;
    return ExactSumSign({vt * ws, -vt * us, wt * us, -wt * vs, ut * vs, -ut * ws});
}

inline bool EdgeGoesLeft(const HalfEdge* e) { return VertexLeq(e->Dst(), e->org); }
inline bool EdgeGoesRight(const HalfEdge* e) { return VertexLeq(e->org, e->Dst()); }

inline float VertexL1Distance(const TessVertex* u, const TessVertex* v) {
    return std::fabs(u->s - v->s) + std::fabs(u->t - v->t);
}

// A counter-clockwise turn u, v, w, or a straight one that goes on forward, taken exactly:
// rounded, a sharp reflex corner behind a very short edge passed as convex, and faces were
// merged across it into a concave polygon; a straight turn back along the same line is a fold.
inline bool VertexCCW(const TessVertex* u, const TessVertex* v, const TessVertex* w) {
    const double us = u->s, ut = u->t, vs = v->s, vt = v->t, ws = w->s, wt = w->t;
    const double turn = ExactSumSign({us * vt, -us * wt, vs * wt, -vs * ut, ws * ut, -ws * vt});
    if (turn != 0) return turn > 0;
    // Collinear: the two steps point the same way exactly when their components do.
    return (double(v->s - u->s) * (w->s - v->s) + double(v->t - u->t) * (w->t - v->t)) > 0;
}
