/*
 * Checks text assets and script assets as live objects: how text is filtered, how a script finds
 * its class and shared cache, how the manager searches scripts, and what is written to bytes and
 * read back. NewAsset makes an object with an instance ID, and NewScript also names its class and
 * finishes loading. The manager's searches look at the scripts alive at that moment, so each test
 * destroys the objects it made; a leftover could be the one a later search finds.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

// The caller owns the result and ends it with Object::DestroySingleObject. The ID is given in a
// separate step after production, and the search test below compares these IDs.
template <class T> T* NewAsset() {
    auto* asset = static_cast<T*>(ProduceObject<T>(kMemTextAsset, kCreateDefault));
    Object::AllocateInstanceID(asset);
    return asset;
}

MonoScript* NewScript(const char* className, const char* nameSpace) {
    MonoScript* script = NewAsset<MonoScript>();
    script->Init("", className, nameSpace, "TestScripts.dll", false);
    // Init only stores the names; the tests go through FinishLoad before they expect the class to
    // be resolved and the script to be found.
    script->FinishLoad(kAwakeFromRead);
    return script;
}

TEST(TextAsset, AFreshAssetIsEmpty) {
    TextAsset* asset = NewAsset<TextAsset>();
    EXPECT_EQ(asset->GetScript(), "");
    EXPECT_EQ(asset->GetPathName(), "");
    EXPECT_EQ(asset->GetScriptClassName(), "");
    Object::DestroySingleObject(asset);
}

TEST(TextAsset, TextThatIsNotUTF8KeepsOnlyItsSevenBitCharacters) {
    TextAsset* asset = NewAsset<TextAsset>();
    asset->SetScript("h\xC3\xA9llo \xE2\x82\xAC");
    EXPECT_EQ(asset->GetScript(), "h\xC3\xA9llo \xE2\x82\xAC");
    // The literal is split because 'b' and 'c' are hex digits and would be read as part of the
    // escape before them. Of the 6 bytes, 0xFF and 0x80 are dropped for having the high bit set,
    // and 0x7F is dropped too although it fits in seven bits, which leaves "abc".
    asset->SetScript(std::string("a\xFF" "b\x7F" "c\x80", 6));
    EXPECT_EQ(asset->GetScript(), "abc");
    // With true as the second argument the bytes are kept as given, even though 0xFF can't occur
    // in UTF-8.
    asset->SetScriptText("a\xFF", true);
    EXPECT_EQ(asset->GetScript(), "a\xFF");
    Object::DestroySingleObject(asset);
}

TEST(MonoScript, ResolvesItsClassAndNamesItInFull) {
    MonoScript* plain = NewScript("PlainStart", "");
    MonoScript* derived = NewScript("DerivedScript", "Game");
    EXPECT_EQ(plain->GetClass(), TestScripts::PlainStart::StaticClass());
    EXPECT_EQ(plain->GetScriptType(), kScriptTypeMonoBehaviourDerived);
    EXPECT_EQ(plain->GetScriptFullClassName(), "PlainStart");
    // The full name joins namespace and class with a dot, while GetScriptClassName below gives the
    // class alone.
    EXPECT_EQ(derived->GetScriptFullClassName(), "Game.DerivedScript");
    EXPECT_EQ(derived->GetScriptClassName(), "DerivedScript");
    // No class is registered under this name. Loading still completes, and the script reports a
    // null class with the missing type.
    MonoScript* missing = NewScript("Gone", "");
    EXPECT_EQ(missing->GetClass(), nullptr);
    EXPECT_EQ(missing->GetScriptType(), kScriptTypeScriptMissing);
    for (MonoScript* s : {plain, derived, missing}) Object::DestroySingleObject(s);
}

TEST(MonoScript, ScriptsOfOneClassShareTheirCache) {
    MonoScript* first = NewScript("DerivedScript", "Game");
    MonoScript* second = NewScript("DerivedScript", "Game");
    ASSERT_NE(first->GetScriptCache(), nullptr);
    EXPECT_EQ(first->GetScriptCache(), second->GetScriptCache());
    // Taken from the script that stays alive, so its hold keeps the record readable after the
    // first script is destroyed.
    MonoScriptCache* cache = second->GetScriptCache();
    Object::DestroySingleObject(first);
    EXPECT_EQ(cache->klass, TestScripts::DerivedScript::StaticClass());
    EXPECT_EQ(GetMonoManager().FindMonoScriptCache(cache->hash), cache);
    Object::DestroySingleObject(second);
}

TEST(MonoScript, SearchesSkipDestroyedScriptsAndFindTheLowestID) {
    MonoScript* older = NewScript("BaseScript", "Game");
    MonoScript* newer = NewScript("BaseScript", "Game");
    MonoScript* gone = NewScript("BaseScript", "Game");
    Object::DestroySingleObject(gone);
    ScriptingManager& manager = GetMonoManager();
    // Picks the expected script by comparing IDs, so the test does not depend on whether later
    // objects get higher or lower ones.
    MonoScript* lowest = older->GetInstanceID() < newer->GetInstanceID() ? older : newer;
    EXPECT_EQ(manager.FindScriptByClassName("BaseScript"), lowest);
    EXPECT_EQ(manager.FindScriptByClass(TestScripts::BaseScript::StaticClass()), lowest);
    // A null class matches no script, not even one whose own class could not be resolved.
    EXPECT_EQ(manager.FindScriptByClass(nullptr), nullptr);
    EXPECT_EQ(manager.FindScriptByClassName("NoSuchScript"), nullptr);
    Object::DestroySingleObject(older);
    Object::DestroySingleObject(newer);
}

TEST(MonoScript, AScriptReadFromDataIsFoundByItsClassNameOnceLoaded) {
    MonoScript* written = NewAsset<MonoScript>();
    written->Init("", "PlainStart", "", "TestScripts.dll", false);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(*written);
    // Destroyed before the searches, so that the script read back is the only one made here that
    // could match.
    Object::DestroySingleObject(written);
    MonoScript* read = NewAsset<MonoScript>();
    ASSERT_FALSE(SerializeTest::ReadFromBytes(*read, bytes).corrupt);
    ScriptingManager& manager = GetMonoManager();
    // Reading the fields is not enough to be found by name; that comes with FinishLoad.
    EXPECT_EQ(manager.FindScriptByClassName("PlainStart"), nullptr);
    read->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(manager.FindScriptByClassName("PlainStart"), read);
    EXPECT_EQ(manager.FindScriptByClass(TestScripts::PlainStart::StaticClass()), read);
    Object::DestroySingleObject(read);
}

TEST(MonoScript, ARunTimeScriptIsMadeForAClass) {
    MonoScript* script = CreateMonoScriptForClass(TestScripts::PlainStart::StaticClass());
    EXPECT_EQ(script->GetAssemblyName(), "TestScripts.dll");
    EXPECT_EQ(script->GetClass(), TestScripts::PlainStart::StaticClass());
    // The new script can be found at once, with no FinishLoad call made here.
    EXPECT_EQ(GetMonoManager().FindScriptByClass(TestScripts::PlainStart::StaticClass()), script);
    Object::DestroySingleObject(script);
}

TEST(MonoScript, WritesItsSevenFieldsInOrderWithPaddedStrings) {
    MonoScript* script = NewAsset<MonoScript>();
    script->SetName("Turret");
    script->Init("ignored text", "Turret", "Game", "Game.dll", true);
    script->SetExecutionOrder(-5);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(*script);
    // m_Name "Turret" (4 + 6 + 2), order, hash, "Turret" (12), "Game" (8), "Game.dll" (12), flag.
    ASSERT_EQ(bytes.size(), size_t(12 + 4 + 4 + 12 + 8 + 12 + 1));
    int32_t order;
    // The order starts at byte 12, right after the padded name. memcpy reads it without relying on
    // the buffer's alignment.
    std::memcpy(&order, bytes.data() + 12, 4);
    EXPECT_EQ(order, -5);
    // The editor flag is the last byte and has no padding after it, which makes the total 53 and
    // not 56. The text passed to Init is not among the fields that add up to this size.
    EXPECT_EQ(bytes[bytes.size() - 1], 1);
    MonoScript* copy = NewAsset<MonoScript>();
    // The copy is checked without FinishLoad: the names, flag and order come straight from the
    // bytes, and no class called Turret needs to exist.
    EXPECT_FALSE(SerializeTest::ReadFromBytes(*copy, bytes).corrupt);
    EXPECT_STREQ(copy->GetName(), "Turret");
    EXPECT_EQ(copy->GetScriptClassName(), "Turret");
    EXPECT_EQ(copy->GetNameSpace(), "Game");
    EXPECT_EQ(copy->GetAssemblyName(), "Game.dll");
    EXPECT_TRUE(copy->IsEditorScript());
    EXPECT_EQ(copy->GetExecutionOrder(), -5);
    EXPECT_EQ(copy->GetScript(), "");
    Object::DestroySingleObject(script);
    Object::DestroySingleObject(copy);
}

}}  // namespace ::ORVEX_FILE_ID
