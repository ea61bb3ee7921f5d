/*
 * Fills a shared set of caption strings on the first call, so EnsureTexts has to run before any of
 * them is read.
 */
#include "Managed/Game/TextHolder.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TextHolder::EnsureTexts() {
    // The first caption stands for the whole set: once it exists, later calls return early and
    // leave all captions as they are. A new caption belongs below this check.
    if (coinsCaption) return;
    coinsCaption = "Coins"_s;
    scoreCaption = "Score"_s;
    waveCaption = "Wave"_s;
    levelCaption = "Level"_s;
    bestCaption = "Best"_s;
    storeCaption = "Store"_s;
    buyCaption = "Buy"_s;
    ownedCaption = "Owned"_s;
}

}  // namespace Game

ORVEX_REGISTER(Game::TextHolder, Game::kGameImage, "", "TextHolder") {
    c.field(ORVEX_FIELD(Public, coinsCaption)).field(ORVEX_FIELD(Public, scoreCaption)).field(ORVEX_FIELD(Public, waveCaption))
     .field(ORVEX_FIELD(Public, levelCaption)).field(ORVEX_FIELD(Public, bestCaption)).field(ORVEX_FIELD(Public, storeCaption))
     .field(ORVEX_FIELD(Public, buyCaption)).field(ORVEX_FIELD(Public, ownedCaption))
     .method(ORVEX_STATIC_METHOD(Public, EnsureTexts));
}
