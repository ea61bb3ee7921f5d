#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayMethods.h"
#include "Platform/ScriptRuntime/ClassLibrary/HashSet.h"
#include "Platform/ScriptRuntime/ClassLibrary/KeyValuePair.h"
#include "Platform/ScriptRuntime/ClassLibrary/Queue.h"
#include "Platform/ScriptRuntime/ClassLibrary/SortedList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <algorithm>
#include <random>

namespace TestScripts {
// Every shifting key equals every other; its hash is `firstHash` the first time it is taken
// and `laterHash` after that.
class ShiftingHashKey final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ShiftingHashKey);
public:
    int32_t firstHash;
    int32_t laterHash;
    int32_t taken;
    int32_t GetHashCode() override { return taken++ == 0 ? firstHash : laterHash; }
    bool Equals(const ScriptRef<ScriptObject>& other) override { return other && other->GetClass() == GetClass(); }
};
// Ordered by rank; the first comparison after `meddle` is set runs it once, as a script's
// CompareTo that touches the list it is a key of.
class MeddlingRank final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeddlingRank);
public:
    static inline void (*meddle)() = nullptr;
    int32_t rank;
    int32_t CompareTo(const ScriptRef<MeddlingRank>& other) {
        if (void (*run)() = meddle) {
            meddle = nullptr;
            run();
        }
        return rank - other->rank;
    }
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::MeddlingRank, "TestScripts", "TestScripts", "MeddlingRank") {
    c.field(ORVEX_FIELD(Public, rank)).method(ORVEX_METHOD(Public, CompareTo), {"other"});
}
ORVEX_REGISTER(TestScripts::ShiftingHashKey, "TestScripts", "TestScripts", "ShiftingHashKey") {
    c.field(ORVEX_FIELD(Public, firstHash)).field(ORVEX_FIELD(Public, laterHash)).field(ORVEX_FIELD(Public, taken))
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"obj"});
}

namespace { namespace ORVEX_FILE_ID {

using System::Array;
using Strings = ScriptArrayOf<ScriptRef<ScriptString>>;
using Ints = ScriptArrayOf<int32_t>;

ScriptRef<ScriptString> S(const std::string& text) { return ScriptString::FromUtf8(text); }
template <class C> ScriptRef<C> Make() { return ScriptRef<C>::FromObject(CreateScriptObject(Orvex::Script::ScriptClassOf<C>::Get()).Object()); }

template <class Range> std::string Joined(Range& range) {
    std::string out;
    for (const auto& item : range) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, int32_t>) out += std::to_string(item) + " ";
        else out += ToUtf8(item) + " ";
    }
    return out;
}

TEST(QueueAndStack, KeepTheirOrderAndRefuseEmptyReads) {
    auto queue = Make<System::Queue<int32_t>>();
    auto stack = Make<System::Stack<int32_t>>();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { queue->Dequeue(); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { queue->Peek(); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { stack->Pop(); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { stack->Peek(); }), "InvalidOperationException");
    // Wrapping around the ring and growing while wrapped.
    for (int32_t i = 0; i < 3; ++i) queue->Enqueue(i);
    EXPECT_EQ(queue->Dequeue(), 0);
    EXPECT_EQ(queue->Dequeue(), 1);
    for (int32_t i = 3; i < 9; ++i) queue->Enqueue(i);
    EXPECT_EQ(Joined(*queue), "2 3 4 5 6 7 8 ");
    EXPECT_EQ(queue->Peek(), 2);
    EXPECT_TRUE(queue->Contains(8));
    EXPECT_FALSE(queue->Contains(0));
    auto queued = queue->ToArray();
    EXPECT_EQ(queued->GetLength(), 7);
    EXPECT_EQ((*queued)[6], 8);
    for (int32_t i = 0; i < 5; ++i) stack->Push(i);
    EXPECT_EQ(Joined(*stack), "4 3 2 1 0 ");
    EXPECT_EQ(stack->Pop(), 4);
    EXPECT_EQ(stack->Peek(), 3);
    EXPECT_EQ((*stack->ToArray())[0], 3);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (int32_t i : *queue) if (i == 3) queue->Enqueue(9); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (int32_t i : *stack) if (i == 2) stack->Pop(); }), "InvalidOperationException");
    queue->Clear();
    stack->Clear();
    EXPECT_EQ(queue->get_Count() + stack->get_Count(), 0);

    // Strings compare by value; the cleared slots let go of their objects.
    auto names = Make<System::Queue<ScriptRef<ScriptString>>>();
    ScriptRef<ScriptString> kept = S("kept");
    const int32_t count = kept->GetRefCount();
    names->Enqueue(kept);
    EXPECT_TRUE(names->Contains(S("kept")));
    EXPECT_EQ(names->Dequeue().Object(), kept.Object());
    EXPECT_EQ(kept->GetRefCount(), count);
}

