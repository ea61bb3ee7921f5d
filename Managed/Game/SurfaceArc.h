// A crackling line along a circle round the planet's centre between two end objects: a steady line
// and a jumping one with the same vertices, whose inner vertices now and then jump in or out and
// whose texture scrolls at every rebuild. The vertices are rebuilt only when the ends or the
// settings change.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

#include <cstdint>

namespace OrvexEngine { class LineRenderer; class Material; class Transform; }

namespace Game {

class SurfaceArc final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SurfaceArc);
public:
    ScriptRef<OrvexEngine::Transform> endA;
    ScriptRef<OrvexEngine::Transform> endB;
    ScriptRef<OrvexEngine::Material> lineMaterial;
    ScriptRef<OrvexEngine::Transform> parentA;
    ScriptRef<OrvexEngine::Transform> parentB;
    ScriptRef<OrvexEngine::LineRenderer> jitterLine;
    ScriptRef<OrvexEngine::LineRenderer> cleanLine;
    OrvexEngine::Color startColor;
    OrvexEngine::Color endColor;
    OrvexEngine::Vector3 pointA;
    OrvexEngine::Vector3 pointB;
    float lineWidth;
    int32_t segments;
    float arcSpan;
    OrvexEngine::Vector3 cachedPointA;
    OrvexEngine::Vector3 cachedPointB;
    float cachedLineWidth;
    int32_t cachedSegments;
    float cachedArcSpan;
    float arcStep;
    float radiusB;
    float radiusA;
    float radiusDelta;
    float angleA;
    float angleB;
    int32_t turnSign;
    float scroll;
    float scrollStep;
    int32_t vertexCounter;
    float jitterPeriod;

    void ctor();
    void SetEnds(const ScriptRef<OrvexEngine::Transform>& a, const ScriptRef<OrvexEngine::Transform>& b);
    void UpdatePoints();
    void InitRenderers();
    static OrvexEngine::Vector3 PointAt(OrvexEngine::Quaternion q, float radius);
    static OrvexEngine::Vector3 RotateAbout(OrvexEngine::Vector3 point, OrvexEngine::Vector3 pivot, OrvexEngine::Quaternion rotation);
    static int32_t CompareAngles(float a, float b);
    // The angle about z from +y toward +x of the point, negated: rotating +y by it points at it.
    static float EndAngle(OrvexEngine::Vector3 position);

private:
    // Set while a rebuild waits for a missing end or parent, so that it is reported once.
    bool missingReported;

    void Start();
    void Update();
    bool InputsUnchanged();
    bool EndsReady();
    void Rebuild();
};

}  // namespace Game
