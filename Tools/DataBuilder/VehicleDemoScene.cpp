/*
 * Assembles a one-level physics stage and hands it to the data folder builder. BuildDemoStage
 * receives MakeLooks for the materials, AllMade to check them, addWalk for the animation assets
 * and a callback that places the objects. The addWalk step has to come before that callback,
 * because the two share the local walk by reference and AddWalker reads the avatar and controller
 * from it. Each Add function returns false at the first part that cannot be made, and the chain of
 * && then skips everything after it, Finish included.
 */
#include "Tools/DataBuilder/VehicleDemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/Demos/GroundReport.h"
#include "Managed/Game/Demos/LegContactReport.h"
#include "Managed/Game/Demos/VehicleDriver.h"
#include "Runtime/Animator/Animator.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/CharacterController.h"
#include "Runtime/Physics/CharacterJoint.h"
#include "Runtime/Physics/RaycastCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/WheelCollider.h"
#include "Tools/DataBuilder/AnimatorAssets.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/PhysicsDemoParts.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using Orvex::CharacterJoint;

// Turns degrees into radians: 40 degrees become about 0.698.
constexpr float kDegrees = 3.1415927f / 180.0f;
// The figure leans this far over about the z axis as it drops.
constexpr float kFigureLean = 40.0f * kDegrees;
// Enough drag that the figure and the car come to rest within the run.
constexpr float kFigureDrag = 0.3f;
constexpr float kFigureAngularDrag = 1.0f;
constexpr float kCarDrag = 1.0f;
constexpr float kCarMass = 100.0f;
// Newtons ahead, and radians a second of turn with the finger at the screen's edge.
constexpr float kCarDriveForce = 200.0f;
constexpr float kCarTurnRate = 0.6f;
// On level ground, the 9 seconds before the report cover 10.8 at this speed, from z = -6 to about
// 4.8: past the ramp's end at 2 and short of the wall near 7.
constexpr float kWalkSpeed = 1.2f;
// Full sizes, as the boxes take them; AddCar and AddBoard halve them to find where wheels and legs
// go.
const Vector3f kCarSize(1.6f, 0.4f, 2.8f);
const Vector3f kBoardSize(2.0f, kVehicleDemoBoardThickness, 1.2f);

struct Looks {
    Material* floor = nullptr;
    Material* course = nullptr;
    Material* figure = nullptr;
    Material* car = nullptr;
    Material* wheel = nullptr;
    Material* board = nullptr;
    Material* walker = nullptr;
};

// The values fill Looks by position, so their order must follow its fields. Swapping two would
// swap the colours without a compile error.
Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    return {assets.Colour(objects, "Floor", ColorRGBAf(0.35f, 0.38f, 0.35f, 1)),
            assets.Colour(objects, "Course", ColorRGBAf(0.3f, 0.45f, 0.7f, 1)),
            assets.Colour(objects, "Figure", ColorRGBAf(0.95f, 0.85f, 0.2f, 1)),
            assets.Colour(objects, "Car", ColorRGBAf(0.9f, 0.15f, 0.1f, 1)),
            assets.Colour(objects, "Wheel", ColorRGBAf(0.1f, 0.1f, 0.1f, 1)),
            assets.Colour(objects, "Board", ColorRGBAf(0.75f, 0.3f, 0.75f, 1)),
            assets.Colour(objects, "Walker", ColorRGBAf(0.2f, 0.85f, 0.3f, 1))};
}

// The scene functions dereference these pointers without a test of their own, so a null has to be
// caught here. A new field in Looks needs an entry in this list too.
bool AllMade(const Looks& looks) {
    for (Material* look : {looks.floor, looks.course, looks.figure, looks.car, looks.wheel, looks.board, looks.walker})
        if (look == nullptr) return false;
    return true;
}

// ---- The figure ------------------------------------------------------------------------

struct FigurePart {
    const char* name;
    int parent;  // the part it hangs from, -1 for none
    Vector3f at;  // from the pelvis, standing
    Vector3f size;
    float mass;
    Vector3f anchor;  // where it hangs from its parent, in its own space
    bool reports;     // logs where it lies
};

