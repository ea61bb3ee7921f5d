/*
 * Exercises the typed views over script arrays, with one dimension and with several, against the
 * untyped arrays beneath them. Registered fields and parameters record an array class, and that
 * class decides what may be stored: arrays of references are covariant, arrays of values are not.
 * Elements written through a view are read back through the untyped array, so both must agree on
 * layout. Storing an element also checks the class the array was created with, which can be
 * narrower than the view's.
 */
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <gtest/gtest.h>

namespace TestScripts {
class Item : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Item);
};
class SpecialItem final : public Item {
    ORVEX_SCRIPT_CLASS(SpecialItem);
};
class Shelf final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Shelf);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<Item>>> items;
    ScriptRef<ScriptArrayOf<float>> weights;
    ScriptRef<ScriptMultiArrayOf<ScriptRef<Item>, 2>> grid;
    // Has no body because only the record of its parameter is looked at.
    void Weigh(const ScriptRef<ScriptArrayOf<float>>&) {}
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::Item, "TestScripts", "TestScripts", "Item") {}
ORVEX_REGISTER(TestScripts::SpecialItem, "TestScripts", "TestScripts", "SpecialItem") {}
ORVEX_REGISTER(TestScripts::Shelf, "TestScripts", "TestScripts", "Shelf") {
    c.field(ORVEX_FIELD(Public, items)).field(ORVEX_FIELD(Public, weights)).field(ORVEX_FIELD(Public, grid)).method(ORVEX_METHOD(Public, Weigh), {"values"});
}

