#include "Tools/DataBuilder/MeshKitDemoScene.h"

#include <iterator>
#include <string>

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformCircleShape.h"
#include "Managed/MeshKit/MeshDeformLineShape.h"
#include "Managed/MeshKit/MeshDeformLoftLayer.h"
#include "Managed/MeshKit/MeshDeformLoftSection.h"
#include "Managed/MeshKit/MeshDeformRoundedRectShape.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformShapeXmlImporter.h"
#include "Managed/MeshKit/MeshDeformStarShape.h"
#include "Managed/MeshKit/MeshDeformSvgImporter.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/MeshKit/MeshDeformTube.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/DemoTube.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformShape;
using OrvexEngine::Vector3;
using Shape = ScriptRef<MeshDeformShape>;

constexpr float kExtrusionDepth = 0.4f;

// A C drawn with lines, a relative lineto, horizontal and vertical runs and a closing curve that
// bulges out of its back; inside a group, as drawing programs write it. Ten SVG units a unit.
constexpr const char* kSvgDocument =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"24\"><g id=\"outline\">"
    "<path d=\"M0,0 H24 v8 h-16 V16 H24 l0,8 H0 C-8,16 -8,8 0,0 Z\"/></g></svg>";
constexpr float kSvgScale = 0.1f;

// A heart with its point at the bottom, drawn in the shape's plane (x, 0, z), z up.
constexpr const char* kMarkupDocument =
    "<shapes><shape name=\"Heart\"><spline closed=\"1\">"
    "<knot position=\"0,0,-1\" inHandle=\"-0.3,0,-0.6\" outHandle=\"0.3,0,-0.6\"/>"
    "<knot position=\"0.9,0,0.2\" inHandle=\"0.75,0,-0.25\" outHandle=\"1.0,0,0.55\"/>"
    "<knot position=\"0.45,0,0.8\" inHandle=\"0.75,0,0.85\" outHandle=\"0.2,0,0.8\"/>"
    "<knot position=\"0,0,0.5\" inHandle=\"0.05,0,0.7\" outHandle=\"-0.05,0,0.7\"/>"
    "<knot position=\"-0.45,0,0.8\" inHandle=\"-0.2,0,0.8\" outHandle=\"-0.75,0,0.85\"/>"
    "<knot position=\"-0.9,0,0.2\" inHandle=\"-1.0,0,0.55\" outHandle=\"-0.75,0,-0.25\"/>"
    "</spline></shape></shapes>";
constexpr float kMarkupScale = 1.2f;

// The wave the star is swept along, in the builder's XY plane.
const Vector3 kWave[] = {{-3.4f, 0, 0}, {kMeshKitDemoWaveCrest.x, kMeshKitDemoWaveCrest.y, 0}, {0, 0, 0},
                         {kMeshKitDemoWaveTrough.x, kMeshKitDemoWaveTrough.y, 0}, {3.4f, 0, 0}};

struct Looks {
    Material* svg = nullptr;
    Material* markup = nullptr;
    Material* sweep = nullptr;
    Material* loft = nullptr;
    Material* tube = nullptr;
    // Empty until the tube fills it.
    Mesh* tubeMesh = nullptr;
};

Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    return {assets.Colour(objects, "SvgShape", ColorRGBAf(0.95f, 0.55f, 0.15f, 1)),
            assets.Colour(objects, "MarkupShape", ColorRGBAf(0.85f, 0.25f, 0.8f, 1)),
            assets.Colour(objects, "Sweep", ColorRGBAf(0.95f, 0.85f, 0.2f, 1)),
            assets.Colour(objects, "Loft", ColorRGBAf(0.25f, 0.45f, 0.95f, 1)),
            assets.Colour(objects, "Tube", ColorRGBAf(0.25f, 0.85f, 0.3f, 1)), assets.Empty(objects, "TubeMesh")};
}

bool AllMade(const Looks& looks) {
    return looks.svg != nullptr && looks.markup != nullptr && looks.sweep != nullptr && looks.loft != nullptr && looks.tube != nullptr &&
           looks.tubeMesh != nullptr;
}

ScriptRef<OrvexEngine::Material> Handle(Material& material) { return SceneBuild::Handle<OrvexEngine::Material>(material); }

// A shape of class T on a child of `parent`. Its callers make its splines here, as the kit's
// editor would, so that the level holds them from the first frame.
template <class T> ScriptRef<T> AddShape(SceneBuild& scene, GameObject& parent, const char* name) {
    GameObject* object = scene.AddGameObject(name, Vector3f(0, 0, 0), 0, &parent);
    return object != nullptr ? scene.AddScript<T>(*object) : nullptr;
}

