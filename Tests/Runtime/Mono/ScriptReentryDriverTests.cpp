// A seeded driver that calls the script-facing object, transform, invoke, message and coroutine
// services in random orders with edge values, some of them from inside the scripts' own events,
// and checks after each call that the hierarchy is whole and no position is of no number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingDestroy.h"
#include "Runtime/Mono/ScriptingInvoke.h"
#include "Runtime/Mono/ScriptingSendMessage.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/ScriptApiTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }

// Values that upset comparisons and arithmetic: NaN answers false to every ordered comparison, and
// 1e30f squared exceeds the largest float, about 3.4e38, and becomes infinity.
const float kEdgeFloats[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY, 1e30f,
                             0.00001f, 0.25f};
// Serves both as messages in case 6 and as method names for the invokes in case 7, so names of
// engine events also arrive by these routes.
const char* const kMessages[] = {"Awake", "OnDisable", "Update", "Start", "OnDestroy", "Tick", "Nope", ""};
const char* const kPaths[] = {"", "/", "//", "..", "../..", "c", "/p", "p//c", "../c", "p/"};

// Holds one random walk over a scene. Every choice draws from m_Random, including those made
// inside script events, so adding, removing or reordering a Pick changes all later steps of a
// seed.
class Driver {
public:
    Driver(BehaviourScene& scene, unsigned seed) : m_Scene(scene), m_Random(seed) {}

    void Run(int steps) {
        // These objects exist before the hook below is set, so their creation can't start an inner
        // step.
        for (int i = 0; i < 3; ++i) MakeObject();
        ScriptEventAction() = [this](MonoBehaviour&, const std::string&) {
            // An outer step runs at depth 1, so an event it raises starts an inner step about one
            // time in four. That step runs at depth 2, where the test fails, so nesting ends at
            // one inner level.
            if (m_Depth < 2 && Pick(4) == 0) Step(false);
        };
        for (int i = 0; i < steps; ++i) {
            Step(true);
            // Checked only between outer steps, when no script event is on the stack and the
            // hierarchy should be settled.
            CheckWhole();
            if (getenv("DRIVER_STATS")) fprintf(stderr, "live %zu\n", Live().size());
            if (HasFailure()) return;
        }
        // The hook captures this driver, which is a temporary in the test, so it must not stay set
        // after the run.
        ScriptEventAction() = nullptr;
    }

private:
    static bool HasFailure() { return testing::Test::HasFailure(); }
    // The distribution includes both ends, hence count - 1: Pick(4) gives 0 to 3. The count must
    // be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }
    float Edge() { return kEdgeFloats[Pick(std::size(kEdgeFloats))]; }

    // The live game objects the driver made or cloned.
    std::vector<GameObject*> Live() {
        std::vector<GameObject*> live;
        // Ids are kept rather than pointers because any step may destroy an object. A dead id
        // resolves to null, the cast keeps it null, and it is skipped; m_Objects itself is never
        // pruned.
        for (int id : m_Objects)
            if (auto* gameObject = dynamic_cast<GameObject*>(Object::IDToPointer(id))) live.push_back(gameObject);
        return live;
    }
    GameObject* AnyObject() {
        const std::vector<GameObject*> live = Live();
        return live.empty() ? nullptr : live[static_cast<size_t>(Pick(static_cast<int>(live.size())))];
    }
    MonoBehaviour* AnyBehaviour() {
        GameObject* gameObject = AnyObject();
        if (gameObject == nullptr) return nullptr;
        // Gives the first behaviour on one random object, and null if that object has none, even
        // when others have some. Callers must expect null.
        for (int i = 0; i < gameObject->GetComponentCount(); ++i)
            if (auto* behaviour = dynamic_cast<MonoBehaviour*>(gameObject->GetComponentPtrAtIndex(i))) return behaviour;
        return nullptr;
    }

    void MakeObject() {
        static const char* const names[] = {"p", "c", "", "p/c"};
        GameObject& gameObject = m_Scene.Make(names[Pick(4)]);
        m_Objects.push_back(gameObject.GetInstanceID());
        static ScriptClass* const classes[] = {ClassOf<TestScripts::EventScript>(), ClassOf<TestScripts::CoroutineRunner>(),
                                               ClassOf<ApiScripts::InvokeTarget>()};
        // The attaching helper reads the behaviour after its Awake: no call re-enters there.
        m_Depth += 2;
        // With m_Depth raised by 2 the hook's test for less than 2 fails at any level, so events
        // raised while attaching start no step.
        m_Scene.Add(gameObject, classes[Pick(3)]);
        m_Depth -= 2;
    }