namespace { namespace ORVEX_FILE_ID {

using TestScripts::Item;
using TestScripts::Shelf;
using TestScripts::SpecialItem;

ScriptClass* Primitive(ScriptKind kind) { return Orvex::Script::GetPrimitiveClass(kind); }

TEST(TypedArrays, FieldsAndParametersRecordTheArrayClassOfTheirElement) {
    const ScriptClass* floats = Shelf::StaticClass()->FindField("weights")->GetFieldClass();
    ASSERT_NE(floats, nullptr);
    EXPECT_EQ(floats->GetFullName(), "System.Single[]");
    EXPECT_EQ(floats->kind, ScriptKind::Array);
    EXPECT_EQ(floats->elementClass, Primitive(ScriptKind::R4));
    EXPECT_EQ(floats, ScriptArray::Create(Primitive(ScriptKind::R4), 0)->GetClass());   // one class per element class
    EXPECT_EQ(Shelf::StaticClass()->FindField("items")->GetFieldClass()->elementClass, Item::StaticClass());
    const ScriptMethod* weigh = Shelf::StaticClass()->FindMethod("Weigh");
    ASSERT_NE(weigh, nullptr);
    EXPECT_EQ(weigh->params[0].kind, ScriptKind::Array);
    // Compares class pointers, which works because the field and the parameter both lead to the
    // one class for arrays of float.
    EXPECT_EQ(weigh->params[0].resolveClass(), floats);
}

TEST(TypedArrays, ArraysAreCovariantForReferenceElementsOnly) {
    ScriptClass* item = Item::StaticClass();
    ScriptClass* special = SpecialItem::StaticClass();
    ScriptClass* object = ScriptObject::StaticClass();
    ScriptClass* single = Primitive(ScriptKind::R4);
    ScriptClass* int32 = Primitive(ScriptKind::I4);
    // Read as an assignment: may a value of class source be stored where target is declared? A
    // null source is answered with false.
    struct Case { ScriptClass* target; ScriptClass* source; bool assignable; };
    const Case cases[] = {
        {ScriptArray::ClassOf(item), ScriptArray::ClassOf(special), true},
        {ScriptArray::ClassOf(special), ScriptArray::ClassOf(item), false},
        {ScriptArray::ClassOf(object), ScriptArray::ClassOf(ScriptString::StaticClass()), true},
        {ScriptArray::ClassOf(single), ScriptArray::ClassOf(single), true},
        {ScriptArray::ClassOf(single), ScriptArray::ClassOf(int32), false},
        {ScriptArray::ClassOf(object), ScriptArray::ClassOf(int32), false},   // no covariance for values
        {ScriptArray::ClassOf(ScriptArray::ClassOf(item)), ScriptArray::ClassOf(ScriptArray::ClassOf(special)), true},
        {ScriptArray::StaticClass(), ScriptArray::ClassOf(int32), true},
        {object, ScriptArray::ClassOf(item), true},
        {ScriptArray::ClassOf(item), item, false},
        {ScriptArray::ClassOf(item), nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsClassAssignable(c.target, c.source), c.assignable)
            << c.target->GetFullName() << " <- " << (c.source ? c.source->GetFullName() : "null");
}

TEST(TypedArrays, TheReferenceStoreChecksElementClasses) {
    ScriptRef<Shelf> shelf = New<Shelf>();
    const ScriptField& items = *Shelf::StaticClass()->FindField("items");
    const ScriptField& weights = *Shelf::StaticClass()->FindField("weights");
    ScriptRef<ScriptArray> specials = ScriptArray::Create(SpecialItem::StaticClass(), 2);
    ScriptRef<ScriptArray> ints = ScriptArray::Create(Primitive(ScriptKind::I4), 2);

    EXPECT_TRUE(StoreReferenceField(shelf.Get(), items, specials.Get()));
    EXPECT_EQ(shelf->items.Object(), specials.Object());
    EXPECT_FALSE(StoreReferenceField(shelf.Get(), items, ints.Get()));
    // A refused store does not keep the old value. The field held the array of special items and
    // is null afterwards.
    EXPECT_FALSE(shelf->items);
    // Only the local reference is left, which shows that the refused store also gave up the
    // field's reference to the old array.
    EXPECT_EQ(specials->GetRefCount(), 1);
    EXPECT_FALSE(StoreReferenceField(shelf.Get(), weights, ints.Get()));
    EXPECT_FALSE(shelf->weights);
    EXPECT_TRUE(StoreReferenceField(shelf.Get(), weights, ScriptArrayOf<float>::Create(1)->Array()));
    EXPECT_TRUE(shelf->weights);
}

TEST(TypedArrays, TheViewReadsAndWritesItsElementsWithTheArraysChecks) {
    ScriptRef<ScriptArrayOf<float>> floats = ScriptArrayOf<float>::Create(3);
    EXPECT_EQ(floats->Array()->GetClass(), ScriptArrayOf<float>::StaticClass());
    EXPECT_EQ(floats->GetLength(), 3);
    (*floats)[2] = 2.5f;
    EXPECT_EQ(floats->Array()->At<float>(2), 2.5f);
    // Three elements have indices 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW((*floats)[3], ScriptException);

    // A special-item array seen as an item array refuses a plain item, as the runtime does.
    auto specials = ScriptRef<ScriptArrayOf<ScriptRef<Item>>>::FromObject(ScriptArray::Create(SpecialItem::StaticClass(), 2).Object());
    ScriptRef<Item> special = New<SpecialItem>();
    specials->Set(0, special);
    EXPECT_EQ(specials->Get(0), special);
    // One reference is the local variable and the other is held by array slot 0.
    EXPECT_EQ(special->GetRefCount(), 2);
    // The view's type would allow a plain Item, but the array was created for SpecialItem and its
    // own class decides. The slot stays null after the exception.
    EXPECT_THROW(specials->Set(1, New<Item>()), ScriptException);
    EXPECT_FALSE(specials->Get(1));
}

TEST(MultiDimensionalArrays, IndexRowMajorAndCheckEveryDimension) {
    ScriptRef<ScriptMultiArrayOf<float, 2>> table = ScriptMultiArrayOf<float, 2>::Create(3, 4);
    EXPECT_EQ(table->GetLength(), 12);
    EXPECT_EQ(table->GetLength(0), 3);
    EXPECT_EQ(table->GetLength(1), 4);
    EXPECT_EQ(table->Array()->GetRank(), 2);
    (*table)(2, 3) = 5.0f;
    (*table)(1, 0) = 2.0f;
    // Row-major order puts (i, j) at i * 4 + j in the flat array: (2, 3) lands at 11 and (1, 0) at
    // 4.
    EXPECT_EQ(table->Array()->At<float>(11), 5.0f);
    EXPECT_EQ(table->Array()->At<float>(4), 2.0f);
    // A check of the flat offset alone would miss {0, 4}, which works out to 4 and lies inside the
    // 12 elements. That is why each index is held against its own dimension.
    struct Case { int32_t i, j; };
    for (const Case c : {Case{3, 0}, Case{0, 4}, Case{-1, 0}, Case{0, -1}})
        EXPECT_THROW((*table)(c.i, c.j), ScriptException) << c.i << "," << c.j;
    // The argument is a dimension counted from 0, so a table of rank 2 accepts 0 and 1.
    EXPECT_THROW(table->GetLength(2), ScriptException);
    EXPECT_THROW((ScriptMultiArrayOf<float, 2>::Create(2, -1)), ScriptException);
    // A dimension of zero is allowed, unlike a negative one, and makes the total length 2 * 0 * 5
    // = 0.
    EXPECT_EQ((ScriptMultiArrayOf<int32_t, 3>::Create(2, 0, 5)->GetLength()), 0);

    ScriptClass* k = table->Array()->GetClass();
    // The name has one comma fewer than there are dimensions, so rank 2 gives [,] and rank 3 gives
    // [,,].
    EXPECT_EQ(k->name, "Single[,]");
    EXPECT_EQ(k->arrayRank, 2);
    EXPECT_NE(k, ScriptArrayOf<float>::StaticClass());
    EXPECT_FALSE(IsClassAssignable(ScriptArrayOf<float>::StaticClass(), k));
    EXPECT_EQ((ScriptMultiArrayOf<int32_t, 3>::StaticClass()->name), "Int32[,,]");
    ScriptRef<ScriptArray> copy = table->Array()->Clone();
    EXPECT_EQ(copy->GetClass(), k);
    EXPECT_EQ(copy->GetLength(1), 4);
    // The clone keeps its dimensions and not just its elements, so (2, 3) still finds the value at
    // flat position 11.
    EXPECT_EQ(*static_cast<float*>(copy->ElementAddress({2, 3})), 5.0f);
}

TEST(MultiDimensionalArrays, OfReferencesAreCheckedCovariantFieldsAndDeclaredEdges) {
    const ScriptField* grid = Shelf::StaticClass()->FindField("grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->kind, ScriptKind::Array);
    EXPECT_EQ(grid->GetFieldClass()->name, "Item[,]");
    ScriptRef<Shelf> shelf = New<Shelf>();
    shelf->grid = ScriptMultiArrayOf<ScriptRef<Item>, 2>::Create(2, 2);
    // A SpecialItem may go into a grid of Item, and reading it back gives the object with its own
    // class.
    shelf->grid->Set({1, 1}, New<SpecialItem>());
    EXPECT_EQ(shelf->grid->Get(1, 1)->GetClass(), SpecialItem::StaticClass());
    EXPECT_FALSE(shelf->grid->Get(0, 1));
    // A special-item grid may stand where an item grid is declared, and refuses plain items.
    ScriptRef<ScriptMultiArrayOf<ScriptRef<SpecialItem>, 2>> specials = ScriptMultiArrayOf<ScriptRef<SpecialItem>, 2>::Create(1, 1);
    EXPECT_TRUE(StoreReferenceField(shelf.Get(), *grid, specials.Object()));
    EXPECT_THROW(shelf->grid->Set({0, 0}, New<Item>()), ScriptException);
    // Four elements would fill a 2 by 2 grid, but a flat array is of another class and is refused
    // whatever its length.
    EXPECT_FALSE(StoreReferenceField(shelf.Get(), *grid, ScriptArrayOf<ScriptRef<Item>>::Create(4).Object()));
}

}}  // namespace ::ORVEX_FILE_ID
