// The vector-lines demonstration's lines, made once at the start: over the scene through the
// overlay camera a mitred zigzag with square caps, a bridged bend and a row of dots; in the scene
// through the main camera a bent rail whose near and far runs keep one pixel width, and two posts
// that fade with their distance from the camera.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; }

namespace SampleScripts {

class VectorLinesDemoDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VectorLinesDemoDriver);
public:
    void Start();

private:
    ScriptRef<OrvexEngine::Material> MakeLineMaterial();
};

}  // namespace SampleScripts
