#include "Tools/DataBuilder/Physics2DDemoScene.h"

#include <string>

#include "Managed/Game/Demos/BodyDrag2D.h"
#include "Managed/Game/Demos/ContactTally2D.h"
#include "Managed/Game/Demos/RestReport.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/DistanceJoint2D.h"
#include "Runtime/Physics2D/EdgeCollider2D.h"
#include "Runtime/Physics2D/HingeJoint2D.h"
#include "Runtime/Physics2D/PolygonCollider2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Runtime/Physics2D/SliderJoint2D.h"
#include "Runtime/Physics2D/SpringJoint2D.h"
#include "Runtime/Physics2D/WheelJoint2D.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/PrismMesh.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// The walls' inner faces; the top of what a finger carries, near the view's top edge; the ceiling
// over the walls, above the view, that keeps a body flung upwards (a weight let go far from its
// spring) from passing over a wall; and the floor's thickness below its top.
constexpr float kWallX = 5.5f;
constexpr float kCarryTop = 11.0f;
constexpr float kCeilingY = 14.0f;
constexpr float kFloorThickness = 0.5f;
// The pile's columns, its bodies' size, and the trigger gate they all fall through.
constexpr float kBallOffCentre = 0.2f;
constexpr float PileColumnX(int column) { return kPhysics2DDemoFirstBallStart.x - kBallOffCentre + kPhysics2DDemoPileColumnStep * float(column); }
constexpr float kPieceSize = kPhysics2DDemoPieceSize;
constexpr float kGateY = 0.0f;
// The hinge's pivot and the bar's length; the bar starts level, so it swings down.
constexpr Vector2f kPivot{0.5f, 8.0f};
constexpr float kBarLength = 2.0f;
constexpr float kWeightHangs = 2.0f;
constexpr float kBallsApart = 1.2f;
constexpr float kWheelRadius = 0.4f;
// Enough sides for a prism to pass for a disc at the view's distance.
constexpr int kDiscSides = 24;

struct Looks {
    Material* floor = nullptr;
    Material* gate = nullptr;
    Material* box = nullptr;
    Material* ball = nullptr;
    Material* pentagon = nullptr;
    Material* jointed = nullptr;
    Material* wheel = nullptr;
    // What the circle and polygon colliders show: a disc and a pentagon prism.
    Mesh* disc = nullptr;
    Mesh* pentagonPrism = nullptr;
};

Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    Mesh* disc = MakePrismMesh(objects, "Disc", kDiscSides);
    Mesh* pentagonPrism = MakePrismMesh(objects, "PentagonPrism", 5);
    for (Mesh* mesh : {disc, pentagonPrism})
        if (mesh != nullptr) assets.made.push_back(mesh);
    return {assets.Colour(objects, "Floor", ColorRGBAf(0.35f, 0.38f, 0.35f, 1)),
            assets.Tint(objects, "Gate", ColorRGBAf(0.3f, 0.9f, 0.4f, 0.35f)),
            assets.Colour(objects, "Box", ColorRGBAf(0.9f, 0.45f, 0.15f, 1)),
            assets.Colour(objects, "Ball", ColorRGBAf(0.25f, 0.45f, 0.9f, 1)),
            assets.Colour(objects, "Pentagon", ColorRGBAf(0.85f, 0.8f, 0.2f, 1)),
            assets.Colour(objects, "Jointed", ColorRGBAf(0.75f, 0.3f, 0.75f, 1)),
            assets.Colour(objects, "Wheel", ColorRGBAf(0.15f, 0.15f, 0.18f, 1)),
            disc,
            pentagonPrism};
}

bool AllMade(const Looks& looks) {
    for (Material* look : {looks.floor, looks.gate, looks.box, looks.ball, looks.pentagon, looks.jointed, looks.wheel})
        if (look == nullptr) return false;
    return looks.disc != nullptr && looks.pentagonPrism != nullptr;
}

