// An exposed part of the hatch boss: a lid that a tween opens and closes, a key lamp that shows the
// key of the opening and the result of a hit, and a trigger that takes one player hit per opening.
#pragma once
#include "Managed/Game/EnemyBehavior.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class ContactTrigger;
class KeyDisplayMarker;

class EnemyBehavior_Hatch final : public EnemyBehavior {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_Hatch);
public:
    ScriptRef<OrvexEngine::GameObject> lid;
    ScriptRef<ContactTrigger> hitTrigger;
    ScriptRef<KeyDisplayMarker> keyMarker;
    float key;

    static constexpr float kNoKey = -1.0f;
    static constexpr float kFourthKeyMark = 0.5f;
    static constexpr float kCorrectMark = 0.663f;
    static constexpr float kWrongMark = 0.83f;

    void ctor();
    void Setup() override;
    void OnHitBy(const ScriptRef<OrvexEngine::Collider>& other) override;

    float get_Key();
    void Open(float value);
    void Close();
    void RaiseLid();
    void LowerLid();
    void ResetKey();
    void EnableTrigger();
    void MarkCorrect();
    void MarkWrong();
    // True for the first hit of an opening only.
    bool TakeOpeningHit();
    // The lamp's symbol of a key: 0.166 for 0.25, 0.33 for 0.5, 0 for any other.
    static float MarkerValue(float key);

private:
    bool openingHit;

    void Start();
    void TweenLid(float height, ScriptString* finished);
    void PlainTweenLid(float height);
    void SetTriggerEnabled(bool on);
};

}  // namespace Game
