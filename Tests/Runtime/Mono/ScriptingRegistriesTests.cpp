/*
 * Checks the two caches that stand between the engine and the script metadata: one for classes,
 * one for method records. Each is built over an interface that supplies its misses, and the tests
 * pass in versions that count the requests, so that a cached answer can be told from a fresh one.
 * The caches remember failures as well as hits, which makes the order of the lookups within a test
 * part of what it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Mono/IScriptingTypeProvider.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingMethodFactory_Mono.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"
#include "Runtime/Mono/ScriptingTypeRegistry.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

class CountingProvider final : public IScriptingTypeProvider {
public:
    // Ignores the image name and looks in the test image, so what is found depends on the
    // namespace and class name alone.
    ScriptClass* FindClass(const std::string&, const std::string& nameSpace, const std::string& className) override {
        ++finds;
        return Domain::Get()->FindImage(OrvexTest::kTestScriptsImage)->FindClass(nameSpace, className);
    }
    // Here a native type is its own class, so a lookup by native type has to give back the class
    // that went in.
    ScriptClass* ClassFromNativeType(ScriptClass* nativeType) override { return nativeType; }
    int finds = 0;
};

// Counts the requests and passes them on to the real factory, so the records are genuine and only
// the bookkeeping is added.
class CountingFactory final : public IScriptingMethodFactory {
public:
    ScriptingMethod* GetMethod(ScriptClass* klass, const std::string& name, int flags) override {
        ++gets;
        return m_Inner.GetMethod(klass, name, flags);
    }
    ScriptingMethod* Produce(const ScriptMethod* method) override { return m_Inner.Produce(method); }
    void Release(ScriptingMethod* method) override {
        // The insert fails if the pointer is already in the set, which is how a second release of
        // one record is noticed. The set keeps addresses only and never reads a record after its
        // release.
        EXPECT_TRUE(released.insert(method).second) << "a record was freed twice";
        ++releases;
        m_Inner.Release(method);
    }
    int gets = 0;
    int releases = 0;
    std::set<ScriptingMethod*> released;
private:
    ScriptingMethodFactory_Mono m_Inner;
};

// The order of the members matters: the registries are built over the provider and the factory,
// and `methods` over `types` too. Members are constructed in this order and destroyed in reverse,
// so each registry goes before what it was built on.
struct Registries {
    CountingProvider provider;
    CountingFactory factory;
    ScriptingTypeRegistry types{provider};
    ScriptingMethodRegistry methods{factory, types};
};

TEST(ScriptingTypeRegistry, AMissingClassIsAskedForOnceAndAnswersNullEveryTime) {
    Registries r;
    EXPECT_EQ(r.types.GetType("TestScripts.dll", "", "Nowhere"), nullptr);
    EXPECT_EQ(r.types.GetType("TestScripts.dll", "", "Nowhere"), nullptr);
    // The second request was answered by the remembered miss. The count then goes to 2 for
    // BaseScript and to 3 when Clear has made the registry forget the miss.
    EXPECT_EQ(r.provider.finds, 1);
    EXPECT_EQ(r.types.GetType("TestScripts.dll", "Game", "BaseScript"), TestScripts::BaseScript::StaticClass());
    // Goes by the native type and not by name, so it adds nothing to the count of 2 below.
    EXPECT_EQ(r.types.GetTypeFromNative(TestScripts::BaseScript::StaticClass()), TestScripts::BaseScript::StaticClass());
    EXPECT_EQ(r.provider.finds, 2);
    r.types.Clear();
    r.types.GetType("TestScripts.dll", "", "Nowhere");
    EXPECT_EQ(r.provider.finds, 3);
}

TEST(ScriptingTypeRegistry, ATypeObjectGivesItsClassThroughTheNativeType) {
    Registries r;
    ScriptClass* base = TestScripts::BaseScript::StaticClass();
    ScriptObject* type = GetScriptingTypeObject(base);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(GetScriptingTypeObject(base), type);
    EXPECT_EQ(GetScriptingClassOfTypeObject(type), base);
    EXPECT_EQ(r.types.GetTypeFromReflectionType(type), base);
    EXPECT_EQ(r.types.GetTypeFromReflectionType(nullptr), nullptr);
    ScriptRef<ScriptObject> plain = CreateScriptingObject(TestScripts::PlainClass::StaticClass());
    EXPECT_EQ(r.types.GetTypeFromReflectionType(plain.Get()), nullptr);   // not a Type
    // None of these lookups searched by name; a type object leads to its class through
    // ClassFromNativeType.
    EXPECT_EQ(r.provider.finds, 0);
}

TEST(ScriptingMethodRegistry, ABaseClassMethodIsFoundAndCachedUnderTheDerivedClass) {
    Registries r;
    ScriptClass* derived = TestScripts::DerivedScript::StaticClass();
    ScriptingMethod* add = r.methods.GetMethod(derived, "Add");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->method->declaringClass, TestScripts::BaseScript::StaticClass());
    EXPECT_TRUE(add->isInstance);
    // Taken after the first lookup, which may ask the factory more than once on its way up to the
    // base class; the second lookup must add none.
    const int gets = r.factory.gets;
    EXPECT_EQ(r.methods.GetMethod(derived, "Add"), add);
    EXPECT_EQ(r.factory.gets, gets);
    EXPECT_EQ(r.methods.GetMethod(derived, "Add", kMethodNoBaseClasses), add);   // the cache ignores the flags
    EXPECT_EQ(r.methods.GetMethod(nullptr, "Add"), nullptr);
}

TEST(ScriptingMethodRegistry, FilterFlagsSkipMethodsThatDoNotFit) {
    Registries r;
    ScriptClass* derived = TestScripts::DerivedScript::StaticClass();
    // Add has two parameters, so the filter rejects it, and the miss is stored under the class and
    // name without the flags.
    EXPECT_EQ(r.methods.GetMethod(derived, "Add", kMethodNoParameters), nullptr);
    EXPECT_EQ(r.methods.GetMethod(derived, "Add"), nullptr);   // the first miss answers every later lookup
    EXPECT_EQ(r.methods.GetMethod(derived, "Echo", kMethodInstanceOnly), nullptr);
    ScriptingMethod* echo = r.methods.GetMethod(derived, "Echo", kMethodStaticOnly);
    EXPECT_EQ(echo, nullptr);   // the cached miss again
    // New registries are needed because the miss for Echo would go on answering in the old ones,
    // whatever flags are passed.
    Registries fresh;
    echo = fresh.methods.GetMethod(derived, "Echo", kMethodStaticOnly);
    ASSERT_NE(echo, nullptr);
    EXPECT_FALSE(echo->isInstance);
    // Both script classes declare an Update, so the declaring class shows which one was chosen.
    EXPECT_EQ(fresh.methods.GetMethod(derived, "Update", kMethodNoBaseClasses)->method->declaringClass, derived);
}

TEST(ScriptingMethodRegistry, AllMethodsListDerivedBeforeBaseAndClearFreesEachRecordOnce) {
    Registries r;
    ScriptClass* derived = TestScripts::DerivedScript::StaticClass();
    // Looked up before the listing, so that the record made here must be the one found again by
    // its method below.
    ScriptingMethod* update = r.methods.GetMethod(derived, "LateUpdate");
    std::vector<ScriptingMethod*> all;
    r.methods.GetAllMethods(derived, all, kMethodInstanceOnly);
    std::vector<std::string> names;
    for (ScriptingMethod* m : all) names.push_back(m->method->name);
    // The four methods of DerivedScript come first, then the three of BaseScript. Update appears
    // twice because an override does not hide the base's method, and the static methods are
    // filtered out. Only the first seven names are compared, since classes further up may add
    // more.
    const std::vector<std::string> expected{"Update", "Tell", "IsPositive", "Throw", "Update", "LateUpdate", "Add"};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 7), expected);
    EXPECT_EQ(r.methods.GetMethodRecord(update->method), update);
    std::vector<ScriptingMethod*> unique(all);
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    r.methods.Clear();
    // This loop shows that no listed record was missed; the check in CountingFactory::Release
    // shows that none was freed twice.
    for (ScriptingMethod* m : unique) EXPECT_EQ(r.factory.released.count(m), 1u);
    const int released = r.factory.releases;
    // The first Clear left the registry empty, so a second one has nothing to release.
    r.methods.Clear();
    EXPECT_EQ(r.factory.releases, released);
}

}}  // namespace ::ORVEX_FILE_ID
