/*
 * Builds the joints demonstration as one level and hands it to the shared level writer. The stage
 * helper makes the coloured materials first and has them checked; then one lambda adds the view,
 * the floor, the chain and the shelf with its crate. Each step returns false or null on failure
 * and the steps are chained with &&, so the first failure skips the rest and the scene is finished
 * only when every part is in it. The positions, the break force and the report time come from the
 * header's constants.
 */
#include "Tools/DataBuilder/Physics3DDemoScene.h"

#include <string>

#include "Managed/Game/Demos/JointBreakReport.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Physics/FixedJoint.h"
#include "Runtime/Physics/HingeJoint.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SpringJoint.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/PhysicsDemoParts.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using Orvex::FixedJoint;
using Orvex::HingeJoint;
using Orvex::SpringJoint;

constexpr float kLinkThickness = 0.3f;
// Enough drag that the chain comes to hang within the run.
constexpr float kChainDrag = 1.0f;
// Under a gravity of 9.81 the crate weighs about 196 at rest, nearly twice the 100 the shelf's
// joint holds. The shelf alone, of mass 1, weighs about 10, so the joint lasts until the crate
// lands.
constexpr float kCrateMass = 20.0f;
const Vector3f kShelfSize(2.4f, 0.2f, 1.6f);

struct Looks {
    Material* floor = nullptr;
    Material* link = nullptr;
    Material* spring = nullptr;
    Material* shelf = nullptr;
    Material* crate = nullptr;
};

// Fills Looks by position, so the order here must follow the order of its fields. A colour that
// could not be made stays null and is left for AllMade to find.
Looks MakeLooks(BuildObjects& objects, DemoAssets& assets) {
    return {assets.Colour(objects, "Floor", ColorRGBAf(0.35f, 0.38f, 0.35f, 1)),
            assets.Colour(objects, "Link", ColorRGBAf(0.25f, 0.45f, 0.9f, 1)),
            assets.Colour(objects, "SpringLink", ColorRGBAf(0.3f, 0.8f, 0.9f, 1)),
            assets.Colour(objects, "Shelf", ColorRGBAf(0.75f, 0.3f, 0.75f, 1)),
            assets.Colour(objects, "Crate", ColorRGBAf(0.9f, 0.45f, 0.15f, 1))};
}

// The builders below dereference the looks without a test of their own, so a material added to
// Looks must be listed here too.
bool AllMade(const Looks& looks) {
    for (Material* look : {looks.floor, looks.link, looks.spring, looks.shelf, looks.crate})
        if (look == nullptr) return false;
    return true;
}

// The links laid level from the pivot: a hinge to the world, a hinge, a fixed joint, a spring and
// a hinge, each at the link's near end.
bool AddChain(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    // Null for the first link, which ties its hinge to the world; after that, the body of the link
    // just laid.
    Rigidbody* before = nullptr;
    const Vector3f nearEnd(-kPhysics3DDemoLinkLength * 0.5f, 0, 0);
    for (int i = 0; i < kPhysics3DDemoLinks; ++i) {
        // Centres lie half a link past each joint: link 0 at x = -4.5, link 4 at -0.5. The near
        // end of link 0 is then at -4.5 - 0.5 = -5, exactly the pivot, and each later near end
        // meets the far end of the link before, so the joints start unstretched.
        const Vector3f at = kPhysics3DDemoPivot + Vector3f(kPhysics3DDemoLinkLength * (float(i) + 0.5f), 0, 0);
        const std::string name = "Link" + std::to_string(i);
        GameObject* object = AddPhysicsDemoBox(scene, assets, name.c_str(), at,
                                               Vector3f(kPhysics3DDemoLinkLength, kLinkThickness, kLinkThickness),
                                               i == 3 ? *looks.spring : *looks.link);
        Rigidbody* body = AddPhysicsDemoBody(scene, object, 1.0f);
        // A null object also gives a null body, so this one test covers both and the object can be
        // dereferenced below.
        if (body == nullptr) return false;
        body->SetDrag(kChainDrag);
        body->SetAngularDrag(kChainDrag);
        bool joined = false;
        // The joint belongs to the link at its far side: link 2 is held rigid to link 1, and link
        // 3, the one in the spring's colour, hangs from link 2 by the spring.
        if (i == 2) {
            joined = AddPhysicsDemoJoint<FixedJoint>(scene, *object, kClassFixedJoint, before, nearEnd) != nullptr;
        } else if (i == 3) {
            SpringJoint* spring = AddPhysicsDemoJoint<SpringJoint>(scene, *object, kClassSpringJoint, before, nearEnd);
            if (spring != nullptr) {
                // No slack: the spring pulls from the first stretch.
                spring->SetMaxDistance(0.0f);
                spring->SetSpring(200.0f);
                spring->SetDamper(30.0f);
            }
            joined = spring != nullptr;
        } else {
            joined = AddPhysicsDemoJoint<HingeJoint>(scene, *object, kClassHingeJoint, before, nearEnd) != nullptr;
        }
        if (!joined) return false;
        // Only the last link reports, since its resting place shows how the whole chain came to
        // hang.
        if (i == kPhysics3DDemoLinks - 1 && !AddPhysicsDemoRestReport(scene, *object, kPhysics3DDemoReportSeconds)) return false;
        before = body;
    }
    return true;
}

