// The slide tour under the headless device's scripted taps on a 128-pixel screen: the caption typed
// a character per delay, a tap while typing completing it, right taps going on and wrapping, left
// taps going back except on the first and last slides, the camera kept at its offset, and the
// player's control off while the tour runs, and a target without that control still toured.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Managed/OrvexEngine/GUIText.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SlideTour.h"
#include "Managed/SecondaryScripts/TourCaption.h"
#include "Managed/SecondaryScripts/TourSlide.h"
#include "Managed/SecondaryScripts/TwinStickController.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"
#include "Tests/Runtime/Mono/ScriptedDeviceInput.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;
using OrvexEngine::Vector3;

template <class T> ScriptRef<T> Add(OrvexTest::BehaviourScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.Add(object, T::StaticClass()).GetInstance());
}

// Slides 10 units apart along x; the player (inactive, its controls still) found by its tag.
class Tour : public OrvexTest::InputManagerFixture {
protected:
    void SetUp() override {
        InputManagerFixture::SetUp();
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        ResetTagsAndLayers();
        device.emplace(*m_Input, 128);
        screenWidth = GetScreenManager().GetWidth();
        screenHeight = GetScreenManager().GetHeight();
        GetScreenManager().SetScreenSize(128, 128);   // halves at pixel 64
        scene.emplace();
        GameObject& camera = scene->Make("Main Camera");
        camera.SetTag(kMainCameraTag);
        std::string error;
        ASSERT_NE(AddComponentByName(camera, "Camera", &error), nullptr) << error;
        camera.GetTransformPtr()->SetPosition(Vector3f(0, 5, -5));
        GameObject& player = scene->Make("player", false);
        player.SetTag(StringToTag("Player"));
        controls = Add<TwinStickController>(*scene, player);
        playerTransform = player.GetTransformPtr();
        cameraTransform = camera.GetTransformPtr();
    }
    void TearDown() override {
        // The hints are the tour's own, made at run time and left for the scene's life.
        for (const char* name : {"TourBackHint", "TourNextHint"})
            while (ScriptRef<OrvexEngine::GameObject> hint = OrvexEngine::GameObject::Find(ScriptString::FromUtf8(name)))
                OrvexEngine::Object::DestroyImmediate(hint);
        tour = nullptr;
        controls = nullptr;
        scene.reset();
        device.reset();
        GetScreenManager().SetScreenSize(float(screenWidth), float(screenHeight));
        ResetTagsAndLayers();
        InputManagerFixture::TearDown();
    }
    void Start(std::initializer_list<const char*> captions) {
        GameObject& object = scene->Make("tour", false);
        std::string error;
        ASSERT_NE(AddComponentByName(object, "GUIText", &error), nullptr) << error;
        tour = Add<SlideTour>(*scene, object);
        // The scene data names the player: found by its tag, it would have to be awake.
        tour->target = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(playerTransform));
        tour->slides = ScriptArrayOf<ScriptRef<OrvexEngine::Component>>::Create(int32_t(captions.size()));
        int32_t at = 0;
        for (const char* caption : captions) {
            GameObject& point = scene->Make("slide");
            point.GetTransformPtr()->SetPosition(Vector3f(10.0f * float(at), 0, 0));
            ScriptRef<TourSlide> slide = Add<TourSlide>(*scene, point);
            slide->caption->text = ScriptString::FromUtf8(caption);
            tour->slides->Set(at++, slide);
        }
        object.Activate();
    }
    // A tap (down and up a tick later) at x for each entry, the ticks given; one frame a tick.
    void Run(const std::string& events, int ticks, const std::function<void(int)>& each = [](int) {}) {
        device->Run(events.c_str(), ticks, [&] {
            scene->RunFrame();
            each(OrvexTest::ScriptedDeviceInput::RunTick());
        });
    }
    static std::string Tap(int tick, int x) {
        return std::to_string(tick) + " touch began 0 " + std::to_string(x) + " 64\n" + std::to_string(tick + 1) +
               " touch ended 0 " + std::to_string(x) + " 64\n";
    }
    std::string Shown() { return tour->get_guiText()->get_text()->ToUtf8(); }
    float PlayerX() const { return playerTransform->GetPosition().x; }

    std::optional<OrvexTest::ScriptedDeviceInput> device;
    std::optional<OrvexTest::BehaviourScene> scene;
    ScriptRef<SlideTour> tour;
    ScriptRef<TwinStickController> controls;
    Transform* playerTransform = nullptr;
    Transform* cameraTransform = nullptr;
    int screenWidth = 0, screenHeight = 0;
};

