/*
 * Checks a four-edge offset that either has its own record or works on one inside a GUI style.
 * Reads and writes go through the record, so two offsets on the same one see each other's changes,
 * and an offset with none raises on use.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using Offset = OrvexEngine::RectOffset;

// The arguments come in the order left, right, top, bottom, and negative edges are kept as they
// are.
TEST(RectOffsets, ConstructorsStoreTheEdgesAsGiven) {
    auto zero = New<Offset>();
    EXPECT_EQ(ToUtf8(zero->ToString()), "RectOffset (l:0 r:0 t:0 b:0)");
    auto set = New<Offset>(1, 2, 3, 4);
    EXPECT_EQ(set->get_left(), 1);
    EXPECT_EQ(set->get_right(), 2);
    EXPECT_EQ(set->get_top(), 3);
    EXPECT_EQ(set->get_bottom(), 4);
    auto negative = New<Offset>(-5, 0, 0, 7);
    EXPECT_EQ(ToUtf8(negative->ToString()), "RectOffset (l:-5 r:0 t:0 b:7)");
}

TEST(RectOffsets, AnOffsetGrowsAndShrinksARectangleByItsEdges) {
    auto offset = New<Offset>(1, 2, 3, 4);
    const OrvexEngine::Rect added = offset->Add(OrvexEngine::Rect(10, 10, 100, 100));
    // Left and top move the corner, 10 - 1 = 9 and 10 - 3 = 7, and the size grows by the sum of
    // opposite edges: 100 + 1 + 2 = 103 and 100 + 3 + 4 = 107.
    EXPECT_EQ(added, OrvexEngine::Rect(9, 7, 103, 107));
    const OrvexEngine::Rect removed = offset->Remove(OrvexEngine::Rect(10, 10, 100, 100));
    EXPECT_EQ(removed, OrvexEngine::Rect(11, 13, 97, 93));
    EXPECT_EQ(offset->get_horizontal(), 3);
    EXPECT_EQ(offset->get_vertical(), 7);
}

TEST(RectOffsets, AnOffsetOnAForeignRecordSharesIt) {
    auto style = New<OrvexEngine::GUIStyle>();
    ::RectOffset& record = static_cast<::GUIStyle*>(style->m_Ptr)->m_Margin;
    // The style is passed along with the pointer because the record lives inside it.
    auto first = New<Offset>(style, static_cast<void*>(&record));
    auto second = New<Offset>(style, static_cast<void*>(&record));
    first->set_top(12);
    EXPECT_EQ(record.top, 12);
    EXPECT_EQ(second->get_top(), 12);
    // The style owns the record: finalising an offset on it leaves it alone.
    first->Finalize();
    EXPECT_EQ(static_cast<::GUIStyle*>(style->m_Ptr)->m_Margin.top, 12);
}

TEST(RectOffsets, AnOffsetWithoutARecordRaisesGetRef) {
    // Construction with null succeeds; the exception comes only when a member needs the record.
    auto empty = New<Offset>(nullptr, nullptr);
    const std::function<void()> calls[] = {
        [&] { empty->get_left(); }, [&] { empty->set_right(1); }, [&] { empty->get_top(); }, [&] { empty->set_bottom(1); },
        [&] { empty->ToString(); }, [&] { empty->get_horizontal(); }, [&] { empty->Add(OrvexEngine::Rect()); },
    };
    for (const auto& call : calls) EXPECT_EQ(OrvexTest::RaisedMessage(call), "NullReferenceException: GetRef");
}

}}  // namespace ::ORVEX_FILE_ID
