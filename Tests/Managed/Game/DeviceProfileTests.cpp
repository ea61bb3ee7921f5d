// The layout suffix by device generation and by screen aspect, and the layout loader's prefab.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/TestDevice.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Game::DeviceProfile;
namespace Names = Game::Names;

// A generation that no group lists: the aspect ratio decides.
constexpr int kUnlistedGeneration = 9999;

// Fixture that poses as a given device: StartDevice sets the generation and screen size that
// DeviceProfile reads, and TearDown puts the real device back.
class DeviceProfileTest : public OrvexTest::GameWorldTest {
protected:
    // Current is static, so it is cleared here to keep a loader of this scene from reaching the
    // next test.
    void TearDown() override {
        m_Device.Restore();
        DeviceProfile::Current = nullptr;
        GameWorldTest::TearDown();
    }
    void StartDevice(int generation, int width, int height) {
        ::DeviceProfile profile;
        // This is the global DeviceProfile type, not the Game class that the using declaration
        // names.
        profile.generation = generation;
        m_Device.Start(profile);
        // Created only when there is none, since a test may call StartDevice many times, once for
        // each case.
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(float(width), float(height));
    }

private:
    OrvexTest::TestDevice m_Device;
};

TEST_F(DeviceProfileTest, GenerationGroupsAndAspectRatiosPickTheLayoutSuffix) {
    struct Case {
        int generation;
        int width, height;
        const char* suffix;
    };
    // For an unlisted generation the largest known ratio that is at most 0.1 above the screen's
    // own wins. 800x480 is 1.667: 0.111 under 16:9 but only 0.04 under 1024:600, so it takes the
    // latter. 1280x800 is 1.6: 0.107 under 1024:600 and 0.067 under 5:3, so it takes 5:3. A listed
    // generation skips this: 13 on a 1024x768 screen gives 16x9 where the ratio would give 4x3.
    const Case cases[] = {
        {1, 2048, 1536, Names::kLayoutDefault},   // a listed generation ignores the screen
        {6, 1136, 640, Names::kLayoutDefault},
        {8, 320, 480, Names::kLayoutDefault},
        {11, 320, 480, Names::kLayoutDefault},
        {13, 1024, 768, Names::kLayout16x9},
        {22, 1024, 768, Names::kLayout16x9},
        {10001, 1024, 768, Names::kLayout16x9},
        {10003, 1024, 768, Names::kLayout16x9},
        {7, 1136, 640, Names::kLayout4x3},
        {20, 1136, 640, Names::kLayout4x3},
        {10002, 1136, 640, Names::kLayout4x3},
        {kUnlistedGeneration, 1136, 640, Names::kLayout16x9},
        {kUnlistedGeneration, 1024, 600, Names::kLayout16x9},   // the largest ratio within 0.1
        {kUnlistedGeneration, 480, 320, Names::kLayout4x3},     // 3:2: the largest ratio not above it
        {kUnlistedGeneration, 1024, 768, Names::kLayout4x3},
        {kUnlistedGeneration, 2000, 1000, Names::kLayout16x9},
        // 5:3 lies within 0.1 of 1024:600, 16:10 within 0.1 of 5:3.
        {kUnlistedGeneration, 800, 480, Names::kLayoutWide1024x600},
        {kUnlistedGeneration, 1280, 800, Names::kLayout5x3},
        {kUnlistedGeneration, 1000, 770, Names::kLayout4x3},
        {kUnlistedGeneration, 1100, 1000, Names::kLayoutDefault},   // below 4:3
        {kUnlistedGeneration, 320, 480, Names::kLayoutDefault},     // portrait
    };
    for (const Case& c : cases) {
        StartDevice(c.generation, c.width, c.height);
        EXPECT_EQ(ToUtf8(DeviceProfile::ResourceSuffix()), c.suffix)
            << "generation " << c.generation << ", " << c.width << "x" << c.height;
    }
    // An assertion that stops the test, because the lines below read through this reference.
    ASSERT_TRUE(DeviceProfile::knownRatios);
    EXPECT_EQ(DeviceProfile::knownRatios->get_Count(), 5);   // filled once across the queries
    // Strictly falling order lets a search from the front meet the largest fitting ratio first,
    // and rules out duplicates.
    for (int32_t i = 1; i < DeviceProfile::knownRatios->get_Count(); ++i)
        EXPECT_GT(DeviceProfile::knownRatios->get_Item(i - 1), DeviceProfile::knownRatios->get_Item(i));
}

