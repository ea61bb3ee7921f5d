/*
 * Keeps the interface kit's sprites as one table of name, size, border, shape and colour, built on
 * the first request and shared by later callers. The name lookup walks that same table, and the
 * sheet's Paint draws from such records, asking here for the edge colour that goes with a frame's
 * fill.
 */
#include <cstring>

#include "Managed/Game/GameNames.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Tools/DataBuilder/BattleColours.h"
#include "Tools/DataBuilder/GameUIKit.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// Several of these serve more than one sprite, so a change shows in more than one place: kShade
// colours the bar, the unlit pip and the empty star, and kLime the bar's fill, the lit pip and the
// spread icon.
constexpr ColorRGBA32 kSteel(86, 118, 150, 255);
constexpr ColorRGBA32 kNight(22, 30, 46, 255);
constexpr ColorRGBA32 kAmber(236, 168, 48, 255);
constexpr ColorRGBA32 kAmberDeep(170, 104, 24, 255);
constexpr ColorRGBA32 kLime(118, 214, 92, 255);
constexpr ColorRGBA32 kGold(255, 208, 64, 255);
constexpr ColorRGBA32 kShade(70, 78, 92, 255);
constexpr ColorRGBA32 kWhite(255, 255, 255, 255);
constexpr ColorRGBA32 kAlert(255, 70, 90, 255);
constexpr ColorRGBA32 kAlertDim(180, 50, 70, 255);

}}  // namespace ::ORVEX_FILE_ID

const std::vector<GameUISprite>& GameUISprites() {
    using namespace ORVEX_FILE_ID;
    // The fourth value is the border: the edge width of a frame or the thickness of a ring. The
    // other shapes don't read it and carry 0. As a local static the list is built once and not
    // changed afterwards, so references and pointers into it hold until the program ends.
    static const std::vector<GameUISprite> sprites = {
        // Frames: panels and buttons, sliced by their borders.
        {Names::kSpritePanelFrame, 32, 32, 8, GameUIShape::Frame, kSteel},
        {Names::kSpritePanelDark, 32, 32, 8, GameUIShape::Frame, kNight},
        {Names::kSpriteButton, 24, 24, 6, GameUIShape::Frame, kAmber},
        {Names::kSpriteButtonPressed, 24, 24, 6, GameUIShape::Frame, kAmberDeep},
        // Bars and counters.
        {Names::kSpriteBar, 16, 16, 4, GameUIShape::Frame, kShade},
        {Names::kSpriteBarFill, 8, 8, 0, GameUIShape::Block, kLime},
        {Names::kSpritePip, 16, 16, 0, GameUIShape::Disc, kShade},
        {Names::kSpritePipLit, 16, 16, 0, GameUIShape::Disc, kLime},
        {Names::kSpriteStar, 48, 48, 0, GameUIShape::Star, kGold},
        {Names::kSpriteStarEmpty, 48, 48, 0, GameUIShape::Star, kShade},
        // Plain shapes, tinted by the widgets that draw them.
        {Names::kSpriteDisc, 32, 32, 0, GameUIShape::Disc, kWhite},
        {Names::kSpriteRing, 32, 32, 4, GameUIShape::Ring, kWhite},
        {Names::kSpriteWhite, 8, 8, 0, GameUIShape::Block, kWhite},
        {Names::kSpriteArrow, 24, 24, 0, GameUIShape::Arrow, kWhite},
        // The radar's tagged blip, frame by frame, at the radar display's scale: it swells and flashes.
        {Names::kRadarBlipFrames[0], 2, 2, 0, GameUIShape::Block, kAlert},
        {Names::kRadarBlipFrames[1], 2, 2, 0, GameUIShape::Block, kWhite},
        {Names::kRadarBlipFrames[2], 3, 3, 0, GameUIShape::Disc, kAlert},
        {Names::kRadarBlipFrames[3], 3, 3, 0, GameUIShape::Disc, kAlertDim},
        // The store's weapon marks, each in its weapon's own shape and colour (the capture's and the
        // gatling's taken from their models).
        {Names::kBlasterIconSprite, 48, 48, 0, GameUIShape::Disc, kAmber},
        {Names::kSpreadIconSprite, 48, 48, 0, GameUIShape::Star, kLime},
        {Names::kRemoteBombIconSprite, 48, 48, 6, GameUIShape::Ring, ColorRGBA32(214, 64, 72, 255)},
        {Names::kCaptureIconSprite, 48, 48, 0, GameUIShape::Arrow, ColorToBytes(kCoinColour)},
        {Names::kGatlingIconSprite, 48, 48, 8, GameUIShape::Frame, ColorToBytes(kFireColour)},
    };
    return sprites;
}

// Matches the exact text, case included, and returns the first row that fits, so a second row of
// the same name would never be found. The name must not be null, because strcmp reads it.
const GameUISprite* FindGameUISprite(const char* name) {
    for (const GameUISprite& sprite : GameUISprites())
        if (std::strcmp(sprite.name, name) == 0) return &sprite;
    return nullptr;
}

ColorRGBA32 GameUIFrameBorder(const ColorRGBA32& fill) {
    // Halves each channel, rounding down, and makes the edge opaque whatever the fill's alpha:
    // kSteel (86, 118, 150) gives (43, 59, 75).
    return ColorRGBA32(uint8_t(fill.r / 2), uint8_t(fill.g / 2), uint8_t(fill.b / 2), 255);
}
