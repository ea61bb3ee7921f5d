/*
 * Fills a word-list record in memory, serializes it to XML and stores the text in a TextAsset.
 * AddNameLists makes the asset first and asks for the text afterwards, then gives the asset its
 * path ID and its resource path.
 */
#include "Tools/DataBuilder/ScreenNameLists.h"

#include <initializer_list>
#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameUtils.h"
#include "Managed/Game/NameWordLists.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

using Words = Game::NameWordLists::Words;

// Keeps the order of the braces and does not look for duplicates; an empty list of words gives an
// empty record, not null.
ScriptRef<Words> WordList(std::initializer_list<const char*> words) {
    ScriptRef<Words> list = New<Words>();
    for (const char* word : words) list->Add(ScriptString::FromUtf8(word));
    return list;
}

// The game's own serializer writes the text, so the element names always follow the record.
std::string WordListsXml() {
    ScriptRef<Game::NameWordLists> lists = New<Game::NameWordLists>();
    lists->firstWordsA = WordList({"Ada", "Bram", "Cora", "Dell", "Enzo", "Fay", "Greta", "Hugo"});
    lists->firstWordsB = WordList({"Iris", "Jonas", "Kira", "Lev", "Mira", "Nils", "Opal", "Pim"});
    lists->secondWords = WordList({"Ashford", "Brightwater", "Cole", "Dunmore", "Ember", "Frost", "Gale", "Hart", "Ironside", "Juniper"});
    return ToUtf8(Game::GameUtils::SerializeXml(lists));
}

}}  // namespace ::ORVEX_FILE_ID

bool AddNameLists(BuildObjects& objects, BuildObjectTable& table, int pathID) {
    // Without the asset the build stops here, before the XML is made or anything is registered.
    auto* text = objects.Make<TextAsset>(kClassTextAsset);
    if (text == nullptr) return false;
    text->SetName("NameLists");
    text->SetScriptRaw(ORVEX_FILE_ID::WordListsXml());
    // The path ID is assigned first, so a text that cannot be placed gets no resource entry.
    return table.Assign(*text, LevelSharedAssetsFileName(0), pathID) && AddResource(table, Game::Names::kNameListsResource, *text);
}
