#include <gtest/gtest.h>

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/GCHandle.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/UnusedAssetCollection.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

// A script object holding another, and the stand-in of an asset's wrapper.
namespace CoreTestAssets {

class AssetWrapper : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AssetWrapper);
};
class AssetHolder : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AssetHolder);
public:
    ScriptRef<ScriptObject> held;
    ScriptRef<ScriptObject> other;
    static ScriptRef<ScriptObject> s_Kept;
};
ScriptRef<ScriptObject> AssetHolder::s_Kept;

}  // namespace CoreTestAssets

ORVEX_REGISTER(CoreTestAssets::AssetWrapper, "CoreTests", "", "AssetWrapper") {}
ORVEX_REGISTER(CoreTestAssets::AssetHolder, "CoreTests", "", "AssetHolder") {
    c.field(ORVEX_FIELD(Public, held)).field(ORVEX_FIELD(Public, other))
     .field(::Orvex::Script::MakeField(kAccessPublic, "s_Kept", &Self::s_Kept));
}

namespace { namespace ORVEX_FILE_ID {

using CoreTestAssets::AssetHolder;
using CoreTestAssets::AssetWrapper;

// Engine objects hold their wrappers through pinned handles, as with the scripting bridge.
class PinnedWrapperServices final : public IScriptingObjects {
public:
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

// A run-time asset whose wrapper only the asset holds.
class WrappedAsset {
public:
    WrappedAsset() : m_ID(Object::Produce(kClassTextAsset, 0, kMemBaseObject, kCreateDefault)->GetInstanceID()) {
        const ScriptRef<AssetWrapper> wrapper = New<AssetWrapper>();
        Object::IDToPointer(m_ID)->SetCachedScriptingObject(wrapper.Object());
    }
    ~WrappedAsset() {
        if (Object* asset = Object::IDToPointer(m_ID)) Object::DestroySingleObject(asset);
    }
    WrappedAsset(const WrappedAsset&) = delete;
    WrappedAsset& operator=(const WrappedAsset&) = delete;

    bool Loaded() const { return Object::IDToPointer(m_ID) != nullptr; }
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
        ScriptRef<AssetHolder> holder = New<AssetHolder>();
        holder->held = kept.Wrapper();
        AssetHolder::s_Kept = holder;
    }
    Collect();
    EXPECT_TRUE(kept.Loaded());
    EXPECT_FALSE(unused.Loaded());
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
    Object::DestroySingleObject(asset);
}

}}  // namespace ::ORVEX_FILE_ID
