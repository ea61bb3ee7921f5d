// The root object's virtual slots: overrides reach searches, keys and text; value types
// compare field by field.
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayMethods.h"
#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/Queue.h"
#include "Platform/ScriptRuntime/ClassLibrary/Regex.h"
#include "Platform/ScriptRuntime/ClassLibrary/SortedList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/ClassLibrary/Uri.h"
#include "Platform/ScriptRuntime/ClassLibrary/Version.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TestScripts {
// Two tags are the same tag when their codes are.
class Tag final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Tag);
public:
    // Decides identity by itself: Equals and GetHashCode read this field and leave label out, so
    // two tags with the same code and different labels are one key to a collection.
    int32_t code;
    ScriptRef<ScriptString> label;
    void ctor(int32_t c, const ScriptRef<ScriptString>& l) { code = c; label = l; }
    ScriptRef<ScriptString> ToString() override { return ScriptString::FromUtf8("tag#" + std::to_string(code)); }
    // Equal codes must give equal hashes, or a hashed collection would look for an equal tag in
    // the wrong place. Two separate tags with code 9 both hash to 63.
    int32_t GetHashCode() override { return code * 7; }
    // Null gives false before anything is dereferenced, and the class comparison comes before the
    // static_cast because it is what makes that cast valid. Tag is final, so asking for exactly
    // the same class shuts out no subclass.
    bool Equals(const ScriptRef<ScriptObject>& other) override {
        ScriptObject* o = other.Object();
        return o && o->GetClass() == GetClass() && static_cast<Tag*>(o)->code == code;
    }
};
// One float, one integer and one reference, because each compares by a different rule: the float
// has NaN and signed zero, and the string must compare by its characters and not by its address.
struct Sample {
    float weight;
    int32_t count;
    ScriptRef<ScriptString> name;
};
// The gap between 1 and 4 matters: the text test casts 3 to this type to get a value that has no
// name.
enum class Shade : int32_t { Dark = 1, Light = 4 };
}  // namespace TestScripts

// The three overrides are C++ virtuals already. Listing them as methods also gives them records,
// which the tests need when they look up ToString from the root's record and invoke it.
ORVEX_REGISTER(TestScripts::Tag, "TestScripts", "TestScripts", "Tag") {
    c.field(ORVEX_FIELD(Public, code)).field(ORVEX_FIELD(Public, label)).ctor(ORVEX_METHOD(Public, ctor), {"c", "l"})
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"obj"});
}
ORVEX_REGISTER(TestScripts::Sample, "TestScripts", "TestScripts", "Sample") {
    c.field(ORVEX_FIELD(Public, weight)).field(ORVEX_FIELD(Public, count)).field(ORVEX_FIELD(Public, name));
}
// The names and numbers are repeated by hand and must stay in step with the enum, since a boxed
// Light is expected to print the name given here.
ORVEX_REGISTER(TestScripts::Shade, "TestScripts", "TestScripts", "Shade") { c.constant("Dark", 1).constant("Light", 4); }

