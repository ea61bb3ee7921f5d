// Bakes a level's occlusion data: a level whose file carries a SceneSettings gets the kit's data
// block with one static object per renderer its m_PVSObjectsArray lists (the level's author names
// its static renderers there, since game objects keep no static flag), each with the renderer's
// world box and its position in the list as the user index. A level without one is left alone.
#pragma once
#include <string>

class BuildObjectTable;

// False, logged with the renderer's name, when a listed renderer is missing, lies in another
// file or has no mesh to measure.
bool BuildLevelOcclusionData(BuildObjectTable& table, const std::string& levelFile);
