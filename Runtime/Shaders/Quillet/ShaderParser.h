// The grammar of the shader-definition language over the scanner's tokens: reads one shader
// definition into the current parse root, with no error recovery.
#pragma once

namespace Quillet {

enum ParseResult { kParseSucceeded = 0, kParseSyntaxError = 1, kParseStackExhausted = 2 };

// Parses the current scan into the current parse root (both set up by the parse driver).
int ParseTokens();
// Pushes a copy of the top state block / pops and frees the top block.
void PushParserState();
void PopParserState();

}  // namespace Quillet
