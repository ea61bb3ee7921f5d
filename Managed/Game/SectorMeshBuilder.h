// Builds a flat disc or circular sector (a fan around a centre vertex) into its object's mesh
// filter, in any axis plane, with planar or radial texture coordinates.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Mesh; }

namespace Game {

class SectorMeshBuilder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SectorMeshBuilder);
public:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> vertices;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> uvs;
    ScriptRef<ScriptArrayOf<int32_t>> triangles;
    float radius;
    int32_t segments;
    float centerAngle;
    float arcAngle;
    bool generateUV;
    bool planarUV;
    int32_t plane;
    OrvexEngine::Vector2 uvOffset;
    OrvexEngine::Vector2 uvScale;
    float uvRotation;
    bool recalculateNormals;
    bool optimize;
    bool recalculateBounds;
    bool flipWinding;

    void ctor();
    void Rebuild();
    void Build(const ScriptRef<OrvexEngine::Mesh>& mesh);

private:
    void Start();
};

}  // namespace Game
