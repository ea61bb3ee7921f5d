// The word lists of the game's names, as the XML word-list resource holds them.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class NameWordLists final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(NameWordLists);
public:
    using Words = System::List<ScriptRef<ScriptString>>;
    ScriptRef<Words> firstWordsA;
    ScriptRef<Words> firstWordsB;
    ScriptRef<Words> secondWords;
};

}  // namespace Game