// A parent must come before its children, because AddFigure looks up the parent's body while it
// walks the rows in order; the number is the parent's row, so Head's 1 is Chest. The anchors put
// each joint where two parts meet: Head is at 0.95 with its anchor at -0.17, so it turns at 0.78,
// between the chest's top at 0.725 and its own underside at 0.81.
const FigurePart kFigure[] = {
    {kVehicleDemoPelvis, -1, {0, 0, 0}, {0.4f, 0.25f, 0.25f}, 3.0f, {}, true},
    {"Chest", 0, {0, 0.45f, 0}, {0.45f, 0.55f, 0.28f}, 4.0f, {0, -0.3f, 0}, false},
    {kVehicleDemoHead, 1, {0, 0.95f, 0}, {0.25f, 0.28f, 0.25f}, 1.5f, {0, -0.17f, 0}, true},
    {"LeftArm", 1, {-0.34f, 0.45f, 0}, {0.15f, 0.55f, 0.15f}, 1.0f, {0, 0.25f, 0}, false},
    {"RightArm", 1, {0.34f, 0.45f, 0}, {0.15f, 0.55f, 0.15f}, 1.0f, {0, 0.25f, 0}, false},
    {"LeftLeg", 0, {-0.12f, -0.45f, 0}, {0.16f, 0.6f, 0.16f}, 2.0f, {0, 0.29f, 0}, false},
    {"RightLeg", 0, {0.12f, -0.45f, 0}, {0.16f, 0.6f, 0.16f}, 2.0f, {0, 0.29f, 0}, false},
};

// Twisting about the limb, swinging either way within the limits.
bool LimitJoint(CharacterJoint* joint) {
    // The caller passes a new joint straight in, so a failed one arrives as null and ends the
    // build.
    if (joint == nullptr) return false;
    joint->SetSwingAxis(Vector3f(1, 0, 0));
    // Limits are in degrees. Twist has a separate low and high end, -20 to 20, while each swing
    // takes one number for both directions: 30 allows -30 to 30.
    joint->SetLowTwistLimit({-20.0f, 0, 0, 0});
    joint->SetHighTwistLimit({20.0f, 0, 0, 0});
    joint->SetSwing1Limit({30.0f, 0, 0, 0});
    joint->SetSwing2Limit({30.0f, 0, 0, 0});
    return true;
}

bool AddFigure(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    const Quaternionf lean = AxisAngleToQuaternion(Vector3f(0, 0, 1), kFigureLean);
    Rigidbody* bodies[std::size(kFigure)] = {};
    for (size_t i = 0; i < std::size(kFigure); ++i) {
        const FigurePart& part = kFigure[i];
        // The lean turns the offset from the pelvis here and the box itself below, so the figure
        // tilts as one piece. Head, 0.95 above the pelvis, moves to about x = -0.61, y = 0.73 from
        // it.
        GameObject* object =
            AddPhysicsDemoBox(scene, assets, part.name, kVehicleDemoFigureAt + RotateVectorByQuat(lean, part.at), part.size, *looks.figure);
        Rigidbody* body = AddPhysicsDemoBody(scene, object, part.mass);
        if (body == nullptr) return false;
        // Set before the joint is added, so that the joint connects parts already in their leaning
        // pose.
        object->GetTransformPtr()->SetLocalRotation(lean);
        body->SetDrag(kFigureDrag);
        body->SetAngularDrag(kFigureAngularDrag);
        // Kept by row number, for the children further down the table to hang from.
        bodies[i] = body;
        if (part.reports && !AddPhysicsDemoRestReport(scene, *object, kVehicleDemoReportSeconds)) return false;
        // Only the pelvis, whose parent is -1, goes without a joint.
        if (part.parent >= 0 &&
            !LimitJoint(AddPhysicsDemoJoint<CharacterJoint>(scene, *object, kClassCharacterJoint, bodies[part.parent], part.anchor,
                                                             Vector3f(0, 1, 0))))
            return false;
    }
    return true;
}

// ---- The car ---------------------------------------------------------------------------