TEST(HashSet, AddsOnceAndEnumeratesInInsertionOrder) {
    auto set = New<System::HashSet<ScriptRef<ScriptString>>>();
    EXPECT_TRUE(set->Add(S("b")));
    EXPECT_TRUE(set->Add(S("a")));
    EXPECT_FALSE(set->Add(S("b")));
    EXPECT_TRUE(set->Add(S("c")));
    EXPECT_EQ(set->get_Count(), 3);
    EXPECT_TRUE(set->Contains(S("a")));
    EXPECT_EQ(Joined(*set), "b a c ");
    EXPECT_TRUE(set->Remove(S("a")));
    EXPECT_FALSE(set->Remove(S("a")));
    EXPECT_TRUE(set->Add(S("d")));   // reuses the freed slot, as the runtime's set does
    EXPECT_EQ(Joined(*set), "b d c ");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (const auto& s : *set) if (s->Equals("d")) set->Add(S("e")); }),
              "InvalidOperationException");
    auto other = New<System::HashSet<ScriptRef<ScriptString>>>();
    other->Add(S("c"));
    other->Add(S("z"));
    set->UnionWith(other);
    EXPECT_EQ(Joined(*set), "b d c e z ");
    EXPECT_EQ(ToUtf8(set->ToArray()->Get(4)), "z");
    set->Clear();
    EXPECT_EQ(set->get_Count(), 0);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { set->Add(nullptr); }), "ArgumentNullException");
}

// Add hashes its item once: a key whose hash changes between takes gives a wrong answer at worst,
// never the dictionary's duplicate-key exception, and the set stays whole.
TEST(HashSet, AddOfAKeyWhoseHashChangesNeitherRaisesNorCorrupts) {
    auto set = New<System::HashSet<ScriptRef<ScriptObject>>>();
    auto settled = New<TestScripts::ShiftingHashKey>();
    settled->firstHash = settled->laterHash = 5;
    EXPECT_TRUE(set->Add(settled));
    auto liar = New<TestScripts::ShiftingHashKey>();
    liar->firstHash = 1;
    liar->laterHash = 5;   // would find `settled` on a second take
    bool added = false;
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { added = set->Add(liar); }), "");
    EXPECT_TRUE(added);
    EXPECT_EQ(liar->taken, 1);
    EXPECT_EQ(set->get_Count(), 2);
    int32_t walked = 0;
    for (const auto& item : *set) walked += item ? 1 : 0;
    EXPECT_EQ(walked, 2);
    EXPECT_TRUE(set->Contains(liar));     // now hashes 5, where `settled` is
    EXPECT_TRUE(set->Remove(settled));
    EXPECT_EQ(set->get_Count(), 1);
}

TEST(SortedList, KeepsKeysInOrder) {
    auto list = Make<System::SortedList<ScriptRef<ScriptString>, int32_t>>();
    for (const char* key : {"enemy_b", "Enemy_a", "enemy_a", "blip", "Zed"}) list->Add(S(key), int32_t(std::strlen(key)));
    std::string keys;
    for (const auto& pair : *list) keys += ToUtf8(pair.Key) + " ";
    EXPECT_EQ(keys, "blip enemy_a Enemy_a enemy_b Zed ");
    EXPECT_EQ(list->IndexOfKey(S("enemy_b")), 3);
    EXPECT_EQ(list->IndexOfKey(S("nobody")), -1);
    EXPECT_EQ(list->get_Item(S("Zed")), 3);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { list->Add(S("blip"), 0); }), "ArgumentException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { list->get_Item(S("nobody")); }), "KeyNotFoundException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { list->ContainsKey(nullptr); }), "ArgumentNullException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { list->GetKey(5); }), "ArgumentOutOfRangeException");
    list->set_Item(S("blip"), 40);
    EXPECT_EQ(list->GetByIndex(0), 40);
    EXPECT_TRUE(list->Remove(S("enemy_a")));
    EXPECT_FALSE(list->Remove(S("enemy_a")));
    EXPECT_EQ(ToUtf8(list->GetKey(1)), "Enemy_a");
    EXPECT_TRUE(list->ContainsValue(40));
    EXPECT_EQ(list->get_Keys()->get_Count(), 4);
    EXPECT_EQ(list->get_Values()->get_Item(0), 40);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (const auto& p : *list) if (p.Value == 40) list->Remove(S("Zed")); }),
              "InvalidOperationException");
}

using Ranks = System::SortedList<ScriptRef<TestScripts::MeddlingRank>, int32_t>;
Ranks* g_Ranks = nullptr;

