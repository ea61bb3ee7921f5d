// Script fields of engine script objects: references to other objects, remapping, files written
// by the data builder, cloning, and data that must be refused or must not change its source.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptFieldTransfer.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Runtime/Serialize/IDCollectorFunctor.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestEnvironment.h"
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestScripts.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace FieldTestScripts;
using OrvexTest::Bytes;
using OrvexTest::NewScript;

// One name serves as the path in the object table, the file name in the test's folder and the path
// that is redirected there.
const char* const kFile = "sharedassets1.assets";

// Reads the native pointer out of the wrapper's m_Ptr field. The wrapper must not be null and T
// must be the native type it holds; a wrong T compiles and reads the memory as something else.
template <class T>
T& NativeOf(const ScriptRef<ScriptObject>& wrapper) {
    return *static_cast<T*>(*reinterpret_cast<void**>(reinterpret_cast<char*>(wrapper.Object()) +
                                                      wrapper->GetClass()->FindField("m_Ptr")->offset));
}

// The caller answers for the object being a MonoBehaviour whose script instance is a T; the
// static_cast does not check it.
template <class T>
ScriptRef<T> InstanceOf(Object* behaviour) {
    return ScriptRef<T>::FromObject(static_cast<MonoBehaviour*>(behaviour)->GetInstance());
}

// Replaces instance IDs by a table.
class MapIDs : public GenerateIDFunctor {
public:
    explicit MapIDs(std::map<int32_t, int32_t> map) : m_Map(std::move(map)) {}
    // An ID without an entry comes back unchanged, so an empty map replaces nothing and leaves
    // just what the transfer itself does to references. The second argument plays no part.
    int32_t RemapID(int32_t instanceID, uint32_t) override {
        auto found = m_Map.find(instanceID);
        return found != m_Map.end() ? found->second : instanceID;
    }

private:
    std::map<int32_t, int32_t> m_Map;
};

// Runs the remapping over the fields of one instance alone, without the object that owns it. With
// writeBack false the functor's answers are not stored in the fields.
void Remap(ScriptObject* instance, GenerateIDFunctor& functor, bool writeBack) {
    ReferenceRemapTransfer transfer(0, writeBack);
    transfer.SetGenerateIDFunctor(&functor);
    TransferScriptFields(transfer, instance, instance->GetClass(), nullptr);
}

