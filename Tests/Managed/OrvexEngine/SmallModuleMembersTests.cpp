/*
 * Covers several small managed classes both through direct calls and through the class records
 * that reflection uses. The bone test follows a string's reference count while a struct holding it
 * is boxed, reset and released. The holder tests check that equality and hash come from the held
 * object. The last tests run constructors found by name and read the clock with a replaced script
 * host.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/HumanBone.h"
#include "Managed/OrvexEngine/ReferenceHolder.h"
#include "Managed/OrvexEngine/SliderState.h"
#include "Managed/OrvexEngine/SystemClock.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::HumanBone;
using OrvexEngine::ReferenceHolder;

TEST(HumanBones, NamesAreCountedReferencesThatABoxCopiesThroughTheClassRecord) {
    ScriptRef<ScriptString> boneName = ScriptString::FromUtf8("mixamorig:Hips");
    HumanBone bone{};
    bone.set_boneName(boneName);
    bone.set_humanName(ScriptString::FromUtf8("Hips"));
    bone.limit.m_AxisLength = 0.25f;
    // Taken while the local reference and the bone both hold the name. From here the box adds one
    // (held + 1), resetting the bone takes one away (held), and freeing the box takes another
    // (held - 1).
    const int32_t held = boneName->GetRefCount();

    ScriptClass* klass = Orvex::Script::ClassOfType<HumanBone>();
    ASSERT_TRUE(klass->isValueType);
    // The record's size has to equal the struct's, or a box would hold too little or too much of
    // it.
    EXPECT_EQ(klass->valueSize, sizeof(HumanBone));
    ScriptRef<ScriptObject> box = Orvex::Script::BoxValue(klass, &bone);
    EXPECT_EQ(boneName->GetRefCount(), held + 1);

    // The box has to keep its own copy of names and limit, so clearing the source must not show in
    // the values read below.
    bone = HumanBone{};
    EXPECT_EQ(boneName->GetRefCount(), held);
    const HumanBone* boxed = OrvexEngine::BoxedValueOf<HumanBone>(box);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(ToUtf8(boxed->get_boneName()), "mixamorig:Hips");
    EXPECT_EQ(ToUtf8(boxed->get_humanName()), "Hips");
    EXPECT_EQ(boxed->limit.m_AxisLength, 0.25f);
    box = nullptr;
    // Dropping the last reference to the box only queues its release. Until the queue is drained,
    // the name inside is still counted.
    DrainReleaseQueue();
    EXPECT_EQ(boneName->GetRefCount(), held - 1);
}

TEST(HumanBones, TheNameAccessorsAreProperties) {
    ScriptClass* klass = Orvex::Script::ClassOfType<HumanBone>();
    for (const char* name : {"boneName", "humanName"}) {
        const ScriptProperty* property = klass->FindProperty(name);
        ASSERT_NE(property, nullptr) << name;
        EXPECT_NE(property->getter, nullptr) << name;
        EXPECT_NE(property->setter, nullptr) << name;
    }
    // The two names and the limit are the only fields, and their order matters: limit is found at
    // index 2.
    ASSERT_EQ(klass->fields.size(), 3u);
    EXPECT_EQ(klass->fields[2].name, "limit");
    EXPECT_EQ(klass->fields[2].GetFieldClass(), Orvex::Script::ClassOfType<OrvexEngine::HumanLimit>());
}

TEST(ReferenceHolders, CompareByWhatTheyHold) {
    auto text = ScriptString::FromUtf8("held");
    auto nullHolder = New<ReferenceHolder>(), otherNull = New<ReferenceHolder>();
    auto textHolder = New<ReferenceHolder>(), sameText = New<ReferenceHolder>();
    textHolder->set_target(text);
    sameText->set_target(ScriptString::FromUtf8("held"));
    struct Case { ScriptRef<ReferenceHolder> self; ScriptRef<ScriptObject> other; bool equal; };
    // Empty and filled holders are compared in both directions, so a null target on either side
    // has to be handled. A null argument is never equal, not even to a holder whose own target is
    // null.
    const Case cases[] = {
        {nullHolder, otherNull, true},
        {nullHolder, textHolder, false},
        {textHolder, nullHolder, false},
        {textHolder, sameText, true},           // the held string's own equality decides
        {textHolder, text, false},              // a string is never a holder
        {nullHolder, ScriptRef<ScriptObject>(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.self->Equals(c.other), c.equal);
}

TEST(ReferenceHolders, HashTheHeldObjectOrTheHolderItself) {
    auto text = ScriptString::FromUtf8("held");
    auto holder = New<ReferenceHolder>();
    // With nothing held there is no object to ask, so the holder's identity hash is used.
    EXPECT_EQ(holder->GetHashCode(), holder->GetIdentityHash());
    holder->set_target(text);
    // The hash now follows the target. Setting another target can therefore change the hash of a
    // holder already used as a key.
    EXPECT_EQ(holder->GetHashCode(), text->GetHashCode());
    EXPECT_EQ(holder->get_target().Object(), text.Object());
}

TEST(SmallModuleClasses, ConstructorsAreFoundByNameAndDoNothing) {
    for (ScriptClass* klass : {OrvexEngine::ImageEffectOpaque::StaticClass(), OrvexEngine::ImageEffectTransformsToLDR::StaticClass(),
                               OrvexEngine::SliderState::StaticClass()}) {
        // The lookup is by name and parameter count. These constructors take no parameters, which
        // is why the call below passes null for the arguments.
        const ScriptMethod* ctor = klass->FindMethod(".ctor", 0);
        ASSERT_NE(ctor, nullptr) << klass->name;
        ScriptRef<ScriptObject> made = CreateScriptObject(klass);
        ScriptRef<ScriptObject> exception;
        Invoke(ctor, made.Object(), nullptr, &exception);
        EXPECT_FALSE(exception) << klass->name;
        EXPECT_EQ(made->GetClass(), klass);
    }
}

TEST(SmallModuleClasses, TheClockReadsTheHostsLocalTimeThroughItsStaticProperty) {
    // The script host is shared by the whole process, so the current one is kept and put back
    // after the clock has been read.
    const ScriptHost saved = GetScriptHost();
    ScriptHost host{};
    host.wallClock = [] { return 1356000000.0; };   // 2012-12-20T10:40:00Z
    // The offset is in seconds: 3600 moves 10:40 UTC to 11:40 local time, the value expected
    // below.
    host.utcOffset = [](double) { return 3600; };
    SetScriptHost(host);
    const System::DateTime now = OrvexEngine::SystemClock::get_now();
    EXPECT_EQ(now.get_Kind(), System::DateTimeKind::Local);
    EXPECT_EQ(now.ToString("s"), "2012-12-20T11:40:00");
    // The checks before this are EXPECTs, which do not leave the test on failure, so the restore
    // is still reached.
    SetScriptHost(saved);

    ScriptProperty* property = OrvexEngine::SystemClock::StaticClass()->FindProperty("now");
    ASSERT_NE(property, nullptr);
    ASSERT_NE(property->getter, nullptr);
    EXPECT_TRUE(property->getter->isStatic);
    // The property can only be read: it has a static getter and no setter.
    EXPECT_EQ(property->setter, nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
