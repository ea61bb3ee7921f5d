// The wheel pinch: a pinch from the scroll-wheel axis instead of fingers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Plugins/WheelPinchGestureRecognizer.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Plugins/GestureFrames.h"
#include "Tests/Managed/Plugins/GestureListener.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::GestureListener;
using Plugins::WheelPinchGestureRecognizer;
using Heard = std::vector<std::string>;

class WheelPinch : public OrvexTest::GestureFrames {};

TEST_F(WheelPinch, TheWheelPinchesUntilATenthOfASecondAfterItLastTurned) {
    GestureListener::Heard().clear();
    AddPluginComponent("TouchInputBackend");
    auto& pinch = *OrvexTest::InstanceOf<WheelPinchGestureRecognizer>(AddPluginComponent("WheelPinchGestureRecognizer"));
    pinch.deltaScale = 2.0f;
    ScriptRef<GestureListener> listener = New<GestureListener>();
    listener->Listen(pinch);
    // The wheel turns by 3 in the frames 2 and 3 (the axis reads a tenth of the turn).
    std::vector<float> deltas;
    Run("", 14, [&](int tick) {
        deltas.push_back(pinch.get_delta());
        m_Input->mouseDelta[2] = tick == 1 || tick == 2 ? 3.0f : 0.0f;
    });
    EXPECT_EQ(GestureListener::Heard(), (Heard{"t2 Idle->Active", "t9 Active->Completed"}));
    EXPECT_FLOAT_EQ(deltas[2], 0.6f);
    EXPECT_FLOAT_EQ(deltas[3], 0.6f);
    EXPECT_FLOAT_EQ(deltas[4], 0.6f);   // a quiet wheel leaves the last delta
}

}}  // namespace ::ORVEX_FILE_ID
