/*
 * Feeds script collections to CollectionLogPrinter::Print and compares the text it logs. Most
 * cases build their input with Table, Text and Number and read the result through Printed, which
 * expects exactly one logged line per print. The cases cover the layout of tables and lists,
 * values that are not collections, collections that contain themselves, and an element that makes
 * the print raise.
 */
#include <gtest/gtest.h>

#include "Managed/Plugins/CollectionLogPrinter.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::CollectionLogPrinter;
using System::ArrayList;
using System::Hashtable;

ScriptRef<ScriptObject> Text(const char* text) { return ScriptString::FromUtf8(text); }
ScriptRef<ScriptObject> Number(int32_t value) { return System::Collections::Generic::BoxItem(value); }

// Makes a table with a single entry, so the expected text does not depend on the order a Hashtable
// is walked in.
ScriptRef<Hashtable> Table(const char* key, const ScriptRef<ScriptObject>& value) {
    ScriptRef<Hashtable> table = New<Hashtable>();
    table->Add(Text(key), value);
    return table;
}

// The one line the print logged.
std::string Printed(const ScriptRef<ScriptObject>& value) {
    OrvexTest::LogCapture log;
    CollectionLogPrinter::Print(value);
    EXPECT_EQ(log.Get().size(), 1u);
    // The size check above does not stop the test, so an empty log must be handled here before its
    // first line is read.
    return log.Get().empty() ? std::string() : log.Get()[0].message;
}

TEST(CollectionLogPrinter, EmptyCollectionsPrintAnEmptyText) {
    EXPECT_EQ(Printed(New<Hashtable>()), "");
    EXPECT_EQ(Printed(New<ArrayList>()), "");
}

TEST(CollectionLogPrinter, ListsOfTablesPrintEachTableFollowedByTheSeparator) {
    ScriptRef<ArrayList> list = New<ArrayList>();
    list->Add(Table("name", Text("first")));
    list->Add(Table("name", Text("second")));
    // Each table gives its "name: first" line, then a blank line and the dashes; the separator
    // also follows the last one.
    EXPECT_EQ(Printed(list), "name: first\n\n---\nname: second\n\n---\n");
}

TEST(CollectionLogPrinter, NestedCollectionsPrintUnderTheirKeyAndOtherListElementsAreSkipped) {
    ScriptRef<ArrayList> numbers = New<ArrayList>();
    numbers->Add(Number(1));
    numbers->Add(Number(2));
    ScriptRef<Hashtable> root = Table("scores", numbers);
    root->Add(Text("player"), Table("level", Number(3)));
    // The two numbers print nothing, yet each still gets its separator, hence two in a row under
    // [scores]. The nested table follows its key without one.
    EXPECT_EQ(Printed(root), "[scores]\n\n---\n\n---\n[player]\nlevel: 3\n");
}

TEST(CollectionLogPrinter, NoValueAndOtherTypesPrintAFixedText) {
    EXPECT_NE(Printed(nullptr), "");
    EXPECT_NE(Printed(Text("plain")), "");
    EXPECT_NE(Printed(nullptr), Printed(Text("plain")));
}

// A collection met again inside itself is entered once: the walk into it again never ended, and
// the stack ran out.
TEST(CollectionLogPrinter, ACollectionHoldingItselfIsPrintedOnce) {
    ScriptRef<Hashtable> table = Table("name", Text("loop"));
    table->Add(Text("self"), table);
    // The first and last place of the text agree when it occurs once.
    EXPECT_EQ(Printed(table).find("name: loop"), Printed(table).rfind("name: loop"));
    ScriptRef<ArrayList> list = New<ArrayList>();
    list->Add(Table("level", Number(3)));
    // Here the loop runs through a list, which is reached from a table.
    list->Add(list);
    ScriptRef<Hashtable> holder = Table("items", list);
    const std::string printed = Printed(holder);
    EXPECT_NE(printed.find("level: 3"), std::string::npos);
    EXPECT_EQ(printed.find("level: 3"), printed.rfind("level: 3"));
}

TEST(CollectionLogPrinter, AListElementThatIsNoTableFailsTheWholePrint) {
    ScriptRef<ArrayList> list = New<ArrayList>();
    list->Add(Table("kept", Text("no")));
    list->Add(Text("stray"));
    OrvexTest::LogCapture log;
    // Compares the start of the message alone, so its wording after the exception's name is free
    // to change.
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { CollectionLogPrinter::Print(list); }).rfind("InvalidCastException", 0), 0u);
    // The text is logged after the whole walk, so the table before the stray element is lost too.
    EXPECT_TRUE(log.Get().empty());
}

}}  // namespace ::ORVEX_FILE_ID