namespace { namespace ORVEX_FILE_ID {

using TestScripts::Tag;
using TestScripts::Sample;

// Makes a new object on each call, so a search that is handed NewTag(2) can match a stored tag
// only through Equals, not by finding the same reference.
ScriptRef<Tag> NewTag(int32_t code) { return New<Tag>(code, ScriptRef<ScriptString>(ScriptString::FromUtf8("t"))); }
// The class comes from T and not from the stored number, so Box<int32_t>(1) and Box(Shade::Dark)
// carry the same value under two classes.
template <class T> ScriptRef<ScriptObject> Box(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

TEST(ObjectSlots, AnOverriddenEqualsFindsAnotherObjectInTheCollections) {
    auto list = New<System::List<ScriptRef<Tag>>>();
    list->Add(NewTag(1));
    list->Add(NewTag(2));
    EXPECT_TRUE(list->Contains(NewTag(2)));
    EXPECT_EQ(list->IndexOf(NewTag(2)), 1);
    EXPECT_FALSE(list->Contains(NewTag(3)));
    // Removes the stored tag by way of a different object with code 1, which leaves just the tag
    // with code 2 in the list.
    EXPECT_TRUE(list->Remove(NewTag(1)));
    EXPECT_EQ(list->get_Count(), 1);

    auto untyped = New<System::ArrayList>();
    untyped->Add(NewTag(5));
    EXPECT_EQ(untyped->IndexOf(NewTag(5)), 0);

    auto keyed = New<System::Dictionary<ScriptRef<Tag>, int32_t>>();
    keyed->Add(NewTag(9), 90);
    EXPECT_EQ(keyed->get_Item(NewTag(9)), 90);
    // The second tag with code 9 is another object but counts as a duplicate key, so Add raises
    // and does not replace 90 with 91. The Remove that follows shows that the first entry survived
    // the failed Add.
    EXPECT_THROW(keyed->Add(NewTag(9), 91), ScriptException);
    EXPECT_TRUE(keyed->Remove(NewTag(9)));

    auto table = New<System::Hashtable>();
    table->Add(NewTag(4), ScriptString::FromUtf8("four"));
    EXPECT_TRUE(table->ContainsKey(NewTag(4)));
}

// Creates the object from the class record of C instead of through New, then gives the untyped
// result its type back.
template <class C> ScriptRef<C> Made() { return ScriptRef<C>::FromObject(CreateScriptObject(Orvex::Script::ScriptClassOf<C>::Get()).Object()); }

TEST(ObjectSlots, EveryCollectionSearchGoesThroughTheEqualsOverride) {
    auto queue = Made<System::Queue<ScriptRef<Tag>>>();
    queue->Enqueue(NewTag(2));
    auto stack = Made<System::Stack<ScriptRef<Tag>>>();
    stack->Push(NewTag(2));
    auto sorted = Made<System::SortedList<int32_t, ScriptRef<Tag>>>();
    sorted->Add(1, NewTag(2));
    auto values = New<System::Dictionary<int32_t, ScriptRef<Tag>>>();
    values->Add(1, NewTag(2));
    // Slot 0 is left null, so IndexOf has to get past a null element before it can report the tag
    // at index 1.
    auto array = ScriptArrayOf<ScriptRef<Tag>>::Create(2);
    array->Set(1, NewTag(2));
    // Each holds a different tag with the same code; none holds code 3.
    EXPECT_TRUE(queue->Contains(NewTag(2)));
    EXPECT_TRUE(stack->Contains(NewTag(2)));
    // The answer is the position in the list and not the key: the single entry has key 1 and index
    // 0.
    EXPECT_EQ(sorted->IndexOfValue(NewTag(2)), 0);
    EXPECT_TRUE(values->ContainsValue(NewTag(2)));
    EXPECT_EQ(System::Array::IndexOf(array, NewTag(2)), 1);
    // The alternatives are joined with or, so the expectation holds only when all three
    // collections miss code 3.
    EXPECT_FALSE(queue->Contains(NewTag(3)) || stack->Contains(NewTag(3)) || values->ContainsValue(NewTag(3)));
    EXPECT_EQ(System::Array::IndexOf(array, NewTag(3)), -1);
    // Floats as EqualityComparer<float>.Default has them: NaN finds NaN.
    auto floats = Made<System::Queue<float>>();
    // A search written with the C++ == operator would fail here, because NaN compares unequal to
    // itself.
    floats->Enqueue(std::nanf(""));
    EXPECT_TRUE(floats->Contains(std::nanf("")));
}

TEST(ObjectSlots, TextUsesTheOverrideAndOtherwiseTheClassName) {
    // Tag supplies its own text, while ArrayList falls back to the root's text, the full class
    // name with its namespace.
    EXPECT_EQ(System::String::FormatUtf8("{0} and {1}", {NewTag(3), New<System::ArrayList>()}),
              "tag#3 and System.Collections.ArrayList");
    EXPECT_EQ(ToUtf8(ScriptToString(NewTag(8).Get())), "tag#8");
    // A null object gives a null string reference here, so callers of ScriptToString must test the
    // result before they use it.
    EXPECT_FALSE(ScriptToString(nullptr));
    EXPECT_EQ(ToUtf8(ScriptToString(Box(TestScripts::Shade::Light).Get())), "Light");
    // No constant is registered for 3, so the text falls back to the number. The line above takes
    // the other branch, where 4 is found as Light.
    EXPECT_EQ(ToUtf8(ScriptToString(Box(static_cast<TestScripts::Shade>(3)).Get())), "3");
    EXPECT_EQ(ToUtf8(ScriptToString(Box(Sample{}).Get())), "TestScripts.Sample");
    EXPECT_EQ(ToUtf8(ScriptToString(Box<int32_t>(-12).Get())), "-12");
}

TEST(ObjectSlots, ClassLibraryTextsAreOverridesOfTheSlot) {
    auto writer = New<System::IO::StringWriter>();
    writer->Write(ScriptString::FromUtf8("written"));
    // Holds a reference to the object, which keeps each value alive for as long as the table is
    // being walked.
    struct Case { ScriptRef<ScriptObject> value; const char* expected; };
    const Case cases[] = {
        {System::Version::For(1, 2, 3), "1.2.3"},
        {New<System::Uri>(ScriptString::FromUtf8("http://host/a")), "http://host/a"},
        {New<System::Exception>(ScriptString::FromUtf8("boom")), "System.Exception: boom"},
        {New<System::Text::StringBuilder>(ScriptString::FromUtf8("built")), "built"},
        {writer, "written"},
        {New<System::Text::RegularExpressions::Regex>(ScriptString::FromUtf8("[0-9]+")), "[0-9]+"},
    };
    ScriptMethod* root = ScriptObject::StaticClass()->FindMethod("ToString", 0);
    for (const Case& c : cases) {
        // Through the C++ slot, through formatting and through the engine's virtual lookup.
        EXPECT_EQ(ToUtf8(ScriptToString(c.value.Get())), c.expected);
        EXPECT_EQ(System::String::FormatUtf8("{0}", {c.value}), c.expected);
        // Starts from the root's record and asks the object's own class for the override. Getting
        // the root back would mean that the class has no ToString record of its own, even if its
        // C++ override works, so the checks below refuse both null and root.
        ScriptMethod* own = c.value->GetClass()->FindVirtualOverride(root);
        ASSERT_NE(own, nullptr) << c.expected;
        EXPECT_NE(own, root) << c.expected;
        // Declared inside the loop so that an exception from one case cannot be taken for the
        // result of the next.
        ScriptRef<ScriptObject> exception;
        ScriptRef<ScriptObject> text = Invoke(own, c.value.Get(), nullptr, &exception);
        EXPECT_FALSE(exception);
        EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(text.Object())), c.expected);
    }
}

TEST(ObjectSlots, TheEngineFindsTheOverrideFromTheRootsRecord) {
    ScriptMethod* root = ScriptObject::StaticClass()->FindMethod("ToString", 0);
    ASSERT_NE(root, nullptr);
    // Collects the names in record order. The comparison covers the whole vector, so adding,
    // removing or reordering a method of the root class means updating this list too.
    std::vector<std::string> slots;
    for (const auto& m : ScriptObject::StaticClass()->methods) slots.push_back(m->name);
    EXPECT_EQ(slots, (std::vector<std::string>{"ToString", "GetHashCode", "Finalize", "Equals", "ReferenceEquals", "MemberwiseClone"}));
    ScriptMethod* own = Tag::StaticClass()->FindVirtualOverride(root);
    // Shows that the lookup stopped at Tag's record and did not hand back an inherited one.
    EXPECT_EQ(own->declaringClass, Tag::StaticClass());
    ScriptRef<Tag> tag = NewTag(6);
    ScriptRef<ScriptObject> exception;
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(Invoke(own, tag.Get(), nullptr, &exception).Object())), "tag#6");
    // The root's record itself is the qualified call of the root's body.
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(Invoke(root, tag.Get(), nullptr, &exception).Object())), "TestScripts.Tag");
    // Only an override of Finalize makes a finalizer.
    EXPECT_EQ(Tag::StaticClass()->finalizer, nullptr);
}

