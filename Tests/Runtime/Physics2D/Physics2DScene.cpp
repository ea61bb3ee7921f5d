/*
 * Supplies the shared plumbing of the 2-D engine tests. At load time a listener is added that
 * starts the object model before the first test and takes it down after the last, registering a
 * recorder component whose handlers turn contact messages into text. A scene object fills the time
 * and settings slots, makes objects, steps the physics and undoes it all in its destructor. The
 * slots, message list and one-shot hook are process-wide, so scenes must not overlap in time.
 */
#include "Tests/Runtime/Physics2D/Physics2DScene.h"

#include <cstdarg>
#include <utility>

#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/CollisionListener2D.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/ObjectModelSetup.h"
#include "Tests/Support/SceneObjectMaking.h"

namespace { namespace ORVEX_FILE_ID {

// The manager goes into its context slot before Reset and FinishLoad, so a lookup through the
// context during those calls already finds it.
template <class T>
T& ProduceManager(int classID, int slot) {
    T* manager = static_cast<T*>(Object::Produce(classID, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(slot, manager);
    manager->Reset();
    manager->FinishLoad(kAwakeFromCode);
    return *manager;
}

// The cast is unchecked, so the argument must be a component or null. Null and a component without
// a game object both give "-".
std::string NameOf(Object* object) {
    auto* component = static_cast<Component*>(object);
    return component != nullptr && component->GetGameObjectPtr() != nullptr ? component->GetGameObject().GetName() : "-";
}

// The hook is taken out before it is called, so a message sent from inside it does not run it
// again, and it may install a successor for the next message.
void RunNextMessageHook() {
    if (std::function<void()> hook = std::exchange(OrvexTest::OnNextMessage2D(), nullptr)) hook();
}

void RecordTrigger(void* receiver, int messageID, MessageData& data) {
    OrvexTest::ReceivedMessages2D().push_back(
        {NameOf(static_cast<Object*>(receiver)) + ":" + GetMessageHandlerTable().MessageIDToName(messageID) + ":" +
             NameOf(data.GetObject()),
         Vector2f()});
    RunNextMessageHook();
}

// One record serves both sides of a contact, so the other collider and the normal's direction
// depend on the receiver. With a stored normal of (0, 1), side A records (0, -1) and side B
// records (0, 1).
void RecordCollision(void* receiver, int messageID, MessageData& data) {
    const auto& record = *reinterpret_cast<const ContactRecord2D*>(data.data);
    const bool toA = record.receiverIsA != 0;
    Collider2D* other = toA ? record.colliderB : record.colliderA;
    const float sign = toA ? -1.0f : 1.0f;
    OrvexTest::ReceivedMessages2D().push_back(
        {NameOf(static_cast<Object*>(receiver)) + ":" + GetMessageHandlerTable().MessageIDToName(messageID) + ":" +
             NameOf(other),
         Vector2f(sign * record.normal.x, sign * record.normal.y)});
    RunNextMessageHook();
}

// Googletest calls these two events after the SetUp of the global environments and before their
// TearDown, so the object model lives entirely inside the memory environment's span.
class Physics2DListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        OrvexTest::StartObjectModel(
            [] {
                Object::RegisterClass(OrvexTest::kClassContactRecorder2D, kClassComponent, "ContactRecorder2D",
                                      sizeof(OrvexTest::ContactRecorder2D), &ProduceObject<OrvexTest::ContactRecorder2D>,
                                      false);
            },
            [] {
                for (const MessageIdentifier* message : {&kMsgOnTriggerEnter2D, &kMsgOnTriggerStay2D, &kMsgOnTriggerExit2D})
                    RegisterMessageHandler(OrvexTest::kClassContactRecorder2D, *message, &RecordTrigger,
                                           message->parameterKind);
                for (const MessageIdentifier* message :
                     {&kMsgOnCollisionEnter2D, &kMsgOnCollisionStay2D, &kMsgOnCollisionExit2D})
                    RegisterMessageHandler(OrvexTest::kClassContactRecorder2D, *message, &RecordCollision,
                                           message->parameterKind);
            });
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
    }
};

// Both initialisers run during static initialisation, ahead of the test run, and googletest takes
// ownership of both objects. The comma expression gives the second constant a value, since Append
// returns nothing.
testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new Physics2DListener), true);

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

