#include "Managed/SampleScripts/VectorLinesDemoDriver.h"

#include <initializer_list>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Screen.h"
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

// The overlay is laid out on the default screen; another screen stretches the layout over its own
// pixels, so that the overlay keeps its place in the frame (the lines' widths stay in pixels).
ScriptRef<ScriptArrayOf<Vector2>> OnScreen(std::initializer_list<Vector2> layout) {
    const float across = float(OrvexEngine::Screen::get_width()) / kVectorLinesDemoLayoutWidth;
    const float up = float(OrvexEngine::Screen::get_height()) / kVectorLinesDemoLayoutHeight;
    auto points = ArrayOf<Vector2>(layout);
    for (int32_t i = 0; i < points->GetLength(); ++i) (*points)[i] = Vector2((*points)[i].x * across, (*points)[i].y * up);
    return points;
}

Color ColourOf(const VectorLinesDemoColour& c) { return Color(c.r, c.g, c.b, 1); }

// A line of one width whose layer is chosen when it is first drawn.
template <class Point>
ScriptRef<Polyline> MakeLine(const char* name, const ScriptRef<ScriptArrayOf<Point>>& points, LineKind kind, float halfWidth,
                             const VectorLinesDemoColour& colour, const ScriptRef<OrvexEngine::Material>& material) {
    return New<Polyline>(ScriptString::FromUtf8(name), points, kind, ArrayOf<float>({halfWidth}), ColourOf(colour), material, -1);
}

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
    constexpr float flatWidth = kVectorLinesDemoFlatHalfWidth, spaceWidth = kVectorLinesDemoSpaceHalfWidth;

    // Over the scene, in screen pixels from the bottom left.
    Polyline::capStyles = New<Polyline::CapStyleMap>();
    Polyline::capStyles->Add("square"_s, New<VectorLines::CapStyle>(1.0f, 1.0f));
    const auto zigzagPoints = OnScreen({Vector2(40, 400), Vector2(100, 460), Vector2(160, 400), Vector2(220, 460), Vector2(280, 400)});
    ScriptRef<Polyline> zigzag = MakeLine("Zigzag", zigzagPoints, LineKind::Strip, flatWidth, kVectorLinesDemoZigzag, material);
    zigzag->joinStyle = VectorLines::JoinStyle::Miter;
    zigzag->capStyleKey = "square"_s;
    zigzag->capPlacement = VectorLines::CapPlacement::BothEnds;
    zigzag->RenderFlat();
    const auto bendPoints = OnScreen({Vector2(40, 360), Vector2(160, 360), Vector2(160, 100)});
    ScriptRef<Polyline> bend = MakeLine("Bend", bendPoints, LineKind::Strip, flatWidth, kVectorLinesDemoBend, material);
    bend->joinStyle = VectorLines::JoinStyle::Bridge;
    bend->RenderFlat();
    const auto dotPoints = OnScreen({Vector2(40, 40), Vector2(80, 40), Vector2(120, 40), Vector2(160, 40), Vector2(200, 40)});
    MakeLine("Dots", dotPoints, LineKind::Dots, flatWidth, kVectorLinesDemoDots, material)->RenderFlat();

    // In the scene: the rail's near run at 10 units from the camera, its far run at 30.
    constexpr float y = kVectorLinesDemoRailHeight, far = kVectorLinesDemoFarRunZ;
    const auto railPoints = ArrayOf<Vector3>({Vector3(-3, y, 0), Vector3(3, y, 0), Vector3(3, y, far), Vector3(-3, y, far)});
    ScriptRef<Polyline> rail = MakeLine("Rail", railPoints, LineKind::Strip, spaceWidth, kVectorLinesDemoRail, material);
    rail->joinStyle = VectorLines::JoinStyle::Miter;
    rail->RenderInSpace();
    // Two upright posts, one near (full colour) and one far past the fade distance (the fade colour).
    VectorLines::LineRegistry::fadeColor = ColourOf(kVectorLinesDemoFaded);
    for (const float z : {kVectorLinesDemoNearPostZ, kVectorLinesDemoFarPostZ}) {
        const Vector3 foot(kVectorLinesDemoPostX, -1, z);
        ScriptRef<Polyline> post =
            MakeLine("Post", ArrayOf<Vector3>({foot, foot + Vector3(0, 2, 0)}), LineKind::Strip, spaceWidth, kVectorLinesDemoPost, material);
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
