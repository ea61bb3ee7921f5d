// The enemies' figures as skinned models: a round walker with eyes, feet and horns, its top
// skinned to a head bone, and a shooter whose chest, head and twin guns ride the upper-body bone
// its attack layer turns, over hips and legs on the model itself. A look picks the shades.
#pragma once
#include "Tools/DataBuilder/SkinnedModels.h"

enum class EnemyLook {
    // Crimson walkers, violet shooters.
    Standard,
    Crimson,
    Violet,
    Moss,
    Amber,
};

// A figure that fits a trigger of radius `size` about the model's origin.
ModelRecipe EnemyFigure(float size, bool shooter, EnemyLook look);
