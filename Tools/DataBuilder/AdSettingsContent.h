// The ad network's settings as the sample ships them: the resource asset that the ad binding reads
// its application id and signature from when the ad manager starts it.
#pragma once

class BuildObjectTable;
class BuildObjects;
class BuildScripts;

// Places the asset at `pathID` of level 0's shared assets and files it among the resources; false,
// logged, when the plugins' assembly is not loaded or the place is taken.
bool AddAdSettings(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int pathID);
