// Styles, style states, offsets and settings as scripts see them: who owns which native record,
// the cached wrappers, copies, the range-checked indices and the empty wrapper.
#include <gtest/gtest.h>

#include <functional>

#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUISettings.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIStyleState.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Rect;
using Style = OrvexEngine::GUIStyle;

::GUIStyle& Native(const ScriptRef<Style>& style) { return *static_cast<::GUIStyle*>(style->m_Ptr); }

// Gives the bare class name of the script exception, without namespace or message, or an empty
// string if nothing was raised. C++ exceptions of other types pass through to the test.
std::string RaisedClass(const std::function<void()>& call) {
    try {
        call();
    } catch (const ScriptException& e) {
        return e.GetException().Object()->GetClass()->name;
    }
    return "";
}

TEST(GUIStyleApi, AStylesWrappersAreMadeOnceAndWriteIntoItsRecord) {
    auto style = New<Style>();
    // Both calls return one cached wrapper. It points into the style's record, so the write to
    // left below reaches m_Padding without a set_padding call.
    EXPECT_EQ(style->get_padding().Object(), style->get_padding().Object());
    style->get_padding()->set_left(7);
    EXPECT_EQ(Native(style).m_Padding.left, 7);
    style->get_normal()->set_textColor(OrvexEngine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(Native(style).m_States[0].m_TextColor, ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f));
    // The margin setter copies the values; the style's own margin wrapper stays its own.
    auto margin = style->get_margin();
    // The arguments are left, right, top and bottom, so right becomes 2 and bottom 4. The wrapper
    // fetched beforehand reads the new bottom because it looks at the same record.
    style->set_margin(New<OrvexEngine::RectOffset>(1, 2, 3, 4));
    EXPECT_EQ(margin->get_bottom(), 4);
    EXPECT_EQ(Native(style).m_Margin.right, 2);
    EXPECT_EQ(style->get_margin().Object(), margin.Object());
}

TEST(GUIStyleApi, ACopyIsIndependentOfItsSource) {
    auto source = New<Style>();
    source->set_name(ScriptString::FromUtf8("first"));
    source->set_fixedHeight(12.0f);
    // The copy is taken between the two rounds of writes, so it must keep "first" and 12 while the
    // source moves on to "second" and 30.
    auto copy = New<Style>(source);
    source->set_name(ScriptString::FromUtf8("second"));
    source->set_fixedHeight(30.0f);
    EXPECT_EQ(ToUtf8(copy->get_name()), "first");
    EXPECT_EQ(copy->get_fixedHeight(), 12.0f);
    EXPECT_EQ(ToUtf8(copy->ToString()), "GUIStyle 'first'");
    EXPECT_EQ(Style::get_none().Object(), Style::get_none().Object());
}

TEST(GUIStyleApi, StateAndOffsetIndicesOutsideTheStyleAreRefused) {
    auto style = New<Style>();
    ::RectOffset source{1, 2, 3, 4};
    // The internal calls are made directly because they take a raw index, which the named
    // properties do not expose.
    auto statePtr = [&](int32_t i) { return ORVEX_ICALL("OrvexEngine.GUIStyle::GetStyleStatePtr", void*(ScriptObject*, int32_t))(style.Get(), i); };
    auto offsetPtr = [&](int32_t i) { return ORVEX_ICALL("OrvexEngine.GUIStyle::GetRectOffsetPtr", void*(ScriptObject*, int32_t))(style.Get(), i); };
    auto assign = [&](int32_t i) {
        ORVEX_ICALL("OrvexEngine.GUIStyle::AssignRectOffset", void(ScriptObject*, int32_t, void*))(style.Get(), i, &source);
    };
    // Index 7 is the last of the eight states and index 3, the overflow, the last of the four
    // offsets, so these are the upper limits that must still work.
    EXPECT_EQ(statePtr(7), &Native(style).m_States[7]);
    EXPECT_EQ(offsetPtr(3), &Native(style).m_Overflow);
    assign(3);
    EXPECT_EQ(Native(style).m_Overflow.bottom, 4);
    // The values cover one below the range, the first index past its end and one far beyond. The
    // index must be refused before it is turned into an address.
    for (int32_t index : {-1, 8, 1 << 20}) EXPECT_EQ(RaisedClass([&] { statePtr(index); }), "IndexOutOfRangeException") << index;
    for (int32_t index : {-1, 4, -100}) {
        EXPECT_EQ(RaisedClass([&] { offsetPtr(index); }), "IndexOutOfRangeException") << index;
        EXPECT_EQ(RaisedClass([&] { assign(index); }), "IndexOutOfRangeException") << index;
    }
}

