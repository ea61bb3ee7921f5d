// An Animator's clips driving what is not a transform: a renderer's material property (into its
// property block), a script's float and bool fields and the script's enabled flag, and the
// scripts its clips' events call.
#include <gtest/gtest.h>

#include <algorithm>

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationEvent.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Animation/AnimationBoundProperty.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Objects/AnimationBinding.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Shaders/Renderer.h"
#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

namespace AnimatorTestScripts {

class Lamp final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Lamp);
public:
    float brightness;
    bool lit;
};

// Once armed, destroys the top of its hierarchy, at once, when enabled or told of an animated write.
class Wrecker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Wrecker);
public:
    float level;
    bool armed;
    void OnEnable() { Wreck(); }
    void OnDidApplyAnimationProperties() { Wreck(); }

private:
    void Wreck() {
        if (armed) DestroyImmediate(get_transform()->get_root()->get_gameObject());
    }
};

// The receiver of clip events that switch its whole character off, or change a clip once, which
// clears the bindings of every Animator that plays it.
class Switcher final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Switcher);
public:
    int calls;
    ScriptRef<OrvexEngine::AnimationClip> changed;
    void SwitchOff() {
        ++calls;
        get_transform()->get_root()->get_gameObject()->SetActive(false);
    }
    void ChangeClip(const ScriptRef<OrvexEngine::AnimationEvent>& event) {
        if (calls++ == 0) changed->AddEvent(event);
    }
};

}  // namespace AnimatorTestScripts

ORVEX_REGISTER(AnimatorTestScripts::Switcher, OrvexTest::kAnimatorScriptsImage, "", "Switcher") {
    c.field(ORVEX_FIELD(Public, calls))
        .field(ORVEX_FIELD(Public, changed))
        .method(ORVEX_METHOD(Public, SwitchOff))
        .method(ORVEX_METHOD(Public, ChangeClip), {"event"});
}

ORVEX_REGISTER(AnimatorTestScripts::Lamp, OrvexTest::kAnimatorScriptsImage, "", "Lamp") {
    c.field(ORVEX_FIELD(Public, brightness)).field(ORVEX_FIELD(Public, lit));
}

ORVEX_REGISTER(AnimatorTestScripts::Wrecker, OrvexTest::kAnimatorScriptsImage, "", "Wrecker") {
    c.field(ORVEX_FIELD(Public, level))
        .field(ORVEX_FIELD(Public, armed))
        .method(ORVEX_METHOD(Private, OnEnable))
        .method(ORVEX_METHOD(Private, OnDidApplyAnimationProperties));
}

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;
using AnimatorTestScripts::Lamp;
using AnimatorTestScripts::Switcher;
using AnimatorTestScripts::Wrecker;

// A behaviour running the script asset of the class (made once), awake on the game object.
template <class Script>
MonoBehaviour& AttachScript(GameObject& gameObject, bool enabled = true) {
    static MonoScript* const script = CreateMonoScriptForClass(Orvex::Script::ScriptClassOf<Script>::Get());
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    behaviour->Reset();
    behaviour->SetEnabled(enabled);
    gameObject.AddComponentInternal(behaviour);
    behaviour->SetScript(PPtr<MonoScript>(script));
    behaviour->FinishLoad(kAwakeFromInstantiate);
    return *behaviour;
}

MonoBehaviour& AttachLamp(GameObject& gameObject, bool enabled = true) { return AttachScript<Lamp>(gameObject, enabled); }

GenericBinding Curve(const char* path, int classID, uint32_t attribute, uint8_t customType = 0, Object* script = nullptr) {
    GenericBinding binding;
    binding.path = NameHash(path);
    binding.attribute = attribute;
    binding.classID = uint16_t(classID);
    binding.customType = customType;
    binding.script = PPtr<Object>(script);
    return binding;
}

uint32_t CustomAttribute(int classID, int slot, const char* attribute) {
    uint32_t word = 0;
    IAnimationBinding* binding = GetAnimationBindingRegistry().Find(classID, slot);
    EXPECT_NE(binding, nullptr);
    if (binding != nullptr) { EXPECT_TRUE(binding->GenerateBinding(attribute, false, word)) << attribute; }
    return word;
}

