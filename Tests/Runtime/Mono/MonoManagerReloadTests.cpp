// Listed last: a second load of the assemblies, which the player does not support.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

// The asset, the behaviour and the MonoScript must all be alive when FinishLoad runs, because the
// expected messages and the wrapper checks depend on them.
TEST(MonoManagerReload, ASecondLoadIsReportedAndRebuildsTheTables) {
    auto* asset = static_cast<TextAsset*>(ProduceObject<TextAsset>(kMemTextAsset, kCreateDefault));
    Object::AllocateInstanceID(asset);
    // Taken before the reload, since afterwards the asset no longer leads to this wrapper.
    ScriptRef<ScriptObject> before(ObjectToScriptingObject(asset));
    // This object and the MonoScript below make the two FindAllDerivedObjects conditions true, so
    // both messages appear in the log.
    Object* behaviour = OrvexTest::NewScriptBehaviourStandIn();
    auto* script = static_cast<MonoScript*>(ProduceObject<MonoScript>(kMemTextAsset, kCreateDefault));
    Object::AllocateInstanceID(script);
    OrvexTest::ConsoleCapture console;
    GetMonoManager().FinishLoad(kAwakeFromRead);
    const std::string text = console.Text();
    EXPECT_NE(text.find("Reload Assembly may not be called multiple times in the player"), std::string::npos) << text;
    EXPECT_NE(text.find("- Completed reload, in "), std::string::npos) << text;
    // Scripts load before any scene object.
    EXPECT_NE(text.find("Object::FindAllDerivedObjects (ClassID(MonoBehaviour), NULL) != 0"), std::string::npos) << text;
    EXPECT_NE(text.find("Object::FindAllDerivedObjects (ClassID(MonoScript), NULL) != 0"), std::string::npos) << text;
    EXPECT_EQ(asset->GetCachedScriptingObject(), nullptr);   // the old wrapper was let go
    // The link is cut from both ends: the asset forgets its wrapper, and the wrapper no longer
    // points at the asset.
    EXPECT_EQ(ScriptingWrapper::GetCachedPtr(before.Object()), nullptr);
    EXPECT_EQ(GetCommonScriptingClasses().Class(kCommonMonoBehaviour), OrvexEngine::MonoBehaviour::StaticClass());
    // The asset's cache is empty here, so this call has to make a new wrapper instead of handing
    // back the old one.
    ScriptObject* after = ObjectToScriptingObject(asset);
    EXPECT_NE(after, nullptr);
    EXPECT_NE(after, before.Object());
    Object::DestroySingleObject(asset);
    Object::DestroySingleObject(behaviour);
    Object::DestroySingleObject(script);
}

}}  // namespace ::ORVEX_FILE_ID