TEST(GUIStyleApi, AnEmptyWrapperRaisesGetRef) {
    auto style = New<Style>();
    // Two routes lead to an empty wrapper: Finalize on a style that had a record, and a state
    // constructed with a null pointer.
    style->Finalize();
    auto state = New<OrvexEngine::GUIStyleState>(nullptr, nullptr);
    // The list mixes getters, setters, wrapper properties and the copy constructor with an empty
    // source, and all must raise the same exception. The lambdas capture by reference, so style
    // and state have to stay alive until the loop has run.
    const std::function<void()> calls[] = {
        [&] { style->get_name(); }, [&] { style->get_fixedWidth(); }, [&] { style->set_wordWrap(true); },
        [&] { style->get_normal(); }, [&] { style->get_padding(); }, [&] { New<Style>(style); },
        [&] { state->set_textColor(OrvexEngine::Color(1, 1, 1, 1)); },
    };
    for (const auto& call : calls) EXPECT_EQ(OrvexTest::RaisedMessage(call), "NullReferenceException: GetRef");
}

TEST(GUIStyleApi, TheCursorFlashSpeedDefaultsToTheEngines) {
    auto settings = New<OrvexEngine::GUISettings>();
    EXPECT_EQ(settings->get_cursorFlashSpeed(), 2.0f);
    // Zero is a real setting and is returned as it stands. NaN is what selects the default of 2,
    // so a check for zero in its place would break this case.
    settings->m_CursorFlashSpeed = 0.0f;
    EXPECT_EQ(settings->get_cursorFlashSpeed(), 0.0f);
    settings->m_CursorFlashSpeed = std::nanf("");
    EXPECT_EQ(settings->get_cursorFlashSpeed(), 2.0f);
    EXPECT_EQ(settings->get_selectionColor().b, 1.0f);
}

TEST(GUIStyleApi, MeasuringForwardsTheFixedSizes) {
    auto style = New<Style>();
    Native(style).m_FixedWidth = 40.0f;
    Native(style).m_FixedHeight = 22.0f;
    // The content is empty, so the 40 by 22 can come from the fixed sizes alone.
    const OrvexEngine::Vector2 size = style->CalcSize(OrvexEngine::GUIContent::get_none());
    EXPECT_EQ(size.x, 40.0f);
    EXPECT_EQ(size.y, 22.0f);
    float minWidth = 0, maxWidth = 0;
    style->CalcMinMaxWidth(OrvexEngine::GUIContent::get_none(), minWidth, maxWidth);
    // A fixed width leaves no range to choose from, so minimum and maximum are both 40.
    EXPECT_EQ(minWidth, 40.0f);
    EXPECT_EQ(maxWidth, 40.0f);
    EXPECT_FALSE(style->get_widthAffectsHeight());
    // A height of 0 means the height is not fixed. With word wrap on as well, a narrower width can
    // need more lines, so the height now depends on the width.
    Native(style).m_FixedHeight = 0.0f;
    style->set_wordWrap(true);
    EXPECT_TRUE(style->get_widthAffectsHeight());
}

}}  // namespace ::ORVEX_FILE_ID
