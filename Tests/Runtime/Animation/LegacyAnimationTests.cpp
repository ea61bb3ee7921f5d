// A clip with position, compressed rotation, material colour and active-flag curves and events,
// played by the legacy component without drawing: sampled values, fades, events and storage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/ClipRangeCopy.h"
#include "Runtime/Animation/ClipSampling.h"
#include "Runtime/Animation/ScriptingNativeRecord.h"
#include "Runtime/Animation/CurveKeyEditing.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Tests/Runtime/Animation/AnimationTestEnvironment.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"
#include "Tests/Support/DirectHierarchyLinks.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Line;
using OrvexTest::NewClip;
using OrvexTest::Steps;

void AddClipEvent(AnimationClip& clip, float time, const char* function, const char* data = "", float value = 0.0f) {
    AnimationEvent event;
    event.time = time;
    event.functionName = function;
    event.data = data;
    event.floatParameter = value;
    clip.AddEvent(event);
}

// Moves x from 0 to 2 over one second; turns about y from 0 to 90 degrees; fades the alpha of
// the material colour; switches the child off half way; an event at 0.25 and one at 1.
AnimationClip& MakeShowClip(const char* name) {
    AnimationClip& clip = NewClip(name);
    const AnimationCurve x = Line(0, 0, 1, 2);
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
    const float s = std::sqrt(0.5f);
    const AnimationCurve ry = Line(0, 0, 1, s), rw = Line(0, 1, 1, s);
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "localRotation.y", &ry);
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "localRotation.w", &rw);
    const AnimationCurve alpha = Line(0, 1, 1, 0);
    clip.SetCurve("", kClassMaterial, PPtr<MonoScript>(), "_Color.a", &alpha);
    const AnimationCurve active = Steps({{0, 1}, {0.5f, 0}, {1, 0}});
    clip.SetCurve("Child", kClassGameObject, PPtr<MonoScript>(), "m_IsActive", &active);
    AddClipEvent(clip, 0.25f, "OnStep", "", 1.5f);
    AddClipEvent(clip, 1.0f, "OnNamed", "end");
    return clip;
}

// Moves x from 0 to 1 over one second.
AnimationClip& MakeSlideClip(const char* name, int wrapMode = kWrapDefault) {
    AnimationClip& clip = NewClip(name);
    const AnimationCurve x = Line(0, 0, 1, 1);
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
    clip.SetWrapMode(wrapMode);
    return clip;
}

int CountContaining(const OrvexTest::LogCapture& log, const char* text) {
    int count = 0;
    for (const auto& entry : log.Get()) count += entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

class LegacyAnimationTest : public testing::Test {
protected:
    void SetUp() override {
        SetIsWorldPlaying(true);
        OrvexTest::AnimationEventCalls().clear();
        m_Root = CreateGameObject("Quad", "Transform", nullptr);
        m_Child = CreateGameObject("Child", "Transform", nullptr);
        m_Child->GetTransformPtr()->SetParent(m_Root->GetTransformPtr());
    }
    void TearDown() override {
        if (m_Root != nullptr) DestroyObjectHighLevel(m_Root, true);
        for (Object* clip : m_Clips) Object::DestroySingleObject(clip);
        SetIsWorldPlaying(false);
    }
    Animation& AddAnimation(std::initializer_list<AnimationClip*> clips) {
        auto* animation = static_cast<Animation*>(AddComponent(*m_Root, kClassAnimation, nullptr, nullptr));
        for (AnimationClip* clip : clips) {
            animation->GetClips().push_back(clip);
            m_Clips.push_back(clip);
        }
        return *animation;
    }
    float X() const { return m_Root->GetTransformPtr()->GetLocalPosition().x; }
    // Sets x on the clip to change at once from 0 to 5 at 1 (two keys a hair apart), plays it and
    // gives x half a second after the change.
    float XAfterAnInstantChange(AnimationClip& clip) {
        m_Clips.push_back(&clip);
        AnimationCurve x(kMemAnimation);
        for (const auto& [time, value] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.000001f, 5.0f}, {2.0f, 5.0f}}) x.AddKey(Keyframe(time, value));
        clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
        const auto& keys = clip.GetPositionCurves()[0].curve.GetKeys();
        EXPECT_EQ(keys.size(), 4u);
        if (keys.size() == 4) {
            EXPECT_EQ(keys[2].value.x, 5.0f);
        }
        auto* animation = static_cast<Animation*>(AddComponent(*m_Root, kClassAnimation, nullptr, nullptr));
        animation->GetClips().push_back(&clip);
        EXPECT_TRUE(animation->Play(clip.GetName(), kPlayModeSameLayer));
        const double t0 = GetTimeManager().GetCurTime();
        animation->UpdateAnimation(t0);
        animation->UpdateAnimation(t0 + 1.5);
        return X();
    }
    // A slide clip of the wrap mode whose event at 0.25 calls the handler with the clip's name,
    // listed on the component; the calls recorded so far are forgotten.
    AnimationClip& AddHandledSlide(Animation& animation, const char* name, int mode, const char* handler) {
        OrvexTest::AnimationEventCalls().clear();
        AnimationClip& clip = MakeSlideClip(name, mode);
        AddClipEvent(clip, 0.25f, handler, name);
        animation.GetClips().push_back(&clip);
        m_Clips.push_back(&clip);
        return clip;
    }
    // Walks the events of a clip of one second up to each of the times (from its start, looping):
    // through the animator's window, or as the component's state playing it.
    void PassEvents(Animation& animation, AnimationClip& clip, bool window, std::initializer_list<double> times) {
        const double t0 = GetTimeManager().GetCurTime();
        if (!window) {
            ASSERT_TRUE(animation.Play(clip.GetName(), kPlayModeSameLayer));
            animation.UpdateAnimation(t0);
        }
        double previous = 0.0;
        for (double time : times) {
            if (window)
                clip.FireAnimationEvents(float(std::fmod(previous, 1.0)), float(std::fmod(time, 1.0)), animation);
            else
                animation.UpdateAnimation(t0 + time);
            previous = time;
        }
    }

    GameObject* m_Root = nullptr;
    GameObject* m_Child = nullptr;
    std::vector<Object*> m_Clips;
};

TEST_F(LegacyAnimationTest, APlayingClipMovesTurnsSwitchesOffAndCallsItsEvents) {
    OrvexTest::AddEventReceiver(*m_Root);
    Animation& animation = AddAnimation({&MakeShowClip("show")});
    ASSERT_TRUE(animation.Play("show", kPlayModeSameLayer));
    animation.UpdateAnimation(0.0);
    const double start = animation.GetState("show")->GetTime();
    EXPECT_FLOAT_EQ(static_cast<float>(start), 0.0f);
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0 + 0.4);
    EXPECT_NEAR(X(), 0.8f, 1e-5f);
    const Quaternionf rotation = m_Root->GetTransformPtr()->GetLocalRotation();
    EXPECT_NEAR(Magnitude(rotation), 1.0f, 1e-5f);
    EXPECT_GT(rotation.y, 0.2f);
    EXPECT_TRUE(m_Child->IsSelfActive());
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnStep(1.500000)"}));
    animation.UpdateAnimation(t0 + 0.75);
    EXPECT_NEAR(X(), 1.5f, 1e-5f);
    EXPECT_FALSE(m_Child->IsSelfActive());
    animation.UpdateAnimation(t0 + 1.5);
    EXPECT_NEAR(X(), 2.0f, 1e-5f);
    EXPECT_EQ(OrvexTest::AnimationEventCalls().back(), "Quad:OnNamed(end)");
    EXPECT_FALSE(animation.IsPlaying());
}

// A curve whose path climbs back from below a name that many children share ("A/C/../../", as a
// damaged clip or a script may give it) to an object that is not there leaves the binding in
// time, and the clip's other curves play: the failed climb was walked again for every like-named
// child, twelve children and ten climbs 12^10 times.
TEST_F(LegacyAnimationTest, ACurvePathThatClimbsBackFromBelowSharedNamesBindsInTime) {
    for (int i = 0; i < 12; ++i) {
        GameObject* shared = CreateGameObject("A", "Transform", nullptr);
        shared->GetTransformPtr()->SetParent(m_Root->GetTransformPtr());
        CreateGameObject("C", "Transform", nullptr)->GetTransformPtr()->SetParent(shared->GetTransformPtr());
    }
    std::string path;
    for (int i = 0; i < 10; ++i) path += "A/C/../../";
    AnimationClip& clip = NewClip("climbing");
    const AnimationCurve x = Line(0, 0, 1, 2);
    clip.SetCurve(path + "Missing", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
    clip.SetCurve(path + "Child", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
    Animation& animation = AddAnimation({&clip});
    ASSERT_TRUE(animation.Play("climbing", kPlayModeSameLayer));
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0);
    animation.UpdateAnimation(t0 + 0.5);
    EXPECT_NEAR(m_Child->GetTransformPtr()->GetLocalPosition().x, 1.0f, 1e-5f);
}

// A clip plays on an object beside a chain 300,000 levels deep (a damaged or forged scene): the
// binding's search for the topmost animated transforms took a call per level and ran out of
// stack, ending the process.
TEST_F(LegacyAnimationTest, AClipBindsAndPlaysBesideAHierarchyThreeHundredThousandLevelsDeep) {
    GameObject* deep = CreateGameObject("Deep", "Transform", nullptr);
    deep->GetTransformPtr()->SetParent(m_Root->GetTransformPtr());
    Transform* bottom = deep->GetTransformPtr();
    for (int i = 0; i < 300000; ++i) {
        GameObject* level = CreateGameObjectWithHideFlags("Level", true, 0, "Transform", nullptr);
        OrvexTest::LinkUnder(*level->GetTransformPtr(), *bottom);
        bottom = level->GetTransformPtr();
    }
    AnimationClip& clip = NewClip("beside");
    const AnimationCurve x = Line(0, 0, 1, 2);
    clip.SetCurve("Child", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
    Animation& animation = AddAnimation({&clip});
    ASSERT_TRUE(animation.Play("beside", kPlayModeSameLayer));
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0);
    animation.UpdateAnimation(t0 + 0.5);
    EXPECT_NEAR(m_Child->GetTransformPtr()->GetLocalPosition().x, 1.0f, 1e-5f);
}

// A clip played while its object is inactive (its states made then) plays once the object is
// active again: the animation joins the manager, whose update moves it.
TEST_F(LegacyAnimationTest, AClipPlayedWhileItsObjectIsInactiveJoinsTheManagerOnceTheObjectIsActive) {
    Animation& animation = AddAnimation({&MakeShowClip("show")});
    m_Root->SetActive(false);
    AnimationState* state = animation.GetState("show");
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(animation.Play("show", kPlayModeSameLayer));
    m_Root->SetActive(true);
    bool listed = false;
    const OwnerList<Animation>& list = GetAnimationManagerPtr()->GetList(false);
    for (const auto* node = list.First(); node != nullptr; node = list.Next(node)) listed = listed || node->GetOwner() == &animation;
    EXPECT_TRUE(listed);
}

TEST_F(LegacyAnimationTest, CrossFadeWeightsMoveLinearlyAndBlendTheValues) {
    AnimationClip& left = NewClip("left");
    AnimationClip& right = NewClip("right");
    const AnimationCurve zero = Line(0, 0, 1, 0), ten = Line(0, 10, 1, 10);
    left.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &zero);
    right.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &ten);
    left.SetWrapMode(kWrapLoop);
    right.SetWrapMode(kWrapLoop);
    Animation& animation = AddAnimation({&left, &right});
    animation.Play("left", kPlayModeSameLayer);
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    animation.CrossFade("right", 1.0f, kPlayModeSameLayer);
    animation.UpdateAnimation(t0 + 0.25);
    EXPECT_NEAR(animation.GetState("right")->GetWeight(), 0.25f, 1e-5f);
    EXPECT_NEAR(animation.GetState("left")->GetWeight(), 0.75f, 1e-5f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    animation.UpdateAnimation(t0 + 1.25);
    EXPECT_FLOAT_EQ(animation.GetState("right")->GetWeight(), 1.0f);
    EXPECT_FALSE(animation.GetState("left")->GetEnabled());
    // The stopped state's last sample still counts, barely.
    EXPECT_NEAR(X(), 10.0f, 2e-3f);
}