Lamp& LampOf(MonoBehaviour& behaviour) { return *static_cast<Lamp*>(behaviour.GetInstance()); }
Wrecker& WreckerOf(MonoBehaviour& behaviour) { return *static_cast<Wrecker*>(behaviour.GetInstance()); }

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;
using OrvexTest::CharacterScene;

TEST_F(CharacterScene, AClipDrivesAMaterialPropertyScriptFieldsAndTheScriptsEnabledFlag) {
    // A property some loaded shader declares.
    const Quillet::FastPropertyName glow("_Glow");
    Animator& animator = MakeCharacter(nullptr);
    GameObject& hips = Bone(animator, "Root/Hips").GetGameObject();
    std::string error;
    auto* renderer = static_cast<Renderer*>(AddComponentByName(hips, "MeshRenderer", &error));
    ASSERT_NE(renderer, nullptr) << error;
    MonoBehaviour& lamp = AttachLamp(Bone(animator, "Root/Hips/Spine").GetGameObject(), false);
    Object* script = lamp.GetScript();
    ASSERT_NE(script, nullptr);

    // Each clip's seven curves: the hips position, then one each for the glow, the brightness, the
    // lit flag (a constant 0.1 or more) and the enabled flag (a constant -0.1 or less).
    const std::vector<GenericBinding> bindings = {
        Curve("Root/Hips", kClassTransform, 1),
        Curve("Root/Hips", kClassRenderer, CustomAttribute(kClassRenderer, kRendererMaterialPropertyBindingSlot, "material._Glow"),
              kRendererMaterialPropertyBindingSlot),
        Curve("Root/Hips/Spine", kClassMonoBehaviour, NameHash("brightness"), 0, script),
        Curve("Root/Hips/Spine", kClassMonoBehaviour, NameHash("lit"), 0, script),
        Curve("Root/Hips/Spine", kClassMonoBehaviour, 0, kMonoBehaviourBindingSlot, script),
    };
    for (AnimationClip* clip : assets.clips) clip->GetBindingConstant().genericBindings.assign(bindings.begin(), bindings.end());
    assets.controller->ClearClipBindings();
    assets.controller->GetObjectUsers().SendMessage(kMsgOnDidModifyAnimatorController);
    ASSERT_TRUE(animator.IsBound());
    EXPECT_FALSE(LampOf(lamp).lit);
    EXPECT_FALSE(lamp.GetEnabled());

    const AnimationClip& idle = *assets.clips[0];
    float time = 0.0f;
    for (int frame = 0; frame < 3; ++frame) {
        Frame({&animator}, 0.1f);
        time += 0.1f;
        const std::vector<float> curves = Sample(idle, time);
        const MaterialPropertyBlock* block = renderer->GetCustomProperties();
        ASSERT_NE(block, nullptr);
        const float* value = block->GetFloat(glow.index);
        ASSERT_NE(value, nullptr);
        EXPECT_NEAR(*value, curves[3], 1e-5f) << frame;
        EXPECT_NEAR(LampOf(lamp).brightness, curves[4], 1e-5f) << frame;
        EXPECT_TRUE(LampOf(lamp).lit) << frame;
        EXPECT_TRUE(lamp.GetEnabled()) << frame;
    }
}

