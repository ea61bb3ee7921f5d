/*
 * Keeps the built-in menu texts in one table and turns each entry into a text asset carrying the
 * language's name, in table order.
 */
#include "Tools/DataBuilder/UILanguages.h"

#include "Runtime/Mono/TextAsset.h"
#include "Tools/DataBuilder/BuildObjects.h"

const std::vector<UILanguageText>& UILanguageTexts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The doubled backslash in Welcome leaves a literal backslash and n in the text, which
    // keeps that value on one line.
    static const std::vector<UILanguageText> texts = {
        {"English",
         "// Menu texts\n"
         "Title = Main Menu\n"
         "Play = Play\n"
         "Options = Options\n"
         "Language = Language\n"
         "Quit = Quit\n"
         "Quit Mobile = Close\n"
         "Welcome = Welcome back!\\nTap to continue.\n"},
        {"Deutsch",
         "// Menuetexte\n"
         "Title = Hauptmenue\n"
         "Play = Spielen\n"
         "Options = Optionen\n"
         "Language = Sprache\n"
         "Quit = Beenden\n"
         "Quit Mobile = Schliessen\n"
         "Welcome = Willkommen zurueck!\\nTippen zum Fortfahren.\n"},
    };
    return texts;
}

std::vector<TextAsset*> MakeUILanguages(BuildObjects& objects) {
    std::vector<TextAsset*> languages;
    for (const UILanguageText& language : UILanguageTexts()) {
        auto* asset = objects.Make<TextAsset>(kClassTextAsset);
        // One failure drops the whole list: callers get every language or none.
        if (asset == nullptr) return {};
        asset->SetName(language.name.c_str());
        asset->SetScriptRaw(language.text);
        languages.push_back(asset);
    }
    return languages;
}
