// Builds the sample data folder the player boots from engine objects made in code:
// - "mainData": every registered global manager at the path ID of its manager slot + 1, then
//   level 0's scene (game objects carrying the travelling and the event-logging scripts, and the
//   camera, light and lit cube of the sample's view); its script mapper names the error shader,
//   "Diffuse", the cameras' depth and depth-normals shaders and the UI shaders;
// - "level0" (level 1): game objects carrying the quitting and the event-logging scripts, and the
//   view again with the cube turned the other way;
// - "sharedassets0.assets" and "sharedassets1.assets": the PreloadData at path ID 1, and in the
//   first the scripts' MonoScripts, the "Diffuse" shader, the view's cube mesh and material, and
//   the UI shaders;
// - "orvex default resources": the builtin resources at their table's path IDs (the error shader,
//   the depth and depth-normals shaders, the "Arial.ttf" font, DejaVu Sans, with its glyph
//   texture, the GUI shaders and the game skin with its textures), which the other files name by
//   the builtin resources' virtual path;
// - "Managed/": the stubs of the script assemblies (the engine's, the sample scripts', the plugins',
//   the games-service helper's, the game's and the second language's); the script manager names
//   the engine's, the sample scripts', the plugins', the game's and the second language's, and
//   the build loads them too, so that script assets are written with the fields the player reads.
// The script domain must exist (the stubs and scripts are made from its images).
#pragma once
#include <functional>
#include <string>
#include <vector>

class BuildObjectTable;
class BuildObjects;
class MonoScript;
class Object;

// Places more objects before the files are written (tests add to level 0's scene in "mainData"
// from kExtraScenePathID on, and assets to "sharedassets0.assets" from kExtraAssetPathID on);
// false fails the build. The caller owns the objects until the build returns. A build with an
// extension leaves out the sample's view (camera, light and cube) in both levels: the caller's
// scene takes its place.
using DataFolderExtension = std::function<bool(BuildObjectTable& table)>;
constexpr int kExtraScenePathID = 1000;
constexpr int kExtraAssetPathID = 1000;

// Creates `folder` (its parent must exist) when missing; false, logged, when it or a file
// cannot be written.
bool BuildDataFolder(const std::string& folder, const DataFolderExtension& extend = {});

// The scene paths of a build's levels, in level order ("Assets/Title.scene": the level is named
// "Title").
using LevelScenes = std::vector<std::string>;
// The scene path of the level named `name`.
std::string LevelScenePath(const char* name);
// The file of a level's scene ("mainData" for level 0, "level<i-1>" for level i) and of its shared
// assets ("sharedassets<i>.assets", whose path ID 1 is the level's PreloadData).
std::string LevelFileName(int level);
std::string LevelSharedAssetsFileName(int level);

// A build of the caller's own levels in place of the sample's two: the build settings list `levels`,
// each level gets its scene and shared-assets files (beyond level 0 with an empty PreloadData),
// and the sample's scripted objects and view stay out; `extend` fills the scenes (see SceneBuild).
// False, logged, without a level.
bool BuildLevelsDataFolder(const std::string& folder, const LevelScenes& levels, const DataFolderExtension& extend);

// The path ID of a row of the builtin resource table; 0 when it has none.
int BuiltinResourcePathID(int classID, const char* resourceName);

// For extensions: files `object` among the build's resources under `path`, where the game's
// resource loads find it; false, logged, before the global managers are placed.
bool AddResource(const BuildObjectTable& table, const std::string& path, Object& object);

// For extensions: the script asset of a compiled-in sample script class (null, logged, when there
// is none), and an active game object with its transform and one behaviour of that script,
// placed at `pathID`, `pathID` + 1 and `pathID` + 2 of `file`.
MonoScript* MakeSampleScript(BuildObjects& objects, const char* className);
bool AddScriptedGameObject(BuildObjects& objects, BuildObjectTable& table, const std::string& file, int pathID,
                           const char* name, MonoScript& script);

// A builder program's whole run: the object model and the script runtime come up, the folder is
// built, and both go down again. The extension makes its objects in `objects`, which lives until
// the files are written.
using DataFolderRunExtension = std::function<bool(BuildObjects& objects, BuildObjectTable& table)>;
bool RunDataFolderBuild(const std::string& folder, const DataFolderRunExtension& extend = {});
bool RunLevelsDataFolderBuild(const std::string& folder, const LevelScenes& levels, const DataFolderRunExtension& extend);