// Keeps the instance IDs of the objects a test makes or loads and destroys what is left at the
// end. Tests that use files also create the persistent manager and have to destroy it themselves,
// after the objects; TearDown does not.
class ScriptFieldObjectTest : public testing::Test {
protected:
    // Works from IDs, not pointers, because some tests destroy objects on the way: a gone one
    // answers null and is skipped. The list itself is not emptied, so a test that calls this
    // midway clears it afterwards.
    void TearDown() override {
        for (int id : m_Objects)
            if (Object* object = Object::IDToPointer(id)) Object::DestroySingleObject(object);
    }
    MonoScript& Script(ScriptClass* klass) {
        MonoScript* script = CreateMonoScriptForClass(klass);
        m_Objects.push_back(script->GetInstanceID());
        return *script;
    }
    // A scriptable object of the class, as loading finishes one.
    MonoBehaviour& Asset(MonoScript& script, const char* name) {
        auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
        m_Objects.push_back(behaviour->GetInstanceID());
        behaviour->SetName(name);
        behaviour->SetScript(PPtr<MonoScript>(&script));
        // Comes last, as in a load: the name and the script have to be set by the time the object
        // is awakened.
        behaviour->FinishLoad(kAwakeFromRead);
        return *behaviour;
    }
    // A destroyWhen of 1 destroys the object as it is written, 2 as it is read, and 0 leaves it
    // alone. The persistent manager is left in place for the caller to drop.
    int WriteSelfDestroyingAsset(const OrvexTest::TemporaryFolder& folder, int destroyWhen = 2);
    void DropPersistentManager();
    Object* Load(int pathID) {
        Object* object = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kFile, pathID));
        if (object) m_Objects.push_back(object->GetInstanceID());
        return object;
    }

    // Values in every kind of field; `target` is referred to.
    static void Fill(EveryKind& every, ScriptObject* target) {
        every.flag = true;
        every.byte = 200;
        every.number = -7;
        every.single = 1.25f;
        // A third has no exact binary form, so a detour through a float on the way would change
        // its bits.
        every.precise = 1.0 / 3.0;
        // Five characters in six UTF-8 bytes: the second letter takes two, so a length counted in
        // characters would fall short.
        every.text = ScriptString::FromUtf8("h\xC3\xA9llo");
        every.mode = Mode::Auto;
        every.small = Small::B;
        every.v2 = {1, 2};
        every.v3 = {3, 4, 5};
        every.v4 = {6, 7, 8, 9};
        every.rect = {1, 2, 30, 40};
        every.rotation = {0, 0, 0.6f, 0.8f};
        every.matrix.m01 = 7;
        every.matrix.m32 = -3;
        every.bounds = {{1, 2, 3}, {4, 5, 6}};
        every.color = {0.1f, 0.2f, 0.3f, 0.4f};
        every.color32 = {1, 2, 3, 4};
        every.mask.m_Mask = 0x30;
        every.curve = NewScript<OrvexEngine::AnimationCurve>();
        NativeOf<::AnimationCurve>(every.curve).AddKey(Keyframe(0, 1));
        NativeOf<::AnimationCurve>(every.curve).AddKey(Keyframe(2, 3));
        NativeOf<::AnimationCurve>(every.curve).SetPostInfinity(2);
        every.gradient = NewScript<OrvexEngine::Gradient>();
        const ::GradientAlphaKey alpha[] = {{0.5f, 0}, {1, 1}};
        NativeOf<::Gradient>(every.gradient).SetAlphaKeys(alpha, 2);
        every.offset = NewScript<OrvexEngine::RectOffset>();
        NativeOf<::RectOffset>(every.offset) = ::RectOffset{1, 2, 3, 4};
        every.style = NewScript<OrvexEngine::GUIStyle>();
        NativeOf<::GUIStyle>(every.style).m_Name = "button";
        NativeOf<::GUIStyle>(every.style).m_WordWrap = true;
        every.other = ScriptRef<OrvexEngine::ScriptableObject>::FromObject(target);
        every.inner = NewScript<Inner>();
        every.inner->a = 11;
        every.pair = {12, 13.5f};
        every.numbers = ScriptArrayOf<int32_t>::Create(3);
        for (int32_t i = 0; i < 3; ++i) (*every.numbers)[i] = i * 10;
        every.numberList = NewList<int32_t>();
        every.numberList->Add(5);
        every.flags = ScriptArrayOf<bool>::Create(2);
        (*every.flags)[1] = true;
        every.texts = ScriptArrayOf<ScriptRef<ScriptString>>::Create(1);
        every.texts->Set(0, ScriptString::FromUtf8("t"));
        every.matrices = ScriptArrayOf<OrvexEngine::Matrix4x4>::Create(1);
        (*every.matrices)[0].m10 = 2;
        every.pairs = ScriptArrayOf<Pair>::Create(2);
        (*every.pairs)[1] = {3, 4};
        // The second element stays null, like that of others and the single elements of offsets,
        // styles and curves below, so null elements are part of each round trip that uses Fill.
        every.inners = ScriptArrayOf<ScriptRef<Inner>>::Create(2);
        every.inners->Set(0, NewScript<Inner>());
        every.innerList = NewList<ScriptRef<Inner>>();
        every.innerList->Add(NewScript<Inner>());
        every.others = ScriptArrayOf<ScriptRef<OrvexEngine::ScriptableObject>>::Create(2);
        every.others->Set(0, ScriptRef<OrvexEngine::ScriptableObject>::FromObject(target));
        every.offsets = ScriptArrayOf<ScriptRef<OrvexEngine::RectOffset>>::Create(1);
        every.styles = ScriptArrayOf<ScriptRef<OrvexEngine::GUIStyle>>::Create(1);
        every.curves = ScriptArrayOf<ScriptRef<OrvexEngine::AnimationCurve>>::Create(1);
    }

    std::vector<int> m_Objects;
};

