// The name generator's word lists as the XML text resource it reads: two lists of first words
// and one of second words.
#pragma once

class BuildObjectTable;
class BuildObjects;

// Files the text under the name generator's resource path at `pathID` of level 0's shared assets;
// false, logged, when it cannot be made or placed.
bool AddNameLists(BuildObjects& objects, BuildObjectTable& table, int pathID);
