#include <gtest/gtest.h>

#include "Managed/Plugins/CacheResolver.h"
#include "Managed/Plugins/Json.h"
#include "Managed/Plugins/JsonCodec.h"
#include "Managed/Plugins/MemberMap.h"
#include "Managed/Plugins/MemberMapBuilder.h"
#include "Managed/Plugins/MemberSetter.h"
#include "Managed/Plugins/ReflectionJsonStrategy.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/Guid.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

#include <string>

namespace JsonTestScripts {

enum class Shade : int32_t { Light = 1, Dark = 3 };
struct Point { float x; float y; };

// A public property, a write-only one, a private field, a read-only field, a public field.
class Record final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Record);
public:
    ScriptRef<ScriptString> get_Title() { return title; }
    void set_Title(const ScriptRef<ScriptString>& value) { title = value; }
    void set_Code(int32_t value) { hits = value; }
    int32_t id;
    Shade shade;
    ScriptRef<ScriptString> title;
private:
    int32_t hits;
};

// Holds whatever it is given, itself included.
class Link final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Link);
public:
    ScriptRef<ScriptObject> next;
    Point at;
};

// Counts the member maps it is asked to fill.
class CountingBuilder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CountingBuilder);
public:
    void Build(const ScriptRef<System::Type>&, const ScriptRef<Plugins::MemberMapTable>&) { ++built; }
    int32_t built;
};

// A strategy that answers every value with that value again, as a careless script's might.
class EchoStrategy final : public ScriptObject, public Plugins::IJsonStrategy {
    ORVEX_SCRIPT_CLASS(EchoStrategy);
public:
    bool ConvertValue(const ScriptRef<ScriptObject>& value, ScriptRef<ScriptObject>& result) override {
        result = value;
        return true;
    }
};

}  // namespace JsonTestScripts

