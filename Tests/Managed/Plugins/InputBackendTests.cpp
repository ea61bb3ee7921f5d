// The input back-ends mapping the engine's touches, or the mouse, onto fingers frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/MouseInputBackend.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Tests/Managed/Plugins/GestureFrames.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using Plugins::FingerTouchPhase;
using Plugins::TouchGestures;
using Plugins::TouchInputBackend;

// Frame-by-frame tests of the touch and mouse back-ends. Each scripted run becomes one string per
// frame with one letter per finger, so finger 3 is the fourth letter. Events sharing a tick number
// are delivered before the same frame, and the tests compare the whole list of frames at once.
class InputBackends : public OrvexTest::GestureFrames {
protected:
    // Per frame, the phase of every finger of the back-end, "-" for up and idle.
    std::vector<std::string> PhasesPerFrame(const char* events, int ticks, const char* backendClass = "TouchInputBackend") {
        TouchGestures* backend = OrvexTest::InstanceOf<TouchGestures>(AddPluginComponent(backendClass));
        std::vector<std::string> frames;
        Run(events, ticks, [&](int) {
            std::string phases;
            for (int32_t i = 0; i < backend->get_FingerCount(); ++i) {
                const FingerTouchPhase phase = TouchGestures::GetFinger(i)->get_phase();
                // The letters are indexed by the phase's number: 1 gives B, 2 M, 3 S and 4 E. None
                // is replaced by "-" before the lookup.
                phases += phase == FingerTouchPhase::None ? '-' : "?BMSE"[int(phase)];
            }
            frames.push_back(phases);
        });
        return frames;
    }
};

// The touch table gives each new contact the lowest free identifier.
TEST_F(InputBackends, FingersFollowTheTouchIdentifiersAndASixthTouchIsIgnored) {
    OrvexTest::LogCapture log;
    // Identifier 5 has no finger here, so five letters appear per frame. At tick 1 the cancelled
    // touch 4 shows E just as an ended one does, and finger 3, with no event at tick 2, shows S
    // until its end at tick 3.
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
    // The screen is 128 high, so the last touch at y = 20 from the top reads 128 - 20 = 108.
    EXPECT_EQ(TouchGestures::GetFinger(3)->get_position(), Vector2(12, 108));   // bottom-left origin
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(InputBackends, ATapBetweenTwoTicksBeginsThenEnds) {
    // Both events arrive at tick 1, but a finger has one phase per frame: the end is held back to
    // the next frame, or the tap would be lost.
    const std::vector<std::string> frames = PhasesPerFrame(
        "1 touch began 0 10 10\n"
        "1 touch ended 0 10 10\n",
        4);
    EXPECT_EQ(frames, (std::vector<std::string>{"-----", "B----", "E----", "-----"}));
}

TEST_F(InputBackends, FingerIndicesOutsideTheFingersRaise) {
    AddPluginComponent("TouchInputBackend");
    EXPECT_TRUE(TouchGestures::GetFinger(4));
    // These are the nearest indices on either side of the valid 0 to 4. The rfind at position 0
    // checks that the message starts with the exception's name.
    for (int32_t outside : {5, -1})
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { TouchGestures::GetFinger(outside); }).rfind("IndexOutOfRangeException", 0), 0u) << outside;
}

// The mouse follows the touches, one button per finger, at their average.
TEST_F(InputBackends, MouseButtonsAreFingersAtTheMousePositionThatMoveByAPixelOrMore) {
    std::vector<Vector2> second;
    const std::vector<std::string> frames = PhasesPerFrame(
        "0 touch began 0 10 50\n"
        "1 touch moved 0 10.5 50\n"
        "2 touch moved 0 20 50\n"
        "3 touch began 1 30 50\n"
        "5 touch ended 0 20 50\n"
        "5 touch ended 1 30 50\n",
        7, "MouseInputBackend");
    // Half a pixel at tick 1 counts as S, the step to x = 20 as M. At tick 3 the second touch
    // pulls the average to (20 + 30) / 2 = 25, so the first button moves while the second begins.
    // The position is then (25, 128 - 50 = 78).
    EXPECT_EQ(frames, (std::vector<std::string>{"B--", "S--", "M--", "MB-", "SS-", "EE-", "---"}));
    EXPECT_EQ(TouchGestures::GetFinger(0)->get_position(), Vector2(25, 78));
    EXPECT_EQ(TouchGestures::GetFinger(1)->get_position(), Vector2(25, 78));   // both buttons at one position
}

}}  // namespace ::ORVEX_FILE_ID