TEST_F(ScriptFieldObjectTest, EveryKindRoundTripsThroughAFileOfTheDataBuilder) {
    OrvexTest::TemporaryFolder folder;
    std::vector<uint8_t> firstFile;
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect(kFile, folder.Join(kFile));
    {
        MonoScript& everyScript = Script(EveryKind::StaticClass());
        MonoScript& targetScript = Script(Target::StaticClass());
        MonoBehaviour& every = Asset(everyScript, "every");
        MonoBehaviour& target = Asset(targetScript, "target");
        InstanceOf<Target>(&target)->value = 42;
        Fill(*InstanceOf<EveryKind>(&every), target.GetInstance());
        BuildObjectTable table;
        // Path IDs 1 and 2 are the scripts, 3 and 4 the assets; the loads and the second table
        // below rely on the same numbers.
        ASSERT_TRUE(table.Assign(everyScript, kFile, 1));
        ASSERT_TRUE(table.Assign(targetScript, kFile, 2));
        ASSERT_TRUE(table.Assign(every, kFile, 3));
        ASSERT_TRUE(table.Assign(target, kFile, 4));
        dynamic_array<uint8_t> first(kMemTempAlloc);
        // Written twice: into memory to compare with later, and into the folder to load from.
        ASSERT_TRUE(WriteSerializedFile(table, kFile, first));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kFile, folder.Path()));
        firstFile.assign(first.begin(), first.end());
        // Destroys the written objects so that the loads below have to come from the file. The
        // references to them end with this block, so none is used afterwards.
        TearDown();
        m_Objects.clear();
    }

    OrvexTest::LogCapture log;
    // The initializers run left to right, so both scripts are loaded before the assets that use
    // them. The asset with the reference comes before its target, so the reference is met first.
    Object* objects[4] = {Load(1), Load(2), Load(3), Load(4)};
    for (Object* object : objects) ASSERT_NE(object, nullptr);
    ScriptRef<EveryKind> every = InstanceOf<EveryKind>(objects[2]);
    ASSERT_TRUE(every);
    EXPECT_EQ(every->number, -7);
    EXPECT_EQ(ToUtf8(every->text), "h\xC3\xA9llo");
    EXPECT_EQ(every->mode, Mode::Auto);
    EXPECT_EQ(every->matrix.m01, 7);
    EXPECT_EQ(NativeOf<::AnimationCurve>(every->curve).GetKeyCount(), 2);
    EXPECT_EQ(NativeOf<::GUIStyle>(every->style).m_Name, "button");
    ASSERT_TRUE(every->other);
    EXPECT_EQ(every->other.Object(), static_cast<MonoBehaviour*>(objects[3])->GetInstance());
    EXPECT_EQ(every->others->Get(0), every->other);
    EXPECT_FALSE(every->others->Get(1));
    EXPECT_EQ(every->numberList->get_Item(0), 5);
    for (const auto& message : log.Get()) ADD_FAILURE() << message.message;

    // Written again, the loaded objects give the same file byte for byte.
    BuildObjectTable table;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(table.Assign(*objects[i], kFile, i + 1));
    dynamic_array<uint8_t> second(kMemTempAlloc);
    ASSERT_TRUE(WriteSerializedFile(table, kFile, second));
    // Holds despite the null wrappers in the arrays, which come back as new ones: a null wrapper
    // and a default one give the same bytes.
    EXPECT_EQ(std::vector<uint8_t>(second.begin(), second.end()), firstFile);
    // Destroyed while the manager still exists; clearing the list then leaves TearDown nothing to
    // look for.
    for (Object* object : objects) Object::DestroySingleObject(object);
    m_Objects.clear();
    DestroyPersistentManager();
}

TEST_F(ScriptFieldObjectTest, ClonesCarryEveryFieldAndPointSelfReferencesAtTheClone) {
    MonoBehaviour& target = Asset(Script(Target::StaticClass()), "target");
    MonoBehaviour& every = Asset(Script(EveryKind::StaticClass()), "every");
    ScriptRef<EveryKind> source = InstanceOf<EveryKind>(&every);
    Fill(*source, target.GetInstance());
    Object* clone = CloneObject(every);
    ASSERT_NE(clone, nullptr);
    m_Objects.push_back(clone->GetInstanceID());
    ScriptRef<EveryKind> copy = InstanceOf<EveryKind>(clone);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, source);
    // Equal bytes cover all the serialized fields at once, the instance ID of the target among
    // them: a reference to an object outside the clone stays as it was.
    EXPECT_EQ(OrvexTest::WriteScriptFields(copy.Object()), OrvexTest::WriteScriptFields(source.Object()));
    EXPECT_NE(copy->style, source->style);   // wrappers are copied, not shared

    // The source now refers to itself, so copying the ID as it stands would leave the clone
    // pointing at the source.
    source->other = ScriptRef<OrvexEngine::ScriptableObject>::FromObject(source.Object());
    Object* selfClone = CloneObject(every);
    ASSERT_NE(selfClone, nullptr);
    m_Objects.push_back(selfClone->GetInstanceID());
    EXPECT_EQ(InstanceOf<EveryKind>(selfClone)->other.Object(), InstanceOf<EveryKind>(selfClone).Object());
}