    // Performs one random operation. Objects are picked afresh on each step, since an earlier step
    // or an event may have destroyed those used before. The cases leave by break, not return, so
    // that the decrement at the end always balances the increment here.
    void Step(bool outermost) {
        ++m_Depth;
        // An inner step draws 0 to 11 and so can't reach the default case: a frame is never run
        // from inside a script event.
        const int kind = Pick(outermost ? 13 : 12);
        // Tops up before the target is picked. Inner steps don't, so they may find nothing alive,
        // which is why the cases test for null.
        if (outermost && Live().size() < 2) MakeObject();
        GameObject* target = AnyObject();
        Transform* transform = target != nullptr ? target->GetTransformPtr() : nullptr;
        switch (kind) {
            case 0:
                // The limit of 24, also applied to cloning, keeps the scene small, as the checks
                // visit every live object after each outer step.
                if (Live().size() < 24) MakeObject();
                break;
            case 1:
                if (transform != nullptr) {
                    // The pick may be the target itself or one of its descendants, so SetParent is
                    // also asked for cycles; CheckWhole then looks for a looping chain.
                    GameObject* parent = Pick(3) == 0 ? nullptr : AnyObject();
                    transform->SetParent(parent != nullptr ? parent->GetTransformPtr() : nullptr, Pick(2));
                }
                break;
            case 2:
                if (target != nullptr) {
                    Object* doomed = target;
                    // The behaviour comes from a separate random pick and may sit on another
                    // object than target. When there is none, the whole target object is destroyed
                    // instead.
                    MonoBehaviour* behaviour = Pick(2) == 0 ? AnyBehaviour() : nullptr;
                    if (behaviour != nullptr) doomed = behaviour;
                    ScriptingDestroy(doomed, Edge());
                }
                break;
            case 3:
                if (target != nullptr && Pick(2) == 0) DestroyObjectHighLevel(target);
                break;
            case 4:
                if (target != nullptr) target->SetActive(Pick(2) == 0);
                break;
            case 5:
                if (target != nullptr && Live().size() < 24) {
                    // Only the second form sets a position, and its edge value goes in x alone;
                    // CheckWhole relies on that.
                    Object* clone = Pick(2) == 0 ? CloneObject(*target)
                                                 : InstantiateObject(*target, Vector3f(Edge(), 0, 0), Quaternionf(0, 0, 0, 1));
                    if (auto* gameObject = dynamic_cast<GameObject*>(clone)) {
                        // The scene is told of the clone, and its id is recorded so that later
                        // steps can pick it like a made object.
                        m_Scene.Track(*gameObject);
                        m_Objects.push_back(gameObject->GetInstanceID());
                    }
                }
                break;
            case 6:
                if (target != nullptr) {
                    const char* name = kMessages[Pick(std::size(kMessages))];
                    switch (Pick(3)) {
                        case 0: SendMessageToBehaviours(*target, name, nullptr); break;
                        case 1: BroadcastMessageToBehaviours(*target, name, nullptr); break;
                        default: SendMessageUpwardsToBehaviours(*target, name, nullptr); break;
                    }
                }
                break;
            case 7:
                if (MonoBehaviour* behaviour = AnyBehaviour()) {
                    const char* name = kMessages[Pick(std::size(kMessages))];
                    const int what = Pick(4);
                    if (what == 0) {
                        CancelInvoke(*behaviour, name);
                    } else if (what == 1) {
                        CancelAllInvokes(*behaviour);
                    } else {
                        ScriptRef<ScriptString> text = ScriptString::FromUtf8(name);
                        try {
                            // The last argument is zero for 2 and an edge value for 3. A
                            // ScriptException counts as an accepted answer to such values; an
                            // exception of another type would leave the step.
                            InvokeDelayed(*behaviour, text.Get(), Edge(), what == 2 ? 0.0f : Edge());
                        } catch (const ScriptException&) {
                        }
                    }
                }
                break;
            case 8:
                if (transform != nullptr) {
                    const char* path = kPaths[Pick(std::size(kPaths))];
                    Transform* found = Pick(2) == 0 ? transform->FindByPath(path) : Transform::FindActiveTransformByPath(path);
                    if (found != nullptr) {
                        // A lookup may find nothing, but what it finds must still resolve by its
                        // id, so a destroyed transform is not handed out.
                        EXPECT_NE(Object::IDToPointer(found->GetInstanceID()), nullptr);
                    }
                }
                break;
            case 9:
                if (transform != nullptr) {
                    // Zero is drawn at least half the time, to flatten x or both x and y; z stays
                    // 1. Such a scale has no inverse, which the round trip in CheckWhole then
                    // meets.
                    const float s = Pick(2) == 0 ? 0.0f : Edge();
                    transform->SetLocalScale(Vector3f(s, Pick(2) == 0 ? s : 1.0f, 1.0f));
                }
                break;
            case 10:
                if (MonoBehaviour* behaviour = AnyBehaviour()) behaviour->SetEnabled(!behaviour->GetEnabled());
                break;
            case 11:
                if (MonoBehaviour* behaviour = AnyBehaviour()) {
                    static const char* const routines[] = {"YieldOnce", "Guarded", "Outer", "Explode", "Nope"};
                    if (Pick(3) == 0)
                        behaviour->StopAllCoroutines();
                    else if (behaviour->GetInstance() != nullptr)
                        behaviour->StartCoroutineByName(routines[Pick(5)], nullptr);
                }
                break;
            default:
                m_Scene.RunFrame(Pick(2) == 0 ? 1 : 30);
                break;
        }
        --m_Depth;
    }