TEST_F(LegacyAnimationTest, LayerWeightsNormalisePerPropertyAndHigherLayersTakeFirst) {
    AnimationClip& a = NewClip("a");
    AnimationClip& b = NewClip("b");
    const AnimationCurve three = Line(0, 3, 1, 3), six = Line(0, 6, 1, 6);
    a.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &three);
    b.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &six);
    Animation& animation = AddAnimation({&a, &b});
    struct Case {
        float weightA, weightB;
        int layerB;
        float x;
    } cases[] = {
        {0.3f, 0.0f, 0, 3.0f},            // alone at any weight: the full value
        {0.5f, 0.25f, 0, 3.0f * 2 / 3 + 6.0f / 3},
        {1.0f, 1.0f, 1, 6.0f},            // a full higher layer hides the lower
        {1.0f, 0.4f, 1, 0.6f * 3 + 0.4f * 6},
    };
    for (const Case& c : cases) {
        AnimationState* stateA = animation.GetState("a");
        AnimationState* stateB = animation.GetState("b");
        stateA->SetEnabled(true);
        stateA->SetWeight(c.weightA);
        stateB->SetEnabled(c.weightB > 0.0f);
        stateB->SetWeight(c.weightB);
        stateB->SetLayer(c.layerB);
        animation.Sample();
        EXPECT_NEAR(X(), c.x, 1e-4f) << c.weightA << " " << c.weightB << " " << c.layerB;
    }
}

// A component that culls is updated at once when its renderer becomes visible: the sample may
// switch on a child whose script destroys the object, renderer and all, inside the renderer's call.
TEST_F(LegacyAnimationTest, ARendererMadeVisibleMayHaveItsObjectDestroyedByTheUpdateItStarts) {
    AnimationClip& clip = NewClip("wake");
    const AnimationCurve x = Line(0, 0, 1, 2);
    const AnimationCurve active = Steps({{0, 1}, {1, 1}});
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
    clip.SetCurve("Child", kClassGameObject, PPtr<MonoScript>(), "m_IsActive", &active);
    auto* renderer = static_cast<Renderer*>(AddComponent(*m_Root, kClassMeshRenderer, nullptr, nullptr));
    ASSERT_NE(renderer, nullptr);
    Animation& animation = AddAnimation({&clip});
    animation.SetCullingType(kAnimateWhenVisible);
    m_Child->SetActive(false);
    OrvexTest::AddSaboteur(*m_Child);
    ASSERT_TRUE(animation.Play("wake", kPlayModeSameLayer));
    const PPtr<GameObject> root(m_Root);
    renderer->RendererBecameVisible();
    EXPECT_EQ(root.Get(), nullptr);
    m_Root = nullptr;
}

// The same with a second component that culls by that renderer: the first one's update destroys
// the renderer and the second component, whose call must not follow.
TEST_F(LegacyAnimationTest, ARendererMadeVisibleMayLoseItsOtherWatchersToTheUpdateItStarts) {
    GameObject* grand = CreateGameObject("Grand", "Transform", nullptr);
    grand->GetTransformPtr()->SetParent(m_Child->GetTransformPtr());
    grand->SetActive(false);
    OrvexTest::AddSaboteur(*grand);
    auto* renderer = static_cast<Renderer*>(AddComponent(*m_Child, kClassMeshRenderer, nullptr, nullptr));
    ASSERT_NE(renderer, nullptr);
    AnimationClip& idle = MakeSlideClip("idle");
    m_Clips.push_back(&idle);
    auto* watcher = static_cast<Animation*>(AddComponent(*m_Child, kClassAnimation, nullptr, nullptr));
    watcher->GetClips().push_back(&idle);
    watcher->SetCullingType(kAnimateWhenVisible);
    ASSERT_TRUE(watcher->Play("idle", kPlayModeSameLayer));
    AnimationClip& clip = NewClip("wake");
    const AnimationCurve active = Steps({{0, 1}, {1, 1}});
    clip.SetCurve("Child/Grand", kClassGameObject, PPtr<MonoScript>(), "m_IsActive", &active);
    Animation& animation = AddAnimation({&clip});
    animation.SetCullingType(kAnimateWhenVisible);
    ASSERT_TRUE(animation.Play("wake", kPlayModeSameLayer));
    const PPtr<GameObject> child(m_Child);
    renderer->RendererBecameVisible();
    EXPECT_EQ(child.Get(), nullptr);
    EXPECT_TRUE(animation.IsPlaying());
}

// A state with mixing transforms animates only those transforms (and, when recursive, what lies
// below them); one gained after the bindings were built takes effect at the next sample.
TEST_F(LegacyAnimationTest, MixingTransformsLimitWhichTransformsAStateMoves) {
    GameObject* leaf = CreateGameObject("Leaf", "Transform", nullptr);
    leaf->GetTransformPtr()->SetParent(m_Child->GetTransformPtr());
    Transform* root = m_Root->GetTransformPtr();
    Transform* child = m_Child->GetTransformPtr();
    Transform* leafTransform = leaf->GetTransformPtr();
    struct Mix {
        Transform* transform;
        bool recursive;
    };
    struct Case {
        std::vector<Mix> mixes;
        float root, child, leaf;
    } cases[] = {
        {{{child, false}}, 0, 4, 0},
        {{{child, true}}, 0, 4, 4},
        {{{root, false}, {leafTransform, true}}, 4, 0, 4},
        {{{child, false}, {child, true}}, 0, 4, 0},  // the first entry of a transform is kept
    };
    const AnimationCurve four = Line(0, 4, 1, 4);
    std::vector<AnimationClip*> clips;
    for (size_t i = 0; i < std::size(cases); ++i) {
        AnimationClip& clip = NewClip(("lift" + std::to_string(i)).c_str());
        for (const char* path : {"", "Child", "Child/Leaf"})
            clip.SetCurve(path, kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &four);
        clips.push_back(&clip);
    }
    Animation& animation = AddAnimation({clips[0], clips[1], clips[2], clips[3]});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "lift" + std::to_string(i);
        ASSERT_TRUE(animation.Play(name, kPlayModeSameLayer));
        animation.Sample();
        EXPECT_FLOAT_EQ(leafTransform->GetLocalPosition().x, 4.0f) << name << ": no mixing set moves every transform";
        for (Transform* t : {root, child, leafTransform}) t->SetLocalPosition(Vector3f(0, 0, 0));
        for (const Mix& mix : cases[i].mixes) animation.GetState(name)->AddMixingTransform(*mix.transform, mix.recursive);
        animation.Sample();
        EXPECT_FLOAT_EQ(root->GetLocalPosition().x, cases[i].root) << name;
        EXPECT_FLOAT_EQ(child->GetLocalPosition().x, cases[i].child) << name;
        EXPECT_FLOAT_EQ(leafTransform->GetLocalPosition().x, cases[i].leaf) << name;
    }
}

// A state mixing on every level of one long chain, its clip animating that chain and another beside
// it, binds in time: each transform of the other chain was walked to the top once per mixing
// transform, the product of the chain's depth and the two counts.
TEST_F(LegacyAnimationTest, AStateMixingOnEveryLevelOfALongChainBindsInTime) {
    constexpr int kDepth = 1999;
    AnimationClip& clip = NewClip("chains");
    const AnimationCurve x = Line(0, 3, 1, 3);
    std::vector<Transform*> levels[2];
    for (int side = 0; side < 2; ++side) {
        const char* name = side == 0 ? "Mixed" : "Beside";
        Transform* bottom = m_Root->GetTransformPtr();
        std::string path;
        for (int i = 0; i < kDepth; ++i) {
            GameObject* level = CreateGameObjectWithHideFlags(name, true, 0, "Transform", nullptr);
            OrvexTest::LinkUnder(*level->GetTransformPtr(), *bottom);
            bottom = level->GetTransformPtr();
            levels[side].push_back(bottom);
            path += (i == 0 ? "" : "/") + std::string(name);
            clip.SetCurve(path, kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
        }
    }
    Animation& animation = AddAnimation({&clip});
    ASSERT_TRUE(animation.Play("chains", kPlayModeSameLayer));
    for (Transform* level : levels[0]) animation.GetState("chains")->AddMixingTransform(*level, true);
    animation.Sample();
    for (int i : {0, kDepth / 2, kDepth - 1}) {
        EXPECT_FLOAT_EQ(levels[0][size_t(i)]->GetLocalPosition().x, 3.0f) << i;
        EXPECT_FLOAT_EQ(levels[1][size_t(i)]->GetLocalPosition().x, 0.0f) << i;
    }
}

// Weights each finite but summing past the largest float made every weight of the property 0: the
// masked blend then wrote a position of 0, the blend of all states wrote nothing.
TEST_F(LegacyAnimationTest, WeightsWhoseSumPassesTheLargestFloatStillShareTheProperty) {
    constexpr float huge = std::numeric_limits<float>::max();
    const AnimationCurve three = Line(0, 3, 1, 3), six = Line(0, 6, 1, 6);
    AnimationClip& b = NewClip("b");
    b.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &six);
    Animation& animation = AddAnimation({&b});
    // Past 32 candidates the component blends all states instead of the masked set.
    constexpr int kThrees = 33;
    for (int i = 0; i < kThrees; ++i) {
        AnimationClip& a = NewClip(("a" + std::to_string(i)).c_str());
        a.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &three);
        animation.GetClips().push_back(&a);
        m_Clips.push_back(&a);
    }
    for (int threes : {1, kThrees}) {
        for (int i = 0; i < kThrees; ++i) {
            AnimationState* a = animation.GetState("a" + std::to_string(i));
            a->SetEnabled(i < threes);
            a->SetWeight(huge);
        }
        animation.GetState("b")->SetEnabled(true);
        animation.GetState("b")->SetWeight(huge);
        m_Root->GetTransformPtr()->SetLocalPosition(Vector3f(-1, 0, 0));
        animation.Sample();
        EXPECT_NEAR(X(), (3.0f * float(threes) + 6.0f) / float(threes + 1), 1e-4f) << threes;
    }
}

TEST_F(LegacyAnimationTest, AQueuedCloneStoppedBeforeItStartsIsRemoved) {
    AnimationClip& loop = MakeSlideClip("loop", kWrapLoop);
    Animation& animation = AddAnimation({&loop});
    animation.Play("loop", kPlayModeSameLayer);
    AnimationState* clone = animation.QueueCrossFade("loop", 0.0f, kQueueAfterOthers, kPlayModeSameLayer);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "loop - Queued Clone");
    EXPECT_EQ(animation.GetStateCount(), 2);
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0 + 0.5);  // behind a loop the clone waits forever
    EXPECT_EQ(animation.GetStateCount(), 2);
    for (bool byName : {true, false}) {
        const int before = animation.GetStateCount();
        animation.Play("loop", kPlayModeQueue);
        EXPECT_EQ(animation.GetStateCount(), before + 1);
        if (byName) animation.Stop("loop"); else animation.Stop();
        animation.UpdateAnimation(t0 + 1.0);
        EXPECT_EQ(animation.GetStateCount(), 1) << byName;
    }
}

TEST_F(LegacyAnimationTest, AClipOfNoLengthKeepsFiniteTimes) {
    AnimationClip& clip = NewClip("instant");
    AnimationEvent event;
    event.functionName = "OnBare";
    clip.AddEvent(event);
    EXPECT_EQ(clip.GetRange(), std::make_pair(0.0f, 0.0f));
    Animation& animation = AddAnimation({&clip});
    for (int mode : {kWrapLoop, kWrapPingPong, kWrapDefault}) {
        animation.SetWrapMode(mode);
        animation.Play("instant", kPlayModeSameLayer);
        AnimationState* state = animation.GetState("instant");
        animation.UpdateAnimation(GetTimeManager().GetCurTime() + 0.3);
        EXPECT_TRUE(std::isfinite(state->GetWrappedTime())) << mode;
        EXPECT_TRUE(std::isfinite(state->GetNormalizedTime())) << mode;
        animation.SyncLayer(0);
        EXPECT_TRUE(std::isfinite(state->GetTime())) << mode;
    }
}

// The layer's means are weighted: weights of any size give one speed and time.
TEST_F(LegacyAnimationTest, ASyncedLayerOfWeightsNearTheFloatsEndKeepsItsStatesInStep) {
    AnimationClip& slow = MakeSlideClip("slow", kWrapLoop);
    AnimationClip& fast = MakeSlideClip("fast", kWrapLoop);
    Animation& animation = AddAnimation({&slow, &fast});
    animation.Play("slow", kPlayModeSameLayer);
    animation.Blend("fast", 1.0f, 0.0f);
    animation.GetState("fast")->SetSpeed(2.0f);
    animation.AddSyncedLayer(0);
    double time = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(time);
    for (float weight : {1.0f, 1e38f, 3e38f, 3.4028235e38f}) {
        for (const char* name : {"slow", "fast"}) {
            animation.GetState(name)->SetWeight(weight);
            animation.GetState(name)->SetTime(0.0f);
        }
        time += 0.2;
        animation.UpdateAnimation(time);
        for (const char* name : {"slow", "fast"}) {
            EXPECT_FLOAT_EQ(animation.GetState(name)->GetEffectiveSpeed(), 1.5f) << weight << name;
            EXPECT_FLOAT_EQ(animation.GetState(name)->GetTime(), 0.3f) << weight << name;
        }
        EXPECT_FLOAT_EQ(X(), 0.3f) << weight;
    }
}

