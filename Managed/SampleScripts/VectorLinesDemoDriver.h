// The vector-lines demonstration's lines, made once at the start: over the scene through the
// overlay camera a mitred zigzag with square caps, a bridged bend and a row of dots; in the scene
// through the main camera a bent rail whose near and far runs keep one pixel width, and two posts
// that fade with their distance from the camera. A screen that turns or changes size has them
// drawn again over its own pixels.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; }
namespace VectorLines { class Polyline; }

namespace SampleScripts {

class VectorLinesDemoDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VectorLinesDemoDriver);
public:
    void Start();
    void Update();

private:
    ScriptRef<OrvexEngine::Material> MakeLineMaterial();

    ScriptRef<ScriptArrayOf<ScriptRef<VectorLines::Polyline>>> lines;
    int32_t drawnWidth;
    int32_t drawnHeight;
};

}  // namespace SampleScripts
