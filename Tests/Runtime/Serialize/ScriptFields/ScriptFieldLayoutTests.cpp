// The bytes and descriptions script fields produce: which fields take part, in which order, and
// the binary and type-tree form of each kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptFieldCommands.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestEnvironment.h"
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace FieldTestScripts;
using OrvexTest::Bytes;
using OrvexTest::NewScript;

// Follows the pointer held in the wrapper's m_Ptr field to the native object behind it. The offset
// comes from the wrapper's own class, so one template serves styles, offsets and curves. The
// wrapper must not be null and T must match the native type, as nothing here checks either.
template <class T>
T& NativeOf(const ScriptRef<ScriptObject>& wrapper) {
    return *static_cast<T*>(*reinterpret_cast<void**>(reinterpret_cast<char*>(wrapper.Object()) +
                                                      wrapper->GetClass()->FindField("m_Ptr")->offset));
}

// Finds the first direct child of that name. A missing child is recorded as a failure and the node
// itself is returned, so nested calls go on with a valid reference and later expectations still
// run.
const TypeTree& Child(const TypeTree& node, const char* name) {
    for (const TypeTree& child : node.m_Children)
        if (child.m_Name == name) return child;
    ADD_FAILURE() << "no child " << name << " under " << node.m_Name.c_str();
    return node;
}

std::vector<std::string> ChildNames(const TypeTree& node) {
    std::vector<std::string> names;
    for (const TypeTree& child : node.m_Children) names.emplace_back(child.m_Name.c_str());
    return names;
}

// The default style after its name: eight states (no background, text colour 0, 0, 0, 1), zero
// offsets, no font, the settings with rich text and stretched width set.
Bytes& DefaultStyleFields(Bytes& bytes, uint32_t fontSize) {
    // Each state takes 6 * 4 = 24 bytes, so the eight take 192. With 64 for the offsets, 8 for the
    // font reference, 16 for the sizes and padded flags and 28 for the last line, the fields come
    // to 308 bytes.
    for (int i = 0; i < 8; ++i) bytes.U32(0).U32(0).F32(0).F32(0).F32(0).F32(1);
    bytes.Zeros(64).U32(0).U32(0);
    bytes.U32(fontSize).U32(0).U32(0).U8(0).U8(1).Align();
    bytes.U32(0).U32(0).F32(0).F32(0).F32(0).F32(0).U8(1).U8(0).Align();
    return bytes;
}

TEST(ScriptFieldLayout, TheDocumentedExampleTakesTwentyEightBytes) {
    ScriptRef<Example> example = NewScript<Example>();
    example->number = 5;
    example->SetLetter(ScriptString::FromUtf8("x"));
    example->flag = true;
    example->values = ScriptArrayOf<float>::Create(2);
    (*example->values)[0] = 1.5f;
    (*example->values)[1] = -2.0f;
    const std::vector<uint8_t> bytes = OrvexTest::WriteScriptFields(example.Object());
    Bytes expected;
    // 4 bytes for the number, 8 for the text (length 4, one letter, 3 of padding), 4 for the
    // padded flag, 4 for the count and 2 * 4 for the floats: 28.
    expected.U32(5).Text("x").U8(1).Align().U32(2).F32(1.5f).F32(-2.0f);
    EXPECT_EQ(bytes, expected.Get());
    EXPECT_EQ(bytes.size(), 28u);

    ScriptRef<Example> back = NewScript<Example>();
    ASSERT_TRUE(OrvexTest::ReadScriptFields(back.Object(), bytes));
    EXPECT_EQ(OrvexTest::WriteScriptFields(back.Object()), bytes);
}

