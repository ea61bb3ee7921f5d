// GUI contents and their temporaries, the scroll-view record's scrolling and the state objects of
// managed controls.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/ControlStateTable.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/ScrollViewRecord.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GUIContent;
using OrvexEngine::Rect;
using OrvexEngine::ScrollViewRecord;
using OrvexEngine::Vector2;

TEST(GUIContents, TemporariesAreSharedAndEmptiedAfterAPass) {
    const ScriptRef<GUIContent> first = GUIContent::Temp(ScriptString::FromUtf8("one"));
    const ScriptRef<GUIContent> second = GUIContent::Temp(ScriptString::FromUtf8("two"));
    // Both calls hand out the same object, so the second text overwrites the first. A temporary
    // must be used before the next one is asked for.
    EXPECT_EQ(first.Object(), second.Object());
    EXPECT_EQ(ToUtf8(first->get_text()), "two");
    GUIContent::ReleaseTemps();
    EXPECT_FALSE(first->get_text());
    EXPECT_EQ(ToUtf8(first->get_tooltip()), "");
    EXPECT_EQ(GUIContent::get_none().Object(), GUIContent::get_none().Object());
    EXPECT_EQ(ToUtf8(GUIContent::get_none()->get_text()), "");
}

TEST(GUIContents, TheControlHashFollowsTheTextAlone) {
    EXPECT_EQ(New<GUIContent>(ScriptRef<ScriptString>())->get_controlHash(), 0);
    EXPECT_EQ(New<GUIContent>()->get_controlHash(), 0);
    auto a = New<GUIContent>(ScriptString::FromUtf8("OK"));
    auto b = New<GUIContent>(ScriptString::FromUtf8("OK"), ScriptString::FromUtf8("tip"));
    EXPECT_EQ(a->get_controlHash(), b->get_controlHash());
    // The product is taken in uint32_t because it may exceed the int32_t range: unsigned
    // arithmetic wraps, where signed overflow would be undefined.
    EXPECT_EQ(a->get_controlHash(), int32_t(uint32_t(ScriptString::FromUtf8("OK")->GetHashCode()) * 37u));
    auto copy = New<GUIContent>(b);
    EXPECT_EQ(ToUtf8(copy->get_tooltip()), "tip");
}

// A window of 100 by 50 over content of 400 by 300, so the scroll position can reach at most 300
// across and 250 down.
ScriptRef<ScrollViewRecord> View() {
    auto view = New<ScrollViewRecord>();
    view->visibleRect = Rect(0, 0, 100, 50);
    view->viewRect = Rect(0, 0, 400, 300);
    return view;
}

TEST(ScrollViewRecords, ScrollingBringsATargetIntoViewWithinTheContent) {
    auto view = View();
    EXPECT_FALSE(view->ScrollTowards(Rect(10, 10, 20, 20), 5));
    EXPECT_FALSE(view->apply);
    // With a step limit of 0 the call still reports that the target is out of view, yet the
    // position stays where it was.
    EXPECT_TRUE(view->ScrollTowards(Rect(200, 0, 20, 20), 0));
    EXPECT_EQ(view->scrollPosition.x, 0.0f);
    // A target wider than the view is centred in it.
    const Vector2 needed = view->ScrollNeeded(Rect(150, 0, 200, 20));
    // The target spans 150 to 350, so its centre is 250; half the window's 100 before that gives
    // 200.
    EXPECT_FLOAT_EQ(needed.x, 200.0f);
    // Near the end the move stops at the content's edge.
    EXPECT_FLOAT_EQ(view->ScrollNeeded(Rect(390, 290, 10, 10)).x, 300.0f);
    EXPECT_FLOAT_EQ(view->ScrollNeeded(Rect(390, 290, 10, 10)).y, 250.0f);
    view->ScrollTo(Rect(390, 290, 10, 10));
    EXPECT_TRUE(view->apply);
    EXPECT_FLOAT_EQ(view->scrollPosition.x, 300.0f);
    EXPECT_FLOAT_EQ(view->scrollPosition.y, 250.0f);
    view->ScrollTowards(Rect(0, 0, 10, 10), 10);
    // The limit of 10 applies along the straight line to the target, not to each axis. From (300,
    // 250) to (0, 0) is about 390.5, so x falls by 10 * 300 / 390.5, about 7.7, to roughly 292.3.
    EXPECT_NEAR(view->scrollPosition.x, 300.0f - 10.0f * 300.0f / std::sqrt(300.0f * 300.0f + 250.0f * 250.0f), 1e-3f);
}

TEST(ControlStates, AnObjectOfAnotherTypeIsReplaced) {
    const ScriptRef<System::Type> records = System::Type::Of(ScrollViewRecord::StaticClass());
    const ScriptRef<System::Type> contents = System::Type::Of(GUIContent::StaticClass());
    const ScriptRef<ScriptObject> first = OrvexEngine::ControlStateTable::GetOrCreateState(records, 9001);
    EXPECT_EQ(first->GetClass(), ScrollViewRecord::StaticClass());
    EXPECT_EQ(OrvexEngine::ControlStateTable::GetOrCreateState(records, 9001).Object(), first.Object());
    // An ID whose state has another type gives null, whereas an ID with no state at all raises, as
    // the last check shows.
    EXPECT_EQ(OrvexEngine::ControlStateTable::FindState(contents, 9001).Object(), nullptr);
    // An ID holds one state at a time: asking for another type makes a new object, which takes the
    // old one's place.
    const ScriptRef<ScriptObject> replaced = OrvexEngine::ControlStateTable::GetOrCreateState(contents, 9001);
    EXPECT_NE(replaced.Object(), first.Object());
    EXPECT_EQ(OrvexEngine::ControlStateTable::FindState(contents, 9001).Object(), replaced.Object());
    EXPECT_THROW(OrvexEngine::ControlStateTable::FindState(contents, 9002), ScriptException);
}

}}  // namespace ::ORVEX_FILE_ID