TEST_F(LegacyAnimationTest, AnEventWithTwoParametersIsRefusedAndTheOthersStillRun) {
    OrvexTest::AddEventReceiver(*m_Root);
    OrvexTest::AddEventReceiver(*m_Root);
    AnimationEvent event;
    event.functionName = "TwoArguments";
    OrvexTest::LogCapture log;
    Animation& animation = AddAnimation({});
    EXPECT_TRUE(FireAnimationEvent(event, nullptr, animation));
    EXPECT_TRUE(OrvexTest::AnimationEventCalls().empty());
    EXPECT_EQ(CountContaining(log, "Failed to call AnimationEvent TwoArguments of class EventReceiver"), 2);
    event.functionName = "OnBare";
    EXPECT_TRUE(FireAnimationEvent(event, nullptr, animation));
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnBare()", "Quad:OnBare()"}));
    m_Root->SetActive(false);
    EXPECT_FALSE(FireAnimationEvent(event, nullptr, animation));
}

TEST_F(LegacyAnimationTest, AManagedEventParameterReadsTheClipRecordOnlyDuringTheCall) {
    OrvexTest::AddEventReceiver(*m_Root);
    AnimationEvent event;
    event.functionName = "OnEvent";
    event.intParameter = 7;
    Animation& animation = AddAnimation({});
    EXPECT_TRUE(FireAnimationEvent(event, nullptr, animation));
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnEvent(OnEvent,7)"}));
    ScriptRef<OrvexEngine::AnimationEvent> kept = OrvexTest::KeptAnimationEvent();
    OrvexTest::KeptAnimationEvent() = nullptr;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->nativeEvent, nullptr);
    EXPECT_EQ(kept->ownsNativeEvent, 0);
}

// The handler runs inside the state's own update: the removed state must outlive the walk.
TEST_F(LegacyAnimationTest, AnEventThatRemovesItsOwnClipEndsThatStatesWalk) {
    OrvexTest::AddEventReceiver(*m_Root);
    Animation& animation = AddAnimation({});
    for (int mode : {kWrapDefault, kWrapLoop, kWrapPingPong, kWrapClampForever}) {
        AnimationClip& clip = AddHandledSlide(animation, "doomed", mode, "OnDropClip");
        AddClipEvent(clip, 0.5f, "OnBare");
        ASSERT_TRUE(animation.Play("doomed", kPlayModeSameLayer));
        const double t0 = GetTimeManager().GetCurTime();
        animation.UpdateAnimation(t0);
        ScriptRef<ScriptObject> managed = ScriptRef<ScriptObject>::FromObject(animation.GetState("doomed")->GetScriptingObject());
        animation.UpdateAnimation(t0 + 1.3);
        EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnDropClip(doomed)"})) << mode;
        EXPECT_EQ(animation.GetState("doomed"), nullptr) << mode;
        EXPECT_EQ(FindNativeRecordSlot(managed.Get()) != nullptr ? *FindNativeRecordSlot(managed.Get()) : nullptr, nullptr) << mode;
        animation.UpdateAnimation(t0 + 2.0);
        EXPECT_EQ(animation.GetStateCount(), 0) << mode;
    }
}

// At a ping-pong bounce the events at the bounce's time fire once: with two there, the walk back
// started on the first of them, which fired again.
TEST_F(LegacyAnimationTest, APingPongBounceFiresEachEventAtItsTimeOnce) {
    OrvexTest::AddEventReceiver(*m_Root);
    AnimationClip& clip = MakeSlideClip("bounce", kWrapPingPong);
    // An added event goes ahead of those of its time: each pair lists "a" before "b".
    for (const char* name : {"b end", "a end"}) AddClipEvent(clip, 1.0f, "OnNamed", name);
    for (const char* name : {"b start", "a start"}) AddClipEvent(clip, 0.0f, "OnNamed", name);
    Animation& animation = AddAnimation({&clip});
    PassEvents(animation, clip, false, {0.5, 1.5, 2.5});
    EXPECT_EQ(OrvexTest::AnimationEventCalls(),
              (std::vector<std::string>{"Quad:OnNamed(a start)", "Quad:OnNamed(b start)", "Quad:OnNamed(a end)", "Quad:OnNamed(b end)",
                                        "Quad:OnNamed(b start)", "Quad:OnNamed(a start)"}));
}

// A wrap mode of no known value plays on past the end and fires no event, with an error at
// every step; the modes between and above the known ones all read so.
TEST_F(LegacyAnimationTest, AnUnknownWrapModeMovesTheTimeOnAndFiresNoEvents) {
    OrvexTest::AddEventReceiver(*m_Root);
    for (int mode : {3, 5, 6, 7, 9, -1}) {
        Animation& animation = AddAnimation({});
        AnimationClip& clip = AddHandledSlide(animation, "odd", mode, "OnNamed");
        OrvexTest::LogCapture log;
        PassEvents(animation, clip, false, {0.5, 1.5});
        EXPECT_TRUE(OrvexTest::AnimationEventCalls().empty()) << mode;
        EXPECT_EQ(CountContaining(log, "Unknown wrapMode"), 2) << mode;
        const AnimationState* state = animation.GetState("odd");
        ASSERT_NE(state, nullptr) << mode;
        EXPECT_FLOAT_EQ(state->GetWrappedTime(), 1.5f) << mode;
        EXPECT_TRUE(animation.IsPlaying()) << mode;
        DestroyObjectHighLevel(&animation, true);
    }
}

// A handler that rewinds its state in the step that starts the clip leaves the time where the
// step began: the pose must follow the rewind, not the step.
TEST_F(LegacyAnimationTest, AnEventThatRewindsItsStateShowsTheRewoundPose) {
    OrvexTest::AddEventReceiver(*m_Root);
    Animation& animation = AddAnimation({});
    for (int mode : {kWrapDefault, kWrapLoop, kWrapPingPong, kWrapClampForever}) {
        AnimationClip& clip = AddHandledSlide(animation, "rewound", mode, "OnRewind");
        ASSERT_TRUE(animation.Play("rewound", kPlayModeSameLayer));
        const double t0 = GetTimeManager().GetCurTime();
        animation.UpdateAnimation(t0);
        animation.UpdateAnimation(t0 + 0.5);
        EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnRewind(rewound)"})) << mode;
        EXPECT_EQ(animation.GetState("rewound")->GetTime(), 0.0f) << mode;
        EXPECT_NEAR(X(), 0.0f, 1e-5f) << mode;
        animation.UpdateAnimation(t0 + 0.6);
        EXPECT_NEAR(X(), 0.1f, 1e-5f) << mode;
        animation.RemoveClip(clip);
    }
}

// A curve of one key animates nothing, in the one-shot sample as in the component's: only the
// two-key curve of the clip moves its property.
TEST_F(LegacyAnimationTest, ACurveOfOneKeyIsLeftOutOfTheOneShotSample) {
    AnimationClip& clip = NewClip("single");
    m_Clips.push_back(&clip);
    const AnimationCurve one = Steps({{0.25f, 0.0f}});
    const AnimationCurve x = Line(0, 0, 1, 2);
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
    clip.SetCurve("Child", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.y", &one);
    clip.SetCurve("Child", kClassTransform, PPtr<MonoScript>(), "m_LocalScale.z", &one);
    clip.SetCurve("Child", kClassTransform, PPtr<MonoScript>(), "localRotation.w", &one);
    clip.SetCurve("Child", kClassGameObject, PPtr<MonoScript>(), "m_IsActive", &one);
    Transform& child = *m_Child->GetTransformPtr();
    child.SetLocalPosition(Vector3f(0.0f, 3.0f, 0.0f));
    const Quaternionf turned = NormalizeSafe(Quaternionf(0.0f, 0.6f, 0.0f, 0.8f));
    child.SetLocalRotation(turned);
    for (bool oneShot : {false, true}) {
        if (oneShot) {
            SampleAnimationClip(*m_Root, clip, 0.5f);
        } else {
            Animation& animation = AddAnimation({});
            animation.GetClips().push_back(&clip);
            animation.GetState("single")->SetEnabled(true);
            animation.GetState("single")->SetWeight(1.0f);
            animation.GetState("single")->SetTime(0.5f);
            animation.Sample();
            DestroyObjectHighLevel(&animation);
        }
        EXPECT_FLOAT_EQ(X(), 1.0f) << oneShot;
        EXPECT_EQ(child.GetLocalPosition().y, 3.0f) << oneShot;
        EXPECT_EQ(child.GetLocalScale().z, 1.0f) << oneShot;
        EXPECT_FLOAT_EQ(child.GetLocalRotation().y, turned.y) << oneShot;
        EXPECT_TRUE(m_Child->IsActive()) << oneShot;
        m_Root->GetTransformPtr()->SetLocalPosition(Vector3f(0.0f, 0.0f, 0.0f));
    }
}

// Switching a child on runs its scripts in the middle of a sample; one that destroys the
// animated object must not leave the sample writing into what it freed.
TEST_F(LegacyAnimationTest, AChildSwitchedOnByTheClipMayDestroyTheAnimatedObject) {
    for (bool oneShot : {false, true}) {
        if (m_Root == nullptr) {
            m_Root = CreateGameObject("Quad", "Transform", nullptr);
            m_Child = CreateGameObject("Child", "Transform", nullptr);
            m_Child->GetTransformPtr()->SetParent(m_Root->GetTransformPtr());
        }
        AnimationClip& clip = NewClip("wake");
        const AnimationCurve x = Line(0, 0, 1, 2);
        const AnimationCurve active = Steps({{0, 0}, {0.5f, 1}, {1, 1}});
        clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
        clip.SetCurve("Child", kClassGameObject, PPtr<MonoScript>(), "m_IsActive", &active);
        clip.SetCurve("Gone", kClassGameObject, PPtr<MonoScript>(), "m_IsActive", &active);
        clip.SetCurve("Child", kClassTransform, PPtr<MonoScript>(), "m_LocalScale.z", &x);
        Animation& animation = AddAnimation({&clip});
        m_Child->SetActive(false);
        OrvexTest::AddSaboteur(*m_Child);
        const PPtr<GameObject> root(m_Root);
        if (oneShot) {
            SampleAnimationClip(*m_Root, clip, 0.75f);
        } else {
            ASSERT_TRUE(animation.Play("wake", kPlayModeSameLayer));
            const double t0 = GetTimeManager().GetCurTime();
            animation.UpdateAnimation(t0);
            animation.UpdateAnimation(t0 + 0.75);
        }
        EXPECT_EQ(root.Get(), nullptr) << oneShot;
        m_Root = nullptr;
    }
}

// The animator's window fires the clip's own records: one that a handler's new events moved must
// not be read after it.
TEST_F(LegacyAnimationTest, AnEventThatAddsEventsToTheFiringClipReadsNoMovedRecord) {
    OrvexTest::AddEventReceiver(*m_Root);
    AnimationClip& clip = NewClip("growing");
    AddClipEvent(clip, 0.5f, "OnCopyEvent");
    Animation& animation = AddAnimation({&clip});
    OrvexTest::EventTargetClip() = ScriptRef<OrvexEngine::AnimationClip>::FromObject(ObjectToScriptingObject(&clip));
    clip.FireAnimationEvents(0.0f, 0.6f, animation);
    OrvexTest::EventTargetClip() = nullptr;
    EXPECT_EQ(clip.GetEvents().size(), 9u);
    // The copies went in ahead of the original, which fired once: the walk goes on past it.
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), std::vector<std::string>(1, "Quad:OnCopyEvent"));
    clip.FireAnimationEvents(0.0f, 0.6f, animation);
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), std::vector<std::string>(10, "Quad:OnCopyEvent"));
}

// A handler that adds its event again at every call: the animator's window and the state's
// walk fire each event once per pass (the second pass finds two), where the window reached the
// fired event again and again.
TEST_F(LegacyAnimationTest, AnEventThatAddsItselfAtEveryCallFiresOncePerPass) {
    OrvexTest::AddEventReceiver(*m_Root);
    for (bool window : {true, false}) {
        OrvexTest::AnimationEventCalls().clear();
        AnimationClip& clip = MakeSlideClip(window ? "echo window" : "echo state", kWrapLoop);
        AddClipEvent(clip, 0.5f, "OnEchoEvent");
        Animation& animation = AddAnimation({&clip});
        OrvexTest::EventTargetClip() = ScriptRef<OrvexEngine::AnimationClip>::FromObject(ObjectToScriptingObject(&clip));
        PassEvents(animation, clip, window, {0.6, 1.55});
        OrvexTest::EventTargetClip() = nullptr;
        EXPECT_EQ(clip.GetEvents().size(), 4u) << window;
        EXPECT_EQ(OrvexTest::AnimationEventCalls(), std::vector<std::string>(3, "Quad:OnEchoEvent")) << window;
        DestroyObjectHighLevel(&animation, true);
    }
}

