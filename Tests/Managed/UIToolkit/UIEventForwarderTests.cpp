/*
 * Sends messages by name to objects that carry a forwarder and checks which ones arrive at its
 * target, and how often. A recording behaviour writes each call as text into one shared log, which
 * is compared whole with an expected list, so a missing, extra or reordered message fails as well
 * as a wrong argument. The log outlives a test, so each scenario clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIEventForwarder.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace UIToolkitTests {

// Logs the forwarded messages it receives, with their argument.
class UITestForwardTarget final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITestForwardTarget);
public:
    static std::vector<std::string>& Log() { static std::vector<std::string> log; return log; }
    void OnPress(bool pressed) { Log().push_back(pressed ? "OnPress true" : "OnPress false"); }
    void OnClick() { Log().push_back("OnClick"); }
    // The cast drops the fraction, so -3.0f is logged as "OnScroll -3" without the decimals
    // to_string gives a float.
    void OnScroll(float delta) { Log().push_back("OnScroll " + std::to_string(static_cast<int>(delta))); }
    void OnSubmit() { Log().push_back("OnSubmit"); }
};

}  // namespace UIToolkitTests

ORVEX_REGISTER(UIToolkitTests::UITestForwardTarget, UIToolkit::kUIToolkitImage, "", "UITestForwardTarget") {
    c.method(ORVEX_METHOD(Public, OnPress), {"pressed"}).method(ORVEX_METHOD(Public, OnClick))
     .method(ORVEX_METHOD(Public, OnScroll), {"delta"}).method(ORVEX_METHOD(Public, OnSubmit));
}

namespace { namespace ORVEX_FILE_ID {

using System::Collections::Generic::BoxItem;
using UIToolkitTests::UITestForwardTarget;

class UIEventForwarderTest : public UIToolkitTests::UIToolkitTest {};

TEST_F(UIEventForwarderTest, OnlyChosenMessagesReachTheTargetWithTheirArguments) {
    UITestForwardTarget::Log().clear();
    auto source = MakeObject("source");
    auto forwarder = source->AddComponent<UIToolkit::UIEventForwarder>();
    // Sent while the forwarder has no target yet; the log must stay empty.
    source->SendMessage("OnClick"_s);
    auto target = MakeObject("target");
    target->AddComponent<UITestForwardTarget>();
    forwarder->target = target;
    forwarder->onPress = true;
    forwarder->onScroll = true;
    forwarder->onSubmit = true;
    source->SendMessage("OnPress"_s, BoxItem(true));
    // onClick was not switched on, so this message must be missing from the log although the
    // target has a handler for it.
    source->SendMessage("OnClick"_s);
    source->SendMessage("OnScroll"_s, BoxItem(-3.0f));
    // The message carries a string while the target's OnSubmit takes no parameter; the call is
    // still expected.
    source->SendMessage("OnSubmit"_s, ScriptString::FromUtf8("typed"));
    EXPECT_EQ(UITestForwardTarget::Log(), (std::vector<std::string>{"OnPress true", "OnScroll -3", "OnSubmit"}));
}

// A forwarder aimed at its own object, or two aimed at each other, would pass a message round
// for ever: each message goes round once and reaches the others on the way.
TEST_F(UIEventForwarderTest, AForwardingLoopPassesEachMessageRoundOnce) {
    UITestForwardTarget::Log().clear();
    auto self = MakeObject("self");
    auto own = self->AddComponent<UIToolkit::UIEventForwarder>();
    own->target = self;
    own->onClick = true;
    self->AddComponent<UITestForwardTarget>();
    self->SendMessage("OnClick"_s);
    // One entry comes from the direct send and one from the forwarder; a third would mean the
    // forwarded message was forwarded again.
    EXPECT_EQ(UITestForwardTarget::Log(), (std::vector<std::string>{"OnClick", "OnClick"}));

    UITestForwardTarget::Log().clear();
    auto first = MakeObject("first");
    auto second = MakeObject("second");
    auto there = first->AddComponent<UIToolkit::UIEventForwarder>();
    auto back = second->AddComponent<UIToolkit::UIEventForwarder>();
    there->target = second;
    back->target = first;
    there->onPress = back->onPress = true;
    second->AddComponent<UITestForwardTarget>();
    first->SendMessage("OnPress"_s, BoxItem(true));
    // Only second has a recorder, so a further entry would show that the message sent back to
    // first had set out again.
    EXPECT_EQ(UITestForwardTarget::Log(), (std::vector<std::string>{"OnPress true"}));
}

}}  // namespace ::ORVEX_FILE_ID
