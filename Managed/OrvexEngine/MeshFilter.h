// The managed face of the mesh filter: the shared mesh it references and its own copy.
#pragma once
#include "Managed/OrvexEngine/Component.h"

namespace OrvexEngine {

class Mesh;

class MeshFilter final : public Component {
    ORVEX_SCRIPT_CLASS(MeshFilter);
public:
    // The filter's own copy of the shared mesh, made on first use.
    ScriptRef<Mesh> get_mesh();
    void set_mesh(const ScriptRef<Mesh>& value);
    ScriptRef<Mesh> get_sharedMesh();
    void set_sharedMesh(const ScriptRef<Mesh>& value);
};

}  // namespace OrvexEngine