// An event method may return a coroutine, whose first step runs as the event is fired: it may
// not destroy the animated object at once, out of the update that is walking its states.
TEST_F(LegacyAnimationTest, AnEventsCoroutineMayNotDestroyItsObjectAtOnce) {
    OrvexTest::AddEventReceiver(*m_Root);
    for (bool window : {true, false}) {
        OrvexTest::AnimationEventCalls().clear();
        AnimationClip& clip = MakeSlideClip(window ? "doom window" : "doom state");
        AddClipEvent(clip, 0.25f, "OnDestroyAtOnce");
        Animation& animation = AddAnimation({&clip});
        OrvexTest::LogCapture log;
        PassEvents(animation, clip, window, {0.5});
        EXPECT_EQ(OrvexTest::AnimationEventCalls(), std::vector<std::string>(1, "Quad:OnDestroyAtOnce")) << window;
        EXPECT_EQ(CountContaining(log, "immediately is not permitted"), 1) << window;
        ASSERT_EQ(Object::IDToPointer(m_Root->GetInstanceID()), m_Root) << window;
        DestroyObjectHighLevel(&animation, true);
    }
}

// "b" sorts ahead of "a" and is advanced first: the event of "a" clears the clip of "b" after the
// update read the flags of "b", and the sample must not evaluate the curves it freed.
TEST_F(LegacyAnimationTest, AClipClearedByAnotherStatesEventIsReboundBeforeTheSample) {
    OrvexTest::AddEventReceiver(*m_Root);
    AnimationClip& moving = MakeSlideClip("b");
    AnimationClip& clearing = NewClip("a");
    const AnimationCurve y = Line(0, 0, 1, 1);
    clearing.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.y", &y);
    AddClipEvent(clearing, 0.25f, "OnClearCurves");
    Animation& animation = AddAnimation({&moving, &clearing});
    ASSERT_TRUE(animation.Play("b", kPlayModeSameLayer));
    animation.Blend("a", 1.0f, 0.0f);
    animation.GetState("a")->SetWeight(1.0f);
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0);
    OrvexTest::EventTargetClip() = ScriptRef<OrvexEngine::AnimationClip>::FromObject(ObjectToScriptingObject(&moving));
    animation.UpdateAnimation(t0 + 0.5);
    OrvexTest::EventTargetClip() = nullptr;
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnClearCurves()"}));
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_NEAR(m_Root->GetTransformPtr()->GetLocalPosition().y, 0.5f, 1e-5f);
}

// The states sort as "c", "b", "a". The event of "b" lifts "a" to a higher layer and samples, which
// sorts "a" to the front, behind the walk: "a" stood still for that frame, and its event fired a
// frame late.
TEST_F(LegacyAnimationTest, AStateSortedAheadBySampleFromAnEventStillAdvancesThatFrame) {
    OrvexTest::AddEventReceiver(*m_Root);
    AnimationClip& c = MakeSlideClip("c");
    AnimationClip& b = MakeSlideClip("b");
    AnimationClip& a = MakeSlideClip("a");
    AddClipEvent(b, 0.25f, "OnLiftAndSample", "a");
    AddClipEvent(a, 0.4f, "OnBare");
    Animation& animation = AddAnimation({&c, &b, &a});
    ASSERT_TRUE(animation.Play("c", kPlayModeSameLayer));
    animation.Blend("b", 1.0f, 0.0f);
    animation.Blend("a", 1.0f, 0.0f);
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0);
    animation.UpdateAnimation(t0 + 0.5);
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnLiftAndSample(a)", "Quad:OnBare()"}));
    for (const char* name : {"a", "b", "c"}) EXPECT_FLOAT_EQ(animation.GetState(name)->GetTime(), 0.5f) << name;
    EXPECT_EQ(animation.GetState("a")->GetLayer(), 1);
}

// A clone waiting in the queue that a new clip of its name replaces, or that goes with a clip of
// its name, leaves the queue with it.
TEST_F(LegacyAnimationTest, AQueuedCloneDeletedByNameLeavesTheQueue) {
    for (bool byRemove : {false, true}) {
        AnimationClip& loop = MakeSlideClip("loop", kWrapOnce);
        AnimationClip& other = NewClip("other");
        m_Clips.push_back(&other);
        Animation& animation = AddAnimation({&loop});
        ASSERT_TRUE(animation.Play("loop", kPlayModeSameLayer));
        AnimationState* clone = animation.QueueCrossFade("loop", 0.0f, kQueueAfterOthers, kPlayModeSameLayer);
        ASSERT_NE(clone, nullptr);
        const std::string name = clone->GetName();
        animation.AddClip(other, name, Animation::kWholeClipFirst, Animation::kWholeClipLast, false);
        m_Clips.push_back(animation.GetState(name)->GetClip());
        if (byRemove) animation.RemoveClip(name);
        AnimationState* replacement = animation.GetState(name);
        EXPECT_EQ(replacement != nullptr, !byRemove);
        const double t0 = GetTimeManager().GetCurTime();
        animation.UpdateAnimation(t0 + 2.0);  // "loop" has ended: a queued entry would start now
        if (replacement != nullptr) {
            EXPECT_FALSE(replacement->GetEnabled());
        }
        animation.Stop();
        animation.UpdateAnimation(t0 + 3.0);
        EXPECT_EQ(animation.GetStateCount(), byRemove ? 1 : 2) << byRemove;
        DestroyObjectHighLevel(&animation, true);
    }
}

// The copies go in ahead of the event that fired, behind the state's cursor: they fire from the
// next pass, and the event that added them does not fire again in this one.
TEST_F(LegacyAnimationTest, AnEventThatAddsEventsBehindTheCursorFiresOncePerPass) {
    OrvexTest::AddEventReceiver(*m_Root);
    AnimationClip& clip = MakeSlideClip("growing", kWrapLoop);
    AddClipEvent(clip, 0.5f, "OnCopyEvent");
    Animation& animation = AddAnimation({&clip});
    ASSERT_TRUE(animation.Play("growing", kPlayModeSameLayer));
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0);
    OrvexTest::EventTargetClip() = ScriptRef<OrvexEngine::AnimationClip>::FromObject(ObjectToScriptingObject(&clip));
    animation.UpdateAnimation(t0 + 0.6);
    OrvexTest::EventTargetClip() = nullptr;
    EXPECT_EQ(clip.GetEvents().size(), 9u);
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), std::vector<std::string>(1, "Quad:OnCopyEvent"));
    animation.UpdateAnimation(t0 + 1.6);
    EXPECT_EQ(OrvexTest::AnimationEventCalls(), std::vector<std::string>(10, "Quad:OnCopyEvent"));
}

// An event added between updates, ahead of those already passed, shifts the clip's events under
// the state's cursor: the passed ones do not fire again and the next one still fires.
TEST_F(LegacyAnimationTest, AnEventAddedBetweenUpdatesLeavesThePassedEventsPassed) {
    OrvexTest::AddEventReceiver(*m_Root);
    for (int mode : {kWrapDefault, kWrapLoop, kWrapPingPong}) {
        OrvexTest::AnimationEventCalls().clear();
        AnimationClip& clip = MakeSlideClip("steps", mode);
        AddClipEvent(clip, 0.5f, "OnStep", "", 1.0f);
        AddClipEvent(clip, 0.8f, "OnStep", "", 2.0f);
        Animation& animation = AddAnimation({&clip});
        ASSERT_TRUE(animation.Play("steps", kPlayModeSameLayer));
        const double t0 = GetTimeManager().GetCurTime();
        animation.UpdateAnimation(t0);
        animation.UpdateAnimation(t0 + 0.6);
        AddClipEvent(clip, 0.1f, "OnStep", "", 3.0f);
        animation.UpdateAnimation(t0 + 0.7);
        animation.UpdateAnimation(t0 + 0.9);
        EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnStep(1.000000)", "Quad:OnStep(2.000000)"}))
            << mode;
        DestroyObjectHighLevel(&animation, true);
    }
}

// A handler that turns the state round leaves it at its event, at the time the event was reached
// in this pass, and it plays back from there.
TEST_F(LegacyAnimationTest, AnEventThatReversesTheStateTurnsItAtTheEvent) {
    OrvexTest::AddEventReceiver(*m_Root);
    const struct { int mode; float from, step, eventTime, turnTime; } cases[] = {
        {kWrapOnce, 0.0f, 0.5f, 0.25f, 0.25f},
        {kWrapDefault, 0.0f, 0.5f, 0.25f, 0.25f},
        {kWrapLoop, 0.75f, 0.5f, 0.25f, 1.25f},  // reached after the wrap, in the second pass
        {kWrapLoop, 0.0f, 0.5f, 0.25f, 0.25f},
        {kWrapPingPong, 0.0f, 0.5f, 0.25f, 0.25f},
    };
    for (const auto& c : cases) {
        OrvexTest::AnimationEventCalls().clear();
        AnimationClip& clip = MakeSlideClip("turn", c.mode);
        AddClipEvent(clip, c.eventTime, "OnReverse", "turn");
        Animation& animation = AddAnimation({&clip});
        ASSERT_TRUE(animation.Play("turn", kPlayModeSameLayer));
        AnimationState* state = animation.GetState("turn");
        const double t0 = GetTimeManager().GetCurTime();
        state->SetTime(c.from);
        animation.UpdateAnimation(t0 + c.step);
        EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnReverse(turn)"})) << c.mode;
        EXPECT_FLOAT_EQ(state->GetWrappedTime(), c.eventTime) << c.mode;
        EXPECT_FLOAT_EQ(state->GetTime(), c.turnTime) << c.mode;
        animation.UpdateAnimation(t0 + c.step + 0.1);
        EXPECT_NEAR(state->GetWrappedTime(), c.eventTime - 0.1f, 1e-5f) << c.mode;
        EXPECT_NEAR(X(), c.eventTime - 0.1f, 1e-5f) << c.mode;
        DestroyObjectHighLevel(&animation, true);
    }
}

// A clone queued from a clone shares that clone's own table (made by a rebind) until the next
// rebind: the first clone, stopped and deleted, must not take the table from under the second.
TEST_F(LegacyAnimationTest, ACloneOfACloneOutlivesTheTableItShared) {
    AnimationClip& walk = MakeSlideClip("walk", kWrapLoop);
    Animation& animation = AddAnimation({&walk});
    ASSERT_TRUE(animation.Play("walk", kPlayModeSameLayer));
    const double t0 = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t0);
    AnimationState* first = animation.QueueCrossFade("walk", 0.0f, 1, kPlayModeSameLayer);
    ASSERT_NE(first, nullptr);
    const AnimationCurve y = Line(0, 0, 1, 1);
    walk.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.y", &y);  // rebinds every state
    animation.UpdateAnimation(t0 + 0.1);
    EXPECT_NEAR(X(), 0.1f, 1e-5f);
    AnimationState* second = animation.QueueCrossFade(first->GetName(), 0.0f, 1, kPlayModeSameLayer);
    ASSERT_NE(second, nullptr);
    animation.UpdateAnimation(t0 + 0.3);
    EXPECT_EQ(animation.GetState("walk - Queued Clone"), nullptr);
    EXPECT_NEAR(X(), 0.3f, 1e-5f);  // the second clone's time counts from the time manager's
    animation.UpdateAnimation(t0 + 0.4);  // the first clone has been freed by now
    EXPECT_NEAR(X(), 0.4f, 1e-5f);
}

// Frames become times through the sample rate: one that is no positive number gives no times.
// A clip not marked legacy is told of as the states are first built, by whichever call builds them;
// a script told of the line may destroy the component's object, or ask for the states itself.
Animation* s_Told = nullptr;
GameObject* s_Doomed = nullptr;
int s_CountSeen = -1;

void DestroyTheDoomedOnTheLine(const char*, const char*, int) {
    GameObject* doomed = std::exchange(s_Doomed, nullptr);
    if (doomed != nullptr) DestroyObjectHighLevel(doomed, true);
}

void CountTheStatesOnTheLine(const char*, const char*, int) {
    if (s_Told != nullptr) s_CountSeen = std::exchange(s_Told, nullptr)->GetStateCount();
}