// A key's CompareTo that empties the list under an insertion's search is refused: the search's
// place, past the end of a full list, was written without the list growing.
TEST(SortedList, AKeyComparisonThatChangesTheListIsRefusedAndLeavesItWhole) {
    auto rank = [](int32_t r) {
        auto key = New<TestScripts::MeddlingRank>();
        key->rank = r;
        return key;
    };
    auto list = Make<Ranks>();
    g_Ranks = list.Get();
    for (int32_t r = 0; r < 4; ++r) list->Add(rank(r), r);   // full at its first capacity
    TestScripts::MeddlingRank::meddle = [] { g_Ranks->Clear(); };
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { list->Add(rank(9), 9); }), "InvalidOperationException");
    EXPECT_EQ(list->get_Count(), 0);
    list->Add(rank(5), 5);
    list->Add(rank(3), 3);
    EXPECT_EQ(list->GetKey(0)->rank, 3);
    EXPECT_EQ(list->GetByIndex(1), 5);
    EXPECT_EQ(list->get_Count(), 2);
}

TEST(KeyValuePair, IsAValueTypeThatHoldsItsReferences) {
    using Pair = System::KeyValuePair<ScriptRef<ScriptString>, int32_t>;
    ScriptClass* k = Orvex::Script::ScriptClassOf<Pair>::Get();
    EXPECT_TRUE(k->isValueType);
    EXPECT_EQ(k->name, "KeyValuePair`2");
    EXPECT_EQ(k->referenceOffsets, std::vector<uint32_t>{0});
    ScriptRef<ScriptString> key = S("k");
    const int32_t count = key->GetRefCount();
    {
        const Pair pair{key, 3};
        ScriptRef<ScriptObject> box = Orvex::Script::BoxValue(k, &pair);
        EXPECT_EQ(key->GetRefCount(), count + 2);   // the pair and its boxed copy
        EXPECT_EQ(Unbox<Pair>(box).get_Value(), 3);
    }
    DrainReleaseQueue();
    EXPECT_EQ(key->GetRefCount(), count);
    EXPECT_EQ(Orvex::Script::ScriptClassOf<Pair>::Get(), k);
}

TEST(ArrayMethods, CopyClearResizeIndexOfAndClone) {
    auto ints = Ints::Create(5);
    for (int32_t i = 0; i < 5; ++i) (*ints)[i] = i + 1;
    ScriptRef<ScriptArray> raw = ScriptRef<ScriptArray>::FromObject(ints.Object());
    Array::Copy(raw, 0, raw, 1, 4);   // overlapping, as if through a temporary
    EXPECT_EQ((*ints)[0], 1);
    EXPECT_EQ((*ints)[4], 4);
    Array::Clear(raw, 1, 2);
    EXPECT_EQ((*ints)[1] + (*ints)[2], 0);
    EXPECT_EQ(Array::IndexOf(ints, 4), 4);
    EXPECT_EQ(Array::IndexOf(ints, 9), -1);
    Array::Resize(ints, 7);
    EXPECT_EQ(ints->GetLength(), 7);
    EXPECT_EQ((*ints)[4], 4);
    Array::Resize(ints, 2);
    EXPECT_EQ(ints->GetLength(), 2);
    ScriptRef<Ints> none;
    Array::Resize(none, 3);
    EXPECT_EQ(none->GetLength(), 3);

    auto names = Strings::Create(3);
    names->Set(0, S("a"));
    names->Set(2, S("c"));
    ScriptRef<ScriptArray> copy = Array::Clone(ScriptRef<ScriptArray>::FromObject(names.Object()));
    EXPECT_EQ(copy->GetClass(), names->Array()->GetClass());
    EXPECT_EQ(copy->GetReference(2).Object(), names->Get(2).Object());   // shallow
    EXPECT_EQ(Array::IndexOf(names, S("c")), 2);   // strings by value
    EXPECT_EQ(Array::IndexOf(names, ScriptRef<ScriptString>()), 1);

    const struct { std::function<void()> body; const char* exception; } failures[] = {
        {[&] { Array::Copy(nullptr, raw, 1); }, "ArgumentNullException"},
        {[&] { Array::Copy(raw, -1, raw, 0, 1); }, "ArgumentOutOfRangeException"},
        {[&] { Array::Copy(raw, 0, raw, 1, 5); }, "ArgumentException"},
        {[&] { Array::Copy(copy, raw, 1); }, "ArrayTypeMismatchException"},
        {[&] { Array::Clear(raw, 1, 5); }, "IndexOutOfRangeException"},
        {[&] { Array::Resize(ints, -1); }, "ArgumentOutOfRangeException"},
    };
    for (const auto& f : failures) EXPECT_EQ(OrvexTest::RaisedExceptionName(f.body), f.exception);
    // Object elements into a string array: each element is checked.
    auto objects = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(2);
    objects->Set(0, S("fits"));
    objects->Set(1, ScriptRef<ScriptObject>(S("fits too")));
    Array::Copy(ScriptRef<ScriptArray>::FromObject(objects.Object()), copy, 2);
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(copy->GetReference(1).Object())), "fits too");
    objects->Set(1, Orvex::Script::BoxValue(Orvex::Script::GetPrimitiveClass(ScriptKind::I4), &(*ints)[0]));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { Array::Copy(ScriptRef<ScriptArray>::FromObject(objects.Object()), copy, 2); }),
              "InvalidCastException");
}

