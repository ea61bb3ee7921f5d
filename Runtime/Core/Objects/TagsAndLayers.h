// The process-wide tables that name tags and layers. Tags 0-7 are builtin, the game's own tags
// are numbered from 20000; layers are 0-31. A game object stores its tag in 16 bits, so no tag
// above 65535 is ever registered.
#pragma once
#include <string>
#include <vector>

constexpr int kUntaggedTag = 0;
constexpr int kMainCameraTag = 5;
constexpr int kFirstUserTag = 20000;
constexpr int kLastWrittenUserTag = 30000;
constexpr int kMaxTag = 0xFFFF;
constexpr int kLayerCount = 32;

// -1 when the name is not registered.
int StringToTag(const std::string& name);
// The shared empty string when the tag has no name.
const std::string& TagToString(int tag);
// -1 when the name is not registered.
int NameToLayer(const std::string& name);
// The shared empty string for an unnamed layer; an index outside 0..31 is reported as an error.
const std::string& LayerToName(int index);

// Duplicates are logged and the earlier entry kept; a tag outside 0..65535 is refused with an
// error.
void RegisterTag(int tag, const std::string& name);
void RegisterLayer(int index, const std::string& name);
// Back to the builtin tags and layers (and the default sorting layer, when the tag manager exists).
void ResetTagsAndLayers();

// The names of the registered tags first..last inclusive, in tag order.
std::vector<std::string> GetTagNamesInRange(int first, int last);

// The start-up table's callbacks: create and destroy the tables (creating twice keeps the first).
void InitializeTagsAndLayers();
void CleanupTagsAndLayers();
