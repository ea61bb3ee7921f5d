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
    void Weigh(const ScriptRef<ScriptArrayOf<float>>&) {}
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::Item, "TestScripts", "TestScripts", "Item") {}
ORVEX_REGISTER(TestScripts::SpecialItem, "TestScripts", "TestScripts", "SpecialItem") {}
ORVEX_REGISTER(TestScripts::Shelf, "TestScripts", "TestScripts", "Shelf") {
    c.field(ORVEX_FIELD(Public, items)).field(ORVEX_FIELD(Public, weights)).method(ORVEX_METHOD(Public, Weigh), {"values"});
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
    EXPECT_EQ(weigh->params[0].resolveClass(), floats);
}

TEST(TypedArrays, ArraysAreCovariantForReferenceElementsOnly) {
    ScriptClass* item = Item::StaticClass();
    ScriptClass* special = SpecialItem::StaticClass();
    ScriptClass* object = ScriptObject::StaticClass();
    ScriptClass* single = Primitive(ScriptKind::R4);
    ScriptClass* int32 = Primitive(ScriptKind::I4);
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
    EXPECT_FALSE(shelf->items);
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
    EXPECT_THROW((*floats)[3], ScriptException);

    // A special-item array seen as an item array refuses a plain item, as the runtime does.
    auto specials = ScriptRef<ScriptArrayOf<ScriptRef<Item>>>::FromObject(ScriptArray::Create(SpecialItem::StaticClass(), 2).Object());
    ScriptRef<Item> special = New<SpecialItem>();
    specials->Set(0, special);
    EXPECT_EQ(specials->Get(0), special);
    EXPECT_EQ(special->GetRefCount(), 2);
    EXPECT_THROW(specials->Set(1, New<Item>()), ScriptException);
    EXPECT_FALSE(specials->Get(1));
}

}}  // namespace ::ORVEX_FILE_ID
