/*
 * Builds the level-complete tally: a column of value lines, a row of rating stars, the best score
 * and the reward. The clips are made first and shared by the lines, pips and stars, each of which
 * keeps handles to the clips its script needs. The lines and stars are added to lists on the
 * tally's script in the order they are shown. Parts that wait for their moment, such as
 * highlights, lit pips and the new best badge, are built complete and then switched off. A missing
 * piece that is checked makes the whole tally null.
 */
#include "Tools/DataBuilder/GameHudTally.h"

#include <string>
#include <type_traits>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_CountUpLabel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_RatingStar.h"
#include "Managed/Game/UI_Gameplay_TallyLabel.h"
#include "Managed/Game/UI_Gameplay_ValueLabel.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameHudLook.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using namespace GameHudLook;
using Game::UI_Gameplay_ValueLabel;

// These two names are also the paths the intro and star clips animate, so the child objects have
// to be created under exactly these names.
constexpr char kBody[] = "Body";
constexpr char kLit[] = "Lit";
constexpr float kLineSpacing = 50;
// Line `i` sits at 170 - 50 * i, so the five run from 170 down to -30, above the stars at -110.
constexpr float kTopLine = 170;
constexpr float kCaptionX = -300;
constexpr float kValueX = 330;
// The first pip's centre; pip `i` is at -60 + 40 * i.
constexpr float kPipX = -60;
constexpr float kPipSpacing = 40;
constexpr Vector2f kPipSize(28, 28);
// The lives line shows three pips; the blocks line room for every block of a battle.
constexpr int kLivesPips = 3;
// The eighth pip is centred at -60 + 40 * 7 = 220, left of the value at 330; more pips or a wider
// spacing would run into the value.
constexpr int kBlockPips = 8;
constexpr float kStarsY = -110;
constexpr float kStarSpacing = 110;
constexpr float kStarSize = 80;
constexpr int kStarCount = 3;
// Sizes both the captions and the array in AddLines, so a new line needs an entry in each.
constexpr int kLineCount = 5;
// The tally's lines: the last wave's par time, the time it took, the margin between them (negative
// over par), the lives and the blocks.
const char* const kCaptions[kLineCount] = {"Par time", "Your time", "Time margin", "Lives", "Blocks"};

// The clips the tally's parts share.
struct TallyClips {
    // Each line's object plays this one on its body.
    AnimationClip* intro = nullptr;
    AnimationClip* highlight = nullptr;
    AnimationClip* pip = nullptr;
    AnimationClip* star = nullptr;
    // Used once, by the reward's own node, unlike the others.
    AnimationClip* rewardPop = nullptr;
};

TallyClips MakeTallyClips(UIPrefabBuild& build) {
    const Vector3f one(1, 1, 1);
    TallyClips clips;
    // Opens the line's body from zero height in 0.3 seconds. The event at 0.3, the clip's very
    // end, calls the line's run method, so the value starts only when the body is at full height.
    clips.intro = build.Clip(ScaleClip("lineIntro", kBody, Vector3f(1, 0, 1), one, 0.3f, {{0.3f, Game::Names::kValueLineRunMethod}}));
    clips.highlight = build.Clip(ScaleClip("lineHighlight", "", Vector3f(1.3f, 1.3f, 1), one, 0.25f));
    clips.pip = build.Clip(ScaleClip("pipLit", "", Vector3f(1.6f, 1.6f, 1), one, 0.2f));
    // Ends at the star's size rather than at 1, because a sprite's scale is its size here: the lit
    // look grows from 0 to 80, the size of the empty star behind it.
    clips.star = build.Clip(ScaleClip("starLit", kLit, Vector3f(0, 0, 1), Vector3f(kStarSize, kStarSize, 1), 0.3f));
    clips.rewardPop = build.Clip(ScaleClip("rewardPop", "", Vector3f(1.4f, 1.4f, 1), one, 0.2f));
    return clips;
}

// The builders below dereference the clips without testing them, so this check has to pass before
// any of them runs.
bool Complete(const TallyClips& clips) {
    return clips.intro != nullptr && clips.highlight != nullptr && clips.pip != nullptr && clips.star != nullptr &&
           clips.rewardPop != nullptr;
}

// A node whose sprite child glows behind a line's value when the line finishes with its
// highlight; hidden until then.
GameObject* AddHighlight(UIPrefabBuild& build, GameObject& line, const TallyClips& clips, int depth) {
    // A child of the line and not of its body, so the intro's squash leaves it alone.
    GameObject* highlight = build.Node(line, "Highlight", Vector2f(kValueX, 0));
    if (highlight == nullptr || !build.Sprite(*highlight, "Glow", Game::Names::kSpriteWhite, Vector2f(0, 0), Vector2f(180, 40), depth,
                                              ColorRGBA32(255, 210, 60, 160)) ||
        !build.Animate(*highlight, {clips.highlight}, false))
        return nullptr;
    highlight->SetActive(false);
    return highlight;
}