TEST_F(LegacyAnimationTest, AScriptToldOfAClipNotMarkedLegacyFindsTheStatesBuiltAndMayDestroyTheComponent) {
    struct Case {
        const char* name;
        std::function<void(Animation&)> call;
    };
    const Case cases[] = {
        {"Play", [](Animation& a) { a.Play("slide", kPlayModeSameLayer); }},
        {"PlayDefault", [](Animation& a) { a.PlayDefault(kPlayModeAllLayers); }},
        {"CrossFade", [](Animation& a) { a.CrossFade("slide", 0.3f, kPlayModeSameLayer); }},
        {"Blend", [](Animation& a) { a.Blend("slide", 1.0f, 0.3f); }},
        {"QueueCrossFade", [](Animation& a) { a.QueueCrossFade("slide", 0.3f, kQueueAfterOthers, kPlayModeSameLayer); }},
        {"a missing state", [](Animation& a) { a.CrossFade("missing", 0.3f, kPlayModeSameLayer); }},
        {"GetStateAtIndex", [](Animation& a) { a.GetStateAtIndex(0); }},
        {"GetStateCount", [](Animation& a) { a.GetStateCount(); }},
    };
    for (const Case& c : cases) {
        for (bool destroy : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (destroy ? ", destroying" : ", counting"));
            if (m_Root == nullptr) m_Root = CreateGameObject("Quad", "Transform", nullptr);
            AnimationClip& generic = MakeSlideClip("generic");
            generic.SetAnimationType(AnimationClip::kGeneric);
            AnimationClip& slide = MakeSlideClip("slide");
            Animation& animation = AddAnimation({&generic, &slide});
            animation.SetClip(&slide);
            s_Told = &animation;
            s_CountSeen = -1;
            s_Doomed = destroy ? m_Root : nullptr;
            OrvexTest::LogCapture log;
            SetScriptLogCallback(destroy ? &DestroyTheDoomedOnTheLine : &CountTheStatesOnTheLine, false);
            c.call(animation);
            SetScriptLogCallback(nullptr, false);
            EXPECT_EQ(CountContaining(log, "must be marked as Legacy"), 1);
            if (destroy) {
                EXPECT_EQ(s_Doomed, nullptr);
                m_Root = nullptr;
                continue;
            }
            EXPECT_EQ(s_CountSeen, 1);
            int slides = 0;
            for (int i = 0; i < animation.GetStateCount(); ++i) slides += animation.GetStateAtIndex(i)->GetName() == "slide";
            EXPECT_EQ(slides, 1);
            DestroyObjectHighLevel(&animation, true);
        }
    }
}

TEST_F(LegacyAnimationTest, AFrameRangeOfAClipWithoutASampleRateIsRefused) {
    AnimationClip& clip = MakeSlideClip("source");
    Animation& animation = AddAnimation({&clip});
    for (float rate : {0.0f, -30.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        clip.SetSampleRate(rate);
        OrvexTest::LogCapture log;
        animation.AddClip(clip, "part", 0, 30, false);
        EXPECT_EQ(animation.GetClipCount(), 1) << rate;
        EXPECT_EQ(CountContaining(log, "sample rate"), 1) << rate;
    }
    clip.SetSampleRate(60.0f);
    animation.AddClip(clip, "part", 0, 30, false);
    ASSERT_EQ(animation.GetClipCount(), 2);
    AnimationClip* part = animation.GetState("part")->GetClip();
    m_Clips.push_back(part);
    EXPECT_EQ(part->GetRange(), std::make_pair(0.0f, 0.5f));
}

// At a tiny sample rate the frames' times pass the float range: the copy's keys were shifted to an
// infinite time (and a loop frame put one sample past the end there), giving a clip of infinite
// length. Such a range is refused as one without a rate is; one whose times stay finite is copied.
TEST_F(LegacyAnimationTest, AFrameRangeWhoseTimesPassTheFloatRangeIsRefused) {
    struct Case {
        float rate;
        int firstFrame, lastFrame;
        bool loop;
    };
    const Case refused[] = {
        {1e-30f, Animation::kWholeClipFirst, 30, false},
        {1e-38f, 0, 30, false},
        {1e-30f, 0, Animation::kWholeClipLast, true},
        // The range ends in the float range, its loop frame one sample later does not.
        {5e-39f, 0, 1, true},
    };
    AnimationClip& clip = MakeSlideClip("source");
    Animation& animation = AddAnimation({&clip});
    for (const Case& c : refused) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " frames " << c.firstFrame << " to " << c.lastFrame << " loop " << c.loop);
        clip.SetSampleRate(c.rate);
        OrvexTest::LogCapture log;
        animation.AddClip(clip, "part", c.firstFrame, c.lastFrame, c.loop);
        EXPECT_EQ(animation.GetClipCount(), 1);
        EXPECT_EQ(CountContaining(log, "sample rate"), 1);
    }
    clip.SetSampleRate(5e-39f);
    animation.AddClip(clip, "part", 0, 1, false);
    ASSERT_EQ(animation.GetClipCount(), 2);
    AnimationClip* part = animation.GetState("part")->GetClip();
    m_Clips.push_back(part);
    EXPECT_EQ(part->GetRange(), std::make_pair(0.0f, 1.0f));
}

// A frame range cut inside a segment keeps the motion there: the key made at the cut of a float
// curve (the material's alpha here) had flat slopes, so the copy eased in and out of its ends
// where the source, and the copy's own position, ran straight on.
TEST_F(LegacyAnimationTest, AFrameRangeCutInsideASegmentKeepsThePropertysMotion) {
    AnimationClip& clip = NewClip("source");
    const AnimationCurve line = Line(0, 0, 2, 2);
    clip.SetCurve("", kClassMaterial, PPtr<MonoScript>(), "_Color.a", &line);
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &line);
    clip.SetSampleRate(60.0f);
    Animation& animation = AddAnimation({&clip});
    animation.AddClip(clip, "part", 30, 90, false);
    ASSERT_EQ(animation.GetClipCount(), 2);
    AnimationClip* part = animation.GetState("part")->GetClip();
    m_Clips.push_back(part);
    ASSERT_EQ(part->GetFloatCurves().size(), 1u);
    ASSERT_EQ(part->GetPositionCurves().size(), 1u);
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        EXPECT_NEAR(part->GetFloatCurves()[0].curve.Evaluate(t), 0.5f + t, 1e-5f) << t;
        EXPECT_NEAR(part->GetPositionCurves()[0].curve.EvaluateClamped(t).x, 0.5f + t, 1e-5f) << t;
    }
}

TEST(AnimationClipStorage, AClipRoundTripsByteForByteAndMatchesItsTypeTree) {
    for (bool compressed : {false, true}) {
        AnimationClip& clip = MakeShowClip("stored");
        clip.SetCompressed(compressed);
        dynamic_array<uint8_t> first(kMemTempAlloc), second(kMemTempAlloc), third(kMemTempAlloc);
        WriteObjectToBuffer(clip, first, 0);
        AnimationClip& back = NewClip("other");
        ReadObjectFromBuffer(back, first, 0);
        back.FinishLoad(kAwakeFromRead);
        WriteObjectToBuffer(back, second, 0);
        EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.end()), std::vector<uint8_t>(second.begin(), second.end()))
            << compressed;
        EXPECT_EQ(back.GetRotationCurves().size(), 1u);
        EXPECT_EQ(back.GetEvents().size(), 2u);
        EXPECT_EQ(back.GetEvents()[1].data, "end");
        EXPECT_EQ(back.GetRange(), clip.GetRange());
        TypeTree tree;
        BuildTypeTree(clip, tree, 0);
        EXPECT_TRUE(SerializeTest::TypeTreeMatchesBytes(tree, first.data(), first.size())) << compressed;
        Object::DestroySingleObject(&clip);
        Object::DestroySingleObject(&back);
    }
}

TEST(AnimationClipStorage, CompressedWritesReportNegativeTimesOnce) {
    AnimationClip& clip = NewClip("early");
    clip.SetCompressed(true);
    for (float start : {-0.5f, -1.0f}) {
        auto& record = clip.GetRotationCurves().emplace_back();
        record.curve.AddKey(KeyframeTpl<Quaternionf>(start, Quaternionf()));
        record.curve.AddKey(KeyframeTpl<Quaternionf>(1.0f, Quaternionf()));
    }
    OrvexTest::LogCapture log;
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(clip, bytes, 0);
    EXPECT_EQ(CountContaining(log, "contains negative time keys"), 1);
    Object::DestroySingleObject(&clip);
}

TEST(CurveKeyEditing, EndKeysNextToAnEqualTimeSmoothToFiniteSlopes) {
    AnimationCurve curve(kMemTempAlloc);
    curve.AddKey(Keyframe(0.0f, 0.0f));
    curve.AddKey(Keyframe(0.000001f, 1.0f));
    curve.AddKey(Keyframe(1.0f, 2.0f));
    curve.AddKey(Keyframe(1.000001f, 3.0f));
    for (int index : {0, 3}) {
        SmoothKeyTangent(curve, index, 0.0f);
        EXPECT_TRUE(std::isfinite(curve.GetKey(index).inSlope)) << index;
    }
    EXPECT_EQ(AddKeySmoothed(curve, 1.0f, 5.0f), -1);
    AnimationCurveVec3 merged(kMemTempAlloc);
    MergeComponentCurve(Line(0, 1, 1, 2), 1, merged);
    ASSERT_EQ(merged.GetKeyCount(), 2);
    EXPECT_EQ(merged.GetKey(1).value.x, 0.0f);
    EXPECT_EQ(merged.GetKey(1).value.y, 2.0f);
    EXPECT_EQ(merged.GetKey(1).value.z, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

TEST(PropertyBinding, MaterialAttributesChooseSlotPropertyAndComponent) {
    GameObject* holder = CreateGameObject("Holder", "Transform", nullptr);
    const int32_t color = Quillet::FastPropertyName("_Color").index;
    const int32_t texture = Quillet::FastPropertyName("_MainTex").index;
    struct Case {
        const char* attribute;
        bool binds;
        uint32_t kind;
        int component;
        uintptr_t material;
        int32_t property;
    } cases[] = {
        {"[1]._Color.a", true, kTargetMaterialColor, 3, 1, color},
        {"_Color.x", true, kTargetMaterialColor, 0, 0, color},
        {"_Color.r", true, kTargetMaterialColor, 0, 0, color},
        {"_Color.red", false, 0, 0, 0, -1},
        {"_Color", true, kTargetMaterialFloat, 0, 0, color},
        {"_MainTex.offset.y", true, kTargetMaterialScaleOffset, 3, 0, texture},
        {"_MainTex.scale.x", true, kTargetMaterialScaleOffset, 0, 0, texture},
        {"[2_Color", false, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        CurveTarget target;
        EXPECT_EQ(ResolveCurveTarget(kClassMaterial, *holder, c.attribute, target), c.binds) << c.attribute;
        if (!c.binds) continue;
        EXPECT_EQ(target.GetKind(), c.kind) << c.attribute;
        EXPECT_EQ(int(target.targetType >> 28), c.component) << c.attribute;
        EXPECT_EQ(target.targetAddress, c.material) << c.attribute;
        EXPECT_EQ(target.propertyID, c.property) << c.attribute;
    }
    DestroyObjectHighLevel(holder, true);
}

}}  // namespace ::ORVEX_FILE_ID

TEST(ClipRangeCopy, ARangeIsCutShiftedAndClosedWithALoopFrame) {
    using namespace ORVEX_FILE_ID;
    AnimationClip& source = NewClip("source");
    source.SetSampleRate(30.0f);
    const AnimationCurve x = Line(0, 0, 3, 3);
    source.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
    const AnimationCurve shortOne = Line(0, 0, 1.0005f, 1);
    source.SetCurve("", kClassMaterial, PPtr<MonoScript>(), "_Color.a", &shortOne);

    AnimationClip& forward = NewClip("forward");
    AnimationClip& reversed = NewClip("reversed");
    CopyClipRange(source, forward, 1, 2, true);
    CopyClipRange(source, reversed, 2, 1, true);
    ASSERT_EQ(forward.GetPositionCurves().size(), 1u);
    // The float curve has under 0.001 s inside the range: nothing copied.
    EXPECT_TRUE(forward.GetFloatCurves().empty());
    const auto& keys = forward.GetPositionCurves()[0].curve.GetKeys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_FLOAT_EQ(keys[0].time, 0.0f);
    EXPECT_FLOAT_EQ(keys[0].value.x, 1.0f);
    EXPECT_FLOAT_EQ(keys[1].time, 1.0f);
    EXPECT_FLOAT_EQ(keys[1].value.x, 2.0f);
    EXPECT_NEAR(keys[2].time, 1.0f + 1.0f / 30.0f, 1e-6f);
    EXPECT_FLOAT_EQ(keys[2].value.x, keys[0].value.x);
    const auto& mirrored = reversed.GetPositionCurves()[0].curve.GetKeys();
    ASSERT_EQ(mirrored.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(mirrored[i].time, keys[i].time);
        EXPECT_EQ(mirrored[i].value.x, keys[i].value.x);
    }
    for (AnimationClip* clip : {&source, &forward, &reversed}) Object::DestroySingleObject(clip);
}

// A key just before the range's end is kept whenever it lies before the end key the copy closes
// with, whether that end key is a source key after or before the end or a value evaluated there.
TEST(ClipRangeCopy, KeysJustBeforeTheRangesEndAreKept) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        std::initializer_list<std::pair<float, float>> keys;
        std::vector<float> expectedTimes;  // of the copy of [1, 2], before the shift
    };
    const Case cases[] = {
        {{{0, 0}, {1, 1}, {1.9992f, 2}, {2.0002f, 3}, {3, 4}}, {1, 1.9992f, 2.0002f}},
        {{{0, 0}, {1, 1}, {1.9991f, 2}, {1.9996f, 3}, {3, 4}}, {1, 1.9991f, 1.9996f}},
        {{{0, 0}, {1, 1}, {1.5f, 2}, {1.9985f, 3}, {3, 4}}, {1, 1.5f, 1.9985f, 2}},
        {{{0, 0}, {1, 1}, {1.0004f, 2}, {1.5f, 3}, {2, 4}}, {1, 1.0004f, 1.5f, 2}},
    };
    for (const Case& c : cases) {
        AnimationClip& source = NewClip("source");
        const AnimationCurve curve = Steps(c.keys);
        source.SetCurve("", kClassMaterial, PPtr<MonoScript>(), "_Color.a", &curve);
        AnimationClip& copy = NewClip("copy");
        CopyClipRange(source, copy, 1, 2, false);
        ASSERT_EQ(copy.GetFloatCurves().size(), 1u);
        const auto& keys = copy.GetFloatCurves()[0].curve.GetKeys();
        std::vector<float> times;
        for (const auto& key : keys) times.push_back(key.time + 1.0f);
        EXPECT_EQ(times.size(), c.expectedTimes.size()) << "third source key at " << c.keys.begin()[2].first;
        for (size_t i = 0; i < std::min(times.size(), c.expectedTimes.size()); ++i)
            EXPECT_NEAR(times[i], c.expectedTimes[i], 1e-5f) << i;
        for (AnimationClip* clip : {&source, &copy}) Object::DestroySingleObject(clip);
    }
}

