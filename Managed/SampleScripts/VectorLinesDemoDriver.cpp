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
    ScriptRef<Polyline> dots = MakeLine("Dots", dotPoints, LineKind::Dots, flatWidth, kVectorLinesDemoDots, material);
    dots->RenderFlat();

    // In the scene: the rail's near run at 10 units from the camera, its far run at 30.
    constexpr float y = kVectorLinesDemoRailHeight, far = kVectorLinesDemoFarRunZ;
    const auto railPoints = ArrayOf<Vector3>({Vector3(-3, y, 0), Vector3(3, y, 0), Vector3(3, y, far), Vector3(-3, y, far)});
    ScriptRef<Polyline> rail = MakeLine("Rail", railPoints, LineKind::Strip, spaceWidth, kVectorLinesDemoRail, material);
    rail->joinStyle = VectorLines::JoinStyle::Miter;
    rail->RenderInSpace();
    lines = ScriptArrayOf<ScriptRef<Polyline>>::Create(6);
    int32_t next = 0;
    for (const ScriptRef<Polyline>& line : {zigzag, bend, dots, rail}) lines->Set(next++, line);
    // Two upright posts, one near (full colour) and one far past the fade distance (the fade colour).
    VectorLines::LineRegistry::fadeColor = ColourOf(kVectorLinesDemoFaded);
    for (const float z : {kVectorLinesDemoNearPostZ, kVectorLinesDemoFarPostZ}) {
        const Vector3 foot(kVectorLinesDemoPostX, -1, z);
        ScriptRef<Polyline> post =
            MakeLine("Post", ArrayOf<Vector3>({foot, foot + Vector3(0, 2, 0)}), LineKind::Strip, spaceWidth, kVectorLinesDemoPost, material);
        post->RenderInSpace();
        lines->Set(next++, post);
        ScriptRef<OrvexEngine::GameObject> measured = New<OrvexEngine::GameObject>("PostFade"_s);
        measured->get_transform()->set_position(foot);
        measured->AddComponent<VectorLines::DistanceFade>()->Bind(post, false);
    }
    drawnWidth = OrvexEngine::Screen::get_width();
    drawnHeight = OrvexEngine::Screen::get_height();
}

// A turned or resized screen: the overlay camera still spans the old one, so it is made again for a
// unit a pixel, the overlay is stretched over the new pixels and every line is drawn again.
void VectorLinesDemoDriver::Update() {
    const int32_t width = OrvexEngine::Screen::get_width(), height = OrvexEngine::Screen::get_height();
    if (!lines || width <= 0 || height <= 0 || drawnWidth <= 0 || drawnHeight <= 0 || (width == drawnWidth && height == drawnHeight))
        return;
    const float across = float(width) / float(drawnWidth), up = float(height) / float(drawnHeight);
    drawnWidth = width;
    drawnHeight = height;
    VectorLines::Polyline::PrepareOverlayCamera();
    for (int32_t i = 0; i < lines->GetLength(); ++i) {
        const ScriptRef<VectorLines::Polyline> line = lines->Get(i);
        if (!line->isFlat) {
            line->RenderInSpace();
            continue;
        }
        for (int32_t p = 0; p < line->flatPoints->GetLength(); ++p)
            (*line->flatPoints)[p] = OrvexEngine::Vector2((*line->flatPoints)[p].x * across, (*line->flatPoints)[p].y * up);
        line->RenderFlat();
    }
}

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::VectorLinesDemoDriver, SampleScripts::kSampleScriptsImage, "", "VectorLinesDemoDriver") {
    c.field(ORVEX_FIELD(Private, lines)).field(ORVEX_FIELD(Private, drawnWidth)).field(ORVEX_FIELD(Private, drawnHeight))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Private, MakeLineMaterial));
}
