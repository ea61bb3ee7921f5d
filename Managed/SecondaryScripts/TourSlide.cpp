/*
 * Registers the slide component and gives each constructed slide a caption object of its own.
 */
#include "Managed/SecondaryScripts/TourSlide.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/TourCaption.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

// Made here so that the caption is not null before anything else assigns it.
void TourSlide::ctor() { caption = New<TourCaption>(); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TourSlide, SecondaryGame::kSecondaryScriptsImage, "", "TourSlide") {
    c.field(ORVEX_FIELD(Public, caption)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main));
}
