/*
 * Shows the progress manager's notice text on a card and hides it again after a delay. Show only
 * prepares and raises the notice; the card changes when the raised event reaches OnNotice in an
 * enabled instance. OnNotice then writes the text through ShowText and schedules Close, which a
 * tap may also call earlier.
 */
#include "Managed/Game/CurrencyNotice.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CurrencyNotice::Show(int32_t missing) {
    LogLine("Not enough coins: " + std::to_string(missing) + " missing");
    const ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    // The text must be prepared before the notice is raised, since listeners read noticeText while
    // handling the event.
    progress->PrepareShortfallNotice(missing);
    progress->RaiseNotice();
}

void CurrencyNotice::ShowText(const ScriptRef<OrvexEngine::GameObject>& shown) {
    if (!IsLive(shown)) return;
    const auto labels = shown->GetComponentsInChildren<UIToolkit::UILabel>(true);
    if (labels && labels->GetLength() > 0) labels->Get(0)->set_text(ProgressManager::noticeText);
    else LogWarningLine("Notice: the card has no label");
    // Activated after the label is written, so the card comes up with the new text already on it.
    shown->SetActive(true);
}

void CurrencyNotice::OnEnable() { ProgressManager::add_NoticeRaised(BindDelegate<System::Action<>>(this, "OnNotice")); }
// Removal binds a new delegate, so the target and the method name must match those used in
// OnEnable.
void CurrencyNotice::OnDisable() { ProgressManager::remove_NoticeRaised(BindDelegate<System::Action<>>(this, "OnNotice")); }

void CurrencyNotice::OnNotice() {
    ShowText(card);
    // Drops the timer of an earlier notice, so each notice gets its full time: one raised 2
    // seconds after another closes at 4.5 seconds, not at 2.5.
    CancelInvoke("Close"_s);
    Invoke("Close"_s, kShownSeconds);
}

void CurrencyNotice::Close() {
    // After a tap the timer is still pending, and left alone it could close a later notice too
    // early.
    CancelInvoke("Close"_s);
    if (IsLive(card)) card->SetActive(false);
}

}  // namespace Game

ORVEX_REGISTER(Game::CurrencyNotice, Game::kGameImage, "", "CurrencyNotice") {
    c.field(ORVEX_FIELD(Public, card))
     .method(ORVEX_STATIC_METHOD(Public, Show), {"missing"}).method(ORVEX_STATIC_METHOD(Public, ShowText), {"shown"})
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnNotice)).method(ORVEX_METHOD(Public, Close));
}