TEST(ScriptFieldLayout, AStyleIsItsNameThenItsFieldsAndNullWrappersWriteDefaults) {
    ScriptRef<Wrappers> wrappers = NewScript<Wrappers>();
    Bytes expected;
    // An empty name is just its length 0, so the style takes 4 + 308 = 312 bytes and the whole
    // object 312 + 4 + 12 = 328.
    DefaultStyleFields(expected.Text(""), 0);   // null style
    expected.U32(0);                            // null offsets
    expected.U32(0).U32(2).U32(2);              // null curve: no keys, clamped both ends
    EXPECT_EQ(OrvexTest::WriteScriptFields(wrappers.Object()), expected.Get());
    // Writing defaults for a null wrapper must not create one in the source object.
    EXPECT_FALSE(wrappers->style);
    EXPECT_FALSE(wrappers->curve);

    wrappers->style = NewScript<OrvexEngine::GUIStyle>();
    NativeOf<::GUIStyle>(wrappers->style).m_Name = "ab";
    NativeOf<::GUIStyle>(wrappers->style).m_FontSize = 12;
    const std::vector<uint8_t> bytes = OrvexTest::WriteScriptFields(wrappers.Object());
    Bytes named;
    DefaultStyleFields(named.Text("ab"), 12);
    // The name takes 8 bytes: length 4, two letters and 2 of padding. 8 + 308 = 316 is therefore
    // the whole style; the bytes after it belong to the offsets and the curve, still null here.
    ASSERT_GE(bytes.size(), 316u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 316), named.Get());

    // A read gives every null wrapper field a new wrapper.
    ScriptRef<Wrappers> back = NewScript<Wrappers>();
    ASSERT_TRUE(OrvexTest::ReadScriptFields(back.Object(), bytes));
    ASSERT_TRUE(back->style && back->curve);
    EXPECT_EQ(NativeOf<::GUIStyle>(back->style).m_Name, "ab");
    EXPECT_EQ(NativeOf<::AnimationCurve>(back->curve).GetKeyCount(), 0);
    EXPECT_EQ(NativeOf<::AnimationCurve>(back->curve).GetPostInfinityCode(), 2);
}

TEST(ScriptFieldLayout, AnOffsetArrayWithANullElementWritesZerosAndReadsANewWrapper) {
    ScriptRef<Wrappers> wrappers = NewScript<Wrappers>();
    wrappers->offsets = ScriptArrayOf<ScriptRef<OrvexEngine::RectOffset>>::Create(3);
    for (int i : {0, 2}) {
        auto offset = NewScript<OrvexEngine::RectOffset>();
        NativeOf<::RectOffset>(offset) = ::RectOffset{i + 1, i + 2, i + 3, -i};
        wrappers->offsets->Set(i, offset);
    }
    const std::vector<uint8_t> bytes = OrvexTest::WriteScriptFields(wrappers.Object());
    Bytes expected;
    DefaultStyleFields(expected.Text(""), 0);
    // The count 3, then 16 bytes for each element. Null element 1 has no marker of its own: its
    // zeros equal those of an offset with four zero sides, so a read cannot tell the two apart.
    expected.U32(3).U32(1).U32(2).U32(3).U32(0).Zeros(16).U32(3).U32(4).U32(5).U32(uint32_t(-2));
    expected.U32(0).U32(2).U32(2);
    EXPECT_EQ(bytes, expected.Get());

    // Held before the read to compare identity, not values: the read goes into the same object
    // that was written.
    ScriptRef<OrvexEngine::RectOffset> first = wrappers->offsets->Get(0);
    ASSERT_TRUE(OrvexTest::ReadScriptFields(wrappers.Object(), bytes));
    EXPECT_EQ(wrappers->offsets->Get(0), first);   // the same array and wrappers are reused
    ASSERT_TRUE(wrappers->offsets->Get(1));
    EXPECT_EQ(NativeOf<::RectOffset>(wrappers->offsets->Get(1)).left, 0);
    EXPECT_EQ(NativeOf<::RectOffset>(wrappers->offsets->Get(2)).bottom, -2);
}

