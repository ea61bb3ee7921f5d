/*
 * Advances a time t1 from 0 towards the first moment at which the two proxies are a target
 * distance apart. Each outer round runs a distance query at t1, turns the closest features into a
 * separating axis, and looks for the time at which the separation along that axis falls to the
 * target. The inner loop pulls t2 back from tMax until no vertex lies deeper than the target
 * there, and that t2 becomes the next t1. The simplex cache carries the features from the query to
 * the axis and on into the next query.
 */
#include "Runtime/Physics2D/Library/p2TimeOfImpact.h"

namespace { namespace ORVEX_FILE_ID {

// Caps on the three nested loops: distance queries, root finding steps, and the times t2 is pulled
// back for one axis. They guarantee an end when rounding stops the search from converging.
constexpr int32_t kMaxIterations = 20;
constexpr int32_t kMaxRootIterations = 50;
constexpr int32_t kMaxPushBacks = p2MaxPolygonVertices;

// Signed separation of the two proxies along one axis, as a function of time. The axis is fixed in
// world space for e_points, but for a face type it is stored in the local frame of the body that
// owns the face and turns with it.
struct p2SeparationFunction {
    enum Type { e_points = 0, e_faceA = 1, e_faceB = 2 };

    const p2DistanceProxy* m_proxyA;
    const p2DistanceProxy* m_proxyB;
    p2Sweep m_sweepA, m_sweepB;
    Type m_type;
    p2Vec2 m_localPoint;
    p2Vec2 m_axis;

    void Initialize(const p2SimplexCache* cache, const p2DistanceProxy* proxyA, const p2Sweep& sweepA,
                    const p2DistanceProxy* proxyB, const p2Sweep& sweepB, float t1) {
        m_proxyA = proxyA;
        m_proxyB = proxyB;
        m_sweepA = sweepA;
        m_sweepB = sweepB;
        p2Transform xfA, xfB;
        m_sweepA.GetTransform(&xfA, t1);
        m_sweepB.GetTransform(&xfB, t1);

        // A single cached vertex pair gives a world axis from A's vertex to B's. The caller has
        // already ruled out a distance of zero or less, so the axis has a direction.
        if (cache->count == 1) {
            m_type = e_points;
            p2Vec2 pointA = p2Mul(xfA, m_proxyA->GetVertex(cache->indexA[0]));
            p2Vec2 pointB = p2Mul(xfB, m_proxyB->GetVertex(cache->indexB[0]));
            m_axis = pointB - pointA;
            m_axis.Normalize();
            m_localPoint.SetZero();
            return;
        }
        // Equal A indices mean that one vertex of A faces an edge of B. For example, A indices 2,
        // 2 with B indices 0, 1 choose B's edge from 0 to 1.
        if (cache->indexA[0] == cache->indexA[1]) {
            // Two points on B and one on A.
            m_type = e_faceB;
            p2Vec2 localPointB1 = proxyB->GetVertex(cache->indexB[0]);
            p2Vec2 localPointB2 = proxyB->GetVertex(cache->indexB[1]);
            m_axis = p2Cross(localPointB2 - localPointB1, 1.0f);
            m_axis.Normalize();
            p2Vec2 normal = p2Mul(xfB.q, m_axis);
            // The edge's midpoint serves as the reference point of the face; any point on the edge
            // gives the same separation along its normal.
            m_localPoint = 0.5f * (localPointB1 + localPointB2);
            p2Vec2 pointB = p2Mul(xfB, m_localPoint);
            p2Vec2 pointA = p2Mul(xfA, proxyA->GetVertex(cache->indexA[0]));
            // The perpendicular may point either way, so it is flipped to face the other proxy.
            // Separation is then positive while the shapes are apart.
            if (p2Dot(pointA - pointB, normal) < 0.0f)
                m_axis = -m_axis;
            return;
        }
        // Two points on A and one or two on B.
        m_type = e_faceA;
        p2Vec2 localPointA1 = m_proxyA->GetVertex(cache->indexA[0]);
        p2Vec2 localPointA2 = m_proxyA->GetVertex(cache->indexA[1]);
        m_axis = p2Cross(localPointA2 - localPointA1, 1.0f);
        m_axis.Normalize();
        p2Vec2 normal = p2Mul(xfA.q, m_axis);
        m_localPoint = 0.5f * (localPointA1 + localPointA2);
        p2Vec2 pointA = p2Mul(xfA, m_localPoint);
        p2Vec2 pointB = p2Mul(xfB, m_proxyB->GetVertex(cache->indexB[0]));
        if (p2Dot(pointB - pointA, normal) < 0.0f)
            m_axis = -m_axis;
    }