// A copy whose script destroys the source as it is written still gives the clone, awakened and
// named; one whose clone destroys itself as it is read gives none. Either way nothing is left over.
TEST_F(ScriptFieldObjectTest, AnObjectDestroyedByItsOwnCallbackWhileClonedLeavesNoStrayCopy) {
    const auto behaviours = [] { return Object::FindAllDerivedObjects(kClassMonoBehaviour, nullptr, false); };
    MonoScript& script = Script(DestroyedWhileCopied::StaticClass());
    {
        MonoBehaviour& source = Asset(script, "written");
        // Taken now, since source is a dangling reference once CloneObject returns.
        const int sourceID = source.GetInstanceID();
        InstanceOf<DestroyedWhileCopied>(&source)->value = 42;
        InstanceOf<DestroyedWhileCopied>(&source)->destroyWhen = 1;
        const int before = behaviours();
        // The callback destroys the source while it is being written; its value and its name still
        // have to reach the clone.
        Object* clone = CloneObject(source);
        EXPECT_EQ(Object::IDToPointer(sourceID), nullptr);
        ASSERT_NE(clone, nullptr);
        m_Objects.push_back(clone->GetInstanceID());
        EXPECT_STREQ(clone->GetName(), "written(Clone)");
        EXPECT_EQ(InstanceOf<DestroyedWhileCopied>(clone)->value, 42);
        // One went and one came: the source is gone and the clone took its place in the count.
        EXPECT_EQ(behaviours(), before);
    }
    {
        MonoBehaviour& source = Asset(script, "read");
        InstanceOf<DestroyedWhileCopied>(&source)->destroyWhen = 2;
        const int before = behaviours();
        // The value 2 is copied with the other fields, so it is the clone that destroys itself as
        // it is read, and the count ends where it began.
        EXPECT_EQ(CloneObject(source), nullptr);
        EXPECT_EQ(behaviours(), before);
        // A callback that acts sets this to 0, so a 2 tells that the source itself was not
        // touched.
        EXPECT_EQ(InstanceOf<DestroyedWhileCopied>(&source)->destroyWhen, 2);
    }
}

// Writes a file holding the script (path ID 1) and an asset of it (path ID 2) that destroys itself
// when `destroyWhen` says so, loads the script back and answers the asset's ID.
int ScriptFieldObjectTest::WriteSelfDestroyingAsset(const OrvexTest::TemporaryFolder& folder, int destroyWhen) {
    CreatePersistentManager();
    GetPersistentManager().SetPathRedirect(kFile, folder.Join(kFile));
    {
        MonoScript& script = Script(DestroyedWhileCopied::StaticClass());
        MonoBehaviour& asset = Asset(script, "loaded");
        // The tests here pass 2 or 0: 1 would act as the file is written, before there is anything
        // to load.
        InstanceOf<DestroyedWhileCopied>(&asset)->destroyWhen = destroyWhen;
        BuildObjectTable table;
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this
        // function answers an int.
        EXPECT_TRUE(table.Assign(script, kFile, 1));
        EXPECT_TRUE(table.Assign(asset, kFile, 2));
        EXPECT_TRUE(WriteSerializedFileToFolder(table, kFile, folder.Path()));
        TearDown();
        m_Objects.clear();
    }
    // The script is loaded up front, so the later load of the asset finds it; the asset itself
    // stays unloaded and just its ID is worked out.
    EXPECT_NE(Load(1), nullptr);
    return GetPersistentManager().IDForPathAndPathID(kFile, 2);
}

