/*
 * Draws random two-word names and remembers what it has handed out. Awake loads the word lists and
 * clears the memory; each request then joins a random first word with a random second word, and a
 * name already issued is replaced by one from the pairs still free. The memory is static, so it
 * belongs to the class rather than to one generator object, and is held twice: a set for lookups
 * and a list for count and order.
 */
#include "Managed/Game/NameGenerator.h"

#include <vector>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/GameUtils.h"
#include "Managed/Game/NameWordLists.h"
#include "Managed/OrvexEngine/Random.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

// Creates only what is absent, so names issued earlier survive. It lets the static count and the
// draws work even when no Awake has run yet.
void NameGenerator::EnsureStatics() {
    if (!issuedNames) issuedNames = New<Words>();
    if (!issuedSet) issuedSet = New<System::HashSet<Str>>();
}

ScriptRef<NameGenerator> NameGenerator::Instance() {
    // The static reference can outlast its object, so liveness is tested and a dead generator is
    // replaced by a new one.
    if (!IsLive(instance)) instance = CreateOnNewObject<NameGenerator>(Name<Names::kNameGeneratorObject>());
    return instance;
}

void NameGenerator::Awake() {
    lists = GameUtils::LoadXmlResource<NameWordLists>(Name<Names::kNameListsResource>());
    Reset();
}

void NameGenerator::Reset() {
    // The list and the set describe the same names, so both are replaced together. Code still
    // holding the old list keeps its contents.
    issuedNames = New<Words>();
    issuedSet = New<System::HashSet<Str>>();
}

NameGenerator::Str NameGenerator::NameFromListA() { return NameFrom(lists ? lists->firstWordsA : nullptr); }
NameGenerator::Str NameGenerator::NameFromListB() { return NameFrom(lists ? lists->firstWordsB : nullptr); }
NameGenerator::Str NameGenerator::NameFromEither() {
    // The upper bound is excluded, so the draw is 0 or 1 and each list gets half the requests,
    // however many words it holds. A list that yields nothing does not fall back to the other.
    return OrvexEngine::Random::Range(0, 2) == 0 ? NameFromListA() : NameFromListB();
}

NameGenerator::Str NameGenerator::PickRandom(const ScriptRef<Words>& list) {
    // The list must hold at least one word; NameFrom checks that before it picks.
    return list->get_Item(OrvexEngine::Random::Range(0, list->get_Count()));
}

ScriptRef<NameGenerator::Words> NameGenerator::CopyList(const ScriptRef<Words>& list) {
    ScriptRef<Words> copy = New<Words>();
    for (int32_t i = 0; i < list->get_Count(); ++i) copy->Add(list->get_Item(i));
    return copy;
}

int32_t NameGenerator::IssuedCount() {
    EnsureStatics();
    return issuedNames->get_Count();
}

NameGenerator::Str NameGenerator::Join(const Str& first, const Str& second) {
    return System::String::Concat(first, Name<Names::kNameSeparator>(), second);
}

NameGenerator::Str NameGenerator::NameFrom(const ScriptRef<Words>& firstWords) {
    EnsureStatics();
    const ScriptRef<Words> secondWords = lists ? lists->secondWords : nullptr;
    if (!firstWords || !secondWords || firstWords->get_Count() == 0 || secondWords->get_Count() == 0) {
        LogErrorLine("NameGenerator: no words to make a name from");
        return nullptr;
    }
    Str name = Join(PickRandom(firstWords), PickRandom(secondWords));
    // A drawn name that was issued is drawn again among those left, so a used-up list ends the draw.
    if (issuedSet->Contains(name)) name = UnissuedName(firstWords, secondWords);
    if (!name) {
        LogErrorLine("NameGenerator: every name of the list was issued");
        return nullptr;
    }
    // Recorded in both places before it is returned, so the next draw already sees this name as
    // taken.
    issuedSet->Add(name);
    issuedNames->Add(name);
    return name;
}

// Builds every pair and keeps the free ones, so the cost is the product of the list sizes: 3 first
// and 4 second words make 12 candidates, and with 5 of them issued the draw is among 7.
NameGenerator::Str NameGenerator::UnissuedName(const ScriptRef<Words>& firstWords, const ScriptRef<Words>& secondWords) {
    ScriptRef<Words> left = New<Words>();
    for (int32_t i = 0; i < firstWords->get_Count(); ++i)
        for (int32_t j = 0; j < secondWords->get_Count(); ++j) {
            Str candidate = Join(firstWords->get_Item(i), secondWords->get_Item(j));
            if (!issuedSet->Contains(candidate)) left->Add(candidate);
        }
    if (left->get_Count() == 0) return nullptr;
    return left->get_Item(OrvexEngine::Random::Range(0, left->get_Count()));
}

}  // namespace Game

ORVEX_REGISTER(Game::NameGenerator, Game::kGameImage, "", "NameGenerator") {
    c.field(ORVEX_FIELD(Public, lists)).field(ORVEX_FIELD(Public, issuedNames)).field(ORVEX_FIELD(Public, issuedSet))
     .field(ORVEX_FIELD(Public, instance))
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, NameFromListA)).method(ORVEX_METHOD(Public, NameFromListB))
     .method(ORVEX_METHOD(Public, NameFromEither)).method(ORVEX_STATIC_METHOD(Public, Reset))
     .method(ORVEX_METHOD(Public, PickRandom), {"list"}).method(ORVEX_STATIC_METHOD(Public, CopyList), {"list"})
     .method(ORVEX_STATIC_METHOD(Public, IssuedCount));
}
