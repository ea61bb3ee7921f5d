// The touch back-end mapping the engine's touches of each frame onto fingers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Tests/Managed/Plugins/GestureFrames.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using Plugins::FingerTouchPhase;
using Plugins::TouchGestures;
using Plugins::TouchInputBackend;

// The fixture turns a script of touch events into one string per frame, with one character for
// each finger index, so that a test compares whole frames at once. PhasesPerFrame adds the
// back-end, and Run then feeds it the events tick by tick.
class TouchBackend : public OrvexTest::GestureFrames {
protected:
    // Per frame, the phase of every finger, "-" for up and idle.
    std::vector<std::string> PhasesPerFrame(const char* events, int ticks) {
        TouchInputBackend* backend = OrvexTest::InstanceOf<TouchInputBackend>(AddPluginComponent("TouchInputBackend"));
        std::vector<std::string> frames;
        // The callback runs once for each tick, so five ticks give five strings, quiet frames
        // included.
        Run(events, ticks, [&](int) {
            std::string phases;
            for (int32_t i = 0; i < backend->get_FingerCount(); ++i) {
                const FingerTouchPhase phase = TouchGestures::GetFinger(i)->get_phase();
                // The phase value picks the letter, so the values 1 to 4 have to stay began,
                // moved, stationary and ended, in that order.
                phases += phase == FingerTouchPhase::None ? '-' : "?BMSE"[int(phase)];
            }
            frames.push_back(phases);
        });
        return frames;
    }
};

// The touch table gives each new contact the lowest free identifier.
TEST_F(TouchBackend, FingersFollowTheTouchIdentifiersAndASixthTouchIsIgnored) {
    OrvexTest::LogCapture log;
    // In frame 1 finger 3 moves while the others end, and a cancelled touch counts as ended:
    // "EEEME". Frame 2 has no events, so the touch still held reads as stationary.
    const std::vector<std::string> frames = PhasesPerFrame(
        "0 touch began 0 50 50\n"
        "0 touch began 1 50 50\n"
        "0 touch began 2 50 50\n"
        "0 touch began 3 10 20\n"
        "0 touch began 4 50 50\n"
        "0 touch began 5 50 50\n"
        "1 touch ended 0 50 50\n"
        "1 touch ended 1 50 50\n"
        "1 touch ended 2 50 50\n"
        "1 touch moved 3 12 20\n"
        "1 touch cancelled 4 50 50\n"
        "1 touch ended 5 50 50\n"
        "3 touch ended 3 12 20\n",
        5);
    // Identifier 3 alone still drives finger 3.
    EXPECT_EQ(frames, (std::vector<std::string>{"BBBBB", "EEEME", "---S-", "---E-", "-----"}));
    // The event's y of 20 comes back as 80, measured from the other edge of a screen 100 high. The
    // finger keeps this position after its touch has ended.
    EXPECT_EQ(TouchGestures::GetFinger(3)->get_position(), Vector2(12, 80));   // bottom-left origin
    // The sixth touch is dropped without a word in the log.
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(TouchBackend, ATapBetweenTwoTicksBeginsThenEnds) {
    // Both events fall into tick 1, yet the phases are spread over the frames 1 and 2, so that
    // code polling once per frame sees the begin as well as the end.
    const std::vector<std::string> frames = PhasesPerFrame(
        "1 touch began 0 10 10\n"
        "1 touch ended 0 10 10\n",
        4);
    EXPECT_EQ(frames, (std::vector<std::string>{"-----", "B----", "E----", "-----"}));
}

TEST_F(TouchBackend, FingerIndicesOutsideTheFingersRaise) {
    AddPluginComponent("TouchInputBackend");
    // Five fingers have the indices 0 to 4, so 5 and -1 are the nearest ones outside on either
    // side.
    EXPECT_TRUE(TouchGestures::GetFinger(4));
    EXPECT_ANY_THROW(TouchGestures::GetFinger(5));
    EXPECT_ANY_THROW(TouchGestures::GetFinger(-1));
}

}}  // namespace ::ORVEX_FILE_ID