// A curve field stored with a key at a time of no number (a damaged file) reads without that key,
// with an error: the key made every sample of its segment no number.
TEST(ScriptFieldLayout, ACurveFieldDropsTheKeysStoredAtATimeOfNoNumber) {
    ScriptRef<Wrappers> wrappers = NewScript<Wrappers>();
    wrappers->curve = NewScript<OrvexEngine::AnimationCurve>();
    for (float time : {0.0f, 1.0f, 2.0f}) NativeOf<::AnimationCurve>(wrappers->curve).AddKey(Keyframe(time, time * 10.0f));
    std::vector<uint8_t> bytes = OrvexTest::WriteScriptFields(wrappers.Object());
    // The keys end the bytes, before the two wrap codes; the middle key's time goes.
    const size_t middleKey = bytes.size() - 2 * sizeof(int32_t) - 2 * sizeof(Keyframe);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With three keys, two keys and the 8 bytes of codes back from the end is the start of the
    // second. Patching by offsetof relies on a stored key being laid out as Keyframe is in memory.
    std::memcpy(bytes.data() + middleKey + offsetof(Keyframe, time), &nan, sizeof(nan));
    OrvexTest::LogCapture log;
    ScriptRef<Wrappers> back = NewScript<Wrappers>();
    ASSERT_TRUE(OrvexTest::ReadScriptFields(back.Object(), bytes));
    const ::AnimationCurve& curve = NativeOf<::AnimationCurve>(back->curve);
    ASSERT_EQ(curve.GetKeyCount(), 2);
    // Time 1 now lies halfway between the kept keys (0, 0) and (2, 20), where the curve gives the
    // same 10 that the dropped key had.
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("1 curve keys read at a time that is no number were dropped."), std::string::npos);
}

TEST(ScriptFieldLayout, OnlySerializableFieldsTakePartBaseFieldsFirst) {
    OrvexTest::LogCapture log;
    ScriptRef<DerivedSkipped> derived = NewScript<DerivedSkipped>();
    derived->kept = 1;
    derived->hidden = 2;
    derived->transientValue = 3;
    derived->shortValue = 4;
    derived->longValue = 5;
    derived->wide = Wide::Far;
    derived->small = Small::C;
    derived->own = 6;
    Bytes expected;
    // Twelve bytes: kept, small as one byte padded to four, and own. hidden, transientValue,
    // shortValue, longValue and wide leave nothing, not even a gap, although each was given a
    // value above.
    expected.U32(1).U8(2).Align().U32(6);
    EXPECT_EQ(OrvexTest::WriteScriptFields(derived.Object()), expected.Get());
    bool logged = false;
    for (const auto& message : log.Get())
        logged |= message.message.find("Unsupported enum type 'Wide' used for field 'wide' in class 'Skipped'") != std::string::npos;
    EXPECT_TRUE(logged);

    // Private fields of a class marked to serialize them; its base keeps its own rule.
    ScriptRef<PrivateFields> privateFields = NewScript<PrivateFields>();
    const TypeTree tree = OrvexTest::DescribeScriptFields(privateFields.Object());
    EXPECT_EQ(ChildNames(tree), (std::vector<std::string>{"kept", "small", "secret"}));
}