TEST(ObjectSlots, IdentityHashIsStableDistinctAndNotAnAddress) {
    // Both arrays stay referenced to the end of the test, so their hashes are compared while the
    // two objects exist side by side.
    ScriptRef<ScriptArray> a = ScriptArray::Create(ScriptObject::StaticClass(), 1), b = ScriptArray::Create(ScriptObject::StaticClass(), 1);
    const int32_t ha = ScriptObjectHashCode(a.Get());
    EXPECT_GT(ha, 0);
    EXPECT_EQ(ScriptObjectHashCode(a.Get()), ha);
    EXPECT_NE(ScriptObjectHashCode(b.Get()), ha);
    // An array has no hash of its own making here: the general hash call and the identity hash
    // give the same number.
    EXPECT_EQ(b->GetIdentityHash(), ScriptObjectHashCode(b.Get()));
    EXPECT_TRUE(ScriptObject::ReferenceEquals(a, a));
    // These two tags are equal by Equals, yet ReferenceEquals must say no because it compares the
    // objects themselves.
    EXPECT_FALSE(ScriptObject::ReferenceEquals(NewTag(1), NewTag(1)));
    EXPECT_TRUE(ScriptObject::ReferenceEquals(nullptr, nullptr));
}

TEST(ObjectSlots, ValueTypesWithEqualFieldsAreEqualAndHashAlike) {
    using Comparer = System::Collections::Generic::EqualityComparer<Sample>;
    struct Case { const char* name; Sample a, b; bool equal; };
    // Builds a new string object on each call, so two names "x" are equal in characters but not in
    // address.
    auto text = [](const char* s) { return ScriptRef<ScriptString>(ScriptString::FromUtf8(s)); };
    // The last two cases pull in opposite directions. Zero and negative zero are equal by == but
    // differ in their bits, while NaN differs from itself by ==. Neither a plain memory comparison
    // nor a plain == on the fields would satisfy the whole table.
    const Case cases[] = {
        {"same fields, two string objects", {1.5f, 2, text("x")}, {1.5f, 2, text("x")}, true},
        {"another count", {1.5f, 2, text("x")}, {1.5f, 3, text("x")}, false},
        {"another name", {1.5f, 2, text("x")}, {1.5f, 2, text("y")}, false},
        {"null and a name", {1.5f, 2, nullptr}, {1.5f, 2, text("x")}, false},
        {"both names null", {1.5f, 2, nullptr}, {1.5f, 2, nullptr}, true},
        {"zero and negative zero", {0.0f, 0, nullptr}, {-0.0f, 0, nullptr}, true},
        {"NaN weights", {NAN, 0, nullptr}, {NAN, 0, nullptr}, true},
    };
    for (const Case& c : cases) {
        // The typed comparer and the comparison of two boxes are separate entry points, and both
        // must give the same answer for a pair.
        EXPECT_EQ(Comparer::Equals(c.a, c.b), c.equal) << c.name;
        EXPECT_EQ(ScriptObjectEquals(Box(c.a).Get(), Box(c.b).Get()), c.equal) << c.name;
        // Hashes are compared for equal pairs alone, because unequal values may share a hash. For
        // 0.0f and -0.0f this means that the hash cannot be taken from the raw bits of the float.
        if (c.equal) {
            EXPECT_EQ(Comparer::GetHashCode(c.a), Comparer::GetHashCode(c.b)) << c.name;
            EXPECT_EQ(ScriptObjectHashCode(Box(c.a).Get()), ScriptObjectHashCode(Box(c.b).Get())) << c.name;
        }
    }
    // A box equals only a box of its own class.
    EXPECT_FALSE(ScriptObjectEquals(Box(TestScripts::Shade::Dark).Get(), Box<int32_t>(1).Get()));

    auto counts = New<System::Dictionary<Sample, int32_t>>();
    counts->Add(Sample{1.0f, 1, text("k")}, 5);
    // The probe key has its own string object, so it is found only if both the hash and the
    // comparison of a Sample go by the characters of its name.
    EXPECT_TRUE(counts->ContainsKey(Sample{1.0f, 1, text("k")}));
    EXPECT_TRUE((System::Collections::Generic::EqualityComparer<float>::Equals(NAN, NAN)));
}

