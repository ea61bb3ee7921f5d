// A collider built from a mesh.
#pragma once
#include "Managed/OrvexEngine/Collider.h"

namespace OrvexEngine {

class Mesh;

class MeshCollider final : public Collider {
    ORVEX_SCRIPT_CLASS(MeshCollider);
public:
    // Null leaves the collider without a shape.
    void set_sharedMesh(const ScriptRef<Mesh>& value);
};

}  // namespace OrvexEngine
