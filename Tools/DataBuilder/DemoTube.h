// A tube of the mesh kit laid between two anchors, as the demonstrations place it: the path leaves
// each anchor along the anchor's forward axis, and the tube draws itself into an empty mesh.
#pragma once
#include "Managed/MeshKit/MeshDeformTube.h"

class GameObject;
class Material;
class Mesh;
class SceneBuild;

struct DemoTubeLook {
    // Empty until the tube fills it.
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    float diameter = 0;
    // How far the path runs along each anchor's forward axis before it bends.
    float handleLength = 0;
};

// The tube on a new object "Tube"; null when it cannot be made.
ScriptRef<MeshKit::MeshDeformTube> AddDemoTube(SceneBuild& scene, GameObject& start, GameObject& end, const DemoTubeLook& look);