namespace { namespace ORVEX_FILE_ID {

// A speed or time that is no number (or infinite) from a script leaves the state's time finite,
// where it had made the time, and every value the clip animates, no number for good.
TEST_F(LegacyAnimationTest, AStateSpeedOrTimeOfNoNumberKeepsTheTimeFinite) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    Animation& animation = AddAnimation({&MakeSlideClip("slide", kWrapLoop)});
    animation.Play("slide", kPlayModeSameLayer);
    AnimationState* state = animation.GetState("slide");
    double t = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t += 0.25);
    for (float bad : {nan, inf, -inf}) {
        state->SetSpeed(bad);
        animation.UpdateAnimation(t += 0.25);
        EXPECT_TRUE(std::isfinite(state->GetTime())) << "speed " << bad;
        EXPECT_TRUE(std::isfinite(X())) << "speed " << bad;
        state->SetSpeed(1.0f);
        const double before = state->GetTime();
        state->SetTime(bad);
        EXPECT_EQ(state->GetTime(), before) << "time " << bad;
        state->SetNormalizedTime(bad);
        EXPECT_EQ(state->GetTime(), before) << "normalized time " << bad;
        animation.UpdateAnimation(t += 0.25);
        EXPECT_TRUE(std::isfinite(X())) << "time " << bad;
    }
    animation.CrossFade("slide", nan, kPlayModeSameLayer);
    animation.UpdateAnimation(t += 0.25);
    EXPECT_TRUE(std::isfinite(state->GetWeight()));
    // The clip sampled by itself at such a time shows its start.
    for (float bad : {nan, inf}) {
        SampleAnimationClip(*m_Root, *state->GetClip(), bad);
        EXPECT_FLOAT_EQ(X(), 0.0f) << bad;
    }
}

// A synced layer keeps its states at one normalised time; one state whose speed is no number (or
// infinite), or whose clip has no end, made the means no number or dragged them toward 0, and every
// state of the layer stood still from then on. Such a state runs (or stands) by itself.
TEST_F(LegacyAnimationTest, ASyncedStateOfNoSpeedOrWithoutEndLeavesTheOthersRunning) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float speed;
        bool endless;
        float otherTime;
    };
    for (const Case& c : {Case{"speed of no number", nan, false, 0.0f}, Case{"infinite speed", inf, false, 0.0f},
                          Case{"clip without end", 1.0f, true, 0.6f}}) {
        AnimationClip& otherClip = MakeSlideClip("other", kWrapLoop);
        if (c.endless) {
            PPtrCurve objects;
            objects.curve.resize(2);
            objects.curve[1].time = 1.0f;
            otherClip.GetPPtrCurves().push_back(objects);
            otherClip.SetSampleRate(0.0f);
            otherClip.ClipWasModified(false);
        }
        Animation& animation = AddAnimation({&MakeSlideClip("slide", kWrapLoop), &otherClip});
        animation.AddSyncedLayer(0);
        animation.Blend("slide", 1.0f, 0.0f);
        animation.Blend("other", 1.0f, 0.0f);
        AnimationState* slide = animation.GetState("slide");
        AnimationState* other = animation.GetState("other");
        other->SetSpeed(c.speed);
        double t = GetTimeManager().GetCurTime();
        animation.UpdateAnimation(t);
        for (int step = 1; step <= 3; ++step) {
            animation.UpdateAnimation(t += 0.2);
            EXPECT_NEAR(slide->GetTime(), 0.2 * step, 1e-4) << c.name << " " << step;
            EXPECT_TRUE(std::isfinite(X())) << c.name << " " << step;
        }
        EXPECT_NEAR(other->GetTime(), c.otherTime, 1e-4) << c.name;
        DestroyObjectHighLevel(m_Root, true);
        m_Root = CreateGameObject("Quad", "Transform", nullptr);
    }
}

// Keys stored out of order sample finite values; keys stored at a time of no number are
// dropped when the clip loads, where they made every sample of their curve no number.
TEST_F(LegacyAnimationTest, StoredKeysOutOfOrderOrAtNoTimeSampleFiniteValues) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    enum { kSwapped, kLastAtNoTime, kMiddleAtNoTime };
    for (int c : {kSwapped, kLastAtNoTime, kMiddleAtNoTime}) {
        AnimationClip& clip = MakeSlideClip("stored", kWrapLoop);
        auto& keys = clip.GetPositionCurves()[0].curve.GetKeys();
        if (c == kSwapped) std::swap(keys[0].time, keys[1].time);
        if (c == kLastAtNoTime) keys[1].time = nan;
        if (c == kMiddleAtNoTime) keys.insert(keys.begin() + 1, {nan, keys[0].value});
        OrvexTest::LogCapture log;
        clip.FinishLoad(0);
        EXPECT_EQ(CountContaining(log, "at a time that is no number"), c == kSwapped ? 0 : 1) << c;
        Animation& animation = AddAnimation({&clip});
        animation.Play("stored", kPlayModeSameLayer);
        const double t0 = GetTimeManager().GetCurTime();
        for (double t : {0.0, 0.3, 0.6, 1.2}) {
            animation.UpdateAnimation(t0 + t);
            EXPECT_TRUE(std::isfinite(X())) << c << " " << t;
        }
        SampleAnimationClip(*m_Root, clip, 0.5f);
        EXPECT_TRUE(std::isfinite(X())) << c;
        DestroyObjectHighLevel(m_Root, true);
        m_Root = CreateGameObject("Quad", "Transform", nullptr);
    }
}

// Keys stored with a value that is no finite number, or a slope of no number or -infinity, made
// the samples of their segments no number, which the transform took: they are dropped when the
// clip loads. A slope of +infinity marks a step and is kept.
TEST_F(LegacyAnimationTest, StoredKeysOfNoNumberAreDroppedWhenTheClipLoads) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*damage)(KeyframeTpl<Vector3f>&);
        bool dropped;
    };
    const Case cases[] = {
        {"value of no number", [](KeyframeTpl<Vector3f>& key) { key.value.y = nan; }, true},
        {"infinite value", [](KeyframeTpl<Vector3f>& key) { key.value.x = -inf; }, true},
        {"in slope of no number", [](KeyframeTpl<Vector3f>& key) { key.inSlope.x = nan; }, true},
        {"out slope of -infinity", [](KeyframeTpl<Vector3f>& key) { key.outSlope.z = -inf; }, true},
        {"stepped", [](KeyframeTpl<Vector3f>& key) { key.outSlope.x = inf; }, false},
    };
    for (const Case& c : cases) {
        AnimationClip& clip = MakeSlideClip("stored", kWrapLoop);
        auto& keys = clip.GetPositionCurves()[0].curve.GetKeys();
        keys.insert(keys.begin() + 1, {0.5f, Vector3f(0.5f, 0.0f, 0.0f)});
        c.damage(keys[1]);
        OrvexTest::LogCapture log;
        clip.FinishLoad(0);
        EXPECT_EQ(CountContaining(log, "whose value or slope is no number"), c.dropped ? 1 : 0) << c.name;
        EXPECT_EQ(keys.size(), c.dropped ? 2u : 3u) << c.name;
        Animation& animation = AddAnimation({&clip});
        animation.Play("stored", kPlayModeSameLayer);
        const double t0 = GetTimeManager().GetCurTime();
        for (double t : {0.25, 0.75}) {
            animation.UpdateAnimation(t0 + t);
            const Vector3f p = m_Root->GetTransformPtr()->GetLocalPosition();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.name << " " << t;
        }
        DestroyObjectHighLevel(m_Root, true);
        m_Root = CreateGameObject("Quad", "Transform", nullptr);
    }
}

// A script's curve with keys of such a value or slope, set on a clip, is cleaned as a loaded one is:
// its keys went into the clip as they were, and the transform or property took their no number.
TEST_F(LegacyAnimationTest, KeysOfNoNumberSetByAScriptAreLeftOut) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*damage)(Keyframe&);
        bool dropped;
    };
    const Case cases[] = {
        {"value of no number", [](Keyframe& key) { key.value = nan; }, true},
        {"infinite value", [](Keyframe& key) { key.value = inf; }, true},
        {"in slope of no number", [](Keyframe& key) { key.inSlope = nan; }, true},
        {"out slope of -infinity", [](Keyframe& key) { key.outSlope = -inf; }, true},
        {"stepped", [](Keyframe& key) { key.outSlope = inf; }, false},
    };
    for (const char* property : {"m_LocalPosition.x", "m_LocalPosition.y"}) {
        for (const Case& c : cases) {
            AnimationCurve curve = Line(0, 0, 1, 1);
            curve.GetKeys().insert(curve.GetKeys().begin() + 1, Keyframe(0.5f, 0.5f));
            c.damage(curve.GetKeys()[1]);
            AnimationClip& clip = MakeSlideClip("scripted", kWrapLoop);
            OrvexTest::LogCapture log;
            clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), property, &curve);
            EXPECT_EQ(CountContaining(log, "whose value or slope is no number"), c.dropped ? 1 : 0) << property << " " << c.name;
            Animation& animation = AddAnimation({&clip});
            animation.Play("scripted", kPlayModeSameLayer);
            const double t0 = GetTimeManager().GetCurTime();
            for (double t : {0.25, 0.75}) {
                animation.UpdateAnimation(t0 + t);
                const Vector3f p = m_Root->GetTransformPtr()->GetLocalPosition();
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << property << " " << c.name << " " << t;
            }
            DestroyObjectHighLevel(m_Root, true);
            m_Root = CreateGameObject("Quad", "Transform", nullptr);
        }
    }
    // A float property takes the cleaned curve too.
    AnimationCurve alpha = Line(0, 1, 1, 0);
    alpha.GetKeys()[1].value = nan;
    AnimationClip& clip = MakeSlideClip("tinted", kWrapLoop);
    m_Clips.push_back(&clip);
    OrvexTest::LogCapture log;
    clip.SetCurve("", kClassMaterial, PPtr<MonoScript>(), "_Color.a", &alpha);
    EXPECT_EQ(CountContaining(log, "whose value or slope is no number"), 1);
    ASSERT_EQ(clip.GetFloatCurves().size(), 1u);
    EXPECT_EQ(clip.GetFloatCurves()[0].curve.GetKeyCount(), 1);
}

// A loop or ping-pong of a clip shorter than a second wrapped a time near the largest float in
// float: the quotient overflowed and the wrapped time came out infinite or no number.
TEST_F(LegacyAnimationTest, TimesNearTheLargestFloatWrapIntoTheClip) {
    constexpr float huge = std::numeric_limits<float>::max();
    struct Case {
        int mode;
        float time, speed;
    } cases[] = {
        {kWrapLoop, huge, 0.0f},       {kWrapLoop, -huge, 0.0f},       {kWrapLoop, 1e38f, 0.0f},
        {kWrapPingPong, huge, 0.0f},   {kWrapPingPong, -huge, 0.0f},   {kWrapPingPong, 1e38f, 0.0f},
        {kWrapPingPong, huge, huge},   {kWrapPingPong, -huge, -huge},  {kWrapLoop, huge, huge},
    };
    for (const Case& c : cases) {
        AnimationClip& clip = NewClip("half");
        const AnimationCurve x = Line(0, 0, 0.5f, 1);
        clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
        clip.SetWrapMode(c.mode);
        Animation& animation = AddAnimation({&clip});
        animation.Play("half", kPlayModeSameLayer);
        AnimationState* state = animation.GetState("half");
        const double t0 = GetTimeManager().GetCurTime();
        animation.UpdateAnimation(t0);
        state->SetTime(c.time);
        state->SetSpeed(c.speed);
        animation.UpdateAnimation(t0 + 1.0);
        for (int pass = 0; pass < 2; ++pass) {
            // The second pass wraps the time again, past the largest float after a fast step.
            if (pass == 1) state->SetWrapMode(c.mode);
            const float wrapped = state->GetWrappedTime();
            EXPECT_TRUE(wrapped >= 0.0f && wrapped <= 0.5f) << c.mode << " " << c.time << " " << c.speed << ": " << wrapped;
        }
        EXPECT_TRUE(X() >= 0.0f && X() <= 1.0f) << c.mode << " " << c.time << " " << c.speed << ": " << X();
        DestroyObjectHighLevel(m_Root, true);
        m_Root = CreateGameObject("Quad", "Transform", nullptr);
    }
}