ORVEX_REGISTER(JsonTestScripts::Shade, OrvexTest::kTestScriptsImage, "Json", "Shade") { c.constant("Light", 1).constant("Dark", 3); }
ORVEX_REGISTER(JsonTestScripts::Point, OrvexTest::kTestScriptsImage, "Json", "Point") { c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y)); }
ORVEX_REGISTER(JsonTestScripts::Record, OrvexTest::kTestScriptsImage, "Json", "Record") {
    c.initOnly(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, shade)).field(ORVEX_FIELD(Private, title)).field(ORVEX_FIELD(Private, hits))
     .property("Title", ORVEX_METHOD(Public, get_Title), ORVEX_METHOD(Public, set_Title))
     .property("Code", Orvex::Script::kNoAccessor, ORVEX_METHOD(Public, set_Code));
}
ORVEX_REGISTER(JsonTestScripts::Link, OrvexTest::kTestScriptsImage, "Json", "Link") { c.field(ORVEX_FIELD(Public, next)).field(ORVEX_FIELD(Public, at)); }
ORVEX_REGISTER(JsonTestScripts::EchoStrategy, OrvexTest::kTestScriptsImage, "Json", "EchoStrategy") {
    c.implements<Plugins::IJsonStrategy>().method(ORVEX_METHOD(Public, ConvertValue), {"value", "result"});
}
ORVEX_REGISTER(JsonTestScripts::CountingBuilder, OrvexTest::kTestScriptsImage, "Json", "CountingBuilder") {
    c.field(ORVEX_FIELD(Public, built)).method(ORVEX_METHOD(Public, Build), {"type", "map"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace Plugins;
using namespace JsonTestScripts;
using Value = ScriptRef<ScriptObject>;

template <class T> Value Box(T value) { return System::Collections::Generic::BoxItem(value); }
std::string Encoded(const Value& value) { return ToUtf8(JsonCodec::Encode(value)); }

TEST(ReflectionJsonStrategy, WritesReadablePropertiesFirstThenEveryInstanceField) {
    ScriptRef<Record> record = New<Record>();
    record->set_Title(ScriptString::FromUtf8("t"));
    record->set_Code(2);
    record->id = 7;
    record->shade = Shade::Dark;
    EXPECT_EQ(Encoded(record), "{\"Title\":\"t\",\"id\":7,\"shade\":3,\"title\":\"t\",\"hits\":2}");
}

TEST(ReflectionJsonStrategy, KnownValueTypesHaveAFixedTextAndStructuresTheirFields) {
    const System::DateTime local = System::DateTime::SpecifyKind(System::DateTime::FromParts(2020, 1, 2, 3, 4, 5), System::DateTimeKind::Utc);
    EXPECT_EQ(Encoded(Box(local)), "\"2020-01-02T03:04:05Z\"");
    const System::DateTime later = System::DateTime::FromTicks(local.get_Ticks() + 1234567);
    EXPECT_EQ(Encoded(Box(System::DateTime::SpecifyKind(later, System::DateTimeKind::Utc))), "\"2020-01-02T03:04:05.1234567Z\"");
    uint8_t bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::string guid = Encoded(Box(System::Guid::FromBytes(bytes)));
    EXPECT_EQ(guid.size(), 38u);
    EXPECT_EQ(guid[9], '-');
    EXPECT_EQ(Encoded(Box(Shade::Dark)), "3");
    EXPECT_EQ(Encoded(Box(Point{1.5f, -2.0f})), "{\"x\":1.5,\"y\":-2}");
}

TEST(ReflectionJsonStrategy, ACyclicGraphStopsAtTheDepthLimitAndTheEncodeFails) {
    ScriptRef<Link> link = New<Link>();
    link->next = link;
    OrvexTest::LogCapture log;
    EXPECT_FALSE(JsonCodec::Encode(link));
    EXPECT_FALSE(Json::Encode(link));
    EXPECT_EQ(log.Get().size(), 1u);
    link->next = nullptr;   // breaks the cycle for the collector
}

// Each replacement is written in its turn; one that never ends fails the encode at the depth limit,
// where it ran the writer out of stack.
TEST(JsonEncode, AStrategyWhoseReplacementsNeverEndFailsTheEncode) {
    const ScriptRef<IJsonStrategy> kept = JsonCodec::get_CurrentStrategy();
    JsonCodec::set_CurrentStrategy(New<EchoStrategy>());
    EXPECT_FALSE(JsonCodec::Encode(New<Link>()));
    EXPECT_EQ(ToUtf8(JsonCodec::Encode(ScriptString::FromUtf8("x"))), "\"x\"");
    JsonCodec::set_CurrentStrategy(kept);
}

TEST(CacheResolver, BuildsEachTypesMemberMapOnceAndNoneForTheRootType) {
    ScriptRef<CountingBuilder> counter = New<CountingBuilder>();
    ScriptRef<CacheResolver> resolver = New<CacheResolver>(BindDelegate<MemberMapBuilder>(counter, "Build"));
    ScriptRef<System::Type> type = System::Type::Of(Record::StaticClass());
    ScriptRef<MemberMapTable> first = resolver->GetMemberMap(type);
    EXPECT_TRUE(first);
    EXPECT_EQ(resolver->GetMemberMap(type).Object(), first.Object());
    EXPECT_EQ(counter->built, 1);
    EXPECT_FALSE(resolver->GetMemberMap(System::Type::Of(ScriptObject::StaticClass())));
    EXPECT_FALSE(resolver->GetMemberMap(nullptr));
}

TEST(MemberMap, ReadOnlyFieldsAndGetterlessPropertiesLackTheirAccessor) {
    ScriptRef<ReflectionJsonStrategy> strategy = New<ReflectionJsonStrategy>();
    ScriptRef<MemberMapTable> map = New<MemberMapTable>();
    strategy->BuildMemberMap(System::Type::Of(Record::StaticClass()), map);
    const auto member = [&](const char* name) {
        ScriptRef<MemberMap> found;
        EXPECT_TRUE(map->TryGetValue(ScriptString::FromUtf8(name), found)) << name;
        return found;
    };
    EXPECT_TRUE(member("Title")->Getter && member("Title")->Setter);
    EXPECT_TRUE(!member("Code")->Getter && member("Code")->Setter);
    EXPECT_TRUE(member("id")->Getter && !member("id")->Setter);
    EXPECT_TRUE(member("hits")->Getter && member("hits")->Setter);
    ScriptRef<Record> record = New<Record>();
    member("hits")->Setter->Invoke(record, Box(int32_t(5)));
    member("Title")->Setter->Invoke(record, ScriptString::FromUtf8("set"));
    EXPECT_EQ(Encoded(record), "{\"Title\":\"set\",\"id\":0,\"shade\":0,\"title\":\"set\",\"hits\":5}");
}

}}  // namespace ::ORVEX_FILE_ID
