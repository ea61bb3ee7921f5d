// Gives the game's people two-word names, unique within a run until the generator is reset: a
// first word from one of two lists and a second word from a shared list.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/HashSet.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class NameWordLists;

class NameGenerator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(NameGenerator);
public:
    using Str = ScriptRef<ScriptString>;
    using Words = System::List<Str>;
    ScriptRef<NameWordLists> lists;

    static inline ScriptRef<Words> issuedNames;
    static inline ScriptRef<System::HashSet<Str>> issuedSet;
    static inline ScriptRef<NameGenerator> instance;

    static ScriptRef<NameGenerator> Instance();
    // None, logged, when the list is missing or empty or every name it can make was issued.
    Str NameFromListA();
    Str NameFromListB();
    Str NameFromEither();
    static void Reset();
    Str PickRandom(const ScriptRef<Words>& list);
    static ScriptRef<Words> CopyList(const ScriptRef<Words>& list);
    static int32_t IssuedCount();

private:
    void Awake();
    Str NameFrom(const ScriptRef<Words>& firstWords);
    // A uniform choice among the names of that list not yet issued; none when every one was.
    static Str UnissuedName(const ScriptRef<Words>& firstWords, const ScriptRef<Words>& secondWords);
    static Str Join(const Str& first, const Str& second);
    static void EnsureStatics();
};

}  // namespace Game