// An object-reference curve's last frame lasts one over the sample rate: at a rate of 0 (or one
// too small) the clip has no end, and its looping and ping-pong states play on instead of
// wrapping into no number.
TEST_F(LegacyAnimationTest, AClipWithoutEndLoopsAndPingPongsIntoFiniteTimes) {
    for (int mode : {kWrapLoop, kWrapPingPong}) {
        for (float rate : {0.0f, 1e-40f}) {
            AnimationClip& clip = MakeSlideClip("objects", mode);
            PPtrCurve objects;
            objects.curve.resize(2);
            objects.curve[1].time = 1.0f;
            clip.GetPPtrCurves().push_back(objects);
            clip.SetSampleRate(rate);
            clip.ClipWasModified(false);
            EXPECT_EQ(clip.GetRange().second, std::numeric_limits<float>::infinity());
            Animation& animation = AddAnimation({&clip});
            animation.Play("objects", kPlayModeSameLayer);
            const double t0 = GetTimeManager().GetCurTime();
            animation.UpdateAnimation(t0 + 0.5);
            EXPECT_FLOAT_EQ(animation.GetState("objects")->GetWrappedTime(), 0.5f) << mode << " " << rate;
            EXPECT_FLOAT_EQ(X(), 0.5f) << mode << " " << rate;
            DestroyObjectHighLevel(m_Root, true);
            m_Root = CreateGameObject("Quad", "Transform", nullptr);
        }
    }
}

// An object-reference curve's last frame lasts one over the sample rate: a rate read as negative
// or no number, or keys read out of order or at no time, ended the clip before it started, and a
// state played once clamped its time into that reversed range.
TEST_F(LegacyAnimationTest, AnObjectCurveReadWithABadRateOrTimesGivesAnOrderedRange) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float rate, first, last; };
    for (const Case& c : {Case{-30.0f, 0.0f, 1.0f}, Case{nan, 0.0f, 1.0f}, Case{30.0f, 1.0f, 0.0f}, Case{30.0f, 0.0f, nan},
                          Case{30.0f, nan, 1.0f}}) {
        for (int mode : {kWrapOnce, kWrapClampForever, kWrapLoop, kWrapPingPong}) {
            AnimationClip& clip = NewClip("objects");
            clip.SetWrapMode(mode);
            PPtrCurve objects;
            objects.curve.resize(2);
            objects.curve[0].time = c.first;
            objects.curve[1].time = c.last;
            clip.GetPPtrCurves().push_back(objects);
            clip.SetSampleRate(c.rate);
            clip.FinishLoad(0);
            const auto range = clip.GetRange();
            EXPECT_LE(range.first, range.second) << c.rate << " " << c.first << " " << c.last << " " << mode;
            Animation& animation = AddAnimation({&clip});
            animation.Play("objects", kPlayModeSameLayer);
            const double t0 = GetTimeManager().GetCurTime();
            for (double t : {0.25, 0.5, 2.0}) animation.UpdateAnimation(t0 + t);
            if (AnimationState* state = animation.GetState("objects")) {
                EXPECT_TRUE(std::isfinite(state->GetWrappedTime())) << c.rate << " " << c.first << " " << c.last << " " << mode;
            }
            DestroyObjectHighLevel(m_Root, true);
            m_Root = CreateGameObject("Quad", "Transform", nullptr);
        }
    }
}

// Keys read out of order leave a curve's first key later than its last, and events read out of
// order do the same to the list: played once or clamped, the state clamped its time into the
// reversed range that gave the clip. The events fire in time order.
TEST_F(LegacyAnimationTest, KeysAndEventsStoredOutOfOrderGiveAnOrderedRange) {
    OrvexTest::AddEventReceiver(*m_Root);
    for (bool events : {false, true}) {
        for (int mode : {kWrapOnce, kWrapClampForever}) {
            OrvexTest::AnimationEventCalls().clear();
            AnimationClip& clip = events ? NewClip("stored") : MakeSlideClip("stored");
            clip.SetWrapMode(mode);
            if (events) {
                AddClipEvent(clip, 0.1f, "OnStep", "", 1.0f);
                AddClipEvent(clip, 0.3f, "OnStep", "", 2.0f);
                std::swap(clip.GetEvents()[0], clip.GetEvents()[1]);
            } else {
                auto& keys = clip.GetPositionCurves()[0].curve.GetKeys();
                std::swap(keys[0].time, keys[1].time);
            }
            clip.FinishLoad(0);
            const auto range = clip.GetRange();
            EXPECT_LE(range.first, range.second) << events << " " << mode;
            Animation& animation = AddAnimation({&clip});
            animation.Play("stored", kPlayModeSameLayer);
            const double t0 = GetTimeManager().GetCurTime();
            for (double t : {0.0, 0.2, 0.5, 2.0}) animation.UpdateAnimation(t0 + t);
            EXPECT_TRUE(std::isfinite(X())) << events << " " << mode;
            if (events) {
                EXPECT_EQ(OrvexTest::AnimationEventCalls(), (std::vector<std::string>{"Quad:OnStep(1.000000)", "Quad:OnStep(2.000000)"}))
                    << mode;
            }
            DestroyObjectHighLevel(m_Root, true);
            m_Root = CreateGameObject("Quad", "Transform", nullptr);
            OrvexTest::AddEventReceiver(*m_Root);
        }
    }
}

// A fade length of no number acts as no fade, as the fade-in does: a clip played once still stops
// at its end. A blend toward a weight of no number is refused and leaves the weight as it was.
TEST_F(LegacyAnimationTest, AFadeOfNoNumberStopsAtTheEndAndKeepsTheWeight) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    Animation& animation = AddAnimation({&MakeSlideClip("slide", kWrapOnce)});
    for (int blend = 0; blend < 2; ++blend) {
        if (blend == 0)
            animation.CrossFade("slide", nan, kPlayModeSameLayer);
        else
            animation.Blend("slide", 1.0f, nan);
        AnimationState* state = animation.GetState("slide");
        double t = GetTimeManager().GetCurTime();
        animation.UpdateAnimation(t);
        animation.UpdateAnimation(t += 1.5);
        EXPECT_FALSE(state->GetEnabled()) << "blend " << blend;
        EXPECT_FLOAT_EQ(X(), 1.0f) << "blend " << blend;
    }
    OrvexTest::LogCapture log;
    animation.Blend("slide", 0.5f, 0.0f);
    AnimationState* state = animation.GetState("slide");
    double t = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t);
    animation.Blend("slide", nan, 0.5f);
    animation.UpdateAnimation(t += 0.1);
    EXPECT_FLOAT_EQ(state->GetWeight(), 0.5f);
    EXPECT_EQ(CountContaining(log, "weight"), 1);
}

// A fade toward a weight near the largest float has an infinite speed: an update that advanced no
// time multiplied it by 0, and the weight stayed no number with the fade never ending.
TEST_F(LegacyAnimationTest, AFadeTowardTheLargestWeightEndsAtThatWeight) {
    constexpr float huge = std::numeric_limits<float>::max();
    for (float target : {huge, -huge}) {
        for (float length : {0.0f, 0.002f}) {
            Animation& animation = AddAnimation({&MakeSlideClip("slide", kWrapLoop)});
            AnimationState* state = animation.GetState("slide");
            if (target < 0.0f) state->SetWeight(huge);
            const double t = GetTimeManager().GetCurTime();
            animation.Blend("slide", target, length);
            animation.UpdateAnimation(t);
            animation.UpdateAnimation(t);
            EXPECT_TRUE(std::isfinite(state->GetWeight())) << target << " " << length << ": " << state->GetWeight();
            // At the largest speed the way from one end of the floats to the other takes two seconds.
            animation.UpdateAnimation(t + 3.0);
            EXPECT_EQ(state->GetWeight(), target) << length;
            EXPECT_FALSE(state->HasFlag(AnimationState::kFading)) << target << " " << length;
            DestroyObjectHighLevel(m_Root, true);
            m_Root = CreateGameObject("Quad", "Transform", nullptr);
        }
    }
}

// Between weights near the largest float of either sign the fade's difference overflowed, and
// over an infinite length that infinity gave a speed, and then a weight, of no number for good.
TEST_F(LegacyAnimationTest, AnEndlessFadeBetweenTheLargestWeightsKeepsAWeight) {
    constexpr float huge = std::numeric_limits<float>::max();
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (float target : {huge, -huge}) {
        Animation& animation = AddAnimation({&MakeSlideClip("slide", kWrapLoop)});
        AnimationState* state = animation.GetState("slide");
        state->SetWeight(-target);
        const double t = GetTimeManager().GetCurTime();
        animation.Blend("slide", target, inf);
        animation.UpdateAnimation(t);
        animation.UpdateAnimation(t + 1.0);
        EXPECT_TRUE(std::isfinite(state->GetWeight())) << target << ": " << state->GetWeight();
        // At the largest speed the way back from one end of the floats takes two seconds.
        animation.Blend("slide", 0.5f, 0.0f);
        animation.UpdateAnimation(t + 4.0);
        EXPECT_EQ(state->GetWeight(), 0.5f) << target;
        DestroyObjectHighLevel(m_Root, true);
        m_Root = CreateGameObject("Quad", "Transform", nullptr);
    }
}

// A clip played in its default wrap mode keeps its time unwrapped: a step from near the largest
// float past it made the time infinite, and the clip sampled there gave a position of no number
// where its end (or start, backwards) was due.
TEST_F(LegacyAnimationTest, AStepPastTheLargestFloatShowsTheClipsEnd) {
    constexpr float huge = std::numeric_limits<float>::max();
    for (float speed : {huge, -huge}) {
        Animation& animation = AddAnimation({&MakeSlideClip("slide")});
        animation.Play("slide", kPlayModeSameLayer);
        AnimationState* state = animation.GetState("slide");
        const double t = GetTimeManager().GetCurTime();
        animation.UpdateAnimation(t);
        state->SetTime(speed * 0.9f);
        state->SetSpeed(speed);
        animation.UpdateAnimation(t + 1.0);
        EXPECT_FALSE(state->GetEnabled()) << speed;
        EXPECT_EQ(X(), speed > 0.0f ? 1.0f : 0.0f) << speed;
        // A loop runs on past the largest float; turned back to the default wrap mode, it shows
        // the clip's end too.
        animation.Play("slide", kPlayModeSameLayer);
        state->SetWrapMode(kWrapLoop);
        state->SetTime(speed * 0.9f);
        animation.UpdateAnimation(t + 1.0);
        animation.SetWrapMode(kWrapDefault);
        animation.Sample();
        EXPECT_EQ(X(), speed > 0.0f ? 1.0f : 0.0f) << speed;
        DestroyObjectHighLevel(m_Root, true);
        m_Root = CreateGameObject("Quad", "Transform", nullptr);
    }
}

// A clip whose last key is steep shows that key's value where it ends: sampled at exactly the end
// time, the empty segment on the last key took the slopes into its cubic, which overflowed and
// was read at 0 times infinity, so the position went to no number.
TEST_F(LegacyAnimationTest, AClipEndingOnASteepKeyShowsThatKeysValueAtItsEnd) {
    constexpr float huge = std::numeric_limits<float>::max();
    for (int mode : {kWrapOnce, kWrapClampForever}) {
        for (float slope : {huge, -huge, 2e30f}) {
            AnimationClip& clip = NewClip("steep");
            AnimationCurve x(kMemAnimation);
            x.AddKey(Keyframe(0.0f, 0.0f));
            Keyframe end(1.0f, 2.0f);
            end.inSlope = end.outSlope = slope;
            x.AddKey(end);
            clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.x", &x);
            clip.SetWrapMode(mode);
            Animation& animation = AddAnimation({&clip});
            animation.Play("steep", kPlayModeSameLayer);
            const double t0 = GetTimeManager().GetCurTime();
            animation.UpdateAnimation(t0);
            animation.UpdateAnimation(t0 + 2.0);
            EXPECT_EQ(X(), 2.0f) << mode << " " << slope;
            DestroyObjectHighLevel(m_Root, true);
            m_Root = CreateGameObject("Quad", "Transform", nullptr);
        }
    }
}