    // Every live object's transform is in its parent's children, each child names it as parent,
    // no chain loops, and a point mapped to the world and back is a number where the scales are.
    void CheckWhole() {
        for (GameObject* gameObject : Live()) {
            Transform* transform = gameObject->GetTransformPtr();
            ASSERT_NE(transform, nullptr);
            int depth = 0;
            // The ASSERT ends a walk that would otherwise never finish on a loop. A chain of 63
            // ancestors passes and the 64th fails.
            for (Transform* walk = transform->GetParent(); walk != nullptr; walk = walk->GetParent())
                ASSERT_LT(++depth, 64) << "a parent chain loops";
            if (Transform* parent = transform->GetParent()) {
                bool listed = false;
                for (int i = 0; i < parent->GetChildrenCount(); ++i) listed |= parent->GetChild(i) == transform;
                EXPECT_TRUE(listed);
            }
            for (int i = 0; i < transform->GetChildrenCount(); ++i) {
                Transform* child = transform->GetChild(i);
                ASSERT_NE(child, nullptr);
                EXPECT_EQ(child->GetParent(), transform);
            }
            // Covers the object and all its ancestors, since the world mapping combines them. A
            // scale of 1e30f or NaN excuses the object from the round trip, but zero does not.
            bool finiteScales = true;
            for (Transform* walk = transform; walk != nullptr; walk = walk->GetParent()) {
                const Vector3f& s = walk->GetLocalScale();
                finiteScales &= std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z) &&
                                std::fabs(s.x) < 1e10f && std::fabs(s.y) < 1e10f;
                // Only x is examined because the driver places edge values in no other coordinate.
                const Vector3f& p = walk->GetLocalPosition();
                finiteScales &= std::isfinite(p.x) && std::fabs(p.x) < 1e10f;
            }
            if (!finiteScales) continue;
            const Vector3f back = transform->InverseTransformPoint(transform->TransformPoint(Vector3f(1, 2, 3)));
            // Asks only for finite results, not for (1, 2, 3) again: under a zero scale the
            // original point can't be recovered.
            EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z)) << gameObject->GetName();
        }
    }

    BehaviourScene& m_Scene;
    std::mt19937 m_Random;
    std::vector<int> m_Objects;
    int m_Depth = 0;
};

TEST(ScriptReentryDriver, RandomCallsWithEdgeValuesLeaveTheHierarchyWhole) {
    SetIsWorldPlaying(true);
    // Runs seeds 1 to 200 by default, 400 outer steps each, and stops after the first seed that
    // fails; the trace names it, so it can be replayed.
    for (unsigned seed = 1; seed <= (getenv("DRIVER_SEEDS") ? unsigned(atoi(getenv("DRIVER_SEEDS"))) : 200u) && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        LogCapture log;
        // Declared after the log, so the scene is torn down first, while the log capture is still
        // alive.
        BehaviourScene scene;
        Driver(scene, seed).Run(400);
    }
    SetIsWorldPlaying(false);
}

}}  // namespace ::ORVEX_FILE_ID