bool AddWheel(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, GameObject& car, const char* name, const Vector3f& at) {
    // Used for the collider and for the drawn tire, so the two stay the same size.
    constexpr float kRadius = 0.3f;
    // A child of the car, so the position counts from the car's centre.
    GameObject* object = scene.AddGameObject(name, at, 0, &car);
    WheelCollider* wheel = object != nullptr ? scene.AddComponent<WheelCollider>(*object, kClassWheelCollider) : nullptr;
    if (wheel == nullptr) return false;
    wheel->SetRadius(kRadius);
    wheel->SetSuspensionDistance(0.3f);
    wheel->SetSuspensionSpring(JointSpring{10000.0f, 1000.0f, 0.5f});
    wheel->SetMass(20.0f);
    // Drawn where the wheel rests on its spring.
    return AddDemoBlock(scene, assets, object, "Tire", Vector3f(0, -0.12f, 0), Vector3f(0.2f, 2 * kRadius, 2 * kRadius), *looks.wheel) != nullptr;
}

bool AddCar(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* car = AddPhysicsDemoBox(scene, assets, kVehicleDemoCar, kVehicleDemoCarAt, kCarSize, *looks.car);
    Rigidbody* body = AddPhysicsDemoBody(scene, car, kCarMass);
    // A failed body leaves the driver null as well, so the one test below covers both before
    // either is used.
    ScriptRef<Game::VehicleDriver> driver = body != nullptr ? scene.AddScript<Game::VehicleDriver>(*car) : nullptr;
    if (!driver || !AddPhysicsDemoRestReport(scene, *car, kVehicleDemoReportSeconds)) return false;
    body->SetDrag(kCarDrag);
    driver->driveForce = kCarDriveForce;
    driver->turnRate = kCarTurnRate;
    // Offsets from the car's centre: x = 0.8 is the side, y = -0.2 the underside, and z = 1.4 -
    // 0.4 = 1.0 sets the axles in from the ends. The car faces +z, so the front wheels take z and
    // the back ones -z.
    const float x = kCarSize.x * 0.5f, y = -kCarSize.y * 0.5f, z = kCarSize.z * 0.5f - 0.4f;
    return AddWheel(scene, assets, looks, *car, "WheelFrontLeft", Vector3f(-x, y, z)) &&
           AddWheel(scene, assets, looks, *car, "WheelFrontRight", Vector3f(x, y, z)) &&
           AddWheel(scene, assets, looks, *car, "WheelBackLeft", Vector3f(-x, y, -z)) &&
           AddWheel(scene, assets, looks, *car, "WheelBackRight", Vector3f(x, y, -z));
}

// ---- The board on ray legs ---------------------------------------------------------------

bool AddBoard(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* board = AddPhysicsDemoBox(scene, assets, kVehicleDemoBoard, kVehicleDemoBoardAt, kBoardSize, *looks.board);
    if (AddPhysicsDemoBody(scene, board, 2.0f) == nullptr || !AddPhysicsDemoRestReport(scene, *board, kVehicleDemoReportSeconds)) return false;
    ScriptRef<Game::LegContactReport> report = scene.AddScript<Game::LegContactReport>(*board);
    if (!report) return false;
    // The same time as the rest report above, so both describe the board at one moment.
    report->reportAt = kVehicleDemoReportSeconds;
    // Each leg starts at the board's underside, 0.1 in from the edges: x = 1.0 - 0.1 = 0.9, y =
    // -0.1 and z = 0.6 - 0.1 = 0.5.
    const Vector3f corner(kBoardSize.x * 0.5f - 0.1f, -kBoardSize.y * 0.5f, kBoardSize.z * 0.5f - 0.1f);
    for (int i = 0; i < kVehicleDemoLegs; ++i) {
        // Even legs go to -x and odd ones to +x; the first two go to -z and the others to +z. Leg0
        // is at (-0.9, -0.1, -0.5) and Leg3 at (0.9, -0.1, 0.5). The pattern has four places only:
        // a fifth leg would land on Leg2.
        const Vector3f at(i % 2 == 0 ? -corner.x : corner.x, corner.y, i < 2 ? -corner.z : corner.z);
        const std::string name = "Leg" + std::to_string(i);
        GameObject* leg = scene.AddGameObject(name.c_str(), at, 0, board);
        RaycastCollider* ray = leg != nullptr ? scene.AddComponent<RaycastCollider>(*leg, kClassRaycastCollider) : nullptr;
        if (ray == nullptr) return false;
        // The ray runs down its length from the leg's top; the drawn leg is a thin post along it.
        ray->SetLength(kVehicleDemoLegLength);
        // The post is placed by its centre, so half the length down puts its top at the leg's
        // origin and its foot at the ray's tip.
        if (AddDemoBlock(scene, assets, leg, "Post", Vector3f(0, -kVehicleDemoLegLength * 0.5f, 0), Vector3f(0.06f, kVehicleDemoLegLength, 0.06f),
                         *looks.board) == nullptr)
            return false;
    }
    return true;
}