// Two keys a hair apart make an instant change: the key of the later one took the value of the
// earlier one, within the merge's reach of it, so the change became a ramp to the next key.
TEST_F(LegacyAnimationTest, KeysAHairApartInASetCurveMakeAnInstantChange) {
    EXPECT_EQ(XAfterAnInstantChange(NewClip("jump")), 5.0f);
}

// The same change set after another component of the position: the curve's key at the change went
// into the position curve, and the later key, within reach of it, was left out, so x ramped from 0
// at 1 to 5 at 2. The order the components are set in makes no difference now.
TEST_F(LegacyAnimationTest, KeysAHairApartSetAfterAnotherComponentMakeAnInstantChange) {
    AnimationClip& clip = NewClip("jump");
    const AnimationCurve y = Line(0, 0, 2, 2);
    clip.SetCurve("", kClassTransform, PPtr<MonoScript>(), "m_LocalPosition.y", &y);
    EXPECT_EQ(XAfterAnInstantChange(clip), 5.0f);
    EXPECT_NEAR(m_Root->GetTransformPtr()->GetLocalPosition().y, 1.5f, 1e-5f);
}

// A weight of no number or infinite set by a script is refused, as a blend toward one is: it was
// stored and read back, and an infinite one on a blended state took every state of the component
// out of the mix, so the animated position went to 0.
TEST_F(LegacyAnimationTest, AWeightOfNoNumberSetByAScriptIsRefused) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (int mode : {kBlendModeBlend, kBlendModeAdditive}) {
        for (float bad : {nan, inf, -inf}) {
            Animation& animation = AddAnimation({&MakeSlideClip("slide", kWrapLoop), &MakeSlideClip("other", kWrapLoop)});
            AnimationState* slide = animation.GetState("slide");
            AnimationState* other = animation.GetState("other");
            slide->SetBlendMode(mode);
            other->SetLayer(1);
            animation.Blend("other", 1.0f, 0.0f);
            animation.Blend("slide", 1.0f, 0.0f);
            double t = GetTimeManager().GetCurTime();
            animation.UpdateAnimation(t);
            animation.UpdateAnimation(t += 0.1);
            ASSERT_FALSE(slide->HasFlag(AnimationState::kFading));
            slide->SetWeight(bad);
            EXPECT_FLOAT_EQ(slide->GetWeight(), 1.0f) << mode << " " << bad;
            animation.UpdateAnimation(t += 0.25);
            EXPECT_TRUE(std::isfinite(X()) && X() > 0.0f) << mode << " " << bad << " " << X();
            DestroyObjectHighLevel(m_Root, true);
            m_Root = CreateGameObject("Quad", "Transform", nullptr);
        }
    }
}

// An event at a time of no number has no place among the clip's events: it fired at every wrap
// of a looping state, and the events added after it lost their time order.
TEST_F(LegacyAnimationTest, AnEventAtNoTimeIsRefused) {
    OrvexTest::AddEventReceiver(*m_Root);
    AnimationClip& clip = MakeSlideClip("slide", kWrapLoop);
    AddClipEvent(clip, 0.5f, "OnStep", "", 1.0f);
    OrvexTest::LogCapture log;
    AddClipEvent(clip, std::numeric_limits<float>::quiet_NaN(), "OnStep", "", 2.0f);
    EXPECT_EQ(CountContaining(log, "no number"), 1);
    AddClipEvent(clip, 0.25f, "OnStep", "", 3.0f);
    // Read from a file, it is dropped when the clip loads.
    clip.GetEvents().push_back(clip.GetEvents().back());
    clip.GetEvents().back().time = std::numeric_limits<float>::quiet_NaN();
    clip.FinishLoad(0);
    EXPECT_EQ(CountContaining(log, "no number"), 2);
    ASSERT_EQ(clip.GetEvents().size(), 2u);
    EXPECT_EQ(clip.GetEvents().front().time, 0.25f);
    Animation& animation = AddAnimation({&clip});
    animation.Play("slide", kPlayModeSameLayer);
    double t = GetTimeManager().GetCurTime();
    animation.UpdateAnimation(t);
    for (int i = 0; i < 4; ++i) animation.UpdateAnimation(t += 0.4);
    EXPECT_EQ(OrvexTest::AnimationEventCalls(),
              (std::vector<std::string>{"Quad:OnStep(3.000000)", "Quad:OnStep(1.000000)", "Quad:OnStep(3.000000)", "Quad:OnStep(1.000000)"}));
}

// An event at an infinite time stretched the clip's range to it: played once, the clip never ended,
// and a looping clip of such events fired them at every update. It is refused as one at a time of
// no number is, and dropped when the clip loads.
TEST_F(LegacyAnimationTest, AnEventAtAnInfiniteTimeIsRefused) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    AnimationClip& clip = MakeSlideClip("slide", kWrapOnce);
    m_Clips.push_back(&clip);
    OrvexTest::LogCapture log;
    AddClipEvent(clip, inf, "OnStep");
    AddClipEvent(clip, -inf, "OnStep");
    EXPECT_EQ(CountContaining(log, "no number or infinite"), 2);
    EXPECT_TRUE(clip.GetEvents().empty());
    AddClipEvent(clip, 0.5f, "OnStep");
    clip.GetEvents().push_back(clip.GetEvents().back());
    clip.GetEvents().back().time = inf;
    clip.FinishLoad(0);
    EXPECT_EQ(CountContaining(log, "no number or infinite"), 3);
    ASSERT_EQ(clip.GetEvents().size(), 1u);
    EXPECT_EQ(clip.GetRange(), std::make_pair(0.0f, 1.0f));
}

// A generic clip with the muscle clip, written and read back into a new clip that has not loaded.
AnimationClip& ReadBackGenericClip(std::unique_ptr<ClipMuscleConstant> muscle) {
    AnimationClip& clip = NewClip("generic");
    clip.SetAnimationType(2);
    clip.SetMuscleClip(std::move(muscle), 64);
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToBuffer(clip, bytes, 0);
    Object::DestroySingleObject(&clip);
    AnimationClip& back = NewClip("read");
    ReadObjectFromBuffer(back, bytes, 0);
    return back;
}

// A generic clip's length is its muscle clip's stop minus start: read as no finite number, those
// times made the length, and every time the clip was sampled at, no number.
TEST(AnimationClipStorage, AClipReadWithTimesOfNoFiniteNumberDropsItsMuscleClip) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case { float start, stop, offset; };
    for (const Case& c : {Case{nan, 1, 0}, Case{0, inf, 0}, Case{0, 1, nan}, Case{-inf, 1, 0}, Case{0, 1, inf}}) {
        auto muscle = std::make_unique<ClipMuscleConstant>();
        muscle->m_StartTime = c.start, muscle->m_StopTime = c.stop, muscle->m_CycleOffset = c.offset;
        AnimationClip& back = ReadBackGenericClip(std::move(muscle));
        OrvexTest::LogCapture log;
        back.FinishLoad(kAwakeFromRead);
        EXPECT_EQ(CountContaining(log, "no finite number"), 1) << c.start << " " << c.stop << " " << c.offset;
        EXPECT_EQ(back.GetMuscleClip(), nullptr);
        EXPECT_EQ(back.GetLength(), 1.0f);
        Object::DestroySingleObject(&back);
    }
    AnimationClip& sound = NewClip("sound");
    sound.SetAnimationType(2);
    auto muscle = std::make_unique<ClipMuscleConstant>();
    muscle->m_StartTime = 0.25f, muscle->m_StopTime = 1.25f;
    sound.SetMuscleClip(std::move(muscle), 64);
    sound.FinishLoad(kAwakeFromRead);
    EXPECT_EQ(sound.GetLength(), 1.0f);
    EXPECT_NE(sound.GetMuscleClip(), nullptr);
    Object::DestroySingleObject(&sound);
}

// The animator writes a muscle clip's values into bones and root motion as they are: one read as
// no finite number made them no number. A key stream's closing frame at +infinity is sound.
TEST(AnimationClipStorage, AClipReadWithMuscleValuesOfNoFiniteNumberOrADeltaScaleOf0DropsItsMuscleClip) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const auto word = [](float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof(bits));
        return bits;
    };
    // One curve keyed at 0 with the coefficients, then the closing frame.
    const auto stream = [&](ClipMuscleConstant& muscle, float coefficient) {
        kinemar::StreamedClip& streamed = muscle.m_Clip.data.m_StreamedClip;
        streamed.curveCount = 1;
        streamed.data = {word(0.0f), 1u, 0u, word(0.0f), word(0.0f), word(coefficient), word(0.5f), word(inf), 0u};
    };
    struct Case {
        const char* name;
        std::function<void(ClipMuscleConstant&)> damage;
        bool dropped;
        const char* report = "muscle clip value that is no finite number";
    };
    constexpr const char* kZeroScale = "delta pose of a root or foot scale 0";
    const Case cases[] = {
        {"sound key stream", [&](ClipMuscleConstant& m) { stream(m, 1.0f); }, false},
        {"key coefficient", [&](ClipMuscleConstant& m) { stream(m, nan); }, true},
        {"motion stop", [](ClipMuscleConstant& m) { m.m_MotionStopX.t.x = inf; }, true},
        {"delta pose muscle", [](ClipMuscleConstant& m) { m.m_DeltaPose.m_DoFArray.elements[7] = nan; }, true},
        {"dense sample",
         [](ClipMuscleConstant& m) {
             kinemar::DenseClip& dense = m.m_Clip.data.m_DenseClip;
             dense.m_FrameCount = 2, dense.m_CurveCount = 1, dense.m_SampleRate = 1.0f;
             dense.m_SampleArray = {0.0f, nan};
         },
         true},
        {"constant", [](ClipMuscleConstant& m) { m.m_Clip.data.m_ConstantClip.data = {1.0f, -inf}; }, true},
        {"value delta", [](ClipMuscleConstant& m) { m.m_ValueArrayDelta.push_back({0.0f, nan}); }, true},
        // The stop root and feet divide by these scales.
        {"delta root scale 0", [](ClipMuscleConstant& m) { m.m_DeltaPose.m_RootX.s.y = 0.0f; }, true, kZeroScale},
        {"delta foot scale 0", [](ClipMuscleConstant& m) { m.m_DeltaPose.m_GoalArray.elements[1].m_X.s.x = 0.0f; }, true, kZeroScale},
        {"delta hand scale 0", [](ClipMuscleConstant& m) { m.m_DeltaPose.m_GoalArray.elements[2].m_X.s.x = 0.0f; }, false},
    };
    for (const Case& c : cases) {
        auto muscle = std::make_unique<ClipMuscleConstant>();
        c.damage(*muscle);
        AnimationClip& back = ReadBackGenericClip(std::move(muscle));
        OrvexTest::LogCapture log;
        back.FinishLoad(kAwakeFromRead);
        EXPECT_EQ(CountContaining(log, c.report), c.dropped ? 1 : 0) << c.name;
        EXPECT_EQ(back.GetMuscleClip() == nullptr, c.dropped) << c.name;
        Object::DestroySingleObject(&back);
    }
}

// Keys of one time can come from SetKeys; moving one of them near that time kept its old time,
// which its twin held, and the add refused it: the key was lost.
TEST(CurveKeyEditing, MovingAKeyOntoAnotherKeysTimeKeepsEveryKey) {
    AnimationCurve curve(kMemAnimation);
    for (float time : {0.0f, 1.0f, 2.0f}) curve.AddKey(Keyframe(time, time));
    EXPECT_EQ(MoveCurveKey(curve, 0, Keyframe(1.0f, 5.0f)), 0);
    EXPECT_EQ(MoveCurveKey(curve, 2, Keyframe(1.0f, 6.0f)), 2);
    ASSERT_EQ(curve.GetKeyCount(), 3);
    EXPECT_EQ(curve.GetKey(0).time, 0.0f);
    EXPECT_EQ(curve.GetKey(0).value, 5.0f);
    EXPECT_EQ(curve.GetKey(2).value, 6.0f);
    curve.GetKeys().insert(curve.GetKeys().begin() + 2, Keyframe(1.0f, 7.0f));
    curve.ResetCaches();
    EXPECT_EQ(MoveCurveKey(curve, 2, Keyframe(1.000001f, 8.0f)), -1);
    ASSERT_EQ(curve.GetKeyCount(), 4);
    EXPECT_EQ(curve.GetKey(2).time, 1.0f);
    EXPECT_EQ(curve.GetKey(2).value, 7.0f);
    EXPECT_EQ(curve.GetKey(3).value, 6.0f);
}

}}  // namespace ::ORVEX_FILE_ID
