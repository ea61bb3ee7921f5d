/*
 * Tests of UnloadUnusedAssets, which destroys loaded assets that nothing live reaches. Each test
 * builds engine objects, links them to script objects through wrappers, fields, handles or native
 * pointers, runs Collect and then looks the objects up by instance ID to see which are gone. Roots
 * are the static field AssetHolder::s_Kept, script references held in C++ locals, and objects with
 * a hide flag set. Tests that use wrappers install PinnedWrapperServices first, so that it is
 * destroyed last and the assets' cleanup still runs against it. The static root outlives a test,
 * so whoever sets it must clear it again.
 */
#include <gtest/gtest.h>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/GCHandle.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/Coroutine.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/UnusedAssetCollection.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

// A script object holding another, and the stand-in of an asset's wrapper.
namespace CoreTestAssets {

// Has no field for its asset, so the link between the two is kept on the engine side, in the
// asset's cached scripting object.
class AssetWrapper : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AssetWrapper);
};
class AssetHolder : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AssetHolder);
public:
    // Usually the reference under test, to an asset's or a style's wrapper; `other` serves to tie
    // two holders into a cycle.
    ScriptRef<ScriptObject> held;
    ScriptRef<ScriptObject> other;
    static ScriptRef<ScriptObject> s_Kept;
};
ScriptRef<ScriptObject> AssetHolder::s_Kept;
// The managed instance of a script component, laid out as engine-object wrappers are.
class ScriptInstance : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ScriptInstance);
public:
    // NewScriptObject passes this class to ScriptingWrapper::CheckLayout, so changes to these
    // fields or their registration must keep that check true.
    int32_t m_InstanceID;
    void* m_CachedPtr;
};
// The managed side of a native GUI style.
class StyleWrapper : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StyleWrapper);
public:
    void* m_Ptr;
};

}  // namespace CoreTestAssets

ORVEX_REGISTER(CoreTestAssets::AssetWrapper, "CoreTests", "", "AssetWrapper") {}
ORVEX_REGISTER(CoreTestAssets::AssetHolder, "CoreTests", "", "AssetHolder") {
    c.field(ORVEX_FIELD(Public, held)).field(ORVEX_FIELD(Public, other))
     .field(::Orvex::Script::MakeField(kAccessPublic, "s_Kept", &Self::s_Kept));
}
ORVEX_REGISTER(CoreTestAssets::ScriptInstance, "CoreTests", "", "ScriptInstance") {
    c.field(ORVEX_FIELD(Internal, m_InstanceID)).field(ORVEX_FIELD(Internal, m_CachedPtr));
}
ORVEX_REGISTER(CoreTestAssets::StyleWrapper, "CoreTests", "", "StyleWrapper") { c.field(ORVEX_FIELD(Internal, m_Ptr)); }

namespace { namespace ORVEX_FILE_ID {

using CoreTestAssets::AssetHolder;
using CoreTestAssets::AssetWrapper;
using CoreTestAssets::ScriptInstance;
using CoreTestAssets::StyleWrapper;

// Engine objects hold their wrappers through pinned handles, as with the scripting bridge.
class PinnedWrapperServices final : public IScriptingObjects {
public:
    // Installs itself for its own lifetime and puts the previous services back at the end, so
    // instances must be nested like scopes.
    PinnedWrapperServices() : m_Previous(GetIScriptingObjects()) { SetIScriptingObjects(this); }
    ~PinnedWrapperServices() override { SetIScriptingObjects(m_Previous); }
    PinnedWrapperServices(const PinnedWrapperServices&) = delete;
    PinnedWrapperServices& operator=(const PinnedWrapperServices&) = delete;

    uint32_t NewPinnedHandle(void* wrapper) override {
        return GCHandle::New(static_cast<ScriptObject*>(wrapper), GCHandle::Kind::Pinned);
    }
    void FreeHandle(uint32_t handle) override { GCHandle::Free(handle); }
    void SetNativeObject(void*, Object*) override {}
    int GetExecutionOrder(Object*) override { return 0; }
    bool IsBeingDestroyed(Object*) override { return false; }

private:
    IScriptingObjects* m_Previous;
};

// An asset (a run-time one unless given an ID) whose wrapper only the asset holds.
class WrappedAsset {
public:
    // Once the constructor returns, the local reference is gone and just the engine's pinned
    // handle keeps the wrapper alive. That handle must not count as a use, or no asset here could
    // ever be unloaded.
    explicit WrappedAsset(int id = 0) : m_ID(Object::Produce(kClassTextAsset, id, kMemBaseObject, kCreateDefault)->GetInstanceID()) {
        const ScriptRef<AssetWrapper> wrapper = New<AssetWrapper>();
        Object::IDToPointer(m_ID)->SetCachedScriptingObject(wrapper.Object());
    }
    ~WrappedAsset() {
        // A collection may already have destroyed the asset, so it is looked up again by ID rather
        // than through a kept pointer.
        if (Object* asset = Object::IDToPointer(m_ID)) Object::DestroySingleObject(asset);
    }
    WrappedAsset(const WrappedAsset&) = delete;
    WrappedAsset& operator=(const WrappedAsset&) = delete;

