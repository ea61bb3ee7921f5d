// Touch pads driven by the headless device's scripted touches: the travel from where the finger went
// down, a finger sliding from one pad into another changing owner in one frame, the dead zone and
// the rescale between it and the rim.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/SecondaryScripts/TouchJoystick.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"
#include "Tests/Runtime/Mono/ScriptedDeviceInput.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::TouchJoystick;

// Two pads side by side on a 128-pixel screen: the left half and the right half.
class TouchPads : public OrvexTest::InputManagerFixture {
protected:
    void SetUp() override {
        InputManagerFixture::SetUp();
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        device.emplace(*m_Input, 128);
        scene.emplace();
        TouchJoystick::enumerated = false;
        left = MakePad("left", OrvexEngine::Rect(0, 0, 64, 128));
        right = MakePad("right", OrvexEngine::Rect(64, 0, 64, 128));
    }
    void TearDown() override {
        left = right = nullptr;
        TouchJoystick::joysticks = nullptr;
        scene.reset();
        device.reset();
        InputManagerFixture::TearDown();
    }
    ScriptRef<TouchJoystick> MakePad(const char* name, OrvexEngine::Rect zone) {
        GameObject& object = scene->Make(name, false);
        std::string error;
        EXPECT_NE(AddComponentByName(object, "GUITexture", &error), nullptr) << error;
        auto pad = ScriptRef<TouchJoystick>::FromObject(scene->Add(object, TouchJoystick::StaticClass()).GetInstance());
        pad->touchPad = true;
        pad->touchZone = zone;
        object.Activate();
        return pad;
    }
    // Runs the touches, one frame a tick, calling `each` with the tick after its frame.
    void Run(const char* events, int ticks, const std::function<void(int)>& each) {
        device->Run(events, ticks, [&] {
            scene->RunFrame();
            each(OrvexTest::ScriptedDeviceInput::RunTick());
        });
    }

    std::optional<OrvexTest::ScriptedDeviceInput> device;
    std::optional<OrvexTest::BehaviourScene> scene;
    ScriptRef<TouchJoystick> left, right;
};

TEST_F(TouchPads, TheTravelCountsFromWhereTheFingerWentDownAndHalfAPadGivesOne) {
    float atHalf = 0;
    bool releasedAtRest = false;
    Run("0 touch began 0 10 64\n2 touch moved 0 42 64\n4 touch ended 0 42 64\n", 7, [&](int tick) {
        if (tick == 3) atHalf = left->position.x;
        if (tick == 6) releasedAtRest = left->position.x == 0 && left->lastFingerId == -1;
    });
    EXPECT_FLOAT_EQ(atHalf, 1.0f);
    EXPECT_TRUE(releasedAtRest);
}

TEST_F(TouchPads, AFingerSlidingIntoTheOtherPadChangesOwnerInOneFrame) {
    int leftFinger = -2, rightFinger = -2;
    Run("0 touch began 0 40 64\n2 touch moved 0 90 64\n", 4, [&](int tick) {
        if (tick != 3) return;
        leftFinger = left->lastFingerId;
        rightFinger = right->lastFingerId;
    });
    EXPECT_EQ(leftFinger, -1);
    EXPECT_NE(rightFinger, -1);
}

TEST_F(TouchPads, TheDeadZoneEdgePassesAndNormalizeSpreadsTheRestOverZeroToOne) {
    left->deadZone = 0.25f;
    float edge = 0, inside = 0, rescaled = 0;
    // 8 pixels of a 32-pixel half pad is exactly the dead zone; 4 is inside it; 20 is 0.625.
    Run("0 touch began 0 10 64\n2 touch moved 0 18 64\n4 touch moved 0 14 64\n", 6, [&](int tick) {
        if (tick == 3) edge = left->position.x;
        if (tick == 5) inside = left->position.x;
    });
    EXPECT_FLOAT_EQ(edge, 0.25f);
    EXPECT_FLOAT_EQ(inside, 0.0f);
    left->normalize = true;
    Run("0 touch began 0 10 64\n2 touch moved 0 30 64\n", 4, [&](int tick) {
        if (tick == 3) rescaled = left->position.x;
    });
    EXPECT_NEAR(rescaled, (0.625f - 0.25f) / 0.75f, 1e-5f);
}

// A dead zone of 1 leaves only the rim alive: a full stick there reads 1, with the rescale as without
// it, rather than the rescale's 0 / 0.
TEST_F(TouchPads, ADeadZoneOfOneStillGivesAFullStickAtTheRim) {
    left->deadZone = 1;
    for (bool normalize : {false, true}) {
        left->normalize = normalize;
        float full = 0;
        Run("0 touch began 0 10 64\n2 touch moved 0 50 64\n", 4, [&](int tick) {
            if (tick == 3) full = left->position.x;
        });
        EXPECT_EQ(full, 1.0f) << normalize;
    }
}

}}  // namespace ::ORVEX_FILE_ID
