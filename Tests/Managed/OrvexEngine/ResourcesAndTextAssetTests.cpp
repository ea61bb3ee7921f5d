/*
 * Checks how scripts look up assets through the managed Resources class and how a text asset hands
 * out its contents. The fixture makes a ResourceManager and installs it in the manager context,
 * where the static Resources calls find it. The load test fills that manager by serializing a path
 * table and reading the bytes back into it. Results are managed wrappers, so they are compared
 * with the wrapper of the engine object that was stored. The text asset test needs no manager and
 * checks text against raw bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/TextAsset.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptComponentServices.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Runtime/Mono/ScriptApiTestScripts.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Resources;
using ObjectRef = ScriptRef<OrvexEngine::Object>;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// The comparisons below count on one engine object giving the same wrapper each time it is asked
// for.
ObjectRef HandleOf(Object* object) { return ObjectRef::FromObject(ObjectToScriptingObject(object)); }

::TextAsset* NewTextAsset(const std::string& contents) {
    // The asset belongs to no scene, so the caller has to destroy it with DestroySingleObject.
    auto* asset = static_cast<::TextAsset*>(Object::Produce(kClassTextAsset, 0, kMemTextAsset, kCreateDefault));
    asset->SetScriptRaw(contents);
    return asset;
}

// The resource manager's serialized form.
struct ResourceData {
    std::vector<std::pair<std::string, PPtr<Object>>> container;
    std::vector<ResourceManager_Dependency> dependencies;

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // These bytes are read straight into a ResourceManager, so names, types and order have to
        // agree with what the manager reads. The dependency list is written even when it is empty.
        transfer.Transfer(container, "m_Container");
        transfer.Transfer(dependencies, "m_DependentAssets");
    }
};

// SetUp makes a fresh manager for each test, so no path table carries over from one test to the
// next.
class ResourcesApiTest : public testing::Test {
protected:
    void SetUp() override {
        InstallScriptComponentServices();
        resources = static_cast<ResourceManager*>(Object::Produce(kClassResourceManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kResourceManagerIndex, resources);
    }
    void TearDown() override {
        // The context is cleared before the manager is destroyed, so it never holds a pointer to a
        // dead object.
        SetManagerPtrInContext(kResourceManagerIndex, nullptr);
        Object::DestroySingleObject(resources);
    }
    // Fills the manager through its serialized form. The keys are passed in lower case, while
    // lookups may use any ASCII case.
    void Store(const std::vector<std::pair<std::string, PPtr<Object>>>& container) {
        ResourceData data;
        data.container = container;
        ReadObjectFromBuffer(*resources, SerializeTest::WriteToBytes(data), 0);
    }

    // As a member, the scene is built before SetUp and destroyed after TearDown, so it outlives
    // the manager whose table may point at its objects.
    OrvexTest::BehaviourScene scene;
    ResourceManager* resources = nullptr;
};

TEST_F(ResourcesApiTest, LoadIgnoresAsciiCaseAndFindsAGameObjectsComponent) {
    ::TextAsset* readme = NewTextAsset("read me");
    GameObject& prefab = scene.Make("prefab");
    MonoBehaviour& receiver = scene.Add(prefab, Orvex::Script::ScriptClassOf<ApiScripts::Receiver>::Get());
    Store({{"prefabs/enemy", PPtr<Object>(&prefab)}, {"texts/readme", PPtr<Object>(readme)}});
    // All three spellings have to reach the one stored key, "texts/readme".
    for (const char* path : {"texts/readme", "Texts/ReadMe", "TEXTS/README"})
        EXPECT_EQ(Resources::Load(Text(path)), HandleOf(readme)) << path;
    EXPECT_EQ(Resources::Load<OrvexEngine::TextAsset>(Text("texts/readme")).Object(), ObjectToScriptingObject(readme));
    // The stored object is a game object, but a component type is asked for, so the lookup answers
    // with the matching component on it. SecondReceiver was never added to the prefab, so the same
    // path then gives null.
    EXPECT_EQ(Resources::Load<ApiScripts::Receiver>(Text("Prefabs/Enemy")).Object(), receiver.GetInstance());
    EXPECT_FALSE(Resources::Load<ApiScripts::SecondReceiver>(Text("prefabs/enemy")));
    EXPECT_FALSE(Resources::Load(Text("nothing/here")));
    // This call answers null even for a path that Load has just found.
    EXPECT_FALSE(Resources::LoadAssetAtPath(Text("texts/readme"), System::Type::Of(OrvexEngine::Object::StaticClass())));
    // A null type raises, unlike an unknown path, which just answers null.
    EXPECT_EQ(OrvexTest::RaisedMessage([] { Resources::Load(Text("texts/readme"), nullptr); }), "NullReferenceException: (null)");
    Object::DestroySingleObject(readme);
}

TEST_F(ResourcesApiTest, FindObjectsOfTypeAllListsAssetsInInstanceIDOrder) {
    ::TextAsset* first = NewTextAsset("1");
    ::TextAsset* second = NewTextAsset("2");
    // One asset is marked persistent and the other is not, to show that the search returns both
    // kinds.
    second->SetIsPersistent(true);
    ScriptRef<ScriptArrayOf<ObjectRef>> found = Resources::FindObjectsOfTypeAll(System::Type::Of(OrvexEngine::TextAsset::StaticClass()));
    ASSERT_TRUE(found);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < found->GetLength(); ++i) ids.push_back(found->Get(i)->GetInstanceID());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // The two IDs are searched for instead of comparing the whole list, so other live text assets
    // do not disturb the test.
    EXPECT_NE(std::find(ids.begin(), ids.end(), first->GetInstanceID()), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), second->GetInstanceID()), ids.end());
    second->SetIsPersistent(false);
    Object::DestroySingleObject(first);
    Object::DestroySingleObject(second);
}

// The length 3 is given explicitly because a string built from the literal alone would stop at the
// zero byte. The text getter does stop there and gives "A", while the byte getter gives 0x41,
// 0x00, 0x42.
TEST(TextAssetApi, TheTextEndsAtTheFirstZeroByteButTheBytesKeepEveryByte) {
    ::TextAsset* asset = NewTextAsset(std::string("A\0B", 3));
    ScriptRef<OrvexEngine::TextAsset> handle = ScriptRef<OrvexEngine::TextAsset>::FromObject(ObjectToScriptingObject(asset));
    EXPECT_EQ(ScriptingStringToCpp(handle->get_text().Get()), "A");
    ScriptRef<ScriptArrayOf<uint8_t>> bytes = handle->get_bytes();
    ASSERT_EQ(bytes->GetLength(), 3);
    EXPECT_EQ((*bytes)[0], 0x41);
    EXPECT_EQ((*bytes)[1], 0x00);
    EXPECT_EQ((*bytes)[2], 0x42);
    // Each read gives a new array, so a script that keeps one does not share it with the next
    // reader.
    ScriptRef<ScriptArrayOf<uint8_t>> again = handle->get_bytes();
    EXPECT_NE(again.Object(), bytes.Object());
    // The handle still refers to the managed object after the engine asset is gone. Calls through
    // it have to raise and not read the destroyed asset.
    Object::DestroySingleObject(asset);
    // An empty message: the class name stands alone.
    for (auto call : {+[](OrvexEngine::TextAsset* h) { h->get_text(); }, +[](OrvexEngine::TextAsset* h) { h->get_bytes(); }})
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { call(handle.Get()); }), "NullReferenceException");
    // Here the reference itself is null, a different case from the destroyed asset above that
    // raises the same exception class.
    ScriptRef<OrvexEngine::TextAsset> none;
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { none->get_text(); }), "NullReferenceException");
}

}}  // namespace ::ORVEX_FILE_ID