// A clone copies what the class declares; cloneable classes build Clone on it.
class Loadout final : public ScriptObject, public System::ICloneable {
    ORVEX_SCRIPT_CLASS(Loadout);
public:
    int32_t ammo;
    Sample slot;
    ScriptRef<Tag> badge;
    ScriptRef<ScriptArray> extras;
    // Left out of the registered fields, so the clone knows nothing of it: the original holds 77
    // and the copy starts at 0.
    int32_t undeclared;
    // The copy is driven by the class record, so a new member is cloned only after it has been
    // added to the registration at the end of the file.
    ScriptRef<ScriptObject> Clone() override { return MemberwiseClone(); }
};

TEST(MemberwiseClone, CopiesTheDeclaredFieldsThroughTheClass) {
    ScriptRef<Loadout> original = New<Loadout>();
    original->ammo = 12;
    original->slot = Sample{2.5f, 3, ScriptString::FromUtf8("s")};
    original->badge = NewTag(4);
    original->extras = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::I4), 2);
    original->extras->At<int32_t>(1) = 9;
    original->undeclared = 77;
    // Read before the clone is made, so that the one extra reference held by the copy's badge can
    // be measured exactly.
    const int32_t badgeCount = original->badge->GetRefCount();

    // Calls through the interface, as a caller that knows nothing of Loadout would. The cast
    // matters because the interface is a second base class beside ScriptObject.
    ScriptRef<ScriptObject> made = static_cast<System::ICloneable*>(original.Get())->Clone();
    // Must hold before the downcast below, whose result is dereferenced at once.
    ASSERT_EQ(made->GetClass(), Loadout::StaticClass());
    auto* copy = Orvex::Script::DowncastObject<Loadout>(made.Object());
    EXPECT_NE(copy, original.Get());
    EXPECT_EQ(copy->ammo, 12);
    EXPECT_TRUE(System::Collections::Generic::EqualityComparer<Sample>::Equals(copy->slot, original->slot));
    EXPECT_EQ(copy->slot.name, original->slot.name);   // shallow: the same string
    EXPECT_EQ(copy->badge, original->badge);
    EXPECT_EQ(original->badge->GetRefCount(), badgeCount + 1);
    EXPECT_EQ(copy->extras, original->extras);
    EXPECT_EQ(copy->undeclared, 0);

    // Cloning the array itself gives a second array with its own elements, unlike the clone of the
    // Loadout, which shared the array of the original.
    ScriptRef<ScriptArray> extras = original->extras->Clone();
    EXPECT_NE(extras, original->extras);
    EXPECT_EQ(extras->At<int32_t>(1), 9);
    ScriptRef<ScriptArray> tags = ScriptArray::Create(Tag::StaticClass(), 1);
    tags->SetReference(0, original->badge);
    EXPECT_EQ(tags->MemberwiseClone().Get() != tags.Get(), true);
    // The new array holds the same tag and not a copy of it, so cloning an array of references is
    // shallow as well.
    EXPECT_EQ(static_cast<ScriptArray*>(tags->MemberwiseClone().Get())->GetReference(0), original->badge);
    ScriptRef<ScriptString> text = ScriptString::FromUtf8("same");
    // A string gives itself back instead of a copy, whereas the box below gives a new object with
    // equal contents.
    EXPECT_EQ(text->MemberwiseClone(), text);
    ScriptRef<ScriptObject> box = Box(Sample{1.0f, 1, nullptr});
    EXPECT_NE(box->MemberwiseClone(), box);
    EXPECT_TRUE(ScriptObjectEquals(box->MemberwiseClone().Get(), box.Get()));
}

}}  // namespace ::ORVEX_FILE_ID

// The field list is what a clone copies. The member undeclared is absent from it, and the clone
// test depends on that.
ORVEX_REGISTER(ORVEX_FILE_ID::Loadout, "TestScripts", "TestScripts", "Loadout") {
    c.implements<System::ICloneable>().field(ORVEX_FIELD(Public, ammo)).field(ORVEX_FIELD(Public, slot)).field(ORVEX_FIELD(Public, badge))
     .field(ORVEX_FIELD(Public, extras)).method(ORVEX_METHOD(Public, Clone));
}
