/*
 * Runs an endless routine that moves the pieces one by one to randomly drawn anchors and shows
 * them. StartScatter begins it, and it yields after each piece and after each round until
 * StopScatter ends it.
 */
#include "Managed/Game/ScatterEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kMinScale = 1.1f;
constexpr float kMaxScale = 2.5f;
constexpr float kMinPause = 0.4f;
constexpr float kMaxPause = 0.7f;
constexpr float kRoundPause = 0.6f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void ScatterEffect::StartScatter() { StartCoroutine(Name<Names::kScatterRoutine>()); }
// Stops every coroutine on this component, not just the scatter routine. Pieces already shown stay
// where they are.
void ScatterEffect::StopScatter() { StopAllCoroutines(); }

// Without anchors there is nowhere to put a piece: the routine only waits out its rounds.
Enumerator ScatterEffect::ScatterRoutine() {
    for (;;) {
        // Tested anew each round, so lists filled after the start are picked up.
        if (pieces && anchors && anchors->get_Count() > 0) {
            for (int32_t i = 0; i < pieces->get_Count(); ++i) {
                Place(pieces->get_Item(i));
                auto pause = New<OrvexEngine::WaitForSeconds>(OrvexEngine::Random::Range(ORVEX_FILE_ID::kMinPause, ORVEX_FILE_ID::kMaxPause));
                co_yield pause;
            }
        }
        // Outside the check, so each turn of the loop yields; otherwise missing anchors would make
        // it spin without end.
        auto round = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kRoundPause);
        co_yield round;
    }
}

void ScatterEffect::Place(const ScriptRef<OrvexEngine::Component>& piece) {
    const float scale = OrvexEngine::Random::Range(ORVEX_FILE_ID::kMinScale, ORVEX_FILE_ID::kMaxScale);
    const ScriptRef<OrvexEngine::Transform> pieceTransform = piece->get_transform();
    // One draw serves both x and y, which keeps the piece's proportions.
    pieceTransform->set_localScale(OrvexEngine::Vector3(scale, scale, 1.0f));
    const int32_t anchor = OrvexEngine::Random::Range(0, anchors->get_Count() - 1);
    pieceTransform->set_parent(anchors->get_Item(anchor));
    // Zero is relative to the new parent, so this must follow set_parent to land on the anchor.
    pieceTransform->set_localPosition(OrvexEngine::Vector3::get_zero());
    // Shown last, so a hidden piece first appears already sized and in place.
    piece->get_gameObject()->SetActive(true);
}

}  // namespace Game

ORVEX_REGISTER(Game::ScatterEffect, Game::kGameImage, "", "ScatterEffect") {
    c.field(ORVEX_FIELD(Public, pieces)).field(ORVEX_FIELD(Public, anchors))
     .method(ORVEX_METHOD(Public, StartScatter)).method(ORVEX_METHOD(Public, StopScatter))
     .method(ORVEX_METHOD(Public, ScatterRoutine));
}
