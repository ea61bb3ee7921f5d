#include "Managed/SampleScripts/VectorLinesDemoDriver.h"

#include <initializer_list>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Managed/SampleScripts/VectorLinesDemoLook.h"
#include "Managed/VectorLines/CapStyle.h"
#include "Managed/VectorLines/DistanceFade.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/Polyline.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using VectorLines::LineKind;
using VectorLines::Polyline;

template <class V> ScriptRef<ScriptArrayOf<V>> ArrayOf(std::initializer_list<V> values) {
    auto array = ScriptArrayOf<V>::Create(int32_t(values.size()));
    int32_t i = 0;
    for (const V& v : values) (*array)[i++] = v;
    return array;
}

Color ColourOf(const VectorLinesDemoColour& c) { return Color(c.r, c.g, c.b, 1); }

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

// The line shader multiplies the vertex colours by its texture: a white one keeps them.
ScriptRef<OrvexEngine::Material> VectorLinesDemoDriver::MakeLineMaterial() {
    ScriptRef<OrvexEngine::Texture2D> white = New<OrvexEngine::Texture2D>(1, 1);
    white->SetPixel(0, 0, OrvexEngine::Color(1, 1, 1, 1));
    white->Apply();
    ScriptRef<OrvexEngine::Material> material = New<OrvexEngine::Material>(OrvexEngine::Shader::Find("Unlit/Transparent Colored"_s));
    material->set_mainTexture(white);
    return material;
}

void VectorLinesDemoDriver::Start() {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<OrvexEngine::Material> material = MakeLineMaterial();
    const auto flat = [&](const char* name, ScriptRef<ScriptArrayOf<Vector2>> points, LineKind kind, float halfWidth, Color colour) {
        return New<Polyline>(ScriptString::FromUtf8(name), points, kind, ArrayOf<float>({halfWidth}), colour, material, -1);
    };
    const auto space = [&](const char* name, ScriptRef<ScriptArrayOf<Vector3>> points, float halfWidth, Color colour) {
        return New<Polyline>(ScriptString::FromUtf8(name), points, LineKind::Strip, ArrayOf<float>({halfWidth}), colour, material, -1);
    };

    // Over the scene, in screen pixels from the bottom left.
    Polyline::capStyles = New<Polyline::CapStyleMap>();
    Polyline::capStyles->Add("square"_s, New<VectorLines::CapStyle>(1.0f, 1.0f));
    ScriptRef<Polyline> zigzag = flat("Zigzag", ArrayOf<Vector2>({Vector2(40, 400), Vector2(100, 460), Vector2(160, 400), Vector2(220, 460), Vector2(280, 400)}),
                                      LineKind::Strip, kVectorLinesDemoFlatHalfWidth, ColourOf(kVectorLinesDemoZigzag));
    zigzag->joinStyle = VectorLines::JoinStyle::Miter;
    zigzag->capStyleKey = "square"_s;
    zigzag->capPlacement = VectorLines::CapPlacement::BothEnds;
    zigzag->RenderFlat();
    ScriptRef<Polyline> bend = flat("Bend", ArrayOf<Vector2>({Vector2(40, 360), Vector2(160, 360), Vector2(160, 100)}), LineKind::Strip,
                                    kVectorLinesDemoFlatHalfWidth, ColourOf(kVectorLinesDemoBend));
    bend->joinStyle = VectorLines::JoinStyle::Bridge;
    bend->RenderFlat();
    flat("Dots", ArrayOf<Vector2>({Vector2(40, 40), Vector2(80, 40), Vector2(120, 40), Vector2(160, 40), Vector2(200, 40)}), LineKind::Dots,
         kVectorLinesDemoFlatHalfWidth, ColourOf(kVectorLinesDemoDots))
        ->RenderFlat();

    // In the scene: the rail's near run at 10 units from the camera, its far run at 30.
    ScriptRef<Polyline> rail = space("Rail",
                                     ArrayOf<Vector3>({Vector3(-3, kVectorLinesDemoRailHeight, 0), Vector3(3, kVectorLinesDemoRailHeight, 0),
                                                       Vector3(3, kVectorLinesDemoRailHeight, kVectorLinesDemoFarRunZ),
                                                       Vector3(-3, kVectorLinesDemoRailHeight, kVectorLinesDemoFarRunZ)}),
                                     kVectorLinesDemoSpaceHalfWidth, ColourOf(kVectorLinesDemoRail));
    rail->joinStyle = VectorLines::JoinStyle::Miter;
    rail->RenderInSpace();
    // Two upright posts, one near (full colour) and one far past the fade distance (the fade colour).
    VectorLines::LineRegistry::fadeColor = ColourOf(kVectorLinesDemoFaded);
    for (const float z : {kVectorLinesDemoNearPostZ, kVectorLinesDemoFarPostZ}) {
        const Vector3 foot(kVectorLinesDemoPostX, -1, z);
        ScriptRef<Polyline> post = space("Post", ArrayOf<Vector3>({foot, foot + Vector3(0, 2, 0)}), kVectorLinesDemoSpaceHalfWidth,
                                         ColourOf(kVectorLinesDemoPost));
        post->RenderInSpace();
        ScriptRef<OrvexEngine::GameObject> measured = New<OrvexEngine::GameObject>("PostFade"_s);
        measured->get_transform()->set_position(foot);
        measured->AddComponent<VectorLines::DistanceFade>()->Bind(post, false);
    }
}

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::VectorLinesDemoDriver, SampleScripts::kSampleScriptsImage, "", "VectorLinesDemoDriver") {
    c.method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Private, MakeLineMaterial));
}