TEST(ScriptFieldLayout, DescriptionsGiveEachKindItsNodes) {
    ScriptRef<EveryKind> every = NewScript<EveryKind>();
    const TypeTree tree = OrvexTest::DescribeScriptFields(every.Object());
    // A byteSize of -1 stands for a form whose length depends on its value, as with arrays and
    // curves.
    struct Row { const char* field; const char* type; int32_t byteSize; int32_t version; uint32_t metaFlags; };
    const Row rows[] = {
        {"flag", "UInt8", 1, 1, 0x900},         {"byte", "UInt8", 1, 1, 0x800},
        {"number", "int", 4, 1, 0x800},         {"precise", "double", 8, 1, 0x800},
        {"mode", "int", 4, 1, 0x800},           {"small", "UInt8", 1, 1, 0x800},
        {"v3", "Vector3f", 12, 1, 0x200800},    {"rect", "Rectf", 16, 2, 0x800},
        {"matrix", "Matrix4x4f", 64, 1, 0x800}, {"bounds", "AABB", 24, 1, 0x800},
        {"color", "ColorRGBA", 16, 1, 0x200800}, {"color32", "ColorRGBA", 4, 2, 0x800},
        {"mask", "BitField", 4, 2, 0x800},      {"curve", "AnimationCurve", -1, 2, 0x800},
        {"gradient", "GradientNEW", 66, 1, 0x800}, {"offset", "RectOffset", 16, 1, 0x800},
        {"style", "GUIStyle", -1, 1, 0x800},    {"other", "PPtr<$ScriptableObject>", 8, 1, 0x800},
        {"inner", "Inner", 8, 1, 0x800},        {"pair", "Pair", 8, 1, 0x800},
        {"numbers", "vector", -1, 1, 0x800},    {"numberList", "vector", -1, 1, 0x800},
        {"flags", "vector", -1, 1, 0x900},      {"inners", "Inner", -1, 1, 0x800},
        {"innerList", "Inner", -1, 1, 0x800},   {"others", "vector", -1, 1, 0x800},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        const TypeTree& node = Child(tree, row.field);
        EXPECT_EQ(node.m_Type, row.type);
        EXPECT_EQ(node.m_ByteSize, row.byteSize);
        EXPECT_EQ(node.m_Version, row.version);
        // The two alignment flags are masked out so that the rows state just the flags that belong
        // to the kind; alignment is checked apart below, for flag and flags.
        EXPECT_EQ(node.m_MetaFlag & ~uint32_t(MetaAlignAfter | MetaChildAligns), row.metaFlags);
    }
    // Four floats, 4 * 4 = 16 bytes, lie ahead of e01, so the byte offsets pass a whole column
    // before the next one starts.
    EXPECT_EQ(Child(Child(tree, "matrix"), "e01").m_ByteOffset - Child(tree, "matrix").m_ByteOffset, 16);
    EXPECT_EQ(Child(Child(tree, "color32"), "rgba").m_Type, "unsigned int");
    EXPECT_TRUE(Child(tree, "flag").m_MetaFlag & MetaAlignAfter);

    // An array field has an Array node holding the size and one data node that describes an
    // element. The field node carries the class name Inner, the element node the general name
    // Generic Mono.
    const TypeTree& inners = Child(tree, "inners");
    const TypeTree& array = Child(inners, "Array");
    EXPECT_EQ(ChildNames(array), (std::vector<std::string>{"size", "data"}));
    EXPECT_EQ(Child(array, "data").m_Type, "Generic Mono");
    EXPECT_EQ(ChildNames(Child(array, "data")), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Child(Child(Child(Child(tree, "texts"), "Array"), "data"), "Array").m_MetaFlag & 1u, 1u);
    EXPECT_TRUE(Child(Child(tree, "flags"), "Array").m_MetaFlag & MetaAlignAfter);
}

TEST(ScriptFieldLayout, ValueFormsMatrixRowsColoursBooleansAndStrings) {
    ScriptRef<EveryKind> every = NewScript<EveryKind>();
    every->matrix.m01 = 7;   // row 0, column 1: the second float written
    every->color32 = OrvexEngine::Color32{1, 2, 3, 4};
    every->flags = ScriptArrayOf<bool>::Create(3);
    every->texts = ScriptArrayOf<ScriptRef<ScriptString>>::Create(2);
    every->texts->Set(0, ScriptString::FromUtf8("hi"));
    every->texts->Set(1, ScriptString::FromUtf8(""));
    const std::vector<uint8_t> bytes = OrvexTest::WriteScriptFields(every.Object());
    // Searches the whole output, as the fields around are of no interest here; a match tells that
    // the bytes stand in a row somewhere, not where.
    auto find = [&](const std::vector<uint8_t>& needle) {
        return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end()) != bytes.end();
    };
    EXPECT_TRUE(find(Bytes().F32(0).F32(7).F32(0).Get()));
    EXPECT_TRUE(find({1, 2, 3, 4}));
    // Count 3, three booleans and one byte of padding for the array as a whole, then the count 2
    // of the texts that follow directly. The first text takes 4 + 2 + 2 bytes, the empty one just
    // its length 0.
    EXPECT_TRUE(find(Bytes().U32(3).U8(0).U8(0).U8(0).U8(0).U32(2).Text("hi").U32(0).Get()));

    // A null array is written as count 0 and read back as an empty array; a list keeps its items
    // array when the count matches and gets a new one when it does not.
    ScriptRef<EveryKind> back = NewScript<EveryKind>();
    back->numberList = NewList<int32_t>();
    for (int32_t i = 0; i < 3; ++i) back->numberList->Add(i);
    // The list read into holds 0, 1, 2 and the source 10, 11, 12: equal counts, so the read
    // overwrites the items in place.
    every->numberList = NewList<int32_t>();
    for (int32_t i = 0; i < 3; ++i) every->numberList->Add(10 + i);
    ScriptRef<ScriptArray> items = back->numberList->_items;
    ASSERT_TRUE(OrvexTest::ReadScriptFields(back.Object(), OrvexTest::WriteScriptFields(every.Object())));
    ASSERT_TRUE(back->numbers);
    EXPECT_EQ(back->numbers->GetLength(), 0);
    EXPECT_EQ(back->numberList->_items, items);
    EXPECT_EQ(back->numberList->get_Item(2), 12);
    every->numberList->Add(13);
    ASSERT_TRUE(OrvexTest::ReadScriptFields(back.Object(), OrvexTest::WriteScriptFields(every.Object())));
    EXPECT_NE(back->numberList->_items, items);
    EXPECT_EQ(back->numberList->get_Count(), 4);
    // The new array has exactly the 4 items read, whatever room the source list may have kept.
    EXPECT_EQ(back->numberList->_items->GetLength(), 4);
}