    // Searches for the deepest vertices at time t and reports them, so that Evaluate can follow
    // the same pair at other times. For a face type the face's own side gets index -1, as the
    // stored midpoint stands in for a vertex.
    float FindMinSeparation(int32_t* indexA, int32_t* indexB, float t) const {
        p2Transform xfA, xfB;
        m_sweepA.GetTransform(&xfA, t);
        m_sweepB.GetTransform(&xfB, t);
        switch (m_type) {
            case e_points: {
                // Each support search runs in its proxy's local frame, hence the inverse
                // rotations; B is searched against the axis, back towards A.
                p2Vec2 axisA = p2MulT(xfA.q, m_axis);
                p2Vec2 axisB = p2MulT(xfB.q, -m_axis);
                *indexA = m_proxyA->GetSupport(axisA);
                *indexB = m_proxyB->GetSupport(axisB);
                p2Vec2 pointA = p2Mul(xfA, m_proxyA->GetVertex(*indexA));
                p2Vec2 pointB = p2Mul(xfB, m_proxyB->GetVertex(*indexB));
                return p2Dot(pointB - pointA, m_axis);
            }
            case e_faceA: {
                p2Vec2 normal = p2Mul(xfA.q, m_axis);
                p2Vec2 pointA = p2Mul(xfA, m_localPoint);
                p2Vec2 axisB = p2MulT(xfB.q, -normal);
                *indexA = -1;
                *indexB = m_proxyB->GetSupport(axisB);
                p2Vec2 pointB = p2Mul(xfB, m_proxyB->GetVertex(*indexB));
                return p2Dot(pointB - pointA, normal);
            }
            case e_faceB: {
                p2Vec2 normal = p2Mul(xfB.q, m_axis);
                p2Vec2 pointB = p2Mul(xfB, m_localPoint);
                p2Vec2 axisA = p2MulT(xfA.q, -normal);
                *indexB = -1;
                *indexA = m_proxyA->GetSupport(axisA);
                p2Vec2 pointA = p2Mul(xfA, m_proxyA->GetVertex(*indexA));
                return p2Dot(pointA - pointB, normal);
            }
        }
        *indexA = -1;
        *indexB = -1;
        return 0.0f;
    }

    // Uses the given vertices without a new support search, which keeps the function continuous
    // for the root finder. A deeper vertex can therefore go unnoticed until FindMinSeparation is
    // called again. In a face type the index of the face's side, -1, is not read.
    float Evaluate(int32_t indexA, int32_t indexB, float t) const {
        p2Transform xfA, xfB;
        m_sweepA.GetTransform(&xfA, t);
        m_sweepB.GetTransform(&xfB, t);
        switch (m_type) {
            case e_points: {
                p2Vec2 pointA = p2Mul(xfA, m_proxyA->GetVertex(indexA));
                p2Vec2 pointB = p2Mul(xfB, m_proxyB->GetVertex(indexB));
                return p2Dot(pointB - pointA, m_axis);
            }
            case e_faceA: {
                p2Vec2 normal = p2Mul(xfA.q, m_axis);
                p2Vec2 pointA = p2Mul(xfA, m_localPoint);
                p2Vec2 pointB = p2Mul(xfB, m_proxyB->GetVertex(indexB));
                return p2Dot(pointB - pointA, normal);
            }
            case e_faceB: {
                p2Vec2 normal = p2Mul(xfB.q, m_axis);
                p2Vec2 pointB = p2Mul(xfB, m_localPoint);
                p2Vec2 pointA = p2Mul(xfA, m_proxyA->GetVertex(indexA));
                return p2Dot(pointA - pointB, normal);
            }
        }
        return 0.0f;
    }
};

}} // namespace