void ScriptFieldObjectTest::DropPersistentManager() {
    // The objects go before the manager. With the list cleared, the final TearDown has nothing
    // left to do, and a test that loops can create a new manager in its next round.
    TearDown();
    m_Objects.clear();
    DestroyPersistentManager();
}

// The references of an object kept across a level load are collected through its script's write
// callback: one that destroys the object there ends the walk, which reads nothing of it after.
TEST_F(ScriptFieldObjectTest, AKeptObjectThatDestroysItselfAsItsReferencesAreCollectedEndsTheWalk) {
    MonoBehaviour& kept = Asset(Script(DestroyedWhileCopied::StaticClass()), "kept");
    const int keptID = kept.GetInstanceID();
    InstanceOf<DestroyedWhileCopied>(&kept)->destroyWhen = 1;
    std::set<int32_t> ids;
    CollectReferencedIDs(kept, ids);
    EXPECT_EQ(Object::IDToPointer(keptID), nullptr);
    // The walk had taken up the object's own ID; nothing was added after the callback destroyed
    // it.
    EXPECT_EQ(ids, std::set<int32_t>{keptID});
}

// An asset whose script destroys it as its fields are read loads as none: it was awakened after
// it was gone.
TEST_F(ScriptFieldObjectTest, AnAssetThatDestroysItselfAsItIsReadLoadsAsNone) {
    OrvexTest::TemporaryFolder folder;
    const int assetID = WriteSelfDestroyingAsset(folder);
    EXPECT_EQ(LoadPersistentObject(assetID), nullptr);
    EXPECT_EQ(Object::IDToPointer(assetID), nullptr);
    DropPersistentManager();
}

// On the loading thread the object being read is not yet known by its ID, so its script's
// DestroyImmediate of it finds nothing to destroy: the asset is integrated whole.
TEST_F(ScriptFieldObjectTest, AnAssetThatDestroysItselfAsItIsReadOnTheLoadingThreadIsIntegratedWhole) {
    OrvexTest::TemporaryFolder folder;
    // Within this test the name Load means the enum and hides the fixture's Load(int).
    enum class Load { Single, List, WholeFile };
    for (const Load load : {Load::Single, Load::List, Load::WholeFile}) {
        SCOPED_TRACE(int(load));
        // Each round writes the file anew under a fresh manager, which DropPersistentManager ends
        // below, so no object of the round before is found in its place.
        const int assetID = WriteSelfDestroyingAsset(folder);
        PersistentManager& manager = GetPersistentManager();
        LoadProgress progress;
        if (load == Load::Single) manager.LoadObjectOnLoadingThread(assetID);
        if (load == Load::List) manager.LoadObjectListOnLoadingThread(&assetID, 1, progress);
        if (load == Load::WholeFile) {
            EXPECT_FALSE(manager.LoadFileOnLoadingThread(kFile, nullptr, nullptr, -1, false, progress));
        }
        // Looked up before integration, while the object is held with the loading thread's results
        // and is not yet known by its ID.
        Object* read = manager.FindThreadLoadedObject(assetID);
        ASSERT_NE(read, nullptr);
        // The file holds 2, so a 0 tells that the callback did run and did try to destroy the
        // object.
        EXPECT_EQ(InstanceOf<DestroyedWhileCopied>(read)->destroyWhen, 0);
        manager.IntegrateEverything();
        EXPECT_FALSE(manager.HasThreadLoadedObjects());
        EXPECT_EQ(Object::IDToPointer(assetID), read);
        // Not loaded through the fixture, so its ID is recorded by hand for DropPersistentManager
        // to destroy.
        m_Objects.push_back(assetID);
        DropPersistentManager();
    }
}