// An object in the plane turned by `degrees` about z, drawn by a child of `size` showing `mesh`
// (the cube when null).
GameObject* AddShape(SceneBuild& scene, const DemoAssets& assets, const char* name, const Vector2f& at, float degrees,
                     const Vector3f& size, Material& look, Mesh* mesh = nullptr) {
    GameObject* object = scene.AddGameObject(name, Vector3f(at.x, at.y, 0));
    if (object == nullptr || AddBlock(scene, object, "Look", Vector3f(0, 0, 0), size, mesh != nullptr ? *mesh : *assets.cube, look) == nullptr)
        return nullptr;
    object->GetTransformPtr()->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), degrees * 0.017453292f));
    return object;
}

// A body of the pile, or one held by a joint: dynamic, with its tally of messages.
Rigidbody2D* AddBody(SceneBuild& scene, GameObject& object, bool tallied) {
    Rigidbody2D* body = scene.AddComponent<Rigidbody2D>(object, kClassRigidbody2D);
    if (body == nullptr || !tallied) return body;
    ScriptRef<Game::ContactTally2D> tally = scene.AddScript<Game::ContactTally2D>(object);
    ScriptRef<Game::RestReport> rest = tally ? scene.AddScript<Game::RestReport>(object) : nullptr;
    if (!rest) return nullptr;
    tally->reportAt = rest->reportAt = kPhysics2DDemoReportSeconds;
    return body;
}

BoxCollider2D* AddBox(SceneBuild& scene, GameObject& object, const Vector2f& size) {
    BoxCollider2D* box = scene.AddComponent<BoxCollider2D>(object, kClassBoxCollider2D);
    if (box != nullptr) box->SetSize(size);
    return box;
}

CircleCollider2D* AddCircle(SceneBuild& scene, GameObject& object, float radius) {
    CircleCollider2D* circle = scene.AddComponent<CircleCollider2D>(object, kClassCircleCollider2D);
    if (circle != nullptr) circle->SetRadius(radius);
    return circle;
}

// The floor, a static box, and the walls, one closed static edge chain from the ceiling down the
// left wall, along the floor, up the right wall and back along the ceiling; the gate, a static trigger over the pile's columns.
bool AddStage(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    const float floorY = kPhysics2DDemoFloorTop - kFloorThickness * 0.5f;
    GameObject* floor = AddShape(scene, assets, "Floor", Vector2f(0, floorY), 0, Vector3f(2 * kWallX + 1, kFloorThickness, 1), *looks.floor);
    if (floor == nullptr || AddBox(scene, *floor, Vector2f(2 * kWallX + 1, kFloorThickness)) == nullptr) return false;
    GameObject* walls = scene.AddGameObject("Walls");
    EdgeCollider2D* edge = walls != nullptr ? scene.AddComponent<EdgeCollider2D>(*walls, kClassEdgeCollider2D) : nullptr;
    const float top = kCeilingY, bottom = kPhysics2DDemoFloorTop;
    const Vector2f chain[] = {{-kWallX, top}, {-kWallX, bottom}, {kWallX, bottom}, {kWallX, top}, {-kWallX, top}};
    if (edge == nullptr || !edge->SetPoints(chain, 5)) return false;
    for (float x : {-kWallX - 0.1f, kWallX + 0.1f})
        if (AddDemoBlock(scene, assets, walls, "Wall", Vector3f(x, (top + bottom) * 0.5f, 0), Vector3f(0.2f, top - bottom, 1), *looks.floor) ==
            nullptr)
            return false;
    const float firstX = PileColumnX(0), lastX = PileColumnX(kPhysics2DDemoPileColumns - 1);
    const float gateWidth = lastX - firstX + 2 * kPieceSize;
    const Vector2f gateAt((firstX + lastX) * 0.5f, kGateY);
    GameObject* gate = AddShape(scene, assets, "Gate", gateAt, 0, Vector3f(gateWidth, 0.4f, 0.2f), *looks.gate);
    BoxCollider2D* trigger = gate != nullptr ? AddBox(scene, *gate, Vector2f(gateWidth, 0.4f)) : nullptr;
    if (trigger == nullptr) return false;
    trigger->SetIsTrigger(true);
    return true;
}