void p2ComputeTimeOfImpact(p2TimeOfImpactOutput* output, const p2TimeOfImpactInput* input) {
    using namespace ORVEX_FILE_ID;
    output->state = p2TimeOfImpactOutput::e_unknown;
    output->t = input->tMax;

    const p2DistanceProxy* proxyA = &input->proxyA;
    const p2DistanceProxy* proxyB = &input->proxyB;
    // Copies, because Normalize changes the sweeps and the input is const.
    p2Sweep sweepA = input->sweepA;
    p2Sweep sweepB = input->sweepB;
    sweepA.Normalize();
    sweepB.Normalize();

    float tMax = input->tMax;
    float totalRadius = proxyA->m_radius + proxyB->m_radius;
    // The target lies three slops inside the summed radii, but never under one slop. Radii adding
    // up to 10 slops give a target of 7, while a sum of 2 slops would give -1 and is raised to 1.
    float target = p2MaxT(p2LinearSlop, totalRadius - 3.0f * p2LinearSlop);
    float tolerance = 0.25f * p2LinearSlop;

    float t1 = 0.0f;
    p2SimplexCache cache;
    // An empty cache makes the first query start afresh; later rounds reuse the features of the
    // round before.
    cache.count = 0;
    p2DistanceInput distanceInput;
    distanceInput.proxyA = input->proxyA;
    distanceInput.proxyB = input->proxyB;
    // Distances are measured between the cores without their radii, since the target already
    // accounts for them.
    distanceInput.useRadii = false;

    int32_t iter = 0;
    for (;;) {
        p2Transform xfA, xfB;
        sweepA.GetTransform(&xfA, t1);
        sweepB.GetTransform(&xfB, t1);
        distanceInput.transformA = xfA;
        distanceInput.transformB = xfB;
        p2DistanceOutput distanceOutput;
        p2ComputeDistance(&distanceOutput, &cache, &distanceInput);

        // With the cores touching or overlapping there is no axis to separate along. The reported
        // time is 0 even if t1 has already advanced.
        if (distanceOutput.distance <= 0.0f) {
            output->state = p2TimeOfImpactOutput::e_overlapped;
            output->t = 0.0f;
            break;
        }
        if (distanceOutput.distance < target + tolerance) {
            output->state = p2TimeOfImpactOutput::e_touching;
            output->t = t1;
            break;
        }

        p2SeparationFunction fcn;
        fcn.Initialize(&cache, proxyA, sweepA, proxyB, sweepB, t1);

        bool done = false;
        // Each new axis is tried over the whole rest of the interval, so t2 starts again at tMax.
        float t2 = tMax;
        int32_t pushBackIter = 0;
        for (;;) {
            int32_t indexA, indexB;
            float s2 = fcn.FindMinSeparation(&indexA, &indexB, t2);
            // Even the deepest vertices are still beyond the target at t2. At tMax this axis
            // proves that the shapes end the step apart.
            if (s2 > target + tolerance) {
                output->state = p2TimeOfImpactOutput::e_separated;
                output->t = tMax;
                done = true;
                break;
            }
            // The separation at t2 is within tolerance of the target, so t1 may move there. This
            // axis has nothing more to tell, and the next distance query decides whether the
            // shapes really touch.
            if (s2 > target - tolerance) {
                t1 = t2;
                break;
            }
            // The pair that is too deep at t2 is now measured at t1. The root finder needs it to
            // start above the target there, so the two exits below cover a start that is already
            // too close or already at the target.
            float s1 = fcn.Evaluate(indexA, indexB, t1);
            if (s1 < target - tolerance) {
                output->state = p2TimeOfImpactOutput::e_failed;
                output->t = t1;
                done = true;
                break;
            }
            if (s1 <= target + tolerance) {
                output->state = p2TimeOfImpactOutput::e_touching;
                output->t = t1;
                done = true;
                break;
            }

            // Mixed bisection and secant root finder.
            int32_t rootIterCount = 0;
            // From here on s1 at a1 lies above the target and s2 at a2 below it, and each step
            // keeps that bracket. The secant divisor s2 - s1 therefore can't be zero.
            float a1 = t1, a2 = t2;
            for (;;) {
                float t;
                // Even counts bisect, which always shrinks the bracket; odd counts take the
                // secant, which is faster on smooth stretches. With a1 = 0, s1 = 1, a2 = 1, s2 =
                // -1 and a target of 0.5, the secant gives t = 0.25.
                if (rootIterCount & 1)
                    t = a1 + (target - s1) * (a2 - a1) / (s2 - s1);
                else
                    t = 0.5f * (a1 + a2);
                ++rootIterCount;
                float s = fcn.Evaluate(indexA, indexB, t);
                if (std::fabs(s - target) < tolerance) {
                    t2 = t;
                    break;
                }
                if (s > target) {
                    a1 = t;
                    s1 = s;
                } else {
                    a2 = t;
                    s2 = s;
                }
                if (rootIterCount == kMaxRootIterations)
                    break;
            }
            // Another vertex may be deeper at the new t2, so the loop returns to FindMinSeparation
            // instead of accepting the root at once.
            ++pushBackIter;
            if (pushBackIter == kMaxPushBacks)
                break;
        }

        ++iter;
        if (done)
            break;
        if (iter == kMaxIterations) {
            output->state = p2TimeOfImpactOutput::e_failed;
            output->t = t1;
            break;
        }
    }
}
