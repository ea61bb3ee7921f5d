// Starts the object model once for the core tests, as engine start-up does, with the test
// classes and stand-ins for the component classes that the requirement rules name.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Tests/Runtime/Core/Objects/ObjectTestClasses.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace OrvexTest {

// The list is built on the first call and then shared by the recorders, the message handler and
// the tests. Nothing here empties it, so entries from an earlier test stay until someone clears
// them.
std::vector<std::string>& RecordedCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// The entry is logged before the hook runs, so anything the hook causes to be logged comes after
// it. A recorder named "A" loaded with awakeMode 3 logs "A:FinishLoad:3".
void Recorder::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    RecordedCalls().push_back(std::string(GetName()) + ":FinishLoad:" + std::to_string(awakeMode));
    if (auto hook = onFinishLoad) {
        // Cleared before the call, not after: a hook that leads back into FinishLoad does not run
        // twice, and one that sets a new hook keeps it for the next load.
        onFinishLoad = nullptr;
        hook(*this);
    }
}

void Recorder::Deactivate(int operation) {
    RecordedCalls().push_back(std::string(GetName()) + ":Deactivate:" + std::to_string(operation));
    if (auto hook = onDeactivate) {
        onDeactivate = nullptr;
        hook(*this);
    }
}

void Recorder::WillDestroyComponent() {
    if (auto hook = onWillDestroy) {
        onWillDestroy = nullptr;
        hook(*this);
    }
}

}  // namespace OrvexTest

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// A plain component class under a name the requirement rules use, unless the engine has it.
template <int kID>
class StandIn : public Component {
public:
    explicit StandIn(MemoryLabel label) : Component(label) {}
    // The factory's template argument decides this ID, so it must match the classID of the row
    // that names the factory.
    int GetClassID() const override { return kID; }
};

struct StandInRow {
    int classID;
    int baseClassID;
    const char* name;
    ObjectFactory factory;
    bool isAbstract;
};

// Bases stand above the classes derived from them, as Renderer does above MeshRenderer, and rows
// are registered from top to bottom. Abstract rows have no factory.
const StandInRow kStandIns[] = {
    {kClassRenderer, kClassComponent, "Renderer", nullptr, true},
    {kClassMeshRenderer, kClassRenderer, "MeshRenderer", &ProduceObject<StandIn<kClassMeshRenderer>>, false},
    {kClassTextMesh, kClassComponent, "TextMesh", &ProduceObject<StandIn<kClassTextMesh>>, false},
    {kClassRigidbody, kClassComponent, "Rigidbody", &ProduceObject<StandIn<kClassRigidbody>>, false},
    {kClassCollider, kClassComponent, "Collider", nullptr, true},
    {kClassBoxCollider, kClassCollider, "BoxCollider", &ProduceObject<StandIn<kClassBoxCollider>>, false},
    {kClassRigidbody2D, kClassComponent, "Rigidbody2D", &ProduceObject<StandIn<kClassRigidbody2D>>, false},
    {kClassRectTransform, kClassComponent, "RectTransform", &ProduceObject<StandIn<kClassRectTransform>>, false},
    {kClassMonoBehaviour, kClassComponent, "MonoBehaviour", &ProduceObject<StandIn<kClassMonoBehaviour>>, false},
    {kClassRecorder, kClassComponent, "Recorder", &ProduceObject<Recorder>, false},
    {kClassRecorderChild, kClassRecorder, "RecorderChild", &ProduceObject<RecorderChild>, false},
    {kClassCatchAll, kClassComponent, "CatchAll", &ProduceObject<CatchAll>, false},
};

void RecordMessage(void* receiver, int messageID, MessageData&) {
    auto* component = static_cast<Component*>(receiver);
    RecordedCalls().push_back(std::string(component->GetName()) + ":Message:" +
                              GetMessageHandlerTable().MessageIDToName(messageID));
    // CatchAll receivers come through this handler too and have no onMessage, so the class is
    // checked before the downcast. A RecorderChild passes as well.
    if (component->IsDerivedFrom(kClassRecorder)) {
        Recorder* recorder = static_cast<Recorder*>(component);
        if (recorder->onMessage != nullptr) recorder->onMessage(*recorder);
    }
}
bool AcceptAll(void*, int) { return true; }

// Runs once every environment (the memory set-up among them) is up, and stops before any is torn
// down, whatever order the environments were registered in.
class ObjectModelListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        OrvexTest::StartObjectModel(
            [] {
                // Each row is registered with size 64, whatever its class really occupies. Where
                // the two differ, ProducePooled gives a heap object and IsPooled() is false.
                for (const StandInRow& row : kStandIns)
                    Object::RegisterClass(row.classID, row.baseClassID, row.name, 64, row.factory, row.isAbstract);
            },
            [] {
                RegisterMessageHandler(kClassRecorder, kMsgOnLayersChanged, &RecordMessage, 0);
                RegisterMessageHandler(kClassRecorder, kMsgOnTransformChanged, &RecordMessage,
                                       MessageIdentifier::kInt);
                RegisterAllMessagesHandler(kClassCatchAll, &RecordMessage, &AcceptAll);
            });
    }
    // EventManager goes after the object model because destroying an object calls the listeners it
    // keeps.
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
    }
};

// The initializer runs before main, so the listener is in place when the tests start. The comma
// expression only gives the constant a value; GoogleTest owns the appended listener and deletes
// it.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ObjectModelListener), true);

}}  // namespace ::ORVEX_FILE_ID