// The shelf, fixed to the world until the crate falling on it breaks its joint.
bool AddShelfAndCrate(SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
    GameObject* shelf = AddPhysicsDemoBox(scene, assets, kPhysics3DDemoShelf, kPhysics3DDemoShelfAt, kShelfSize, *looks.shelf);
    // The joint is asked for only once the body exists, which also proves the shelf is not null
    // before it is dereferenced. The null connected body ties it to the world at the shelf's
    // centre.
    FixedJoint* joint = AddPhysicsDemoBody(scene, shelf, 1.0f) != nullptr
                            ? AddPhysicsDemoJoint<FixedJoint>(scene, *shelf, kClassFixedJoint, nullptr, Vector3f(0, 0, 0))
                            : nullptr;
    if (joint == nullptr || !scene.AddScript<Game::JointBreakReport>(*shelf) ||
        !AddPhysicsDemoRestReport(scene, *shelf, kPhysics3DDemoReportSeconds))
        return false;
    joint->SetBreakForce(kPhysics3DDemoShelfBreakForce);
    // The crate's centre starts 3.5 above the shelf's. With half a crate and half the shelf's
    // thickness taken off, it falls 3.5 - 0.5 - 0.1 = 2.9 before it touches.
    GameObject* crate = AddPhysicsDemoBox(scene, assets, kPhysics3DDemoCrate, kPhysics3DDemoShelfAt + Vector3f(0, 3.5f, 0), Vector3f(1, 1, 1),
                                          *looks.crate);
    return AddPhysicsDemoBody(scene, crate, kCrateMass) != nullptr && AddPhysicsDemoRestReport(scene, *crate, kPhysics3DDemoReportSeconds);
}

bool BuildPhysics3DDemo(BuildObjects& objects, BuildObjectTable& table) {
    return BuildDemoStage(objects, table, MakeLooks, AllMade, [](SceneBuild& scene, const DemoAssets& assets, const Looks& looks) {
        const Vector3f at(0, kPhysics3DDemoViewHeight, 0);
        // The floor is half a unit thick and centred at -0.25, so its top lies at y = 0. The
        // chain, 5 long from a pivot at 8, hangs clear of it.
        return AddDemoView(scene, at - Vector3f(0, 0, kPhysics3DDemoViewDistance), at).camera != nullptr &&
               AddPhysicsDemoBox(scene, assets, "Floor", Vector3f(0, -0.25f, 0), Vector3f(14, 0.5f, 4), *looks.floor) != nullptr &&
               AddChain(scene, assets, looks) && AddShelfAndCrate(scene, assets, looks) && scene.Finish();
    });
}

}}  // namespace ::ORVEX_FILE_ID

bool RunPhysics3DDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kPhysics3DDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels,
                                    [](BuildObjects& objects, BuildObjectTable& table) { return ORVEX_FILE_ID::BuildPhysics3DDemo(objects, table); });
}
