/*
 * Publishes the key names and their numbers to scripts as the constants of the KeyCode enum. The
 * same numbers travel through Input.GetKey and its siblings to the engine as plain integers, so
 * they are fixed values and not merely labels.
 */
#include "Managed/OrvexEngine/KeyCode.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// Scripts see the names listed here, so a key added to the C++ enum also needs a constant in this
// list, with the same number.
ORVEX_REGISTER(OrvexEngine::KeyCode, kEngineImage, "OrvexEngine", "KeyCode") {
    // Printable keys use their ASCII codes, letters in lower case: A is 97, not 65, and the codes
    // 65 to 90 have no constant. Keys without a character start at 256. Several runs can be
    // computed: Alpha7 is 48 + 7 = 55, Keypad7 is 256 + 7 = 263, F5 is 281 + 5 = 286 and Mouse2 is
    // 323 + 2 = 325. The numbering has gaps, such as 297 to 299 after F15, so a loop over the
    // range meets values without a name. Order within pairs varies too: RightShift comes before
    // LeftShift, but LeftWindows before RightWindows.
    c.constant("None", 0).constant("Backspace", 8).constant("Tab", 9).constant("Clear", 12).constant("Return", 13)
     .constant("Pause", 19).constant("Escape", 27).constant("Space", 32).constant("Exclaim", 33)
     .constant("DoubleQuote", 34).constant("Hash", 35).constant("Dollar", 36).constant("Ampersand", 38)
     .constant("Quote", 39).constant("LeftParen", 40).constant("RightParen", 41).constant("Asterisk", 42)
     .constant("Plus", 43).constant("Comma", 44).constant("Minus", 45).constant("Period", 46).constant("Slash", 47)
     .constant("Alpha0", 48).constant("Alpha1", 49).constant("Alpha2", 50).constant("Alpha3", 51)
     .constant("Alpha4", 52).constant("Alpha5", 53).constant("Alpha6", 54).constant("Alpha7", 55)
     .constant("Alpha8", 56).constant("Alpha9", 57).constant("Colon", 58).constant("Semicolon", 59)
     .constant("Less", 60).constant("Equals", 61).constant("Greater", 62).constant("Question", 63).constant("At", 64)
     .constant("LeftBracket", 91).constant("Backslash", 92).constant("RightBracket", 93).constant("Caret", 94)
     .constant("Underscore", 95).constant("BackQuote", 96).constant("A", 97).constant("B", 98).constant("C", 99)
     .constant("D", 100).constant("E", 101).constant("F", 102).constant("G", 103).constant("H", 104)
     .constant("I", 105).constant("J", 106).constant("K", 107).constant("L", 108).constant("M", 109)
     .constant("N", 110).constant("O", 111).constant("P", 112).constant("Q", 113).constant("R", 114)
     .constant("S", 115).constant("T", 116).constant("U", 117).constant("V", 118).constant("W", 119)
     .constant("X", 120).constant("Y", 121).constant("Z", 122).constant("Delete", 127).constant("Keypad0", 256)
     .constant("Keypad1", 257).constant("Keypad2", 258).constant("Keypad3", 259).constant("Keypad4", 260)
     .constant("Keypad5", 261).constant("Keypad6", 262).constant("Keypad7", 263).constant("Keypad8", 264)
     .constant("Keypad9", 265).constant("KeypadPeriod", 266).constant("KeypadDivide", 267)
     .constant("KeypadMultiply", 268).constant("KeypadMinus", 269).constant("KeypadPlus", 270)
     .constant("KeypadEnter", 271).constant("KeypadEquals", 272).constant("UpArrow", 273).constant("DownArrow", 274)
     .constant("RightArrow", 275).constant("LeftArrow", 276).constant("Insert", 277).constant("Home", 278)
     .constant("End", 279).constant("PageUp", 280).constant("PageDown", 281).constant("F1", 282).constant("F2", 283)
     .constant("F3", 284).constant("F4", 285).constant("F5", 286).constant("F6", 287).constant("F7", 288)
     .constant("F8", 289).constant("F9", 290).constant("F10", 291).constant("F11", 292).constant("F12", 293)
     .constant("F13", 294).constant("F14", 295).constant("F15", 296).constant("Numlock", 300)
     .constant("CapsLock", 301).constant("ScrollLock", 302).constant("RightShift", 303).constant("LeftShift", 304)
     .constant("RightControl", 305).constant("LeftControl", 306).constant("RightAlt", 307).constant("LeftAlt", 308)
     .constant("RightCommand", 309).constant("LeftCommand", 310).constant("LeftWindows", 311)
     .constant("RightWindows", 312).constant("AltGr", 313).constant("Help", 315).constant("Print", 316)
     .constant("SysReq", 317).constant("Break", 318).constant("Menu", 319).constant("Mouse0", 323)
     .constant("Mouse1", 324).constant("Mouse2", 325).constant("Mouse3", 326).constant("Mouse4", 327)
     .constant("Mouse5", 328).constant("Mouse6", 329)
     .constant("JoystickButton0", 330).constant("JoystickButton1", 331);
}
