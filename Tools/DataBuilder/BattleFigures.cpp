/*
 * Describes the enemies' figures as recipes: a list of bones, and parts that name their bone by
 * index. EnemyFigure picks the shades first and then the walker or the shooter, which lay out
 * their parts in multiples of the size. Part positions are measured from the model's origin, while
 * a bone's position is relative to its parent.
 */
#include "Tools/DataBuilder/BattleFigures.h"

#include "Managed/Game/GameNames.h"
#include "Tools/DataBuilder/BattleClips.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

struct Shades {
    Shade body;
    Shade trim;
};

// `shooter` matters only for the Standard look, which leaves the switch: a Standard shooter gets
// violet and steel, a Standard walker crimson and charcoal. An Amber shooter is amber like an
// Amber walker.
Shades ShadesOf(EnemyLook look, bool shooter) {
    switch (look) {
    case EnemyLook::Crimson: return {Shade::Crimson, Shade::Charcoal};
    case EnemyLook::Violet: return {Shade::Violet, Shade::Steel};
    case EnemyLook::Moss: return {Shade::Moss, Shade::Charcoal};
    case EnemyLook::Amber: return {Shade::Amber, Shade::Charcoal};
    case EnemyLook::Standard: break;
    }
    return shooter ? Shades{Shade::Violet, Shade::Steel} : Shades{Shade::Crimson, Shade::Charcoal};
}

// The outline runs from the base's centre out to the rim and up to the tip. The rim point is
// listed twice, once ending the base and once starting the slope.
std::vector<Vector2f> ConeOutline() { return {{0, -0.5f}, {1, -0.5f}, {1, -0.5f}, {0, 0.5f}}; }

// Bones: the model, carrying the body and feet, and the head.
ModelRecipe Walker(float s, const Shades& shades) {
    // These values index the recipe's bone list, so both must keep the same order.
    enum { kBody, kHead };
    ModelRecipe recipe{"WalkerFigure", {{Names::kVehicleModelChild, -1, {}}, {"Head", kBody, {0, 0.35f * s, 0}}}, {}};
    std::vector<ModelPart>& parts = recipe.parts;
    // The body names both bones, while parts with -1 as the second belong to one bone alone.
    parts.push_back({PartShape::Lathe, shades.body, kBody, kHead, {0, -0.05f * s, 0}, Vector3f(1.6f, 1.7f, 1.4f) * s, {}, BallOutline()});
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back({PartShape::Lathe, Shade::Bone, kHead, -1, Vector3f(0.3f * side, 0.3f, 0.55f) * s, Vector3f(0.36f, 0.42f, 0.2f) * s, {},
                         BallOutline()});
        // The pupil's centre lies 0.1 * s further forward than the eye's, so that it shows in
        // front.
        parts.push_back({PartShape::Lathe, Shade::Ink, kHead, -1, Vector3f(0.3f * side, 0.28f, 0.65f) * s, Vector3f(0.16f, 0.2f, 0.08f) * s, {},
                         BallOutline()});
        // Turned 90 degrees about x, the capsule's length points forward as a foot.
        parts.push_back({PartShape::Lathe, shades.trim, kBody, -1, Vector3f(0.4f * side, -0.85f, 0.15f) * s, Vector3f(0.4f, 0.6f, 0.4f) * s,
                         {90, 0, 0}, CapsuleOutline(0.3f)});
        // The sign of `side` tilts each horn 20 degrees outwards.
        parts.push_back({PartShape::Lathe, shades.trim, kHead, -1, Vector3f(0.35f * side, 0.75f, 0) * s, Vector3f(0.25f, 0.45f, 0.25f) * s,
                         {0, 0, -20 * side}, ConeOutline()});
    }
    return recipe;
}

// Bones: the model, carrying the hips and legs, the upper body at its fixed height on the model,
// and the head on it.
ModelRecipe Shooter(float s, const Shades& shades) {
    enum { kHips, kSpine, kHead };
    // The height is not scaled by `s`, because the attack clips rest the bone at this fixed height
    // whatever the enemy's size. At s = 2 the head bone stands at 0.7 + 1.2 = 1.9, and the head
    // part below is centred at the same height.
    const float h = kShooterUpperBodyHeight;
    ModelRecipe recipe{"ShooterFigure",
                       {{Names::kVehicleModelChild, -1, {}}, {Names::kShooterUpperBody, kHips, {0, h, 0}}, {"Head", kSpine, {0, 0.6f * s, 0}}},
                       {}};
    std::vector<ModelPart>& parts = recipe.parts;
    parts.push_back({PartShape::Lathe, shades.body, kHips, kSpine, {0, -0.1f * s, 0}, Vector3f(1.1f, 0.7f, 0.9f) * s, {}, BallOutline()});
    parts.push_back({PartShape::Lathe, shades.body, kSpine, -1, {0, h + 0.1f * s, 0}, Vector3f(1.3f, 0.8f, 1.0f) * s, {}, CapsuleOutline(0.3f)});
    parts.push_back({PartShape::Lathe, shades.body, kHead, -1, {0, h + 0.6f * s, 0.05f * s}, Vector3f(0.6f, 0.55f, 0.6f) * s, {}, BallOutline()});
    parts.push_back({PartShape::Box, Shade::Glass, kHead, -1, {0, h + 0.62f * s, 0.33f * s}, Vector3f(0.45f, 0.15f, 0.1f) * s, {}, {}});
    for (float side : {-1.0f, 1.0f}) {
        // Legs hang on the hips, so they stay still when a clip turns the upper body; the
        // shoulders and guns below turn with it.
        parts.push_back({PartShape::Lathe, shades.trim, kHips, -1, Vector3f(0.38f * side, -0.6f, 0) * s, Vector3f(0.36f, 0.8f, 0.36f) * s, {},
                         CapsuleOutline(0.4f)});
        // `s` is multiplied into each coordinate here, since scaling the whole vector would scale
        // `h` too.
        parts.push_back({PartShape::Lathe, shades.trim, kSpine, -1, {0.7f * side * s, h + 0.35f * s, 0}, Vector3f(0.45f, 0.35f, 0.45f) * s, {},
                         BallOutline()});
        parts.push_back({PartShape::Lathe, Shade::Steel, kSpine, -1, {0.75f * side * s, h + 0.1f * s, 0.35f * s}, Vector3f(0.22f, 0.9f, 0.22f) * s,
                         {90, 0, 0}, CapsuleOutline(0.7f)});
    }
    return recipe;
}

}}  // namespace ::ORVEX_FILE_ID

ModelRecipe EnemyFigure(float size, bool shooter, EnemyLook look) {
    using namespace ORVEX_FILE_ID;
    const Shades shades = ShadesOf(look, shooter);
    return shooter ? Shooter(size, shades) : Walker(size, shades);
}
