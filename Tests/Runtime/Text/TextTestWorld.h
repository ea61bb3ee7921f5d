// What the text tests share, started on first use and torn down after the last test: the
// object model with the font engine, a device font folder holding the core DejaVu faces, a time
// manager whose frames the tests advance, and the builtin "Arial.ttf" font made of DejaVu Sans.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Text/Font.h"
#include "Tests/Runtime/Text/DejaVuDynamicFont.h"

class GameObject;

namespace OrvexTest {

void StartTextWorld();
// The device font folder of the tests.
const std::string& TestFontsFolder();
// A loaded dynamic font of that face with a glyph texture of its own.
Font* MakeDynamicFont(const std::string& face, int fontSize, int padding = 0, int spacing = 1);
// A static font whose glyphs for codes 32-126 advance `advance` pixels and are 8 x 12 pixels,
// with line spacing 16 at size 16 and ascent 12.
Font* MakeStaticFont(float advance = 10.0f);
// Destroys a font made here together with its texture.
void DestroyFont(Font* font);
// Destroys a game object made in a test with everything on it.
void DestroyGameObject(GameObject* object);
// Raises the time manager's frame count.
void AdvanceTextFrames(int frames);

}  // namespace OrvexTest

namespace OrvexTest {
class LogCapture;
// How many captured messages contain the text.
int CountLogged(const LogCapture& log, const std::string& text);
}  // namespace OrvexTest
