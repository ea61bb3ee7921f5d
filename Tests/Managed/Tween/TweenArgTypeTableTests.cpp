/*
 * Pins down the table that tells, for each tween kind numbered 0 to 35, which argument names it
 * takes and which script type each value has. Totals over the whole table catch an entry that was
 * added or lost, and single lookups check kinds whose arguments differ. Some arguments accept one
 * of several types, so the table names a choice class for them, and the last test checks the
 * alternatives those classes list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/PathSource.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgTypeTable.h"
#include "Managed/Tween/Vector3OrTransform.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace { namespace ORVEX_FILE_ID {

using Tween::TweenArgTypeTable;

System::Type* TypeOfClass(ScriptClass* klass) { return System::Type::Of(klass); }

TEST(TweenArgTypeTable, HoldsSixHundredAndOneEntriesOverThirtySixKinds) {
    const auto table = TweenArgTypeTable::Table();
    ASSERT_EQ(table->get_Count(), 36);
    int entries = 0;
    std::set<std::string> names;
    std::set<const ScriptObject*> types;
    for (int32_t kind = 0; kind < 36; ++kind) {
        const auto arguments = table->get_Item(kind);
        entries += arguments->get_Count();
        for (const auto& entry : *arguments) {
            names.insert(ToUtf8(entry.Key));
            // Types are counted by object identity, which works because a class has one type
            // object however often it is asked for.
            types.insert(entry.Value.Object());
        }
    }
    EXPECT_EQ(entries, 601);
    EXPECT_EQ(names.size(), 43u);
    EXPECT_EQ(types.size(), 13u);
    EXPECT_FALSE(table->ContainsKey(36));
    // A missing kind raises a script exception on lookup instead of yielding an empty entry.
    EXPECT_THROW(table->get_Item(36), ScriptException);
}

TEST(TweenArgTypeTable, KindsDifferWhereTheirArgumentsDo) {
    const auto table = TweenArgTypeTable::Table();
    const auto oneShot = table->get_Item(35);
    EXPECT_EQ(oneShot->get_Count(), 14);
    // Kind 35 has no time course, so the arguments that shape one are left out of its entry.
    for (ScriptString* absent : {Tween::Arg::duration(), Tween::Arg::curve(), Tween::Arg::repeat(), Tween::Arg::realTime()})
        EXPECT_FALSE(oneShot->ContainsKey(absent));
    EXPECT_EQ(table->get_Item(3)->get_Item(Tween::Arg::amount()).Object(), TypeOfClass(Orvex::Script::ClassOfType<float>()));
    EXPECT_EQ(table->get_Item(14)->get_Item(Tween::Arg::amount()).Object(),
              TypeOfClass(Orvex::Script::ClassOfType<OrvexEngine::Vector3>()));
    EXPECT_EQ(table->get_Item(16)->get_Item(Tween::Arg::waypoints()).Object(), TypeOfClass(Tween::PathSource::StaticClass()));
    EXPECT_EQ(table->get_Item(16)->get_Item(Tween::Arg::place()).Object(), TypeOfClass(Tween::Vector3OrTransform::StaticClass()));
}

TEST(TweenArgTypeTable, TheChoiceTypesNameTheirAlternatives) {
    // The choice lists are static fields read directly below, so both classes set up their statics
    // first.
    Tween::Vector3OrTransform::EnsureStaticFields();
    Tween::PathSource::EnsureStaticFields();
    ASSERT_EQ(Tween::Vector3OrTransform::choices->get_Count(), 2);
    ASSERT_EQ(Tween::PathSource::choices->get_Count(), 3);
    // The first two choices must match in order, so that index 0 or 1 means the same type in both
    // classes; only PathSource goes on to index 2, a name.
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_TRUE(Tween::Arg::Is(Tween::PathSource::choices->get_Item(i), Tween::Vector3OrTransform::choices->get_Item(i).Get()));
    EXPECT_EQ(Tween::Vector3OrTransform::transformChoice, 1);
    EXPECT_EQ(Tween::PathSource::nameChoice, 2);
}

}}  // namespace ::ORVEX_FILE_ID
