#include "Tests/Runtime/Animation/AnimationTestEnvironment.h"

#include <gtest/gtest.h>

#include "Managed/ManagedLibrary.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

OrvexTest::TemporaryFolder* g_DataFolder = nullptr;

void WriteStub(const std::string& imageName, const std::string& fileName) {
    const std::vector<uint8_t> stub = WriteImageStub(*Domain::Get()->FindImage(imageName));
    ASSERT_TRUE(WriteBytesToFile(stub.data(), stub.size(), g_DataFolder->Join("Managed/" + fileName)));
}

std::string GameObjectName(ScriptObject* script) {
    MonoBehaviour* behaviour = ScriptingObjectToObject<MonoBehaviour>(script);
    return behaviour != nullptr ? behaviour->GetGameObject().GetName() : "?";
}

void Record(ScriptObject* script, const std::string& call) { OrvexTest::AnimationEventCalls().push_back(GameObjectName(script) + ":" + call); }

class AnimationListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_GT(OrvexManagedAnchor(), 0);
        Object::StaticInitialize();
        Object::InitializeAllClasses();
        InitializeMessageIdentifiers();
        Object::CallInitializeClass();
        Object::CallPostInitializeClass();
        BuildMessageTable();
        ASSERT_TRUE(InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc"));
        g_DataFolder = new OrvexTest::TemporaryFolder;
        ASSERT_TRUE(CreateDirectory(g_DataFolder->Join("Managed")));
        WriteStub(kEngineImage, "OrvexEngine.dll");
        WriteStub(OrvexTest::kAnimationScriptsImage, "AnimationTestScripts.dll");
        SetCurrentDirectory(g_DataFolder->Path());
        auto* manager = static_cast<MonoManager*>(ProduceObject<MonoManager>(kMemManager, kCreateDefault));
        Object::AllocateInstanceID(manager);
        manager->GetAssemblyNames() = {"OrvexEngine.dll", "AnimationTestScripts.dll"};
        manager->FinishLoad(kAwakeFromRead);
        auto* time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kTimeManagerIndex, time);
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        if (TimeManager* time = GetTimeManagerPtr()) {
            SetManagerPtrInContext(kTimeManagerIndex, nullptr);
            Object::DestroySingleObject(time);
        }
        if (MonoManager* manager = GetMonoManagerPtr()) Object::DestroySingleObject(manager);
        ResetCurrentDirectory();
        delete g_DataFolder;
        CleanupMono();
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new AnimationListener), true);

}}  // namespace ::ORVEX_FILE_ID

std::vector<std::string>& OrvexTest::AnimationEventCalls() {
    static std::vector<std::string> calls;
    return calls;
}

MonoBehaviour& OrvexTest::AddEventReceiver(GameObject& gameObject) {
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    behaviour->Reset();
    gameObject.AddComponentInternal(behaviour);
    behaviour->SetClass(Orvex::Script::ScriptClassOf<AnimationTestScripts::EventReceiver>::Get());
    behaviour->FinishLoad(kAwakeFromInstantiate);
    return *behaviour;
}

void AnimationTestScripts::EventReceiver::OnStep(float value) { ORVEX_FILE_ID::Record(this, "OnStep(" + std::to_string(value) + ")"); }
void AnimationTestScripts::EventReceiver::OnNamed(const ScriptRef<ScriptString>& text) {
    ORVEX_FILE_ID::Record(this, "OnNamed(" + ToUtf8(text) + ")");
}
void AnimationTestScripts::EventReceiver::OnBare() { ORVEX_FILE_ID::Record(this, "OnBare()"); }
void AnimationTestScripts::EventReceiver::TwoArguments(float, int32_t) { ORVEX_FILE_ID::Record(this, "TwoArguments"); }

ORVEX_REGISTER(AnimationTestScripts::EventReceiver, OrvexTest::kAnimationScriptsImage, "", "EventReceiver") {
    c.method(ORVEX_METHOD(Public, OnStep), {"value"})
     .method(ORVEX_METHOD(Public, OnNamed), {"text"})
     .method(ORVEX_METHOD(Public, OnBare))
     .method(ORVEX_METHOD(Public, TwoArguments), {"a", "b"});
}
