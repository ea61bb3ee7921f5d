/*
 * Sets up and tears down the world the gesture tests share, and builds the gesture library's
 * objects in code instead of loading them from assets. SetUp layers physics, the scripted device
 * and the scene over the input fixture, then adds the main camera that OnScreen projects through.
 * StartGestures is optional: it makes one prefab for each recognizer slot, hands them to the
 * back-end and wakes it. Run then ties one scene frame to each device tick. TearDown has to undo
 * whatever a test started, including objects the scene does not own.
 */
#include "Tests/Managed/Game/GestureSampleWorld.h"

#include <gtest/gtest.h>

#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/RotationGestureRecognizer.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Plugins;

template <class T> ScriptRef<T> As(ScriptObject* object) { return ScriptRef<T>::FromObject(object); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

using Plugins::TouchGestures;

void GestureSampleWorld::SetUp() {
    // Must come first: the device below is built on the m_Input that the base fixture provides.
    InputManagerFixture::SetUp();
    m_Physics.emplace();
    m_Device.emplace(*m_Input, kScreen);
    m_Scene.emplace();
    // Matches the window to the device's 128 x 128 screen, so that touch points and camera
    // projections share one pixel grid.
    GetRenderManager().SetWindowRect(Rectf(0, 0, kScreen, kScreen));
    GameObject& camera = m_Scene->Make("Main Camera");
    // On, as the main camera must be; the frames run no render pass.
    AddComponentByName(camera, "Camera", nullptr);
    camera.SetTag(kMainCameraTag);
    camera.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -10));
}

void GestureSampleWorld::TearDown() {
    // The recognizers the gesture object made are no objects of the scene.
    ScriptRef<TouchGestures> gestures = TouchGestures::get_Instance();
    // False for a null or destroyed instance, so tests that never called StartGestures skip this.
    // It runs before the scene is reset, while the gesture object still exists.
    if (OrvexEngine::Object::op_Implicit(gestures))
        DestroyObjectHighLevel(ScriptingObjectToObject<Object>(gestures->get_gameObject().Get()), true);
    m_Scene.reset();
    m_Device.reset();
    // Script assets go after the scene, whose prefab behaviours refer to them. They are kept as
    // IDs, not pointers, so one that is already gone is looked up as null and skipped.
    for (int id : m_Scripts)
        if (Object* script = Object::IDToPointer(id)) Object::DestroySingleObject(script);
    m_Scripts.clear();
    m_Physics.reset();
    // Last, because the device was built on the base fixture's input.
    InputManagerFixture::TearDown();
}

GameObject& GestureSampleWorld::MakeBox(const char* name, const Vector3f& position) {
    GameObject& box = m_Scene->Make(name);
    box.GetTransformPtr()->SetPosition(position);
    std::string error;
    EXPECT_NE(AddComponentByName(box, "BoxCollider", &error), nullptr) << error;
    return box;
}

ScriptObject* GestureSampleWorld::AddScript(GameObject& object, ScriptClass* klass) { return m_Scene->Add(object, klass).GetInstance(); }

void GestureSampleWorld::AddFrame(GameObject& object) { AddScript(object, Game::SampleScreenUI::StaticClass()); }

// Out of line because the header only forward-declares GameObject, yet its AddSample template has
// to activate one.
void GestureSampleWorld::Activate(GameObject& object) { object.Activate(); }

ScriptObject* GestureSampleWorld::AddPrefab(const char* name, ScriptClass* klass) {
    GameObject& prefab = m_Scene->Make(name, false);
    // Marked persistent while still inactive, and only then made active: the prefab itself stays
    // out of the scene, but its clones come up active.
    prefab.SetIsPersistent(true);
    prefab.SetActive(true);
    MonoBehaviour& behaviour = m_Scene->Add(prefab, klass);
    MonoScript* script = CreateMonoScriptForClass(klass);
    // Remembered for TearDown, which destroys the script assets by ID.
    m_Scripts.push_back(script->GetInstanceID());
    behaviour.SetScript(PPtr<MonoScript>(script));
    return behaviour.GetInstance();
}

TouchGestures& GestureSampleWorld::StartGestures() {
    using namespace ORVEX_FILE_ID;
    auto prefabs = As<RecognizerPrefabs>(AddPrefab("Recognizer Prefabs", RecognizerPrefabs::StaticClass()));
    // Each call makes a new prefab, so slots of the same class, such as fingerDrag, drag and
    // twoFingerDrag, never share one.
    auto drag = [&](const char* name) { return As<DragGestureRecognizer>(AddPrefab(name, DragGestureRecognizer::StaticClass())); };
    auto tap = [&](const char* name) { return As<TapGestureRecognizer>(AddPrefab(name, TapGestureRecognizer::StaticClass())); };
    auto swipe = [&](const char* name) { return As<SwipeGestureRecognizer>(AddPrefab(name, SwipeGestureRecognizer::StaticClass())); };
    auto press = [&](const char* name) { return As<LongPressGestureRecognizer>(AddPrefab(name, LongPressGestureRecognizer::StaticClass())); };
    prefabs->fingerMotion = As<FingerMotionDetector>(AddPrefab("Finger Motion", FingerMotionDetector::StaticClass()));
    prefabs->fingerDrag = drag("Finger Drag");
    prefabs->fingerTap = tap("Finger Tap");
    prefabs->fingerSwipe = swipe("Finger Swipe");
    prefabs->fingerLongPress = press("Finger Long Press");
    prefabs->drag = drag("Drag");
    prefabs->tap = tap("Tap");
    prefabs->swipe = swipe("Swipe");
    prefabs->longPress = press("Long Press");
    prefabs->pinch = As<PinchGestureRecognizer>(AddPrefab("Pinch", PinchGestureRecognizer::StaticClass()));
    prefabs->rotation = As<RotationGestureRecognizer>(AddPrefab("Rotation", RotationGestureRecognizer::StaticClass()));
    prefabs->twoFingerDrag = drag("Two Finger Drag");
    prefabs->twoFingerTap = tap("Two Finger Tap");
    prefabs->twoFingerSwipe = swipe("Two Finger Swipe");
    prefabs->twoFingerLongPress = press("Two Finger Long Press");
    // The holder stays inactive until prefabs is assigned, because the back-end needs its
    // recognizer prefabs when it wakes.
    GameObject& holder = m_Scene->Make("Gestures", false);
    auto gestures = As<TouchInputBackend>(AddScript(holder, TouchInputBackend::StaticClass()));
    gestures->prefabs = prefabs;
    holder.Activate();
    // Valid only after the activation above, which makes the back-end the current instance.
    return *TouchGestures::get_Instance();
}

// The device's tick advances the clock the scene's frame reads.
void GestureSampleWorld::Run(const char* events, int ticks) { m_Device->Run(events, ticks, [this] { m_Scene->RunFrame(0); }); }

ScriptRef<OrvexEngine::GameObject> GestureSampleWorld::Handle(GameObject& object) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
}

OrvexEngine::Vector2 GestureSampleWorld::OnScreen(float x, float y) {
    // Projects with the main camera and drops the depth: the origin gives (64, 64). The result has
    // its origin at the bottom left, so it cannot be pasted into an event script, whose y runs
    // down from the top.
    const OrvexEngine::Vector3 point = OrvexEngine::Camera::get_main()->WorldToScreenPoint(OrvexEngine::Vector3(x, y, 0));
    return OrvexEngine::Vector2(point.x, point.y);
}

}  // namespace OrvexTest