// Nor does a script's DestroyImmediate of another asset of the same load on the loading thread
// find it there: both are integrated, and the reference still leads to the other.
TEST_F(ScriptFieldObjectTest, AnAssetThatDestroysAnotherOfItsLoadOnTheLoadingThreadLeavesBothWhole) {
    OrvexTest::TemporaryFolder folder;
    for (const bool asList : {false, true}) {
        SCOPED_TRACE(asList ? "object list" : "single object");
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(kFile, folder.Join(kFile));
        {
            MonoScript& targetScript = Script(Target::StaticClass());
            MonoScript& destroyerScript = Script(DestroysOtherWhenRead::StaticClass());
            MonoBehaviour& target = Asset(targetScript, "target");
            MonoBehaviour& destroyer = Asset(destroyerScript, "destroyer");
            InstanceOf<DestroysOtherWhenRead>(&destroyer)->other =
                ScriptRef<OrvexEngine::ScriptableObject>::FromObject(target.GetInstance());
            BuildObjectTable table;
            ASSERT_TRUE(table.Assign(targetScript, kFile, 1));
            ASSERT_TRUE(table.Assign(destroyerScript, kFile, 2));
            ASSERT_TRUE(table.Assign(target, kFile, 3));
            ASSERT_TRUE(table.Assign(destroyer, kFile, 4));
            ASSERT_TRUE(WriteSerializedFileToFolder(table, kFile, folder.Path()));
            TearDown();
            m_Objects.clear();
        }
        ASSERT_NE(Load(1), nullptr);
        ASSERT_NE(Load(2), nullptr);
        PersistentManager& manager = GetPersistentManager();
        const int targetID = manager.IDForPathAndPathID(kFile, 3);
        const int destroyerID = manager.IDForPathAndPathID(kFile, 4);
        // The count would also show an object that was destroyed and then made again under the
        // same ID, which the pointer checks below could miss.
        const uint64_t destroyedBefore = Object::GetDestroyedObjectCount();
        if (asList) {
            LoadProgress progress;
            // The destroyer comes first, so its read meets the target before the list reaches it.
            const int ids[] = {destroyerID, targetID};
            manager.LoadObjectListOnLoadingThread(ids, 2, progress);
        } else {
            // Just the destroyer is asked for; the target comes along through the reference, as
            // the lookup below expects.
            manager.LoadObjectOnLoadingThread(destroyerID);
        }
        EXPECT_EQ(Object::GetDestroyedObjectCount(), destroyedBefore);
        Object* target = manager.FindThreadLoadedObject(targetID);
        Object* destroyer = manager.FindThreadLoadedObject(destroyerID);
        ASSERT_NE(target, nullptr);
        ASSERT_NE(destroyer, nullptr);
        manager.IntegrateEverything();
        m_Objects.insert(m_Objects.end(), {targetID, destroyerID});
        EXPECT_EQ(Object::IDToPointer(targetID), target);
        EXPECT_EQ(Object::IDToPointer(destroyerID), destroyer);
        EXPECT_EQ(InstanceOf<DestroysOtherWhenRead>(destroyer)->other.Object(), static_cast<MonoBehaviour*>(target)->GetInstance());
        DropPersistentManager();
    }
}

// A reread whose read destroys the object is no reload: the freed object was awakened.
TEST_F(ScriptFieldObjectTest, AnAssetThatDestroysItselfAsItIsReadAgainIsNotAwakened) {
    OrvexTest::TemporaryFolder folder;
    // 0 lets the first load through untouched; the static flag set below then makes just the
    // reread destroy the object.
    const int assetID = WriteSelfDestroyingAsset(folder, 0);
    Object* asset = LoadPersistentObject(assetID);
    ASSERT_NE(asset, nullptr);
    m_Objects.push_back(assetID);
    DestroyedWhileCopied::destroyOnNextRead = true;
    // After this call asset points at a destroyed object, so the test goes on by ID alone. The
    // flag found cleared on the next line shows that the callback ran.
    EXPECT_FALSE(GetPersistentManager().RereadFromFile(*asset));
    EXPECT_FALSE(DestroyedWhileCopied::destroyOnNextRead);
    EXPECT_EQ(Object::IDToPointer(assetID), nullptr);
    DropPersistentManager();
}

