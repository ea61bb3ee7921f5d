/*
 * Checks the small record classes that turn a list of keyed entries into a lookup or a list of
 * ids, plus the defaults and accessors of two plain ones. The index and id list tests take their
 * input from one helper that builds entries from bare keys.
 */
#include <gtest/gtest.h>

#include "Managed/Game/IdListPlainVO.h"
#include "Managed/Game/IdListVO.h"
#include "Managed/Game/KeyedIndexVO.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Managed/Game/ListRecordVO.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

// Keeps the order given and does not filter repeats, which lets a test pass "a" twice. Only the
// key is set on each entry.
ScriptRef<KeyedIndexVO::Entries> Entries(std::initializer_list<const char*> keys) {
    ScriptRef<KeyedIndexVO::Entries> entries = New<KeyedIndexVO::Entries>();
    for (const char* key : keys) {
        ScriptRef<KeyedValueVO> entry = New<KeyedValueVO>();
        entry->key = ScriptString::FromUtf8(key);
        entries->Add(entry);
    }
    return entries;
}

TEST(GameIndexRecords, TheKeyedIndexFilesEveryEntryUnderItsKeyAndRefusesADuplicate) {
    ScriptRef<KeyedIndexVO> index = New<KeyedIndexVO>();
    index->entries = Entries({"a", "b"});
    index->BuildIndex();
    ASSERT_EQ(index->byKey->get_Count(), 2);
    // Key "b" was second in the list, so the lookup must give the entry at position 1.
    EXPECT_EQ(index->byKey->get_Item(ScriptString::FromUtf8("b")), index->entries->get_Item(1));
    index->entries = Entries({"a", "a"});
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { index->BuildIndex(); }), "ArgumentException");
}

TEST(GameIndexRecords, IdListsCollectTheEntriesIdsAndOnlyOneLogsTheCount) {
    ScriptRef<IdListVO> logged = New<IdListVO>();
    ScriptRef<IdListPlainVO> plain = New<IdListPlainVO>();
    logged->entries = Entries({"x", "y", "z"});
    plain->entries = Entries({"x", "y", "z"});
    // Capturing starts once the lists are filled, and the plain list collects first: the log must
    // still be empty then, so the single message afterwards belongs to the other class.
    OrvexTest::LogCapture log;
    plain->CollectIds();
    EXPECT_TRUE(log.Get().empty());
    logged->CollectIds();
    // Stops the test before the first message is read from an empty log.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Ids collected: 3");
    for (const auto& ids : {logged->ids, plain->ids}) {
        ASSERT_EQ(ids->get_Count(), 3);
        // The last of three ids being "z" shows that they follow the entries' order.
        EXPECT_EQ(ToUtf8(ids->get_Item(2)), "z");
    }
}

TEST(GameIndexRecords, AListRecordStartsWithAnEmptyListAndAKeyedValueSetsItsThirdField) {
    EXPECT_EQ(New<ListRecordVO>()->items->get_Count(), 0);
    ScriptRef<KeyedValueVO> value = New<KeyedValueVO>();
    value->SetValue(ScriptString::FromUtf8("v"));
    EXPECT_EQ(ToUtf8(value->value), "v");
    EXPECT_EQ(value->GetValue(), value->value);
}

}}  // namespace ::ORVEX_FILE_ID
