// Figures made in code: a few body parts (boxes and shapes lathed about their own y axis) on a
// bone hierarchy whose bones are the model's child transforms, skinned by one mesh. Each vertex
// rides one bone or blends between two along its part; its colour is white, the rest colour the
// model relay washes the mesh back to, and the part's shade comes from a cell of a small palette
// texture, so that the figure keeps its look through a colour reset. The figure's own shader lights
// it, multiplies in its vertex colours and adds the enemies' rim light.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"

class BuildObjects;
class GameObject;
class Material;
class Mesh;
class Object;
class SceneBuild;
class Shader;
class SkinnedMeshRenderer;
class Texture2D;

// The palette's cells, one shade each.
enum class Shade : int {
    Crimson, Violet, Moss, Amber, Steel, Charcoal, Bone, Ink, Sun, Tyre, Glass, Ember, Count
};

// Where the shade's cell lies in the palette, for meshes of other makes drawn with the figures' material.
Vector2f PaletteCellCentre(Shade shade);

struct ModelBone {
    std::string name;
    int parent;         // -1 for bone 0, the model itself
    Vector3f position;  // in the parent's space, at rest (the bones rest unturned)
};

// A sheet lies in its part's x-y plane, its front facing -z, in kModelSheetCells cells a side:
// its vertices run in rows of kModelSheetCells + 1 from its bottom edge to its top, left to right.
enum class PartShape { Box, Lathe, Sheet };
inline constexpr int kModelSheetCells = 8;

struct ModelPart {
    PartShape shape;
    Shade shade;
    int bone;
    // When not -1, the weight moves from `bone` at the part's bottom to this bone at its top.
    int blendBone = -1;
    Vector3f centre;     // in the model's space
    Vector3f size;       // a box's extents; a lathed shape's two diameters (x, z) and height (y); a sheet's width and height
    Vector3f turn;       // degrees about x, y and z, turning the part's own axes
    // A lathed shape's outline from bottom to top: (radius 0..1, height -0.5..0.5); a point given
    // twice makes a sharp edge.
    std::vector<Vector2f> outline;
};

struct ModelRecipe {
    std::string name;
    std::vector<ModelBone> bones;
    std::vector<ModelPart> parts;
};

// Outlines of a ball, of a capsule whose straight part is `straight` of its height, of a closed
// cylinder, and of a dome.
std::vector<Vector2f> BallOutline();
std::vector<Vector2f> CapsuleOutline(float straight);
std::vector<Vector2f> CylinderOutline();
std::vector<Vector2f> DomeOutline();

// The figures' shared assets: their shader, the palette and the lit material with the rim light.
struct SkinnedModelAssets {
    Shader* shader = nullptr;
    Texture2D* palette = nullptr;
    Material* figure = nullptr;

    // In a fixed order, for their file and the level's preloaded assets; empty when one is missing.
    std::vector<Object*> All() const;
};

SkinnedModelAssets MakeSkinnedModelAssets(BuildObjects& objects, const ColorRGBAf& rimColour, float rimPower);

// Fills the mesh from the recipe: positions, normals, palette coordinates, white vertex colours,
// one bind pose per bone and each vertex's bone weights; false, logged, when the recipe is bad.
bool FillSkinnedMesh(Mesh& mesh, const ModelRecipe& recipe);

// The recipe's bones below `model` (bone 0 is the model; a bone already there by name is reused),
// its mesh, placed in the scene's file, and a "Skin" child whose skinned renderer draws the mesh
// with `material`. The bones come back in `bones`, in the recipe's order; false, logged, on failure.
bool AddSkinnedModel(SceneBuild& scene, GameObject& model, const ModelRecipe& recipe, Material& material,
                     std::vector<GameObject*>& bones);
// The skinned renderer AddSkinnedModel put below `model`, or null.
SkinnedMeshRenderer* SkinOf(GameObject& model);