TEST(ScriptFieldLayout, CallbacksRunOnceAroundWritesAndReadsAndNeverForDescriptions) {
    ScriptRef<Callbacks> callbacks = NewScript<Callbacks>();
    const std::vector<uint8_t> bytes = OrvexTest::WriteScriptFields(callbacks.Object());
    EXPECT_EQ(bytes.size(), 4u);
    // The two counters tell the directions apart: a write raises before and leaves after alone, a
    // read raises after. The description that follows adds to neither.
    EXPECT_EQ(callbacks->before, 1);
    EXPECT_EQ(callbacks->after, 0);
    ASSERT_TRUE(OrvexTest::ReadScriptFields(callbacks.Object(), bytes));
    OrvexTest::DescribeScriptFields(callbacks.Object());
    EXPECT_EQ(callbacks->before, 1);
    EXPECT_EQ(callbacks->after, 1);
}

// Two classes that refer to each other six times would expand to 6^8 commands; each class's
// list at each level is built once instead.
TEST(ScriptFieldLayout, MutuallyRecursiveClassesBuildOneListPerClassAndLevel) {
    ScriptFieldCommandCache cache;
    const ScriptFieldCommandList* list = cache.Build(Wide6A::StaticClass(), GetCommonScriptingClasses(), kScriptFieldRead);
    ASSERT_NE(list, nullptr);
    // Six, one for each field: a nested class is not unrolled into the list of its parent.
    EXPECT_EQ(list->commands.size(), 6u);
    EXPECT_EQ(cache.lists.size(), size_t(kMaxScriptFieldNesting + 1));
    size_t commands = 0;
    for (const auto& built : cache.lists) commands += built->commands.size();
    // The two classes alternate by level, so levels 0 to 8 need nine lists. Eight of them with six
    // commands make 48; the one at the deepest level has none, which is what ends the recursion.
    EXPECT_EQ(commands, 6u * kMaxScriptFieldNesting);

    // A write fills null nested fields down to the class reached at level 8, whose own class
    // fields are not serialized.
    ScriptRef<NullHolder> holder = NewScript<NullHolder>();
    OrvexTest::WriteScriptFields(holder.Object());
    int depth = 0;
    ScriptRef<Ping> ping = holder->ping;
    while (ping) {
        // Counts objects, not pairs: a Ping is at level 1, its Pong at level 2 and so on, so the
        // chain ends on a Pong at level 8.
        ++depth;
        ScriptRef<Pong> pong = ping->pong;
        if (!pong) break;
        ++depth;
        ping = pong->ping;
    }
    EXPECT_EQ(depth, kMaxScriptFieldNesting);
}

}}  // namespace ::ORVEX_FILE_ID
