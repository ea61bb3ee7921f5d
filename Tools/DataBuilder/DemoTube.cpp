/*
 * Adds an object that draws a mesh and gives it the tube script, which is pointed at that same
 * mesh so that the shape it generates is the one shown.
 */
#include "Tools/DataBuilder/DemoTube.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/SceneBuild.h"

ScriptRef<MeshKit::MeshDeformTube> AddDemoTube(SceneBuild& scene, GameObject& start, GameObject& end, const DemoTubeLook& look) {
    GameObject* object = scene.AddGameObject("Tube");
    // Both pointers in `look` must be set, as they are dereferenced here; the script is added only
    // once the object can draw.
    ScriptRef<MeshKit::MeshDeformTube> tube =
        object != nullptr && AddPrimitive(scene, *object, *look.mesh, *look.material) ? scene.AddScript<MeshKit::MeshDeformTube>(*object) : nullptr;
    if (!tube) return nullptr;
    tube->startAnchor = SceneBuild::Handle<OrvexEngine::GameObject>(start);
    tube->endAnchor = SceneBuild::Handle<OrvexEngine::GameObject>(end);
    tube->mesh = SceneBuild::Handle<OrvexEngine::Mesh>(*look.mesh);
    tube->circleDiameter = look.diameter;
    tube->circleSides = 12;
    tube->startHandleLength = tube->endHandleLength = look.handleLength;
    return tube;
}