TEST_F(CharacterScene, ScriptFieldsBindOnTheBehaviourRunningTheScriptAndSurviveTheTablesFlush) {
    Animator& animator = MakeCharacter(nullptr);
    Transform& spine = Bone(animator, "Root/Hips/Spine");
    MonoBehaviour& first = AttachLamp(spine.GetGameObject());
    MonoBehaviour& second = AttachLamp(Bone(animator, "Root/Hips").GetGameObject());
    Object* script = first.GetScript();
    ASSERT_NE(script, nullptr);

    BoundProperty bound;
    ASSERT_EQ(BindGenericBinding(Curve("", kClassMonoBehaviour, NameHash("brightness"), 0, script), spine, bound), kBoundValueFloat);
    EXPECT_EQ(bound.targetObject, &first);
    SetBoundFloatValue(bound, 2.5f);
    EXPECT_EQ(LampOf(first).brightness, 2.5f);
    BoundProperty flag;
    ASSERT_EQ(BindGenericBinding(Curve("", kClassMonoBehaviour, NameHash("lit"), 0, script), spine, flag), kBoundValueBool);
    SetBoundFloatValue(flag, 0.0005f);
    EXPECT_FALSE(LampOf(first).lit);
    SetBoundFloatValue(flag, -0.002f);
    EXPECT_TRUE(LampOf(first).lit);

    // The flush drops the script tables; a second behaviour of the script binds to its own instance.
    GetGlobalCallbacks()[kCallbacksAnimation].Invoke();
    BoundProperty other;
    Transform& hips = Bone(animator, "Root/Hips");
    ASSERT_EQ(BindGenericBinding(Curve("", kClassMonoBehaviour, NameHash("brightness"), 0, script), hips, other), kBoundValueFloat);
    SetBoundFloatValue(other, 4.0f);
    EXPECT_EQ(LampOf(second).brightness, 4.0f);
    EXPECT_EQ(LampOf(first).brightness, 2.5f);

    // Not a field of the script, a behaviour's own flag, no script, or no behaviour running it.
    BoundProperty refused;
    refused.bindKind = kBoundFloatField;
    EXPECT_EQ(BindGenericBinding(Curve("", kClassMonoBehaviour, NameHash("shine"), 0, script), spine, refused), -1);
    EXPECT_EQ(refused.bindKind, int32_t(kUnboundProperty));
    EXPECT_EQ(BindGenericBinding(Curve("", kClassMonoBehaviour, NameHash("m_Enabled"), 0, script), spine, refused), -1);
    EXPECT_EQ(BindGenericBinding(Curve("", kClassMonoBehaviour, NameHash("brightness")), spine, refused), -1);
    EXPECT_EQ(BindGenericBinding(Curve("", kClassMonoBehaviour, NameHash("brightness"), 0, script),
                                 Bone(animator, "Root/Hips/Spine/Head"), refused),
              -1);
}