// A straight open path of `length` from the shape's origin, along +z, or along +x when `across`.
ScriptRef<MeshKit::MeshDeformLineShape> AddLine(SceneBuild& scene, GameObject& parent, float length, bool across) {
    ScriptRef<MeshKit::MeshDeformLineShape> line = AddShape<MeshKit::MeshDeformLineShape>(scene, parent, "Path");
    if (!line) return nullptr;
    line->axis = 2;
    line->lineLength = length;
    line->lineAngle = across ? 90.0f : 0.0f;
    line->BuildShape();
    return line;
}

// A builder's object; its mesh filter and renderer are added by the builder itself. Its shapes
// stay as they are, so it builds once, on its first frame.
GameObject* AddBuilder(SceneBuild& scene, const char* name, const Vector3f& at) {
    GameObject* object = scene.AddGameObject(name, at);
    const ScriptRef<MeshKit::MeshDeformBuilder> builder = object != nullptr ? scene.AddScript<MeshKit::MeshDeformBuilder>(*object) : nullptr;
    if (!builder) return nullptr;
    builder->alwaysRebuild = false;
    return object;
}

ScriptRef<MeshKit::MeshDeformSweepLayer> AddSweep(SceneBuild& scene, GameObject& builder, const Shape& path, const Shape& section,
                                                  Material& look) {
    ScriptRef<MeshKit::MeshDeformSweepLayer> sweep = scene.AddScript<MeshKit::MeshDeformSweepLayer>(builder);
    if (!sweep) return nullptr;
    sweep->pathShape = path;
    sweep->sectionShape = section;
    sweep->material = sweep->startCapMaterial = sweep->endCapMaterial = Handle(look);
    sweep->startCap = sweep->endCap = true;
    return sweep;
}

// An imported outline extruded a little way into the view, its near cap facing the camera.
bool AddExtrusion(SceneBuild& scene, const char* name, const Vector3f& at, Material& look, float (*import)(const Shape& shape)) {
    GameObject* builder = AddBuilder(scene, name, at);
    const Shape section = builder != nullptr ? AddShape<MeshDeformShape>(scene, *builder, "Outline") : nullptr;
    if (!section || !(import(section) > 0)) return false;
    const auto path = AddLine(scene, *builder, kExtrusionDepth, false);
    const ScriptRef<MeshKit::MeshDeformSweepLayer> sweep = path ? AddSweep(scene, *builder, path, section, look) : nullptr;
    if (!sweep) return false;
    sweep->sectionStep = 0.25f;
    return true;
}

float ImportSvg(const Shape& shape) {
    return New<MeshKit::MeshDeformSvgImporter>()->Import(ScriptString::FromUtf8(kSvgDocument), shape, kSvgScale, false, 0);
}

float ImportMarkup(const Shape& shape) {
    return New<MeshKit::MeshDeformShapeXmlImporter>()->Import(ScriptString::FromUtf8(kMarkupDocument), shape, kMarkupScale, false, 0);
}

// A five-pointed star swept along the wave, its ends capped.
bool AddWaveSweep(SceneBuild& scene, const Looks& looks) {
    GameObject* builder = AddBuilder(scene, "StarSweep", kMeshKitDemoSweepAt);
    const Shape path = builder != nullptr ? AddShape<MeshDeformShape>(scene, *builder, "Wave") : nullptr;
    const auto star = path ? AddShape<MeshKit::MeshDeformStarShape>(scene, *builder, "Star") : nullptr;
    if (!star) return false;
    ScriptRef<ScriptArrayOf<Vector3>> knots = ScriptArrayOf<Vector3>::Create(int32_t(std::size(kWave)));
    for (int32_t i = 0; i < knots->GetLength(); ++i) (*knots)[i] = kWave[i];
    path->AddSpline(knots, false);
    // The open wave's ends keep handles of their own: a quarter of the way to their neighbours.
    const int32_t last = knots->GetLength() - 1;
    const Vector3 startHandle = ((*knots)[1] - (*knots)[0]) * 0.25f, endHandle = ((*knots)[last] - (*knots)[last - 1]) * 0.25f;
    path->SetPoint(0, 0, (*knots)[0], (*knots)[0] - startHandle, (*knots)[0] + startHandle);
    path->SetPoint(0, last, (*knots)[last], (*knots)[last] - endHandle, (*knots)[last] + endHandle);
    star->outerRadius = kMeshKitDemoStarRadius;
    star->innerRadius = kMeshKitDemoStarRadius * 0.5f;
    star->pointCount = 5;
    star->BuildShape();
    const ScriptRef<MeshKit::MeshDeformSweepLayer> sweep = AddSweep(scene, *builder, path, star, *looks.sweep);
    if (!sweep) return false;
    sweep->sectionStep = 0.05f;
    return true;
}

ScriptRef<MeshKit::MeshDeformLoftSection> LoftSection(const Shape& shape, float position) {
    ScriptRef<MeshKit::MeshDeformLoftSection> section = New<MeshKit::MeshDeformLoftSection>();
    section->shape = shape;
    section->position = position;
    // Each section stays centred on the path, not moved onto the first one's first knot.
    section->align = false;
    return section;
}

