#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <string>

namespace TestScripts {
// A key whose hash raises once it has been taken `hashesLeft` times.
class RationedHashKey final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RationedHashKey);
public:
    int32_t hashesLeft;
    int32_t GetHashCode() override {
        if (hashesLeft-- <= 0) RaiseSystemException("InvalidOperationException", "no more hashes");
        return 5;
    }
};
// Keys equal by code; the first comparison after `meddle` is set runs it once, and the hash
// taken after `quietHashes` more takes runs `meddleOnHash` once, as a script's Equals or
// GetHashCode that touches the table it is a key of.
class MeddlingKey final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeddlingKey);
public:
    static inline void (*meddle)() = nullptr;
    static inline void (*meddleOnHash)() = nullptr;
    int32_t code;
    int32_t quietHashes;
    int32_t GetHashCode() override {
        if (meddleOnHash && quietHashes-- == 0) {
            void (*run)() = meddleOnHash;
            meddleOnHash = nullptr;
            run();
        }
        return code;
    }
    bool Equals(const ScriptRef<ScriptObject>& other) override {
        if (void (*run)() = meddle) {
            meddle = nullptr;
            run();
        }
        auto* key = other && other->GetClass() == GetClass() ? static_cast<MeddlingKey*>(other.Object()) : nullptr;
        return key && key->code == code;
    }
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::MeddlingKey, "TestScripts", "TestScripts", "MeddlingKey") {
    c.field(ORVEX_FIELD(Public, code)).field(ORVEX_FIELD(Public, quietHashes)).method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_METHOD(Public, Equals), {"obj"});
}
ORVEX_REGISTER(TestScripts::RationedHashKey, "TestScripts", "TestScripts", "RationedHashKey") {
    c.field(ORVEX_FIELD(Public, hashesLeft)).method(ORVEX_METHOD(Public, GetHashCode));
}

namespace { namespace ORVEX_FILE_ID {

using Names = System::Dictionary<ScriptRef<ScriptString>, int32_t>;

std::string Walk(Names& d) {
    std::string out;
    for (auto pair : d) out += pair.Key->ToUtf8() + "=" + std::to_string(pair.Value) + " ";
    return out;
}

TEST(Dictionary, EnumeratesInInsertionOrderUntilARemovalIsReused) {
    auto d = New<Names>();
    const char* names[] = {"kiwi", "apple", "mango", "fig", "date", "lime", "pear", "plum"};
    for (int i = 0; i < 8; ++i) d->Add(ScriptString::FromUtf8(names[i]), i);
    EXPECT_EQ(Walk(*d), "kiwi=0 apple=1 mango=2 fig=3 date=4 lime=5 pear=6 plum=7 ");
    EXPECT_TRUE(d->Remove(ScriptString::FromUtf8("apple")));
    EXPECT_FALSE(d->Remove(ScriptString::FromUtf8("apple")));
    d->Add(ScriptString::FromUtf8("yuzu"), 9);   // takes the freed entry
    EXPECT_EQ(Walk(*d), "kiwi=0 yuzu=9 mango=2 fig=3 date=4 lime=5 pear=6 plum=7 ");
    EXPECT_EQ(d->get_Count(), 8);
    EXPECT_EQ(d->get_Item(ScriptString::FromUtf8("mango")), 2);
    d->set_Item(ScriptString::FromUtf8("mango"), 20);
    int32_t value = 0;
    EXPECT_TRUE(d->TryGetValue(ScriptString::FromUtf8("mango"), value));
    EXPECT_EQ(value, 20);
    EXPECT_FALSE(d->TryGetValue(ScriptString::FromUtf8("none"), value));
    d->Clear();
    EXPECT_EQ(d->get_Count(), 0);
    EXPECT_EQ(Walk(*d), "");
}

TEST(Dictionary, RaisesForMissingDuplicateAndNullKeysAndChangesDuringForeach) {
    auto d = New<System::Dictionary<int32_t, ScriptRef<ScriptString>>>();
    d->Add(1, ScriptString::FromUtf8("one"));
    d->Add(2, ScriptString::FromUtf8("two"));
    auto raised = [](auto&& body) -> std::string {
        try {
            body();
        } catch (const ScriptException& e) {
            return e.GetException()->GetClass()->name;
        }
        return "";
    };
    EXPECT_EQ(raised([&] { d->Add(1, nullptr); }), "ArgumentException");
    EXPECT_EQ(raised([&] { d->get_Item(3); }), "KeyNotFoundException");
    EXPECT_EQ(raised([&] { for (auto pair : *d) d->set_Item(pair.Key + 10, nullptr); }), "InvalidOperationException");
    auto names = New<Names>();
    EXPECT_EQ(raised([&] { names->Add(nullptr, 1); }), "ArgumentNullException");
}

// An add hashes its key once, before it changes anything: a key whose hash raises on the next take
// is added whole, and one whose hash raises at once leaves the dictionary as it was.
TEST(Dictionary, AnAddHashesItsKeyOnceAndARaisingHashLeavesNothingBehind) {
    using Keyed = System::Dictionary<ScriptRef<ScriptObject>, int32_t>;
    auto d = New<Keyed>();
    d->Add(ScriptString::FromUtf8("first"), 1);
    d->Add(ScriptString::FromUtf8("gone"), 2);
    d->Remove(ScriptString::FromUtf8("gone"));   // a freed entry an add takes first
    for (int32_t hashes : {1, 0, 1}) {
        auto key = New<TestScripts::RationedHashKey>();
        key->hashesLeft = hashes;
        const int32_t before = d->get_Count();
        bool raised = false;
        try {
            d->Add(key, 7);
        } catch (const ScriptException&) {
            raised = true;
        }
        EXPECT_EQ(raised, hashes == 0) << hashes;
        EXPECT_EQ(d->get_Count(), before + (raised ? 0 : 1)) << hashes;
    }
    int32_t walked = 0, sevens = 0;
    for (auto pair : *d) {
        ++walked;
        sevens += pair.Value == 7;
    }
    EXPECT_EQ(walked, d->get_Count());
    EXPECT_EQ(sevens, 2);
    EXPECT_EQ(d->get_Item(ScriptString::FromUtf8("first")), 1);
}

ScriptRef<ScriptObject> KeyOf(int32_t code) {
    auto key = New<TestScripts::MeddlingKey>();
    key->code = code;
    return key;
}

using Keyed = System::Dictionary<ScriptRef<ScriptObject>, int32_t>;
Keyed* g_Meddled = nullptr;
System::Hashtable* g_MeddledTable = nullptr;

// A key's Equals that changes the table under a lookup is refused before the lookup acts on a walk
// that is no longer the table's: a removal through it unlinked entries of the table it was before
// (the count and the entries then disagreed), or, for an emptied hash table, wrote before its first
// entry.
TEST(Dictionary, AKeyComparisonThatChangesTheTableIsRefusedAndLeavesItWhole) {
    auto d = New<Keyed>();
    g_Meddled = d.Get();
    for (int32_t code : {1, 4}) d->Add(KeyOf(code), code);   // one bucket of the first three
    TestScripts::MeddlingKey::meddle = [] { for (int32_t code = 10; code < 20; ++code) g_Meddled->Add(KeyOf(code), code); };
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d->Remove(KeyOf(1)); }), "InvalidOperationException");
    TestScripts::MeddlingKey::meddle = [] { g_Meddled->Clear(); };
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d->ContainsKey(KeyOf(1)); }), "InvalidOperationException");
    d->Add(KeyOf(7), 7);
    int32_t walked = 0;
    for (auto pair : *d) walked += d->ContainsKey(pair.Key) ? 1 : 100;
    EXPECT_EQ(walked, d->get_Count());
    EXPECT_EQ(d->get_Count(), 1);

    auto table = New<System::Hashtable>();
    g_MeddledTable = table.Get();
    table->Add(KeyOf(2), nullptr);
    TestScripts::MeddlingKey::meddle = [] { g_MeddledTable->Clear(); };
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { table->Remove(KeyOf(2)); }), "InvalidOperationException");
    EXPECT_EQ(table->get_Count(), 0);
    table->Add(KeyOf(3), nullptr);
    EXPECT_TRUE(table->ContainsKey(KeyOf(3)));
    EXPECT_EQ(table->get_Count(), 1);
}