TEST_F(DeviceProfileTest, TheLoaderInstantiatesTheDevicesLayoutAndNothingWhenItIsMissing) {
    // Generation 7 is listed as 4x3, so the path to load is known whatever the screen.
    StartDevice(7, 1024, 768);
    GameObject& layout = scene.Make("Hud");
    // The key is suffix, separator and prefab name, as in Layout4x3/Hud, and it has to be added
    // before StoreResources is called.
    resourceEntries.emplace_back(std::string(Names::kLayout4x3) + Names::kLayoutPathSeparator + "Hud", PPtr<Object>(&layout));
    StoreResources();
    const auto loader = [&](const char* prefab) {
        // Added disabled so that prefabName is in place before the loader starts; enabling it and
        // running a frame then lets it load.
        MonoBehaviour& behaviour = scene.AddDisabled(scene.Make("loader"), DeviceProfile::StaticClass());
        ScriptRef<DeviceProfile> made = ScriptRef<DeviceProfile>::FromObject(behaviour.GetInstance());
        made->prefabName = prefab ? ScriptString::FromUtf8(prefab) : nullptr;
        made->set_enabled(true);
        scene.RunFrame();
        return made;
    };
    // An instantiated copy carries its prefab's name with "(Clone)" added, which tells it apart
    // from the prefab, itself an object of this scene.
    const ScriptRef<ScriptString> clone = ScriptString::FromUtf8("Hud(Clone)");
    ScriptRef<DeviceProfile> first = loader("Hud");
    EXPECT_EQ(DeviceProfile::Current, first);
    const ScriptRef<OrvexEngine::GameObject> made = OrvexEngine::GameObject::Find(clone);
    EXPECT_TRUE(made);
    // The loader made this copy, not the fixture, so the test destroys it itself.
    if (made) OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(made));

    // A name with no prefab is logged with its full path, while an empty or null name loads
    // nothing and logs no such message. Current moves to the new loader in all three cases.
    for (const char* missing : {"Menu", "", static_cast<const char*>(nullptr)}) {
        OrvexTest::LogCapture log;
        ScriptRef<DeviceProfile> other = loader(missing);
        EXPECT_EQ(DeviceProfile::Current, other);
        const bool logged = std::any_of(log.Get().begin(), log.Get().end(), [](const OrvexTest::LoggedMessage& m) {
            return m.message.find("no layout prefab at Layout4x3/Menu") != std::string::npos;
        });
        // True only for "Menu": null fails the first half, the empty string the second.
        EXPECT_EQ(logged, missing && *missing) << (missing ? missing : "null");
        EXPECT_FALSE(OrvexEngine::GameObject::Find(ScriptString::FromUtf8("Menu(Clone)")));
    }
}

TEST_F(DeviceProfileTest, AClipPlaysForwardFromItsStartAndBackwardFromItsEnd) {
    // Made inactive, so that the forward play has to switch the panel on.
    GameObject& panel = scene.Make("panel", false);
    const auto handle = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&panel));
    ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
    // The curve runs from 0 to 1 second, which makes the clip one second long and its end time
    // 1.0.
    clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.x"_s,
                   OrvexEngine::AnimationCurve::StraightLine(0, 0, 1, 4));
    clip->set_name("slide"_s);
    ScriptRef<OrvexEngine::Animation> animation = handle->AddComponent<OrvexEngine::Animation>();
    animation->AddClip(clip, "slide"_s);
    const auto state = [&] { return animation->get_Item("slide"_s); };

    DeviceProfile::PlayClipForward(animation, "slide"_s);
    EXPECT_TRUE(handle->get_activeSelf());
    EXPECT_EQ(state()->get_speed(), 1.0f);
    EXPECT_EQ(state()->get_time(), 0.0f);
    EXPECT_TRUE(animation->IsPlaying("slide"_s));

    // Stopped and switched off again so that the backward play starts without help from the
    // forward one.
    animation->Stop();
    handle->SetActive(false);
    // Backward play is speed -1 from the clip's end; starting at time 0 it would have nothing left
    // to play. It does not activate the object, so a caller has to have it active already for the
    // clip to be seen.
    DeviceProfile::PlayClipBackward(animation, "slide"_s);
    EXPECT_FALSE(handle->get_activeSelf());   // left as it is
    EXPECT_EQ(state()->get_speed(), -1.0f);
    EXPECT_EQ(state()->get_time(), 1.0f);       // from its end
    // The clip was made with New and belongs to no scene object, so it is destroyed by hand.
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(clip));
}

}}  // namespace ::ORVEX_FILE_ID