// A pip: its dim look, and its lit look in the good child, hidden until the pip lights.
GameObject* AddPip(UIPrefabBuild& build, GameObject& parent, int index, const TallyClips& clips, int depth) {
    GameObject* pip = build.Node(parent, ("Pip" + std::to_string(index)).c_str(), Vector2f(kPipX + kPipSpacing * index, 0));
    if (pip == nullptr || !build.Sprite(*pip, "Dim", Game::Names::kSpritePip, Vector2f(0, 0), kPipSize, depth)) return nullptr;
    // The lit look gets a node of its own so that it can be switched as one, one depth above the
    // dim look it covers.
    GameObject* good = build.Node(*pip, Game::Names::kPipGoodSuffix);
    if (good == nullptr || !build.Sprite(*good, "Look", Game::Names::kSpritePipLit, Vector2f(0, 0), kPipSize, depth + 1) ||
        !build.Animate(*pip, {clips.pip}, false))
        return nullptr;
    // The dim sprite stays active, so an unlit pip still shows its place in the row.
    good->SetActive(false);
    return pip;
}

// One line of the tally: its behaviour of class T, caption, value, highlight and intro clip, and
// `pips` pips.
template <class T>
ScriptRef<T> AddLine(UIPrefabBuild& build, GameObject& tally, int index, int pips, const TallyClips& clips, int depth) {
    GameObject* line = build.Node(tally, ("Line" + std::to_string(index)).c_str(), Vector2f(0, kTopLine - kLineSpacing * index));
    // Without a line both children stay null, and the single test below catches all three cases.
    GameObject* body = line != nullptr ? build.Node(*line, kBody) : nullptr;
    GameObject* highlight = line != nullptr ? AddHighlight(build, *line, clips, depth) : nullptr;
    if (body == nullptr || highlight == nullptr || !build.Label(*body, "Caption", kCaptions[index], Vector2f(kCaptionX, 0), kBodyText, depth + 2))
        return nullptr;
    // Script and intro clip go on the line itself: the clip finds the body as its child, and its
    // event reaches the script on the same object.
    const ScriptRef<T> value = build.Scene().AddScript<T>(*line);
    if (!value || !build.Animate(*line, {clips.intro}, false)) return nullptr;
    value->introClip = ClipHandle(*clips.intro);
    // Inside the body, so the value opens together with its caption and pips.
    value->label = build.Label(*body, "Value", "", Vector2f(kValueX, 0), kBodyText, depth + 2);
    value->highlightObject = ObjectHandle(*highlight);
    value->highlightClip = ClipHandle(*clips.highlight);
    if (!value->label) return nullptr;
    // Only this class has pips to fill; for the others the block is not compiled and `pips` has no
    // effect.
    if constexpr (std::is_same_v<T, Game::UI_Gameplay_TallyLabel>) {
        value->pipClip = ClipHandle(*clips.pip);
        for (int i = 0; i < pips; ++i) {
            GameObject* pip = AddPip(build, *body, i, clips, depth);
            if (pip == nullptr) return nullptr;
            value->pips->Add(ObjectHandle(*pip));
        }
    }
    return value;
}

bool AddLines(UIPrefabBuild& build, GameObject& tallyObject, Game::UI_Gameplay_LevelTally& tally, const TallyClips& clips, int depth) {
    using Game::UI_Gameplay_CountUpLabel;
    using Game::UI_Gameplay_TallyLabel;
    // The index picks name, caption and height, so it has to agree with the order of kCaptions.
    // All five are built before any is tested, in this order, since a braced list is evaluated
    // left to right.
    const ScriptRef<UI_Gameplay_ValueLabel> lines[kLineCount] = {
        AddLine<UI_Gameplay_ValueLabel>(build, tallyObject, 0, 0, clips, depth),
        AddLine<UI_Gameplay_ValueLabel>(build, tallyObject, 1, 0, clips, depth),
        AddLine<UI_Gameplay_CountUpLabel>(build, tallyObject, 2, 0, clips, depth),
        AddLine<UI_Gameplay_TallyLabel>(build, tallyObject, 3, kLivesPips, clips, depth),
        AddLine<UI_Gameplay_TallyLabel>(build, tallyObject, 4, kBlockPips, clips, depth)};
    for (const ScriptRef<UI_Gameplay_ValueLabel>& line : lines) {
        if (!line) return false;
        // The list holds the base class, which lets plain, counting and pip lines stand side by
        // side.
        tally.lines->Add(line);
    }
    return true;
}