// A hash table hashes a key it adds once, before it counts its room: a key's GetHashCode that
// filled the table on a second take had the entry written one past the end of its arrays.
// A pair taken from a dictionary and shown as an object (a format argument, a concatenated value)
// is "[key, value]", an empty place standing for null.
TEST(Dictionary, ABoxedPairShowsItsKeyAndValue) {
    using Pair = System::KeyValuePair<ScriptRef<ScriptString>, float>;
    const Pair named{ScriptString::FromUtf8("speed"), 2.5f};
    const Pair unnamed{nullptr, -1};
    const ScriptRef<ScriptObject> boxed = Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Pair>(), &named);
    EXPECT_EQ(ToUtf8(boxed->ToString()), "[speed, 2.5]");
    EXPECT_EQ(System::String::FormatUtf8("{0};{1}", {boxed, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Pair>(), &unnamed)}),
              "[speed, 2.5];[, -1]");
}

TEST(Hashtable, AnAddHashesItsKeyOnceBeforeItCountsItsRoom) {
    auto table = New<System::Hashtable>();
    g_MeddledTable = table.Get();
    for (int32_t code = 0; code < 6; ++code) table->Add(KeyOf(code), nullptr);   // two short of its first room
    auto key = ScriptRef<TestScripts::MeddlingKey>::FromObject(KeyOf(8).Object());
    key->quietHashes = 1;
    TestScripts::MeddlingKey::meddleOnHash = [] { for (int32_t code : {6, 7}) g_MeddledTable->Add(KeyOf(code), nullptr); };
    table->Add(key, nullptr);
    TestScripts::MeddlingKey::meddleOnHash = nullptr;
    ASSERT_LE(table->get_Count(), table->_keys->GetLength());   // every entry inside the arrays
    int32_t walked = 0;
    for (const System::DictionaryEntry& entry : *table) walked += table->ContainsKey(entry.Key) ? 1 : 100;
    EXPECT_EQ(walked, table->get_Count());
    EXPECT_TRUE(table->ContainsKey(KeyOf(8)));
}

}}  // namespace ::ORVEX_FILE_ID