// The same keys sort the same way every run: the order depends on the keys, never on addresses.
TEST(ArrayMethods, SortIsDeterministicForEqualKeys) {
    std::mt19937 random(1234);
    auto sortOnce = [&](uint32_t seed) {
        std::mt19937 r(seed);
        auto items = Strings::Create(1000);
        for (int32_t i = 0; i < 1000; ++i) items->Set(i, S(std::to_string(r() % 50) + "#" + std::to_string(i)));
        // Compare by the part before '#': many equal keys.
        Array::Sort(items, [](const ScriptRef<ScriptString>& a, const ScriptRef<ScriptString>& b) {
            const int x = std::stoi(a->ToUtf8()), y = std::stoi(b->ToUtf8());
            return x < y ? -1 : x > y ? 1 : 0;
        });
        std::string order;
        for (int32_t i = 0; i < 1000; ++i) order += ToUtf8(items->Get(i)) + ",";
        return order;
    };
    const std::string first = sortOnce(7);
    EXPECT_EQ(sortOnce(7), first);
    int previous = -1;
    for (size_t at = 0; at < first.size(); at = first.find(',', at) + 1) {
        const int key = std::stoi(first.substr(at));
        EXPECT_LE(previous, key);
        previous = key;
    }
    // Default orders, and an inconsistent comparison stays inside the array.
    auto ints = Ints::Create(200);
    for (int32_t i = 0; i < 200; ++i) (*ints)[i] = int32_t(random() % 1000) - 500;
    Array::Sort(ints);
    for (int32_t i = 1; i < 200; ++i) EXPECT_LE((*ints)[i - 1], (*ints)[i]);
    Array::Sort(ints, [&](int32_t, int32_t) { return int32_t(random() % 3) - 1; });
    auto floats = ScriptArrayOf<float>::Create(4);
    (*floats)[0] = 2.0f; (*floats)[1] = std::nanf(""); (*floats)[2] = -1.0f; (*floats)[3] = 0.5f;
    Array::Sort(floats);
    EXPECT_TRUE(std::isnan((*floats)[0]));
    EXPECT_EQ((*floats)[1], -1.0f);
    auto words = Strings::Create(4);
    for (int32_t i = 0; i < 4; ++i) words->Set(i, S(std::vector<const char*>{"b", "B", "a", "A"}[size_t(i)]));
    Array::Sort(words);
    EXPECT_EQ(ToUtf8(words->Get(0)) + ToUtf8(words->Get(1)) + ToUtf8(words->Get(2)) + ToUtf8(words->Get(3)), "aAbB");
}

// A comparison that raises part way leaves every item in the array once, whichever step of the
// sort (insertion, partition, or the heap an always-less comparison drives it to) it cut short.
TEST(ArrayMethods, AComparisonThatRaisesLosesNoItem) {
    struct Order { const char* name; int32_t (*compare)(int32_t, int32_t); };
    const Order orders[] = {
        {"true", [](int32_t a, int32_t b) { return a < b ? -1 : a > b ? 1 : 0; }},
        {"always less", [](int32_t, int32_t) { return -1; }},
    };
    for (const Order& order : orders)
        for (int32_t count : {12, 100})
            for (int32_t raiseAt = 1;; raiseAt += 7) {
                auto ints = Ints::Create(count);
                for (int32_t i = 0; i < count; ++i) (*ints)[i] = (i * 37) % count;
                int32_t calls = 0;
                const std::string raised = OrvexTest::RaisedExceptionName([&] {
                    Array::Sort(ints, [&](int32_t a, int32_t b) {
                        if (++calls == raiseAt) RaiseSystemException("InvalidOperationException", "comparison failed");
                        return order.compare(a, b);
                    });
                });
                if (raised.empty()) break;   // the sort finished before this call
                std::vector<int32_t> seen(size_t(count), 0);
                for (int32_t i = 0; i < count; ++i) ++seen[size_t((*ints)[i])];
                EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), count) << order.name << ", " << count << " items, call " << raiseAt;
            }
}

}}  // namespace ::ORVEX_FILE_ID
