/*
 * Builds the world the gesture tests run in and takes it down again. SetUp makes the physics
 * manager, a camera and one prefab per recognizer role; StartGestures then lets the bootstrap
 * create the live gesture object from them and adds a listener. RunAndHear drives the frames and
 * returns the chosen events, each marked with its tick. TearDown removes what the scene does not
 * own, such as the gesture object, the script assets and the physics manager.
 */
#include "Tests/Managed/Plugins/GestureWorld.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/GestureBootstrap.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/RotationGestureRecognizer.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Managed/Plugins/GestureTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

using Plugins::TouchGestures;

void GestureWorld::SetUp() {
    GestureFrames::SetUp();
    SetIsWorldPlaying(true);  // the game runs: objects go by Destroy at the end of the frame
    // Made by hand and put in the manager slot before it is reset and loaded. TearDown has to undo
    // both steps, the slot and the object.
    m_Physics = static_cast<PhysicsManager*>(Object::Produce(kClassPhysicsManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kPhysicsManagerIndex, m_Physics);
    m_Physics->Reset();
    m_Physics->FinishLoad(kAwakeFromCode);
    GetRenderManager().SetWindowRect(Rectf(0, 0, 128, 128));
    m_Camera = &m_Scene->Make("Main Camera");
    // Switched off: the player loop renders every camera that is on, and there is no graphics device.
    static_cast<Behaviour*>(AddComponentByName(*m_Camera, "Camera", nullptr))->SetEnabled(false);
    m_Camera->SetTag(kMainCameraTag);
    m_Camera->GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -10));

    Plugins::RecognizerPrefabs& p = MakePrefab<Plugins::RecognizerPrefabs>("Recognizer Prefabs", "RecognizerPrefabs");
    // Several roles share a class, such as the three drag recognizers, but each gets a prefab
    // object of its own, so a test can change one without touching the others.
    p.fingerMotion = &MakePrefab<Plugins::FingerMotionDetector>("Finger Motion", "FingerMotionDetector");
    p.fingerDrag = &MakePrefab<Plugins::DragGestureRecognizer>("Finger Drag", "DragGestureRecognizer");
    p.fingerTap = &MakePrefab<Plugins::TapGestureRecognizer>("Finger Tap", "TapGestureRecognizer");
    p.fingerSwipe = &MakePrefab<Plugins::SwipeGestureRecognizer>("Finger Swipe", "SwipeGestureRecognizer");
    p.fingerLongPress = &MakePrefab<Plugins::LongPressGestureRecognizer>("Finger Long Press", "LongPressGestureRecognizer");
    p.drag = &MakePrefab<Plugins::DragGestureRecognizer>("Drag", "DragGestureRecognizer");
    p.tap = &MakePrefab<Plugins::TapGestureRecognizer>("Tap", "TapGestureRecognizer");
    p.swipe = &MakePrefab<Plugins::SwipeGestureRecognizer>("Swipe", "SwipeGestureRecognizer");
    p.longPress = &MakePrefab<Plugins::LongPressGestureRecognizer>("Long Press", "LongPressGestureRecognizer");
    p.pinch = &MakePrefab<Plugins::PinchGestureRecognizer>("Pinch", "PinchGestureRecognizer");
    p.rotation = &MakePrefab<Plugins::RotationGestureRecognizer>("Rotation", "RotationGestureRecognizer");
    p.twoFingerDrag = &MakePrefab<Plugins::DragGestureRecognizer>("Two Finger Drag", "DragGestureRecognizer");
    p.twoFingerTap = &MakePrefab<Plugins::TapGestureRecognizer>("Two Finger Tap", "TapGestureRecognizer");
    p.twoFingerSwipe = &MakePrefab<Plugins::SwipeGestureRecognizer>("Two Finger Swipe", "SwipeGestureRecognizer");
    p.twoFingerLongPress = &MakePrefab<Plugins::LongPressGestureRecognizer>("Two Finger Long Press", "LongPressGestureRecognizer");
    m_Prefabs = &p;
    // The script class is TouchInputBackend, while the fixture handles it through the
    // TouchGestures type.
    m_GesturePrefab = &MakePrefab<TouchGestures>("Gestures", "TouchInputBackend");
    // Linked before StartGestures passes this prefab to the bootstrap, so the recognizer prefabs
    // are already in place when it is used.
    m_GesturePrefab->prefabs = &p;
    // The list outlives each test, so lines from an earlier one would otherwise still be in it.
    TestScripts::GestureEventListener::Heard().clear();
}

