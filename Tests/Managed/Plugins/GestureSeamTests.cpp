// The gesture object where other parts of the game reach it: scripts that change its settings
// between its wake and its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Plugins/TouchGestures.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Tests/Managed/Plugins/GestureWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Strings = std::vector<std::string>;

class GestureSeams : public OrvexTest::GestureWorld {};

// A script lowers maxTouches after the fingers were made but before the back-end starts: the
// fingers beyond it have no touch, and the ones below it still make their gestures.
TEST_F(GestureSeams, FingersBeyondAMaxTouchesLoweredBeforeTheStartStayUp) {
    auto& backend = static_cast<Plugins::TouchInputBackend&>(StartGestures());
    backend.maxTouches = 2;
    OrvexTest::LogCapture log;
    // The touch table gives the three touches the identifiers 0, 1 and 2.
    const Strings heard = RunAndHear("0 touch began 0 40 64\n0 touch began 1 60 64\n0 touch began 2 80 64\n"
                                     "2 touch ended 0 40 64\n2 touch ended 1 60 64\n2 touch ended 2 80 64\n",
                                     30, {"FingerDown", "Tap", "TwoFingerTap"});
    EXPECT_EQ(heard, (Strings{"0: FingerDown 0 (40,64)", "0: FingerDown 1 (60,64)", "18: TwoFingerTap (50,64) 1"}));
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
}

}}  // namespace ::ORVEX_FILE_ID