// Three rows of the pile, each column a box, a pentagon and a ball from the bottom up, a little
// turned or off centre so they tumble.
bool AddPile(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    for (int column = 0; column < kPhysics2DDemoPileColumns; ++column) {
        const float x = PileColumnX(column), turn = 12.0f * float(column + 1);
        const std::string number = std::to_string(column);
        GameObject* box = AddShape(scene, assets, (kPhysics2DDemoBox + number).c_str(), Vector2f(x, 2), turn,
                                   Vector3f(kPieceSize, kPieceSize, kPieceSize), *looks.box);
        if (box == nullptr || AddBody(scene, *box, true) == nullptr || AddBox(scene, *box, Vector2f(kPieceSize, kPieceSize)) == nullptr)
            return false;
        GameObject* ball = AddShape(scene, assets, (kPhysics2DDemoBall + number).c_str(), Vector2f(x + kBallOffCentre, kPhysics2DDemoFirstBallStart.y), 0,
                                    Vector3f(kPieceSize, kPieceSize, kPieceSize), *looks.ball, looks.disc);
        if (ball == nullptr || AddBody(scene, *ball, true) == nullptr || AddCircle(scene, *ball, kPieceSize * 0.5f) == nullptr) return false;
        GameObject* pentagon = AddShape(scene, assets, (kPhysics2DDemoPentagon + number).c_str(), Vector2f(x - 0.15f, 4), turn,
                                        Vector3f(kPieceSize, kPieceSize, kPieceSize), *looks.pentagon, looks.pentagonPrism);
        PolygonCollider2D* polygon = pentagon != nullptr && AddBody(scene, *pentagon, true) != nullptr
                                         ? scene.AddComponent<PolygonCollider2D>(*pentagon, kClassPolygonCollider2D)
                                         : nullptr;
        if (polygon == nullptr) return false;
        polygon->MakeRegularPath(5, kPieceSize * 0.5f, Vector2f());
    }
    return true;
}

// A joint of class T on `object`'s body, tied to `connected` (the world when null) at the two anchors.
template <class T>
T* AddJoint(SceneBuild& scene, GameObject& object, int classID, Rigidbody2D* connected, const Vector2f& anchor, const Vector2f& connectedAnchor) {
    T* joint = scene.AddComponent<T>(object, classID);
    if (joint == nullptr) return nullptr;
    joint->SetConnectedBody(connected);
    joint->SetAnchor(anchor);
    joint->SetConnectedAnchor(connectedAnchor);
    // Tied to the world, the body still meets the floor and the walls, which lie on the world's body.
    joint->SetCollideConnected(connected == nullptr);
    return joint;
}

bool AddHingedBar(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* bar = AddShape(scene, assets, "HingedBar", kPivot + Vector2f(kBarLength * 0.5f, 0), 0, Vector3f(kBarLength, 0.25f, 0.25f),
                               *looks.jointed);
    return bar != nullptr && AddBody(scene, *bar, false) != nullptr && AddBox(scene, *bar, Vector2f(kBarLength, 0.25f)) != nullptr &&
           AddJoint<HingeJoint2D>(scene, *bar, kClassHingeJoint2D, nullptr, Vector2f(-kBarLength * 0.5f, 0), kPivot) != nullptr;
}

bool AddSpringWeight(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    const Vector2f rest = kPhysics2DDemoWeightRest;
    GameObject* weight = AddShape(scene, assets, kPhysics2DDemoWeight, rest, 0, Vector3f(0.7f, 0.7f, 0.7f), *looks.jointed);
    SpringJoint2D* spring = weight != nullptr && AddBody(scene, *weight, false) != nullptr && AddBox(scene, *weight, Vector2f(0.7f, 0.7f)) != nullptr
                                ? AddJoint<SpringJoint2D>(scene, *weight, kClassSpringJoint2D, nullptr, Vector2f(), rest + Vector2f(0, kWeightHangs))
                                : nullptr;
    if (spring == nullptr) return false;
    spring->SetDistance(kWeightHangs);
    spring->SetFrequency(2.0f);
    spring->SetDampingRatio(0.3f);
    return true;
}

// Two balls falling side by side, the distance joint keeping them apart.
bool AddDistancePair(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* objects[2] = {};
    Rigidbody2D* bodies[2] = {};
    for (int i = 0; i < 2; ++i) {
        objects[i] = AddShape(scene, assets, i == 0 ? "DistanceBallA" : "DistanceBallB", Vector2f(1.0f + kBallsApart * float(i), 3.0f), 0,
                              Vector3f(0.6f, 0.6f, 0.6f), *looks.jointed, looks.disc);
        bodies[i] = objects[i] != nullptr ? AddBody(scene, *objects[i], false) : nullptr;
        if (bodies[i] == nullptr || AddCircle(scene, *objects[i], 0.3f) == nullptr) return false;
    }
    DistanceJoint2D* joint = AddJoint<DistanceJoint2D>(scene, *objects[0], kClassDistanceJoint2D, bodies[1], Vector2f(), Vector2f());
    if (joint == nullptr) return false;
    joint->SetDistance(kBallsApart);
    return true;
}