void GestureWorld::TearDown() {
    // The bootstrap's clone and the recognizers under it are no objects of the scene.
    ScriptRef<TouchGestures> gestures = TouchGestures::get_Instance();
    // A test that never called StartGestures may have no instance, hence the check. The whole game
    // object is destroyed, not just the script, which takes the recognizers below it along.
    if (OrvexEngine::Object::op_Implicit(gestures))
        DestroyObjectHighLevel(ScriptingObjectToObject<Object>(gestures->get_gameObject().Get()), true);
    GestureFrames::TearDown();
    SetIsWorldPlaying(false);
    // The bootstrap asked to keep its object over level loads; the kept list outlives the memory manager, so
    // the fixture hands its storage back while it still can.
    dynamic_array<int> kept(kMemManager);
    // The swap leaves the player state with an empty list, and the old storage is freed when the
    // local array goes out of scope at the end of this function.
    kept.swap(GetPlayerState().dontDestroyOnLoad);
    // The scripts are remembered by instance id rather than by pointer, so one that is already
    // gone is looked up as null and skipped instead of being destroyed twice.
    for (int id : m_Scripts)
        if (Object* script = Object::IDToPointer(id)) Object::DestroySingleObject(script);
    m_Scripts.clear();
    // The slot is emptied first, so that it never points at a destroyed manager.
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(m_Physics);
}

// The box is placed before its collider is added, so the collider starts out at the final
// position. A failed add is reported with its error text, but the box is still returned.
GameObject& GestureWorld::MakeBox(const char* name, const Vector3f& position) {
    GameObject& box = m_Scene->Make(name);
    box.GetTransformPtr()->SetPosition(position);
    std::string error;
    EXPECT_NE(AddComponentByName(box, "BoxCollider", &error), nullptr) << error;
    return box;
}

// The object is marked persistent before it is activated and before it gets its script, so it is
// set up as a prefab and not as a running scene object.
MonoBehaviour& GestureWorld::AddToPrefab(const char* name, const char* className) {
    GameObject& prefab = m_Scene->Make(name, false);
    prefab.SetIsPersistent(true);
    prefab.SetActive(true);
    return AddScript(prefab, className);
}

// The class name has to be one PluginClass knows: the check reports a missing class but does not
// stop the function.
MonoBehaviour& GestureWorld::AddScript(GameObject& prefab, const char* className) {
    ScriptClass* klass = PluginClass(className);
    EXPECT_NE(klass, nullptr) << className;
    MonoBehaviour& behaviour = m_Scene->Add(prefab, klass);
    // Clones find their class through the script asset, as loaded prefabs do.
    MonoScript* script = CreateMonoScriptForClass(klass);
    // Noted so that TearDown can destroy the script asset.
    m_Scripts.push_back(script->GetInstanceID());
    behaviour.SetScript(PPtr<MonoScript>(script));
    return behaviour;
}

// The holder starts inactive so that devicePrefab can be set before activation lets the bootstrap
// run. The instance returned at the end exists only as a result of that activation, so the order
// of these steps matters.
TouchGestures& GestureWorld::StartGestures() {
    GameObject& holder = m_Scene->Make("Bootstrap", false);
    auto* bootstrap = InstanceOf<Plugins::GestureBootstrap>(m_Scene->Add(holder, PluginClass("GestureBootstrap")));
    bootstrap->devicePrefab = m_GesturePrefab;
    holder.SetActive(true);
    ScriptClass* listener = Domain::Get()->FindImage(OrvexTest::kTestScriptsImage)->FindClass("Gestures", "GestureEventListener");
    m_Scene->Add(m_Scene->Make("Listener"), listener);
    return *TouchGestures::get_Instance();
}

// Runs the events and returns the lines of the named events as "tick: line", in the order heard,
// not the order of names. With "Tap" among the names, "Tap (10,20) 1" heard at tick 3 is kept as
// "3: Tap (10,20) 1"; events not named are dropped. A name given twice keeps its lines twice.
std::vector<std::string> GestureWorld::RunAndHear(const char* events, int ticks, std::initializer_list<const char*> names,
                                                  const std::function<void(int tick)>& afterFrame) {
    std::vector<std::string> kept;
    std::vector<std::string>& heard = TestScripts::GestureEventListener::Heard();
    // Drops what was heard before the run, which would otherwise be counted to the first tick.
    heard.clear();
    Run(events, ticks, [&](int tick) {
        // A line matches when it starts with the name and a space; without the space, "FingerMove"
        // would also pick up "FingerMoveBegin" and "FingerMoveEnd".
        for (const std::string& line : heard)
            for (const char* name : names)
                if (line.rfind(std::string(name) + " ", 0) == 0) kept.push_back(std::to_string(tick) + ": " + line);
        // Emptied after each frame so that a line is counted to one tick only.
        heard.clear();
        // The callback is optional. It runs after the clearing, so it finds Heard empty, and
        // events it sets off itself are counted to the next tick.
        if (afterFrame) afterFrame(tick);
    });
    return kept;
}

}  // namespace OrvexTest
