/*
 * Checks generic lists from two sides: the metadata of list fields in registered classes, and the
 * behaviour of lists made at run time. Squad and Enemy exist to give the metadata something to
 * describe, and their registrations make the fields findable by name. The list tests then cover
 * growth, reference counts, index limits and changes during iteration.
 */
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

#include <gtest/gtest.h>

namespace TestScripts {
// Declared ahead because Squad names Enemy as a list element before Enemy is defined.
class Enemy;
class Squad : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Squad);
public:
    ScriptRef<System::List<ScriptRef<Enemy>>> members;
    ScriptRef<System::List<float>> ranges;
};
class Enemy : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Enemy);
public:
    int32_t health;
};
}  // namespace TestScripts

// FindField looks the fields up by the names registered here, so a field left out would not be
// found by the tests below.
ORVEX_REGISTER(TestScripts::Squad, "TestScripts", "TestScripts", "Squad") {
    c.field(ORVEX_FIELD(Public, members)).field(ORVEX_FIELD(Public, ranges));
}
ORVEX_REGISTER(TestScripts::Enemy, "TestScripts", "TestScripts", "Enemy") { c.field(ORVEX_FIELD(Public, health)); }

namespace { namespace ORVEX_FILE_ID {

using TestScripts::Enemy;
using TestScripts::Squad;

ScriptRef<Enemy> NewEnemy() { return ScriptRef<Enemy>::FromObject(CreateScriptObject(Enemy::StaticClass()).Object()); }

TEST(GenericList, AFieldsElementClassIsFound) {
    const ScriptField* members = Squad::StaticClass()->FindField("members");
    // ASSERT leaves the test here, since the next lines would dereference a null pointer.
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->kind, ScriptKind::GenericInstance);
    ScriptClass* list = members->GetFieldClass();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name, "List`1");
    EXPECT_EQ(list->image->GetName(), kCoreLibraryImage);
    // The field's class is a closed list that points back to the open definition; the 1 after the
    // backtick is the number of type parameters.
    EXPECT_EQ(list->genericDefinition, Domain::Get()->FindClass("System.Collections.Generic", "List`1"));
    ASSERT_EQ(list->genericArguments.size(), 1u);
    EXPECT_EQ(list->genericArguments[0], Enemy::StaticClass());
    EXPECT_EQ(Squad::StaticClass()->FindField("ranges")->GetFieldClass()->genericArguments[0],
              Domain::Get()->FindClass("System", "Single"));
    EXPECT_NE(list->FindField("_items"), nullptr);
    EXPECT_NE(list->FindField("_size"), nullptr);
}

TEST(GenericList, GrowsItsItemsArrayAndKeepsTheSize) {
    auto list = NewList<ScriptRef<Enemy>>();
    ScriptRef<Enemy> first = NewEnemy();
    for (int i = 0; i < 5; ++i) list->Add(i == 0 ? first : NewEnemy());
    EXPECT_EQ(list->get_Count(), 5);
    // Five elements sit in an array of 8, so the array length includes spare slots and only
    // get_Count gives the number of elements.
    EXPECT_EQ(list->_items->GetLength(), 8);
    EXPECT_EQ(list->_items->GetElementClass(), Enemy::StaticClass());
    EXPECT_EQ(list->get_Item(0), first);
    EXPECT_TRUE(list->Remove(first));
    EXPECT_FALSE(list->Contains(first));
    DrainReleaseQueue();   // the outgrown items array held it until now
    // One reference is left, the local variable, so neither the list nor a discarded array still
    // holds the object.
    EXPECT_EQ(first->GetRefCount(), 1);
    // Four elements remain after the removal, at indices 0 to 3. Index 4 is therefore out of range
    // for reading but valid for Insert, where it means the end.
    EXPECT_THROW(list->get_Item(4), ScriptException);
    list->Insert(4, first);
    EXPECT_EQ(list->IndexOf(first), 4);
}

TEST(GenericList, ChangingTheListDuringForeachRaises) {
    auto list = NewList<float>();
    list->Add(1.0f);
    list->Add(2.0f);
    float sum = 0;
    for (float f : *list) sum += f;
    EXPECT_EQ(sum, 3.0f);
    try {
        for (float f : *list) list->Add(f);
        // Reached only when the loop finishes without raising.
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.GetException()->GetClass()->name, "InvalidOperationException");
    }
}

}}  // namespace ::ORVEX_FILE_ID