// ---- The walker ------------------------------------------------------------------------

// The generic rig under the walker, each bone at its place in the avatar, the body drawn on the
// hips and the head on the head bone.
bool AddWalkerRig(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, GameObject& walker) {
    // Each bone needs the one before it, so a failure leaves all later ones null and testing the
    // head is enough. The offsets add up: the head is 1.0 + 0.3 + 0.5 = 1.8 above the walker's
    // feet.
    GameObject* root = scene.AddGameObject("Root", Vector3f(0, 0, 0), 0, &walker);
    GameObject* hips = root != nullptr ? scene.AddGameObject("Hips", Vector3f(0, 1.0f, 0), 0, root) : nullptr;
    GameObject* spine = hips != nullptr ? scene.AddGameObject("Spine", Vector3f(0, 0.3f, 0), 0, hips) : nullptr;
    GameObject* head = spine != nullptr ? scene.AddGameObject("Head", Vector3f(0, 0.5f, 0), 0, spine) : nullptr;
    // The body's centre is at 1.0 - 0.15 = 0.85, so it reaches from 0.2 to 1.5. The face reaches
    // from 1.65 to 1.95, just under the controller's height of 2.
    return head != nullptr && AddDemoBlock(scene, assets, hips, "Body", Vector3f(0, -0.15f, 0), Vector3f(0.5f, 1.3f, 0.35f), *looks.walker) &&
           AddDemoBlock(scene, assets, head, "Face", Vector3f(0, 0, 0), Vector3f(0.3f, 0.3f, 0.3f), *looks.walker);
}

bool AddWalker(SceneBuild& scene, const DemoAssets& assets, const Looks& looks, const GenericWalkAssets& walk) {
    GameObject* walker = scene.AddGameObject(kVehicleDemoWalker, kVehicleDemoWalkerAt);
    CharacterController* controller = walker != nullptr ? scene.AddComponent<CharacterController>(*walker, kClassCharacterController) : nullptr;
    Animator* animator = controller != nullptr ? scene.AddComponent<Animator>(*walker, kClassAnimator) : nullptr;
    // The bones are in place before the animator receives its avatar below.
    if (animator == nullptr || !AddWalkerRig(scene, assets, looks, *walker) || !scene.AddScript<Game::GroundReport>(*walker) ||
        !AddPhysicsDemoRestReport(scene, *walker, kVehicleDemoReportSeconds))
        return false;
    // Feet at the transform, two metres tall.
    controller->SetCenter(Vector3f(0, 1.0f, 0));
    controller->SetHeight(2.0f);
    controller->SetRadius(0.3f);
    animator->SetAvatar(walk.avatar);
    animator->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(walk.controller));
    return true;
}

// ---- The stage ---------------------------------------------------------------------------