// Switching a bone or a script on, or telling a script of its animated field, runs scripts in the middle of
// the Animator's writes; one that destroys the character (the Animator and its bindings with it)
// must leave no write or notice into what it freed, and the other Animators of the frame animate.
TEST_F(CharacterScene, AScriptWokenByTheAnimatorsWritesMayDestroyTheCharacter) {
    enum Wake { kObjectSwitchedOn, kScriptSwitchedOn, kFieldNotice };
    struct Case {
        const char* name;
        Wake wake;
        bool oneShot;
    };
    const Case cases[] = {
        {"object switched on, frame", kObjectSwitchedOn, false},
        {"object switched on, one-shot sample", kObjectSwitchedOn, true},
        {"script switched on, frame", kScriptSwitchedOn, false},
        {"field notice, frame", kFieldNotice, false},
        {"field notice, one-shot sample", kFieldNotice, true},
    };
    for (const Case& c : cases) {
        Animator& wrecked = MakeCharacter(nullptr, "Wrecked");
        GameObject& head = Bone(wrecked, "Root/Hips/Spine/Head").GetGameObject();
        if (c.wake == kObjectSwitchedOn) head.SetActive(false);
        MonoBehaviour& wrecker = AttachScript<Wrecker>(head, c.wake != kScriptSwitchedOn);
        WreckerOf(wrecker).armed = true;
        MonoBehaviour& lamp = AttachLamp(Bone(wrecked, "Root/Hips/Spine").GetGameObject());
        Object* wreckerScript = wrecker.GetScript();
        Object* lampScript = lamp.GetScript();
        ASSERT_TRUE(wreckerScript != nullptr && lampScript != nullptr) << c.name;

        // The sample clips' curves: the hips position, two left unbound, the woken script's curve
        // (a constant 0.1 or more) and a write after it.
        const GenericBinding woken =
            c.wake == kObjectSwitchedOn ? Curve("Root/Hips/Spine/Head", kClassGameObject, NameHash("m_IsActive"))
            : c.wake == kScriptSwitchedOn
                ? Curve("Root/Hips/Spine/Head", kClassMonoBehaviour, 0, kMonoBehaviourBindingSlot, wreckerScript)
                : Curve("Root/Hips/Spine/Head", kClassMonoBehaviour, NameHash("level"), 0, wreckerScript);
        const std::vector<GenericBinding> bindings = {
            Curve("Root/Hips", kClassTransform, 1), Curve("Nowhere", kClassGameObject, NameHash("m_IsActive")),
            Curve("Nowhere", kClassGameObject, NameHash("m_IsActive")), woken,
            Curve("Root/Hips/Spine", kClassMonoBehaviour, NameHash("brightness"), 0, lampScript)};
        for (AnimationClip* clip : assets.clips) clip->GetBindingConstant().genericBindings.assign(bindings.begin(), bindings.end());
        assets.controller->ClearClipBindings();
        assets.controller->GetObjectUsers().SendMessage(kMsgOnDidModifyAnimatorController);
        Animator& bystander = MakeCharacter(nullptr, "Bystander");
        ASSERT_TRUE(wrecked.IsBound() && bystander.IsBound()) << c.name;

        const PPtr<GameObject> character(wrecked.GetGameObjectPtr());
        made.erase(std::find(made.begin(), made.end(), character.Get()));
        if (c.oneShot)
            wrecked.SampleClip(*assets.clips[0], 0.1f);
        else
            Frame({&wrecked, &bystander}, 0.1f);
        EXPECT_EQ(character.Get(), nullptr) << c.name;
        if (c.oneShot) Frame({&bystander}, 0.1f);
        const std::vector<float> curves = Sample(*assets.clips[0], 0.1f);
        const Vector3f moved = Bone(bystander, "Root/Hips").GetLocalPosition();
        EXPECT_NEAR(moved.x, curves[0], 1e-5f) << c.name;
        EXPECT_NEAR(moved.z, curves[2], 1e-5f) << c.name;
    }
}

// Events of the clips both layers play at once: the first one's script switches the character off
// or changes the clip, either of which frees the records of the clips played; no later event reads
// them. The other character plays on when only the first was switched off.
TEST_F(CharacterScene, AClipEventThatSwitchesTheCharacterOffOrChangesTheClipEndsItsEvents) {
    for (const char* function : {"SwitchOff", "ChangeClip"}) {
        SCOPED_TRACE(function);
        const bool switches = std::string(function) == "SwitchOff";
        Animator& played = MakeCharacter(nullptr, "Played");
        Animator& bystander = MakeCharacter(nullptr, "Bystander");
        MonoBehaviour& behaviour = AttachScript<Switcher>(*played.GetGameObjectPtr());
        Switcher& receiver = *static_cast<Switcher*>(behaviour.GetInstance());
        for (AnimationClip* clip : assets.clips) {
            AnimationEvent event;
            event.time = 0.01f;
            event.functionName = function;
            clip->AddEvent(event);
        }
        receiver.changed = ScriptRef<OrvexEngine::AnimationClip>::FromObject(ObjectToScriptingObject(assets.clips[0]));
        ASSERT_TRUE(played.IsBound() && bystander.IsBound());
        Frame({&played, &bystander}, 0.1f);
        EXPECT_GE(receiver.calls, 1);
        EXPECT_EQ(played.GetGameObjectPtr()->IsActive(), !switches);
        if (switches) {
            EXPECT_EQ(played.GetBindings().m_AvatarMemory, nullptr);
            const std::vector<float> curves = Sample(*assets.clips[0], 0.1f);
            EXPECT_NEAR(Bone(bystander, "Root/Hips").GetLocalPosition().x, curves[0], 1e-5f);
        }
        // Fresh clips, without this case's events.
        TearDown();
        SetUp();
    }
}
