// Merges, once at start, the meshes of the enabled mesh renderers below its object into one mesh
// per material, so that a static group draws with few draw calls.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; class Mesh; class Renderer; }
namespace System { class Hashtable; template <class T> class List; }

namespace Game {

class ChildMeshCombiner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ChildMeshCombiner);
public:
    // Ask the merger for one strip when every piece has one.
    bool useTriangleStrips;

    void ctor();

private:
    void Start();
    void CollectPieces(System::Hashtable& groups, System::List<ScriptRef<OrvexEngine::Renderer>>& renderers);
    void ShowOnSelf(const ScriptRef<OrvexEngine::Mesh>& mesh, const ScriptRef<OrvexEngine::Material>& material);
};

}  // namespace Game