// The walker's course: a step, the floor again, a ramp, and a landing as high as the ramp's top with
// a wall at its far end.
bool AddCourse(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    const float x = kVehicleDemoWalkerAt.x, width = 2.0f;
    const float rampLength = kVehicleDemoRampEnd - kVehicleDemoRampStart;
    // The height gained over the ramp: 3 * tan(20 degrees) is about 1.09. The landing and the wall
    // are built from it, so they follow when the angle or the length changes.
    const float rise = rampLength * std::tan(kVehicleDemoRampDegrees * kDegrees);
    const float stepLength = kVehicleDemoStepEnd - kVehicleDemoStepStart;
    const float landingLength = kVehicleDemoLandingEnd - kVehicleDemoRampEnd;
    // Boxes are placed by their centres, hence the halves: the step reaches from y = 0 to 0.2 and
    // from z = -4 to -2. The landing is solid from the floor up to the rise. The wall, 1.5 high,
    // stands on it with its centre 0.75 above the rise, and its far face is flush with the
    // landing's end at z = 7.
    if (AddPhysicsDemoBox(scene, assets, kVehicleDemoStep, Vector3f(x, kVehicleDemoStepHeight * 0.5f, kVehicleDemoStepStart + stepLength * 0.5f),
                          Vector3f(width, kVehicleDemoStepHeight, stepLength), *looks.course) == nullptr ||
        AddPhysicsDemoBox(scene, assets, kVehicleDemoLanding, Vector3f(x, rise * 0.5f, kVehicleDemoRampEnd + landingLength * 0.5f),
                          Vector3f(width, rise, landingLength), *looks.course) == nullptr ||
        AddPhysicsDemoBox(scene, assets, "Wall", Vector3f(x, rise + 0.75f, kVehicleDemoLandingEnd - 0.15f), Vector3f(width, 1.5f, 0.3f),
                          *looks.course) == nullptr)
        return false;
    // A slab whose top runs from the floor at the ramp's start to the landing's edge.
    constexpr float kThickness = 0.2f;
    // The direction up the slope is about (0, 1.09, 3). Crossing it with +x in this order gives
    // the normal on the upper side, about (0, 0.94, -0.34); the other order would point down, and
    // the slab would then lie above the slope.
    const Vector3f along(0, rise, rampLength), up = Normalize(Cross(Normalize(along), Vector3f(1, 0, 0)));
    // Halfway up the slope, then half the thickness down along the normal, so that the top face
    // and not the slab's core meets the floor and the landing. From (y 0.55, z 0.5) this gives
    // about (y 0.45, z 0.53).
    const Vector3f middle = Vector3f(x, 0, kVehicleDemoRampStart) + along * 0.5f - up * (kThickness * 0.5f);
    GameObject* ramp = AddPhysicsDemoBox(scene, assets, kVehicleDemoRamp, middle, Vector3f(width, kThickness, Magnitude(along)), *looks.course);
    if (ramp == nullptr) return false;
    // The slab was sized with its length along z, about 3.19, so turning z to the slope's
    // direction lays it on the ramp's line.
    ramp->GetTransformPtr()->SetLocalRotation(DemoLookAlong(along));
    return true;
}

bool BuildVehicleDemo(BuildObjects& objects, BuildObjectTable& table) {
    // Declared outside both callbacks, so what addWalk stores is still there when the scene
    // callback reads it.
    GenericWalkAssets walk;
    const auto addWalk = [&objects, &walk](DemoAssets& assets) {
        walk = MakeGenericWalkAssets(objects, kWalkSpeed);
        const std::vector<Object*> walkAssets = walk.All();
        // The walk's objects join the list of the demo's other assets. An empty list means that
        // they could not be made: the insert then adds nothing and the step reports failure.
        assets.made.insert(assets.made.end(), walkAssets.begin(), walkAssets.end());
        return !walkAssets.empty();
    };
    return BuildDemoStage(objects, table, MakeLooks, AllMade, addWalk, [&walk](SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
        // The floor is 0.5 thick with its centre at y = -0.25, so its top is y = 0, the height
        // from which the course and the walker's feet are measured. Finish has to stay last, after
        // every object has been added.
        return AddDemoView(scene, kVehicleDemoEye, kVehicleDemoLookAt).camera != nullptr &&
               AddPhysicsDemoBox(scene, assets, kVehicleDemoFloor, Vector3f(0, -0.25f, 0), Vector3f(16, 0.5f, 18), *looks.floor) != nullptr &&
               AddCourse(scene, assets, looks) && AddFigure(scene, assets, looks) && AddCar(scene, assets, looks) && AddBoard(scene, assets, looks) &&
               AddWalker(scene, assets, looks, walk) && scene.Finish();
    });
}

}}  // namespace ::ORVEX_FILE_ID

bool RunVehicleDemoDataFolderBuild(const std::string& folder) {
    // One path in the list makes one level, which the callback below fills.
    const LevelScenes levels = {LevelScenePath(kVehicleDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildVehicleDemo(objects, table); });
}