// The stars: each an empty star with its lit look grown in by its clip, and its number below.
GameObject* AddStars(UIPrefabBuild& build, GameObject& tallyObject, Game::UI_Gameplay_LevelTally& tally, const TallyClips& clips,
                     int depth) {
    GameObject* row = build.Node(tallyObject, "Stars", Vector2f(0, kStarsY));
    if (row == nullptr) return nullptr;
    for (int i = 0; i < kStarCount; ++i) {
        // Places the stars at -110, 0 and 110; the `i - 1` centres a row of three and no other
        // count.
        GameObject* star = build.Node(*row, ("Star" + std::to_string(i)).c_str(), Vector2f(kStarSpacing * (i - 1), 0));
        if (star == nullptr || !build.Sprite(*star, "Empty", Game::Names::kSpriteStarEmpty, Vector2f(0, 0), Vector2f(kStarSize, kStarSize), depth))
            return nullptr;
        // Unlit until the star is earned and its clip grows the lit look in.
        const ScriptRef<UIToolkit::UISprite> lit = build.Sprite(*star, kLit, Game::Names::kSpriteStar, Vector2f(0, 0), Vector2f(0, 0), depth + 1);
        const ScriptRef<Game::UI_Gameplay_RatingStar> rating = build.Scene().AddScript<Game::UI_Gameplay_RatingStar>(*star);
        if (!lit || !rating || !build.Animate(*star, {clips.star}, false)) return nullptr;
        // Star 0 is numbered 1.
        rating->valueLabel = build.Label(*star, "Number", std::to_string(i + 1).c_str(), Vector2f(0, -60), kBodyText, depth + 2);
        rating->starClip = ClipHandle(*clips.star);
        if (!rating->valueLabel) return nullptr;
        tally.stars->Add(rating);
    }
    return row;
}

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<Game::UI_Gameplay_LevelTally> AddLevelTally(UIPrefabBuild& build, GameObject& panel, int depth) {
    using namespace ORVEX_FILE_ID;
    const TallyClips clips = MakeTallyClips(build);
    GameObject* tallyObject = build.Node(panel, "Tally", Vector2f(0, 20));
    if (!Complete(clips) || tallyObject == nullptr) return nullptr;
    const ScriptRef<Game::UI_Gameplay_LevelTally> tally = build.Scene().AddScript<Game::UI_Gameplay_LevelTally>(*tallyObject);
    if (!tally) return nullptr;
    // AddStars adds to this list, so it has to exist first.
    tally->stars = New<System::List<ScriptRef<Game::UI_Gameplay_RatingStar>>>();
    GameObject* stars = AddStars(build, *tallyObject, *tally, clips, depth);
    if (stars == nullptr || !AddLines(build, *tallyObject, *tally, clips, depth)) return nullptr;
    // The whole row is handed over as one object, apart from the single stars in the list.
    tally->specialStarObjects->Add(ObjectHandle(*stars));

    build.Label(*tallyObject, "BestCaption", "Best", Vector2f(-330, kStarsY + 24), kBodyText, depth + 2);
    tally->bestLabel = build.Label(*tallyObject, "Best", "0", Vector2f(-330, kStarsY - 14), kBodyText, depth + 2, true);
    // The clip scales this node, and the reward label inside it grows along.
    GameObject* pop = build.Node(*tallyObject, "RewardPop", Vector2f(330, kStarsY));
    if (pop == nullptr || !build.Animate(*pop, {clips.rewardPop}, false)) return nullptr;
    tally->rewardPop = ObjectHandle(*pop);
    tally->rewardLabel = build.Label(*pop, "Reward", "", Vector2f(0, 0), kTitleText, depth + 2, true);
    GameObject* badge = build.Node(*tallyObject, "NewBest", Vector2f(-330, kStarsY - 62));
    if (badge == nullptr || !build.Sprite(*badge, "Backing", Game::Names::kSpritePanelDark, Vector2f(0, 0), Vector2f(200, 44), depth + 1) ||
        !build.Label(*badge, "Text", "New best!", Vector2f(0, 0), kBodyText, depth + 2))
        return nullptr;
    badge->SetActive(false);
    tally->newBestBadge = ObjectHandle(*badge);
    // These two labels went straight into their fields, so they are tested here at the end.
    return tally->bestLabel && tally->rewardLabel ? tally : nullptr;
}