// A block that may only move straight down its vertical rail, onto the floor.
bool AddSliderBlock(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    const Vector2f at(4.8f, 6.0f);
    GameObject* block = AddShape(scene, assets, "SliderBlock", at, 0, Vector3f(0.6f, 0.6f, 0.6f), *looks.jointed);
    SliderJoint2D* slider = block != nullptr && AddBody(scene, *block, false) != nullptr && AddBox(scene, *block, Vector2f(0.6f, 0.6f)) != nullptr
                                ? AddJoint<SliderJoint2D>(scene, *block, kClassSliderJoint2D, nullptr, Vector2f(), at)
                                : nullptr;
    if (slider == nullptr) return false;
    slider->SetAngle(90.0f);
    return true;
}

// A cart on the floor, its two wheels on sprung wheel joints.
bool AddCart(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    const Vector2f at(3.0f, kPhysics2DDemoFloorTop + 2 * kWheelRadius + 0.35f);
    GameObject* cart = AddShape(scene, assets, "Cart", at, 0, Vector3f(1.6f, 0.4f, 0.4f), *looks.jointed);
    if (cart == nullptr || AddBody(scene, *cart, false) == nullptr || AddBox(scene, *cart, Vector2f(1.6f, 0.4f)) == nullptr) return false;
    for (float side : {-0.6f, 0.6f}) {
        const Vector2f axle(side, -(kWheelRadius + 0.35f));
        GameObject* wheel = AddShape(scene, assets, "Wheel", at + axle, 0, Vector3f(2 * kWheelRadius, 2 * kWheelRadius, 0.3f), *looks.wheel,
                                      looks.disc);
        Rigidbody2D* body = wheel != nullptr ? AddBody(scene, *wheel, false) : nullptr;
        if (body == nullptr || AddCircle(scene, *wheel, kWheelRadius) == nullptr ||
            AddJoint<WheelJoint2D>(scene, *cart, kClassWheelJoint2D, body, axle, Vector2f()) == nullptr)
            return false;
    }
    return true;
}

// The finger carries a body between the walls and above the floor, half a piece in from them, so
// that a body carried at a wall is pushed back inside it.
ScriptRef<Game::BodyDrag2D> AddFinger(SceneBuild& scene, GameObject& finger) {
    ScriptRef<Game::BodyDrag2D> drag = scene.AddScript<Game::BodyDrag2D>(finger);
    if (!drag) return nullptr;
    const float inside = kPieceSize * 0.5f;
    drag->areaMin = OrvexEngine::Vector2{-kWallX + inside, kPhysics2DDemoFloorTop + inside};
    drag->areaMax = OrvexEngine::Vector2{kWallX - inside, kCarryTop};
    return drag;
}

bool BuildPhysics2DDemo(BuildObjects& objects, BuildObjectTable& table) {
    return BuildDemoStage(objects, table, MakeLooks, AllMade, [](SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
        const Vector3f at(0, kPhysics2DDemoViewHeight, 0);
        GameObject* finger = AddDemoView(scene, at - Vector3f(0, 0, kPhysics2DDemoViewDistance), at).camera != nullptr ? scene.AddGameObject("Finger") : nullptr;
        return finger != nullptr && AddFinger(scene, *finger) && AddStage(scene, assets, looks) && AddPile(scene, assets, looks) &&
               AddHingedBar(scene, assets, looks) && AddSpringWeight(scene, assets, looks) && AddDistancePair(scene, assets, looks) &&
               AddSliderBlock(scene, assets, looks) && AddCart(scene, assets, looks) && scene.Finish();
    });
}

}}  // namespace ::ORVEX_FILE_ID

bool RunPhysics2DDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kPhysics2DDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildPhysics2DDemo(objects, table); });
}