    int ID() const { return m_ID; }
    bool Loaded() const { return Object::IDToPointer(m_ID) != nullptr; }
    // Call this only while the asset is loaded: the lookup result is used without a null check.
    ScriptRef<ScriptObject> Wrapper() const {
        return ScriptRef<ScriptObject>::FromObject(static_cast<ScriptObject*>(Object::IDToPointer(m_ID)->GetCachedScriptingObject()));
    }

private:
    int m_ID;
};

void Collect() {
    OrvexTest::LogCapture quiet;
    UnloadUnusedAssets();
}

TEST(UnusedAssetCollection, AnAssetOnlyAStaticScriptFieldReachesSurvives) {
    PinnedWrapperServices services;
    WrappedAsset kept, unused;
    {
        // The path to the asset is s_Kept, holder, wrapper, asset. The local holder ends with the
        // block, leaving the static field as the sole root.
        ScriptRef<AssetHolder> holder = New<AssetHolder>();
        holder->held = kept.Wrapper();
        AssetHolder::s_Kept = holder;
    }
    Collect();
    EXPECT_TRUE(kept.Loaded());
    EXPECT_FALSE(unused.Loaded());
    // With the static cleared the same asset must go, which shows that the field alone had kept
    // it.
    AssetHolder::s_Kept = nullptr;
    Collect();
    EXPECT_FALSE(kept.Loaded());
}

TEST(UnusedAssetCollection, WhatCHoldsSurvivesAndAGarbageCycleKeepsNothing) {
    PinnedWrapperServices services;
    WrappedAsset local, cycled;
    ScriptRef<AssetHolder> held = New<AssetHolder>();
    held->held = local.Wrapper();
    {
        ScriptRef<AssetHolder> a = New<AssetHolder>();
        ScriptRef<AssetHolder> b = New<AssetHolder>();
        // After the block each holder is still referenced by the other, but no root leads to
        // either, so the asset behind `a` counts as unused.
        a->other = b;
        b->other = a;
        a->held = cycled.Wrapper();
    }
    Collect();
    EXPECT_TRUE(local.Loaded());
    EXPECT_FALSE(cycled.Loaded());
}

TEST(UnusedAssetCollection, AnAssetWithTheDontUnloadFlagSurvivesUnreferenced) {
    Object* asset = Object::Produce(kClassTextAsset, 0, kMemBaseObject, kCreateDefault);
    asset->SetHideFlags(4);
    const int id = asset->GetInstanceID();
    Collect();
    ASSERT_EQ(Object::IDToPointer(id), asset);
    // The asset has outlived the collection and no WrappedAsset owns it, so the test destroys it
    // itself.
    Object::DestroySingleObject(asset);
}

// Below 64,000 positive IDs are indexed directly, from there on hashed like run-time IDs.
TEST(UnusedAssetCollection, DirectlyIndexedAndHashedIDsGiveTheSameResult) {
    PinnedWrapperServices services;
    for (int firstID : {30002, 70002, 0}) {
        // 30002 pairs with 30004, both under the limit, and 70002 with 70004, both over it. For 0
        // both must get 0, since 2 would be a fixed ID and not a run-time one.
        WrappedAsset kept(firstID), unused(firstID == 0 ? 0 : firstID + 2);
        {
            ScriptRef<AssetHolder> holder = New<AssetHolder>();
            holder->held = kept.Wrapper();
            AssetHolder::s_Kept = holder;
        }
        Collect();
        EXPECT_TRUE(kept.Loaded()) << firstID;
        EXPECT_FALSE(unused.Loaded()) << firstID;
        AssetHolder::s_Kept = nullptr;
    }
}

// A coroutine record on the behaviour, its enumerator held by a strong handle as the bridge does.
class RunningCoroutine {
public:
    RunningCoroutine(MonoBehaviour& behaviour, const ScriptRef<ScriptObject>& enumerator)
        : m_Record(Coroutine::Create(&behaviour, behaviour.GetActiveCoroutines())) {
        m_Record->enumerator = enumerator.Object();
        m_Record->enumeratorHandle = GCHandle::New(enumerator.Object(), GCHandle::Kind::Strong);
    }
    ~RunningCoroutine() {
        // Freed and zeroed before the release, so the record doesn't carry a dead handle into
        // ReleaseCoroutine.
        GCHandle::Free(m_Record->enumeratorHandle);
        m_Record->enumeratorHandle = 0;
        Coroutine::ReleaseCoroutine(m_Record);
    }
    RunningCoroutine(const RunningCoroutine&) = delete;
    RunningCoroutine& operator=(const RunningCoroutine&) = delete;

private:
    Coroutine* m_Record;
};

// A script object without game object, its managed instance pinned by the engine.
MonoBehaviour& NewScriptObject() {
    // The behaviour clears its instance's engine fields when it goes.
    EXPECT_TRUE(ScriptingWrapper::CheckLayout(Orvex::Script::ScriptClassOf<ScriptInstance>::Get()));
    // The caller must have the services installed, and owns the result: unless a collection takes
    // the behaviour, it has to be destroyed explicitly.
    auto& behaviour = *static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    const ScriptRef<ScriptInstance> instance = New<ScriptInstance>();
    behaviour.SetCachedScriptingObject(instance.Object());
    return behaviour;
}

// A coroutine reaches what it holds only while its behaviour is reached; the engine's handle on
// its enumerator pins nothing.
TEST(UnusedAssetCollection, CoroutinesReachFromTheirBehaviourOnly) {
    PinnedWrapperServices services;
    WrappedAsset keptByCoroutine, heldByGarbage;
    MonoBehaviour& kept = NewScriptObject();
    kept.SetHideFlags(4);
    const int keptID = kept.GetInstanceID();
    // Only the ID is kept, because the collection is expected to destroy this behaviour and a
    // reference would dangle.
    const int unreferencedID = NewScriptObject().GetInstanceID();
    {
        ScriptRef<AssetHolder> enumerator = New<AssetHolder>();
        enumerator->held = keptByCoroutine.Wrapper();
        RunningCoroutine running(kept, enumerator);
        // Reusing the local drops the C++ reference to the first enumerator, which now hangs on
        // its coroutine alone.
        enumerator = New<AssetHolder>();
        enumerator->held = heldByGarbage.Wrapper();
        RunningCoroutine garbage(*static_cast<MonoBehaviour*>(Object::IDToPointer(unreferencedID)), enumerator);
        // Without this the local would itself be a root, and heldByGarbage would survive for the
        // wrong reason.
        enumerator = nullptr;
        Collect();
        EXPECT_TRUE(keptByCoroutine.Loaded());
        EXPECT_FALSE(heldByGarbage.Loaded());
        EXPECT_EQ(Object::IDToPointer(unreferencedID), nullptr);
        EXPECT_EQ(Object::IDToPointer(keptID), &kept);
    }
    Object::DestroySingleObject(&kept);
}

// The textures and font of a reached style wrapper survive once its class is registered.
TEST(UnusedAssetCollection, ARegisteredStyleWrapperKeepsItsTexturesAndFont) {
    PinnedWrapperServices services;
    GUIStyle style;
    // The wrapper reaches the assets through a raw native pointer, not through script references,
    // so the collector has to be told how to follow it. The wrapper is rooted in both runs;
    // registration is the one difference between them.
    const auto collectWithStyle = [&style](const WrappedAsset& background, const WrappedAsset& font, bool registerClass) {
        style.m_States[5].m_Background = PPtr<Texture2D>(background.ID());
        style.m_Font = PPtr<Font>(font.ID());
        ScriptRef<StyleWrapper> wrapper = New<StyleWrapper>();
        wrapper->m_Ptr = &style;
        ScriptRef<AssetHolder> holder = New<AssetHolder>();
        holder->held = wrapper;
        AssetHolder::s_Kept = holder;
        if (registerClass)
            ORVEX_ICALL("OrvexEngine.GUIStyle::RegisterObjectForAssetGarbageCollection", void(ScriptObject*))(wrapper.Get());
        Collect();
        AssetHolder::s_Kept = nullptr;
    };
    {
        WrappedAsset background, font;
        // The unregistered case must come first, as nothing in this test undoes the registration.
        collectWithStyle(background, font, false);
        EXPECT_FALSE(background.Loaded());
        EXPECT_FALSE(font.Loaded());
    }
    WrappedAsset background, font;
    collectWithStyle(background, font, true);
    EXPECT_TRUE(background.Loaded());
    EXPECT_TRUE(font.Loaded());
    // The style still names both assets, but its wrapper is no longer reached. A native style
    // alone therefore keeps nothing loaded.
    Collect();
    EXPECT_FALSE(background.Loaded());
    EXPECT_FALSE(font.Loaded());
}

}}  // namespace ::ORVEX_FILE_ID