std::vector<ReceivedMessage2D>& ReceivedMessages2D() {
    static std::vector<ReceivedMessage2D> messages;
    return messages;
}

std::function<void()>& OnNextMessage2D() {
    static std::function<void()> hook;
    return hook;
}

// Drains the list: a second call returns only what arrived in between. The normals are dropped
// with it, so a test that needs them must read ReceivedMessages2D first.
std::vector<std::string> ReceivedTexts2D() {
    std::vector<std::string> texts;
    for (const ReceivedMessage2D& message : ReceivedMessages2D()) texts.push_back(message.text);
    ReceivedMessages2D().clear();
    return texts;
}

// Members initialise in declaration order, so m_Tuning must stay declared ahead of settings to
// capture the tuning block before the settings manager is produced.
Physics2DScene::Physics2DScene()
    : m_Tuning(p2GetSolverTuning()),
      time(ORVEX_FILE_ID::ProduceManager<TimeManager>(kClassTimeManager, kTimeManagerIndex)),
      settings(ORVEX_FILE_ID::ProduceManager<Physics2DSettings>(kClassPhysics2DSettings, kPhysics2DSettingsIndex)) {
    time.SetFixedDeltaTime(0.02f);
    ReceivedMessages2D().clear();
}

Physics2DScene::~Physics2DScene() {
    // Ids are kept rather than pointers, so an object the test has already destroyed resolves to
    // null and is skipped. An object with a parent is left to the destruction of that parent.
    for (int id : m_Objects) {
        Object* object = Object::IDToPointer(id);
        if (object == nullptr) continue;
        Transform* transform = static_cast<GameObject*>(object)->GetTransformPtr();
        if (transform != nullptr && transform->GetParent() != nullptr) continue;
        DestroyObjectHighLevel(object, true);
    }
    // What the scene's objects left (a pending exit) goes with them.
    GetPhysics2DManagerPtr()->FixedStep();
    // The step above needs both managers, so they go last. Each slot is emptied before its manager
    // is destroyed, leaving no dangling pointer in the context.
    SetManagerPtrInContext(kPhysics2DSettingsIndex, nullptr);
    Object::DestroySingleObject(&settings);
    SetManagerPtrInContext(kTimeManagerIndex, nullptr);
    Object::DestroySingleObject(&time);
    // Cleared only now because the destruction and final step above can still deliver messages. A
    // hook left unused is dropped too, so it cannot fire in a later test with references to this
    // test's locals.
    ReceivedMessages2D().clear();
    OnNextMessage2D() = nullptr;
    // The library's own tests expect the tuning block as it was before any settings existed.
    p2GetSolverTuning() = m_Tuning;
}

// The component names must end with a null pointer, as nothing else marks the end of the list. The
// helper is handed m_Objects, the id list the destructor walks.
GameObject& Physics2DScene::Make(const char* name, const Vector3f& position, const char* component, ...) {
    va_list names;
    va_start(names, component);
    GameObject& gameObject = OrvexTest::MakeSceneObject(name, position, component, names, m_Objects);
    va_end(names);
    return gameObject;
}

// Messages are recorded only for objects given this component. A failure is reported with its
// error text, but the test carries on.
void Physics2DScene::Record(GameObject& gameObject) {
    std::string error;
    EXPECT_NE(AddComponent(gameObject, kClassContactRecorder2D, nullptr, &error), nullptr) << error;
}

void Physics2DScene::Step(int count) {
    for (int i = 0; i < count; ++i) GetPhysics2DManagerPtr()->FixedStep();
}

}  // namespace OrvexTest