// A loft along +x from a circle to a rounded square.
bool AddLoft(SceneBuild& scene, const Looks& looks) {
    GameObject* builder = AddBuilder(scene, "Loft", kMeshKitDemoLoftAt);
    const auto path = builder != nullptr ? AddLine(scene, *builder, kMeshKitDemoLoftLength, true) : nullptr;
    const auto circle = path ? AddShape<MeshKit::MeshDeformCircleShape>(scene, *builder, "Circle") : nullptr;
    const auto square = circle ? AddShape<MeshKit::MeshDeformRoundedRectShape>(scene, *builder, "Square") : nullptr;
    const ScriptRef<MeshKit::MeshDeformLoftLayer> loft = square ? scene.AddScript<MeshKit::MeshDeformLoftLayer>(*builder) : nullptr;
    if (!loft) return false;
    circle->circleRadius = kMeshKitDemoLoftCircleRadius;
    circle->BuildShape();
    square->width = square->height = 2 * kMeshKitDemoLoftSquareHalfSide;
    square->cornerRadius = 0.2f;
    square->BuildShape();
    loft->pathShape = path;
    loft->material = Handle(*looks.loft);
    loft->sections->Add(LoftSection(circle, 0));
    loft->sections->Add(LoftSection(square, 1));
    loft->sectionDivisions = 32;
    loft->pathDivisions = 24;
    return true;
}

// An anchor of the tube facing up, so that the path rises from the start and comes down to the end.
GameObject* AddTubeAnchor(SceneBuild& scene, const char* name, const Vector3f& at) {
    GameObject* anchor = scene.AddGameObject(name, at);
    if (anchor != nullptr) anchor->GetTransformPtr()->SetLocalRotation(DemoLookAlong(Vector3f(0, 1, 0)));
    return anchor;
}

// The radius curve's bump, centred on the curve's time 0: the offset, counting down, carries it along.
ScriptRef<ScriptArrayOf<OrvexEngine::Keyframe>> BulgeKeys() {
    ScriptRef<ScriptArrayOf<OrvexEngine::Keyframe>> keys = ScriptArrayOf<OrvexEngine::Keyframe>::Create(3);
    (*keys)[0] = OrvexEngine::Keyframe(-0.1f, 0);
    (*keys)[1] = OrvexEngine::Keyframe(0, 1.5f);
    (*keys)[2] = OrvexEngine::Keyframe(0.1f, 0);
    return keys;
}

// An arch between two anchors whose bulge travels from its start to its end, then starts again.
bool AddTube(SceneBuild& scene, const Looks& looks) {
    GameObject* start = AddTubeAnchor(scene, "TubeStart", kMeshKitDemoTubeStart);
    GameObject* end = start != nullptr ? AddTubeAnchor(scene, "TubeEnd", kMeshKitDemoTubeEnd) : nullptr;
    ScriptRef<MeshKit::MeshDeformTube> tube =
        end != nullptr ? AddDemoTube(scene, *start, *end, {looks.tubeMesh, looks.tube, kMeshKitDemoTubeDiameter, kMeshKitDemoTubeHandleLength})
                       : nullptr;
    if (!tube) return false;
    tube->useRadiusCurve = true;
    tube->radiusCurve->set_keys(BulgeKeys());
    tube->animateCurveOffset = true;
    tube->curveOffsetSpeed = -1.0f / kMeshKitDemoBulgeSeconds;
    // Past the end the bump wraps round to just before the start.
    tube->curveOffsetMin = -1.1f;
    tube->curveOffsetMax = 0.1f;
    return true;
}

bool BuildMeshKitDemo(BuildObjects& objects, BuildObjectTable& table) {
    return BuildDemoStage(objects, table, MakeLooks, AllMade, [](SceneBuild& scene, const DemoAssets&, const Looks& looks) {
        if (AddDemoView(scene, Vector3f(0, 0, -kMeshKitDemoViewDistance), Vector3f(0, 0, 0)).camera == nullptr) return false;
        if (!AddExtrusion(scene, "SvgShape", kMeshKitDemoSvgAt, *looks.svg, ImportSvg) ||
            !AddExtrusion(scene, "MarkupShape", kMeshKitDemoMarkupAt, *looks.markup, ImportMarkup)) {
            ErrorString("The mesh kit demonstration's imported shapes could not be made");
            return false;
        }
        return AddWaveSweep(scene, looks) && AddLoft(scene, looks) && AddTube(scene, looks) && scene.Finish();
    });
}

}}  // namespace ::ORVEX_FILE_ID

bool RunMeshKitDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kMeshKitDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildMeshKitDemo(objects, table); });
}