TEST_F(Tour, TheCaptionIsTypedOneCharacterPerDelayAndATapWhileTypingCompletesIt) {
    Start({"abcdef", "gh"});
    EXPECT_FALSE(controls->get_enabled()) << "the player's control is off while the tour runs";
    // The two hints in the lower corners, in the normalised screen units of screen texts.
    for (auto [name, x] : {std::pair{"TourBackHint", 0.01f}, std::pair{"TourNextHint", 0.99f}}) {
        ScriptRef<OrvexEngine::GameObject> hint = OrvexEngine::GameObject::Find(ScriptString::FromUtf8(name));
        ASSERT_TRUE(hint) << name;
        EXPECT_EQ(hint->get_transform()->get_position(), (Vector3{x, 0.1f, 0}));
        EXPECT_TRUE(hint->GetComponent<OrvexEngine::GUIText>()) << name;
    }
    // 0.125 s a character at 60 frames a second: the third shows in frame 22, the fourth in 30.
    for (int frame = 0; frame < 29; ++frame) scene->RunFrame();
    EXPECT_EQ(Shown(), "> abc");
    Run(Tap(0, 100), 4);
    EXPECT_EQ(Shown(), "> abcdef");
    EXPECT_EQ(tour->index, 0) << "the tap only completed the caption";
    EXPECT_FLOAT_EQ(PlayerX(), 0.0f);
}

TEST_F(Tour, RightTapsGoOnAndWrapLeftTapsAreRefusedOnTheFirstAndLastSlides) {
    Start({"", "", ""});   // empty captions are complete at once
    const Vector3f offset = cameraTransform->GetPosition() - playerTransform->GetPosition();
    Run(Tap(1, 10), 4);
    EXPECT_EQ(tour->index, 0) << "no step back from the first";
    Run(Tap(1, 100), 4);
    EXPECT_EQ(tour->index, 1);
    EXPECT_FLOAT_EQ(PlayerX(), 10.0f);
    EXPECT_EQ(cameraTransform->GetPosition() - playerTransform->GetPosition(), offset);
    Run(Tap(1, 10), 4);
    EXPECT_EQ(tour->index, 0) << "back from the middle";
    Run(Tap(1, 64) + Tap(5, 64), 8);   // 64 is the right half's first pixel
    EXPECT_EQ(tour->index, 2);
    Run(Tap(1, 10), 4);
    EXPECT_EQ(tour->index, 2) << "no step back from the last";
    Run(Tap(1, 100), 4);
    EXPECT_EQ(tour->index, 0) << "forward from the last wraps";
    EXPECT_FLOAT_EQ(PlayerX(), 0.0f);
}

TEST_F(Tour, TheLaterOfTwoFingersLiftedTogetherDecides) {
    Start({"", "", ""});
    Run(Tap(1, 100), 4);
    ASSERT_EQ(tour->index, 1);
    Run("1 touch began 0 100 64\n1 touch began 1 10 64\n2 touch ended 0 100 64\n2 touch ended 1 10 64\n", 4);
    EXPECT_EQ(tour->index, 0);
}

TEST_F(Tour, OneSlideRestartsItsCaptionOnAForwardTapAndDisablingGivesControlBack) {
    Start({"ab"});
    Run(Tap(0, 100), 3);   // completes
    EXPECT_EQ(tour->shownChars, 2);
    Run(Tap(0, 100), 3);   // the same slide again
    EXPECT_EQ(tour->index, 0);
    EXPECT_EQ(tour->shownChars, 0);
    tour->set_enabled(false);
    EXPECT_TRUE(controls->get_enabled());
    EXPECT_FALSE(tour->get_guiText()->get_enabled());
}

// A target without the player's control (a camera rig taken through the slides) has no control to
// switch: the caption still shows while the tour runs and goes when it is switched off.
TEST_F(Tour, ATargetWithoutThePlayersControlIsToured) {
    OrvexEngine::Object::DestroyImmediate(controls);
    OrvexTest::LogCapture log;
    Start({"ab", "cd"});
    for (int frame = 0; frame < 20; ++frame) scene->RunFrame();
    EXPECT_EQ(Shown(), "> ab");
    EXPECT_TRUE(tour->get_guiText()->get_enabled());
    tour->set_enabled(false);
    EXPECT_FALSE(tour->get_guiText()->get_enabled()) << "the caption goes with the tour";
    tour->index = 1;
    tour->set_enabled(true);
    EXPECT_TRUE(tour->get_guiText()->get_enabled());
    EXPECT_FLOAT_EQ(PlayerX(), 10.0f);
    for (const OrvexTest::LoggedMessage& m : log.Get())
        EXPECT_EQ(m.message.find("Exception"), std::string::npos) << m.message;
}

}}  // namespace ::ORVEX_FILE_ID