TEST_F(ScriptFieldObjectTest, AReferenceToAnObjectOfAnotherClassIsStoredAsNull) {
    MonoBehaviour& target = Asset(Script(Target::StaticClass()), "target");
    MonoBehaviour& stranger = Asset(Script(EveryKind::StaticClass()), "stranger");
    ScriptRef<TargetHolder> holder = NewScript<TargetHolder>();
    const auto id = [](const Object& object) { return uint32_t(object.GetInstanceID()); };
    Bytes bytes;
    // A reference is 8 bytes, the instance ID and a zero. The single field gets the stranger; then
    // come the count 3 and the target, the stranger and null: 8 + 4 + 24 = 36 bytes.
    bytes.U32(id(stranger)).U32(0).U32(3).U32(id(target)).U32(0).U32(id(stranger)).U32(0).U32(0).U32(0);
    // The read as a whole succeeds: a reference to the wrong class is dropped on its own, and the
    // elements around it keep their places.
    ASSERT_TRUE(OrvexTest::ReadScriptFields(holder.Object(), bytes.Get()));
    EXPECT_FALSE(holder->target);
    ASSERT_EQ(holder->targets->GetLength(), 3);
    EXPECT_EQ(holder->targets->Get(0).Object(), target.GetInstance());
    EXPECT_FALSE(holder->targets->Get(1));
    EXPECT_FALSE(holder->targets->Get(2));

    Bytes right;
    right.U32(id(target)).U32(0).U32(0);
    ASSERT_TRUE(OrvexTest::ReadScriptFields(holder.Object(), right.Get()));
    EXPECT_EQ(holder->target.Object(), target.GetInstance());
}

TEST_F(ScriptFieldObjectTest, RemappingReplacesReferencesOnlyWithWriteBack) {
    MonoBehaviour& a = Asset(Script(Target::StaticClass()), "a");
    MonoBehaviour& b = Asset(Script(Target::StaticClass()), "b");
    ScriptRef<TargetHolder> holder = NewScript<TargetHolder>();
    holder->target = ScriptRef<Target>::FromObject(a.GetInstance());
    holder->targets = ScriptArrayOf<ScriptRef<Target>>::Create(2);
    holder->targets->Set(1, holder->target);
    MapIDs aToB(std::map<int32_t, int32_t>{{a.GetInstanceID(), b.GetInstanceID()}});
    Remap(holder.Object(), aToB, false);
    EXPECT_EQ(holder->targets->Get(1).Object(), a.GetInstance());
    Remap(holder.Object(), aToB, true);
    EXPECT_EQ(holder->target.Object(), b.GetInstance());
    EXPECT_EQ(holder->targets->Get(1).Object(), b.GetInstance());
    EXPECT_FALSE(holder->targets->Get(0));

    // A reference whose object is gone becomes null even without write-back.
    const int gone = b.GetInstanceID();
    Object::DestroySingleObject(&b);
    // The fields still refer to the destroyed object, whose ID the empty map gives back unchanged,
    // so the null below comes from the object being gone and not from the functor.
    MapIDs none(std::map<int32_t, int32_t>{});
    Remap(holder.Object(), none, false);
    EXPECT_FALSE(holder->target);
    EXPECT_EQ(Object::IDToPointer(gone), nullptr);
}

// Describing or looking over an object must not change it: null fields stay null. A remap pass
// with write-back gives the fields that can hold references values, as a read does.
TEST_F(ScriptFieldObjectTest, DescriptionsAndRemapsWithoutWriteBackLeaveNullFieldsNull) {
    ScriptRef<NullHolder> holder = NewScript<NullHolder>();
    auto allNull = [&] {
        return !holder->inner && !holder->style && !holder->curve && !holder->inners && !holder->others &&
               !holder->numbers && !holder->empties && !holder->ping;
    };
    OrvexTest::DescribeScriptFields(holder.Object());
    EXPECT_TRUE(allNull());
    MapIDs none(std::map<int32_t, int32_t>{});
    Remap(holder.Object(), none, false);
    EXPECT_TRUE(allNull());
    Remap(holder.Object(), none, true);
    EXPECT_TRUE(holder->style && holder->curve);
    ASSERT_TRUE(holder->others);
    // An empty array rather than null, the same as a read of count 0 gives.
    EXPECT_EQ(holder->others->GetLength(), 0);
    // What holds no references is not part of a remap.
    EXPECT_FALSE(holder->inner || holder->inners || holder->numbers || holder->empties || holder->ping);
}

