// The UI toolkit's languages: one text asset of "key = value" lines per language, named as the
// language, with the same keys in each.
#pragma once
#include <string>
#include <vector>

class BuildObjects;
class TextAsset;

struct UILanguageText {
    std::string name;
    std::string text;
};

const std::vector<UILanguageText>& UILanguageTexts();
// Empty when an asset could not be made.
std::vector<TextAsset*> MakeUILanguages(BuildObjects& objects);