TEST_F(ScriptFieldObjectTest, CountsThatCannotBeTrueAreRefusedBeforeAnythingIsMade) {
    ScriptRef<NullHolder> holder = NewScript<NullHolder>();
    std::vector<uint8_t> bytes = OrvexTest::WriteScriptFields(holder.Object());
    // inner 8, style 4 + 308, curve 12, then the counts of inners, others, numbers and empties.
    constexpr size_t kInners = 8 + 312 + 12;
    // kInners is 332. The counts of inners, others and numbers are 0 with no elements after them,
    // 4 bytes each, so the count of empties stands at 344.
    constexpr size_t kEmpties = kInners + 12;
    ASSERT_GT(bytes.size(), kEmpties + 4);
    // 1000 inners of 8 bytes each ask for 8000 bytes of data. An element of empties takes no
    // bytes, so the length of the data sets no limit on 0x40000000, over a thousand million; the
    // maximum count has to.
    const struct { size_t at; uint32_t count; } cases[] = {{kInners, 1000}, {kEmpties, 0x40000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<uint8_t> corrupt = bytes;
        std::memcpy(corrupt.data() + c.at, &c.count, 4);
        OrvexTest::LogCapture log;
        ScriptRef<NullHolder> back = NewScript<NullHolder>();
        EXPECT_FALSE(OrvexTest::ReadScriptFields(back.Object(), corrupt));
        // A refusal still leaves empty arrays and not null, also for empties in the first case,
        // which comes after the refused count.
        ASSERT_TRUE(back->inners && back->empties);
        EXPECT_EQ(back->inners->GetLength(), 0);
        EXPECT_EQ(back->empties->GetLength(), 0);
        EXPECT_FALSE(log.Get().empty());
    }
    // Elements that read nothing are accepted up to the stated maximum.
    std::vector<uint8_t> many = bytes;
    // The same 1000 that was refused for inners passes here, because these elements need no data.
    const uint32_t count = 1000;
    std::memcpy(many.data() + kEmpties, &count, 4);
    ScriptRef<NullHolder> back = NewScript<NullHolder>();
    EXPECT_TRUE(OrvexTest::ReadScriptFields(back.Object(), many));
    EXPECT_EQ(back->empties->GetLength(), 1000);
}

// A script class changed since its data was written reads the old bytes, whole or cut short,
// into its own layout: nothing reads past the data, and what was read writes back.
TEST_F(ScriptFieldObjectTest, DataOfAnotherLayoutOrCutShortReadsWithinItsBytes) {
    ScriptRef<Example> example = NewScript<Example>();
    // These are the first four bytes written. To Example they are a plain number, but to Wrappers
    // they are the length of the style's name: 1048576 bytes that are not there.
    example->number = 1 << 20;
    example->SetLetter(ScriptString::FromUtf8("letters"));
    example->values = ScriptArrayOf<float>::Create(3);
    const std::vector<ScriptRef<ScriptObject>> writers = {
        ScriptRef<ScriptObject>(example), ScriptRef<ScriptObject>(NewScript<NullHolder>()),
        ScriptRef<ScriptObject>(NewScript<Wrappers>()), ScriptRef<ScriptObject>(NewScript<Plain>())};
    // Makes new readers at each call, so that no value left by one cut shows in the next.
    const auto readers = [] {
        return std::vector<ScriptRef<ScriptObject>>{
            ScriptRef<ScriptObject>(NewScript<Example>()), ScriptRef<ScriptObject>(NewScript<NullHolder>()),
            ScriptRef<ScriptObject>(NewScript<Wrappers>()), ScriptRef<ScriptObject>(NewScript<Plain>())};
    };
    OrvexTest::LogCapture log;
    for (const ScriptRef<ScriptObject>& writer : writers) {
        const std::vector<uint8_t> bytes = OrvexTest::WriteScriptFields(writer.Object());
        // From no bytes at all up to the full data. The null Wrappers alone take 328 bytes, which
        // makes 329 lengths for each of the four readers.
        for (size_t length = 0; length <= bytes.size(); ++length) {
            const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
            for (const ScriptRef<ScriptObject>& reader : readers()) {
                SCOPED_TRACE(length);
                // The answer is not checked, because a cut may or may not be refused depending on
                // where it falls; what counts is staying within the bytes.
                OrvexTest::ReadScriptFields(reader.Object(), cut);
                // Whatever state the read left, refused or not, must be whole enough to write out
                // and to read back in full.
                const std::vector<uint8_t> again = OrvexTest::WriteScriptFields(reader.Object());
                EXPECT_TRUE(OrvexTest::ReadScriptFields(reader.Object(), again));
            }
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
