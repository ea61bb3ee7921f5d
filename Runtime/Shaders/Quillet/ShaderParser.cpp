/*
 * Parses shader text by recursive descent with one token of lookahead, writing into the tree that
 * ParseShader prepared. State commands change the top block of a shared stack; opening a category,
 * sub-shader or pass pushes a copy of that block, which is how settings are inherited, and closing
 * it pops the copy. Programs are collected beside the stack, in slots that the pass being read
 * takes over. Syntax errors throw ParseStop, which ParseTokens turns into a result code, while
 * errors in content go to the error list and let the parse continue.
 */
#include "Runtime/Shaders/Quillet/ShaderParser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"
#include "Runtime/Shaders/Quillet/ShaderScanner.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

// The grammar's parse stack holds 10,000 entries at most; each open block takes five.
constexpr int kMaxParseStack = 10000;
constexpr int kStackEntriesPerNesting = 5;
// Indices, sizes and dimensions of program items: enough for any program, small enough that
// sums and roundings later on stay in range.
constexpr int32_t kMaxProgramNumber = 65535;

// Ends the parse: thrown by the grammar, caught by ParseTokens. Never leaves this file.
struct ParseStop {
    // The code ParseTokens returns unchanged.
    int result;
};

// One scanned token. The kind is a kTok code or, for punctuation, the character itself, such as
// '{'. Which of the other fields carries meaning depends on the kind: text for strings, names and
// references, number for numbers, code for words that stand for a setting.
struct Token {
    int kind = kTokEnd;
    std::string text;
    float number = 0.0f;
    int code = 0;
};

// What the grammar keeps while it reads one text.
struct Grammar {
    // Borrowed from ParseShader, which owns the tree and destroys it if the parse fails.
    ParserShader* root = nullptr;
    ShaderErrors* errors = nullptr;
    int renderer = 0;
    Token lookahead;
    bool hasLookahead = false;
    // Filled by the properties block, then moved into the root before the shader's body is read.
    ParserProperties properties;
    // Programs of the pass being read, indexed by program kind. They are not part of the state
    // stack, so they are not inherited the way state is.
    std::unique_ptr<ParserProgram> slots[kParserProgramSlotCount];
    bool skipSubProgram = false;

    // ---- Tokens ----

    const Token& Peek() {
        // Scans only when the last token has been taken, so repeated peeks cost nothing and see
        // the same token. The fields are copied, so they no longer depend on the scanner's value
        // once the next token is read.
        if (!hasLookahead) {
            lookahead.kind = ScanNextToken();
            const ShaderTokenValue& value = GetScannedTokenValue();
            lookahead.text = value.text;
            lookahead.number = value.number;
            lookahead.code = value.code;
            hasLookahead = true;
        }
        return lookahead;
    }
    int PeekKind() { return Peek().kind; }
    Token Take() {
        // Makes sure there is a token to hand over, as callers may take without having peeked.
        // Moving from the lookahead is fine because the next peek assigns its fields anew.
        Peek();
        hasLookahead = false;
        return std::move(lookahead);
    }
    [[noreturn]] void SyntaxError() {
        // Reported before the throw, because ParseTokens passes on just the result code and no
        // message.
        ReportParseError("syntax error");
        throw ParseStop{kParseSyntaxError};
    }
    Token Expect(int kind) {
        if (PeekKind() != kind) SyntaxError();
        return Take();
    }
    bool Accept(int kind) {
        // A mismatch consumes nothing, which lets callers test several alternatives one after the
        // other.
        if (PeekKind() != kind) return false;
        Take();
        return true;
    }
    int32_t ExpectInteger(int32_t minimum, int32_t maximum, const char* what) {
        // Numbers arrive from the scanner as floats. The conversion gets the limits and the name
        // of the item, and a refusal ends the parse like a syntax error.
        const float number = Expect(kTokNumber).number;
        int32_t result = 0;
        if (!ScannedNumberToInteger(number, minimum, maximum, what, result)) throw ParseStop{kParseSyntaxError};
        return result;
    }
    // For indices, sizes and dimensions inside programs: 0 to 65535, so later additions to them
    // cannot overflow.
    int32_t ExpectProgramNumber(const char* what) { return ExpectInteger(0, kMaxProgramNumber, what); }

    void AddError(const std::string& message) {
        // Records the problem and lets the parse go on, so one run can report several;
        // BuildShaderFromText later refuses to build if the list holds an error. The line is the
        // scanner's and may lie past the item, since a token may have been read ahead.
        if (errors) AddShaderError(*errors, message, GetScannerLine(), false, false);
    }

    // ---- State stack ----

    ParserStateBlock& Top() { return *GetParserStateStack().back(); }
    // The reference stays valid while further blocks are pushed, because the stack holds pointers
    // to the blocks; it dies when its own block is popped.
    ParserState& TopState() { return Top().state; }
    void Push() {
        // Bounds the nesting. With 2000 blocks on the stack the product is exactly 10000 and one
        // more may open; with 2001 it is 10005 and the parse stops.
        if ((int)GetParserStateStack().size() * kStackEntriesPerNesting > kMaxParseStack) {
            ReportParseError("memory exhausted");
            throw ParseStop{kParseStackExhausted};
        }
        PushParserState();
    }
    // ---- Values ----

    FloatOrProperty PropertyValue(const Token& reference) {
        // The name becomes an integer id right here; the tree keeps the id, not the text.
        return FloatOrProperty::Property(FastPropertyName(reference.text.c_str()).index);
    }
    // number | property reference
    FloatOrProperty Value() {
        // Anything but a number must be a property reference, so a wrong token is reported as a
        // syntax error at this point.
        if (PeekKind() == kTokNumber) return FloatOrProperty::Literal(Take().number);
        return PropertyValue(Expect(kTokPropertyRef));
    }
    // a coded word of the given kind | property reference
    FloatOrProperty CodedValue(int kind) {
        // The word's code is stored as a float because the field can hold either a number or a
        // property, and a property may supply the setting instead of a fixed word.
        if (PeekKind() == kind) return FloatOrProperty::Literal((float)Take().code);
        return PropertyValue(Expect(kTokPropertyRef));
    }
    // ON | OFF | property reference
    FloatOrProperty SwitchValue() {
        if (Accept(kTokOn)) return FloatOrProperty::Literal(1.0f);
        if (Accept(kTokOff)) return FloatOrProperty::Literal(0.0f);
        return PropertyValue(Expect(kTokPropertyRef));
    }
    bool OnOff() {
        // Unlike SwitchValue this takes no property reference: settings read through it are fixed
        // by the text.
        if (Accept(kTokOn)) return true;
        Expect(kTokOff);
        return false;
    }
    // "(" v "," v "," v ["," v] ")" | property reference
    VectorOrProperty ColorValue() {
        // A single reference stands for the whole colour. In the bracketed form each component is
        // a value of its own, so numbers and references can be mixed, and the fourth may be left
        // out.
        if (PeekKind() == kTokPropertyRef) return MakeParserColorProperty(PropertyValue(Take()).prop);
        Expect('(');
        const FloatOrProperty r = Value();
        Expect(',');
        const FloatOrProperty g = Value();
        Expect(',');
        const FloatOrProperty b = Value();
        if (Accept(')')) return MakeParserColor(r, g, b);
        Expect(',');
        const FloatOrProperty a = Value();
        Expect(')');
        return MakeParserColor(r, g, b, a);
    }
    // "(" n "," n "," n ["," n] ")", numbers only; w defaults to 1.
    void DefaultVector(float out[4]) {
        Expect('(');
        out[0] = Expect(kTokNumber).number;
        Expect(',');
        out[1] = Expect(kTokNumber).number;
        Expect(',');
        out[2] = Expect(kTokNumber).number;
        out[3] = 1.0f;
        if (Accept(')')) return;
        Expect(',');
        out[3] = Expect(kTokNumber).number;
        Expect(')');
    }

    // ---- Shader ----

    void Definition() {
        Expect(kTokShader);
        root->name = Expect(kTokString).text;
        CurrentShaderName = root->name;
        Expect('{');
        // Properties are accepted just here, ahead of the body; a later block is a syntax error.
        if (PeekKind() == kTokProperties) PropertiesBlock();
        // Runs without a properties block too and then stores an empty list. The member is
        // replaced by a fresh one because a moved-from object has no defined content.
        root->properties = std::move(properties);
        properties = ParserProperties();
        BodyItems();
        Expect('}');
        // Text after the shader's closing brace is a syntax error, so one text holds one shader.
        Expect(kTokEnd);
    }

    // The shader's body. Categories nest without recursion: each opens a state block that its
    // closing brace pops, and everything between inherits it.
    void BodyItems() {
        // Counts the categories still open. Since this loop replaces recursion, the count is what
        // tells a category's closing brace from the shader's own.
        int openCategories = 0;
        for (;;) {
            switch (PeekKind()) {
                case kTokCategory:
                    Take();
                    Expect('{');
                    Push();
                    ++openCategories;
                    // State commands are read only straight after the opening brace; one that
                    // follows a sub-shader inside the category ends up in the default case and
                    // fails.
                    StateCommands();
                    break;
                case kTokSubShader: SubShaderBlock(); break;
                case kTokFallback: FallbackItem(); break;
                case kTokDependency: DependencyItem(); break;
                case kTokCustomEditor:
                    Take();
                    root->customEditor = Expect(kTokString).text;
                    break;
                default:
                    // With no category open the token is left for Definition, which demands the
                    // shader's closing brace. With one open, the token must be that category's
                    // brace, so an unclosed category fails here.
                    if (openCategories == 0) return;
                    Expect('}');
                    PopParserState();
                    --openCategories;
                    break;
            }
        }
    }

    void FallbackItem() {
        Expect(kTokFallback);
        // The flag matters beyond this file: with it set, a shader without a runnable sub-shader
        // fails without an error message. No fallback name is stored.
        if (Accept(kTokOff)) {
            root->fallbackOff = true;
            return;
        }
        root->fallback = Expect(kTokString).text;
        // A number after the name is accepted as part of the syntax and dropped.
        if (Accept(',')) Expect(kTokNumber);
    }

    void DependencyItem() {
        Expect(kTokDependency);
        std::string name = Expect(kTokString).text;
        Expect('=');
        root->dependencies.emplace_back(std::move(name), Expect(kTokString).text);
    }

    void SubShaderBlock() {
        Expect(kTokSubShader);
        Expect('{');
        Push();
        std::unique_ptr<ParserSubShader> subShader(new ParserSubShader());
        // Each round reads state commands and then one pass item. A sub-shader therefore needs at
        // least one pass, and state commands after its last pass are a syntax error. Commands
        // between two passes affect the later ones only, since each pass copies the state when it
        // opens.
        do {
            StateCommands();
            PassItem(*subShader);
        } while (PeekKind() != '}');
        Take();
        // Taken at the closing brace and before the pop, so tags and LOD inherited from a category
        // or set between passes are included.
        subShader->tags = Top().tags;
        subShader->lod = TopState().lod;
        root->subShaders.push_back(std::move(subShader));
        PopParserState();
    }

    void PassItem(ParserSubShader& subShader) {
        switch (PeekKind()) {
            case kTokPass: subShader.passes.push_back(PassBlock()); break;
            case kTokGrabPass: subShader.passes.push_back(GrabPassBlock()); break;
            case kTokUsePass:
                Take();
                subShader.passes.emplace_back(new ParserUsePass(Expect(kTokString).text));
                break;
            // Reached also for a closing brace, when the block is empty or ends in state commands.
            default: SyntaxError();
        }
    }

    std::unique_ptr<ParserBasePass> PassBlock() {
        Expect(kTokPass);
        Expect('{');
        // The copy starts with the sub-shader's settings, tags and channels, so the pass overrides
        // just what it mentions.
        Push();
        // Drops programs written outside a pass or left in a slot, so that this pass gets just its
        // own.
        for (std::unique_ptr<ParserProgram>& slot : slots) slot.reset();
        StateCommands();
        std::unique_ptr<ParserPass> pass(new ParserPass());
        while (PeekKind() == kTokSetTexture) pass->textureStages.push_back(TextureStageBlock());
        // Only texture stages may stand between the state commands and this brace; a state command
        // after the first stage fails here.
        Expect('}');
        // State, channels and tags are copied out before the pop destroys the block.
        pass->state = TopState();
        pass->channels = Top().channels;
        pass->tags = Top().tags;
        // Moving empties the slots again for the next pass.
        for (int i = 0; i < kParserProgramSlotCount; ++i) pass->programs[i] = std::move(slots[i]);
        PopParserState();
        return pass;
    }

    std::unique_ptr<ParserBasePass> GrabPassBlock() {
        Expect(kTokGrabPass);
        Expect('{');
        std::unique_ptr<ParserGrabPass> pass(new ParserGrabPass());
        // Items may come in any order or not at all. A repeated name or texture replaces the
        // earlier one, while repeated tag lists are merged.
        for (;;) {
            if (Accept(kTokTags)) {
                Expect('{');
                TagList(pass->tags);
                Expect('}');
            } else if (Accept(kTokName)) {
                // A scratch state, used so that the name goes through the same SetName as a normal
                // pass's name.
                ParserState named;
                named.SetName(Expect(kTokString).text);
                pass->name = named.name;
            } else if (PeekKind() == kTokString) {
                pass->textureName = Take().text;
            } else {
                break;
            }
        }
        Expect('}');
        return pass;
    }

    // identifier "=" identifier | string "=" string, any number of them.
    void TagList(ParserTagMap& tags) {
        for (;;) {
            const int kind = PeekKind();
            if (kind != kTokIdentifier && kind != kTokString) return;
            const std::string name = Take().text;
            Expect('=');
            // The value must be of the same kind as the name, so identifier = string is a syntax
            // error.
            const std::string value = Expect(kind).text;
            const int nameId = GetShaderTagID(name);
            const int valueId = GetShaderTagID(value);
            // A repeated tag takes the later value. As blocks start as copies, this is also how a
            // pass overrides a tag of its sub-shader.
            tags[nameId] = valueId;
        }
    }

    // ---- Properties ----

    void PropertiesBlock() {
        Expect(kTokProperties);
        Expect('{');
        while (PeekKind() == kTokPropertyRef || PeekKind() == kTokIdentifier) PropertyItem();
        Expect('}');
    }

    void PropertyItem() {
        // Attributes use the same token kind as property references and stand before the name, any
        // number of them.
        ParserAttributes attributes;
        while (PeekKind() == kTokPropertyRef) attributes.push_back(Take().text);
        const std::string name = Expect(kTokIdentifier).text;
        Expect('(');
        const std::string description = Expect(kTokString).text;
        Expect(',');
        float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        switch (PeekKind()) {
            case kTokColor:
                Take();
                Expect(')');
                Expect('=');
                DefaultVector(v);
                AddColorProperty(properties, name, description, attributes, v[0], v[1], v[2], v[3]);
                return;
            case kTokVector:
                Take();
                Expect(')');
                Expect('=');
                DefaultVector(v);
                AddVectorProperty(properties, name, description, attributes, v[0], v[1], v[2], v[3]);
                return;
            case kTokFloat:
                Take();
                Expect(')');
                Expect('=');
                // Decides by the next token: a number makes a float property, while a bracketed
                // list turns the same declaration into a vector property.
                if (PeekKind() == kTokNumber) {
                    AddFloatProperty(properties, name, description, attributes, Take().number);
                } else {
                    DefaultVector(v);
                    AddVectorProperty(properties, name, description, attributes, v[0], v[1], v[2], v[3]);
                }
                return;
            case kTokRange: {
                Take();
                Expect('(');
                // The limits are written before the default but passed after it: a range of 0 to 1
                // with default 0.5 goes in as 0.5, 0, 1.
                const float minimum = Expect(kTokNumber).number;
                Expect(',');
                const float maximum = Expect(kTokNumber).number;
                Expect(')');
                // The first brace closed the range, this one closes the declaration.
                Expect(')');
                Expect('=');
                AddRangeProperty(properties, name, description, attributes, Expect(kTokNumber).number, minimum, maximum);
                return;
            }
            case kTokTextureDimension: {
                const int dimension = Take().code;
                Expect(')');
                Expect('=');
                ParserTextureDefault texture = NewTextureDefault();
                texture.defaultTextureName = Expect(kTokString).text;
                // The option block may be missing; the texture then keeps what NewTextureDefault
                // set up.
                if (Accept('{')) TextureOptionsBlock(texture);
                // Assigned after the options on purpose of order: a dimension named inside the
                // braces is overwritten by the declared one.
                texture.dimension = dimension;
                AddTextureProperty(properties, name, description, attributes, texture);
                return;
            }
            default: SyntaxError();
        }
    }

    void TextureOptionsBlock(ParserTextureDefault& texture) {
        for (;;) {
            switch (PeekKind()) {
                case kTokTextureDimension: texture.dimension = Take().code; break;
                case kTokTexGen:
                    Take();
                    texture.texGenMode = Expect(kTokTexgenMode).code;
                    break;
                case kTokMatrix:
                    Take();
                    texture.matrixName = Expect(kTokPropertyRef).text;
                    break;
                // Read and dropped, so text with this option still parses.
                case kTokLightmapMode: Take(); break;
                // Whatever is not an option has to be the closing brace.
                default: Expect('}'); return;
            }
        }
    }

    // ---- State commands ----

    void StateCommands() {
        // Stops at the first token that starts no command and leaves it unread for the caller to
        // judge.
        while (StateCommand()) {
        }
    }

    // One command, or false when the next token starts none.
    bool StateCommand() {
        // Refers to the block on top at entry. Commands that open a nested block push and pop
        // their own, so this one is on top again afterwards.
        ParserState& state = TopState();
        switch (PeekKind()) {
            // Stored with the other state, though just the sub-shader reads it back when it
            // closes.
            case kTokLod: Take(); state.lod = ExpectInteger(INT32_MIN, INT32_MAX, "LOD"); return true;
            case kTokName: Take(); state.SetName(Expect(kTokString).text); return true;
            case kTokTags:
                Take();
                Expect('{');
                TagList(Top().tags);
                Expect('}');
                return true;
            case kTokBindChannels: BindChannelsBlock(); return true;
            case kTokMaterial: MaterialBlock(); return true;
            case kTokFog: FogBlock(); return true;
            case kTokStencil: StencilBlock(); return true;
            case kTokColor: Take(); state.color = ColorValue(); return true;
            case kTokLighting: Take(); state.lighting = OnOff(); return true;
            case kTokSeparateSpecular: Take(); state.separateSpecular = OnOff(); return true;
            case kTokAlphaToMask: Take(); state.alphaToMask = SwitchValue(); return true;
            case kTokZWrite: Take(); state.zWrite = SwitchValue(); return true;
            case kTokZTest:
                Take();
                // On and Off go through a setter that picks the comparison; otherwise the text
                // names a comparison or a property.
                if (Accept(kTokOn))
                    state.SetZTestOn(true);
                else if (Accept(kTokOff))
                    state.SetZTestOn(false);
                else
                    state.zTest = CodedValue(kTokComparison);
                return true;
            case kTokAlphaTest:
                Take();
                if (Accept(kTokOff)) {
                    state.SetAlphaTestOff();
                } else if (Accept(kTokOn)) {
                    // On takes just the reference value; the longer form below names the
                    // comparison first and then the reference.
                    state.SetAlphaTestOn(Value());
                } else {
                    state.alphaTestFunction = CodedValue(kTokComparison);
                    state.alphaTestReference = Value();
                }
                return true;
            case kTokCull:
                Take();
                if (Accept(kTokOff))
                    state.SetCullOff();
                else
                    state.cullMode = CodedValue(kTokCullFace);
                return true;
            case kTokOffset: {
                Take();
                // Read into a variable first, so nothing changes in the state unless the comma
                // follows.
                const FloatOrProperty factor = Value();
                Expect(',');
                state.offsetFactor = factor;
                state.offsetUnits = Value();
                return true;
            }
            case kTokBlend: BlendCommand(state); return true;
            case kTokBlendOpWord: {
                Take();
                const FloatOrProperty operation = CodedValue(kTokBlendOp);
                if (Accept(','))
                    state.SetBlendOp(operation, CodedValue(kTokBlendOp));
                else
                    state.SetBlendOp(operation);
                return true;
            }
            case kTokColorMaskWord:
                Take();
                if (Accept(kTokOff))
                    state.SetColorMaskOff();
                else
                    state.colorMask = CodedValue(kTokColorMask);
                return true;
            case kTokColorMaterial: Take(); state.colorMaterial = Expect(kTokColorMaterialMode).code; return true;
            case kTokGpuProgramID:
                Take();
                // -1 is allowed as the lowest value. BuildPass hands the id to the programs of the
                // pass.
                state.gpuProgramID = ExpectInteger(-1, INT32_MAX, "GpuProgramID");
                return true;
            case kTokProgram: ProgramBlock(); return true;
            default: return false;
        }
    }

    void BlendCommand(ParserState& state) {
        Expect(kTokBlend);
        if (Accept(kTokOff)) {
            state.SetBlendOff();
            return;
        }
        // Factors go into variables one by one because C++ leaves the order of evaluating call
        // arguments open; two reads inside one call could swap them. Only the last factor may be
        // read in the call itself.
        const FloatOrProperty source = CodedValue(kTokBlendFactor);
        const FloatOrProperty destination = CodedValue(kTokBlendFactor);
        if (!Accept(',')) {
            state.SetBlend(source, destination);
            return;
        }
        const FloatOrProperty sourceAlpha = CodedValue(kTokBlendFactor);
        state.SetBlend(source, destination, sourceAlpha, CodedValue(kTokBlendFactor));
    }

    // BIND string "," bind target, one or more, merged at the closing brace.
    void BindChannelsBlock() {
        Expect(kTokBindChannels);
        Expect('{');
        // Bindings are gathered apart and merged at the end, so the block is checked as a whole
        // and then joins the bindings inherited from enclosing blocks.
        ParserChannelBindings list;
        // At least one binding is required; an empty block is a syntax error.
        do {
            Expect(kTokBind);
            const std::string channel = Expect(kTokString).text;
            Expect(',');
            const int target = Expect(kTokBindTarget).code;
            AddBinding(list, channel, target, true);
        } while (PeekKind() != '}');
        Take();
        MergeChannelBindings(Top().channels, list);
    }

    // An unknown channel name has no source: the binding is refused, the parse goes on.
    void AddBinding(ParserChannelBindings& list, const std::string& channel, int target, bool check) {
        const int source = LookupShaderChannelByName(channel.c_str());
        if (source < 0) {
            AddError(FormatString("Unknown channel '%s' in channel binding", channel.c_str()));
            return;
        }
        // The flag is true for a channel block and false for bindings inside a sub-program.
        AddChannelBinding(list, source, target, check, errors);
    }

    // Material, Fog and Stencil items write a copy of the block; their fields go back at "}".
    void MaterialBlock() {
        Expect(kTokMaterial);
        Expect('{');
        // The copy starts from the enclosing values, so items the block does not mention go back
        // unchanged.
        Push();
        // Inside the switch, continue reads the next item, while break only leaves the switch and
        // reaches the break that ends the loop.
        for (ParserState& state = TopState();;) {
            switch (PeekKind()) {
                case kTokAmbient: Take(); state.ambient = ColorValue(); continue;
                case kTokDiffuse: Take(); state.diffuse = ColorValue(); continue;
                case kTokSpecular: Take(); state.specular = ColorValue(); continue;
                case kTokEmission: Take(); state.emission = ColorValue(); continue;
                case kTokShininess: Take(); state.shininess = Value(); continue;
                default: break;
            }
            break;
        }
        Expect('}');
        const ParserState& inner = TopState();
        ParserState& outer = EnclosingState();
        // A new material item needs a line here as well, or its value is lost with the pop. The
        // copying has to come first, since inner refers to the block being popped.
        outer.ambient = inner.ambient;
        outer.diffuse = inner.diffuse;
        outer.specular = inner.specular;
        outer.emission = inner.emission;
        outer.shininess = inner.shininess;
        PopParserState();
    }

    void FogBlock() {
        Expect(kTokFog);
        Expect('{');
        Push();
        for (ParserState& state = TopState();;) {
            switch (PeekKind()) {
                case kTokColor: Take(); state.fogColor = ColorValue(); continue;
                // The mode must be a word; unlike density and range it cannot come from a
                // property.
                case kTokMode: Take(); state.fogMode = Expect(kTokFogMode).code; continue;
                case kTokDensity: Take(); state.fogDensity = Value(); continue;
                case kTokRange: {
                    Take();
                    // The start is read before the call so that the two numbers keep their written
                    // order.
                    const FloatOrProperty start = Value();
                    Expect(',');
                    state.SetFogRange(start, Value());
                    continue;
                }
                default: break;
            }
            break;
        }
        Expect('}');
        const ParserState& inner = TopState();
        ParserState& outer = EnclosingState();
        // Just the fog fields go back; the rest of the copied block is discarded with the pop.
        outer.fogColor = inner.fogColor;
        outer.fogMode = inner.fogMode;
        outer.fogDensity = inner.fogDensity;
        outer.fogStart = inner.fogStart;
        outer.fogEnd = inner.fogEnd;
        PopParserState();
    }

    void StencilBlock() {
        Expect(kTokStencil);
        Expect('{');
        Push();
        for (ParserState& state = TopState();;) {
            // The switch below picks a face group and a member of it, and the shared code after it
            // reads the value. A group left null means the token was no stencil item and ends the
            // loop.
            ParserStencilGroup* group = nullptr;
            FloatOrProperty ParserStencilGroup::*field = nullptr;
            switch (PeekKind()) {
                case kTokRef: Take(); state.stencilReference = Value(); continue;
                case kTokReadMask: Take(); state.stencilReadMask = Value(); continue;
                case kTokWriteMask: Take(); state.stencilWriteMask = Value(); continue;
                // Items without a face go to the both-faces group alone; they are not spread to
                // the front and back groups here.
                case kTokComp: group = &state.stencil[kStencilBothFaces]; field = &ParserStencilGroup::comparison; break;
                case kTokStencilPass: group = &state.stencil[kStencilBothFaces]; field = &ParserStencilGroup::pass; break;
                case kTokFail: group = &state.stencil[kStencilBothFaces]; field = &ParserStencilGroup::fail; break;
                case kTokZFail: group = &state.stencil[kStencilBothFaces]; field = &ParserStencilGroup::zFail; break;
                case kTokCompFront: group = &state.stencil[kStencilFront]; field = &ParserStencilGroup::comparison; break;
                case kTokPassFront: group = &state.stencil[kStencilFront]; field = &ParserStencilGroup::pass; break;
                case kTokFailFront: group = &state.stencil[kStencilFront]; field = &ParserStencilGroup::fail; break;
                case kTokZFailFront: group = &state.stencil[kStencilFront]; field = &ParserStencilGroup::zFail; break;
                case kTokCompBack: group = &state.stencil[kStencilBack]; field = &ParserStencilGroup::comparison; break;
                case kTokPassBack: group = &state.stencil[kStencilBack]; field = &ParserStencilGroup::pass; break;
                case kTokFailBack: group = &state.stencil[kStencilBack]; field = &ParserStencilGroup::fail; break;
                case kTokZFailBack: group = &state.stencil[kStencilBack]; field = &ParserStencilGroup::zFail; break;
                default: break;
            }
            if (group == nullptr) break;
            Take();
            // The member decides which words are legal: a comparison member takes comparison
            // words, the others take stencil operations. For the back face's depth-fail item that
            // means stencil[kStencilBack].zFail and an operation word.
            const bool comparison = field == &ParserStencilGroup::comparison;
            group->*field = CodedValue(comparison ? kTokComparison : kTokStencilOp);
        }
        Expect('}');
        const ParserState& inner = TopState();
        ParserState& outer = EnclosingState();
        // Masks, reference and the face groups go back together; the front and back groups are
        // copied even if the block set just the shared one.
        for (int i = 0; i < kStencilGroupCount; ++i) outer.stencil[i] = inner.stencil[i];
        outer.stencilReadMask = inner.stencilReadMask;
        outer.stencilWriteMask = inner.stencilWriteMask;
        outer.stencilReference = inner.stencilReference;
        PopParserState();
    }

    ParserState& EnclosingState() {
        auto& stack = GetParserStateStack();
        // The block below the top. It needs at least two blocks, since the subtraction would wrap
        // with fewer; its callers have just pushed one onto a stack that was not empty.
        return stack[stack.size() - 2]->state;
    }

    // ---- Texture stages ----

    ParserTextureStage TextureStageBlock() {
        Expect(kTokSetTexture);
        ParserTextureStage stage(PropertyValue(Expect(kTokPropertyRef)).prop);
        // The braces are optional: a bare reference gives a stage with the constructor's settings.
        if (!Accept('{')) return stage;
        for (;;) {
            switch (PeekKind()) {
                case kTokConstantColor: Take(); stage.SetConstantColor(ColorValue()); continue;
                case kTokCombine: {
                    Take();
                    const uint32_t color = CombinerValue();
                    // With a comma the second combiner is for alpha; without one the single-value
                    // overload gets the combiner just read.
                    if (Accept(','))
                        stage.SetCombine(color, CombinerValue());
                    else
                        stage.SetCombine(color);
                    continue;
                }
                case kTokMatrix: Take(); stage.SetMatrix(PropertyValue(Expect(kTokPropertyRef)).prop); continue;
                default: break;
            }
            break;
        }
        Expect('}');
        return stage;
    }

    // combiner source | ONE "-" combiner source
    uint32_t SourceValue() {
        if (Accept(kTokOne)) {
            Expect('-');
            // Marks the "one minus" form by adding a constant to the source's code, so it still
            // fits the single number a source takes.
            return (uint32_t)Expect(kTokCombinerSource).code + kCombinerOneMinus;
        }
        return (uint32_t)Expect(kTokCombinerSource).code;
    }

    uint32_t CombinerValue() {
        // The first source is read before the operator is known; the operator then fixes the form
        // and how many more sources follow. For "a * b + c DOUBLE" the result is s1 = a, s2 = b,
        // s3 = c, the multiply-add form and scale 2.
        const uint32_t s1 = SourceValue();
        // Operands a form does not use stay 0.
        uint32_t s2 = 0, s3 = 0;
        CombinerForm form = kCombineSource;
        switch (PeekKind()) {
            case '+':
                Take();
                // A plus directly followed by a minus is the signed addition, not a subtraction.
                form = Accept('-') ? kCombineAddSigned : kCombineAdd;
                s2 = SourceValue();
                break;
            case '-': Take(); form = kCombineSubtract; s2 = SourceValue(); break;
            case kTokDot3: Take(); form = kCombineDot3; s2 = SourceValue(); break;
            case kTokDot3RGBA: Take(); form = kCombineDot3RGBA; s2 = SourceValue(); break;
            case kTokLerp:
                Take();
                Expect('(');
                // The factor in the brackets is the third source although it is written second: "a
                // LERP (t) b" gives s2 = b and s3 = t. It has to be a plain source, without the
                // "one minus" form.
                s3 = (uint32_t)Expect(kTokCombinerSource).code;
                Expect(')');
                form = kCombineLerp;
                s2 = SourceValue();
                break;
            case '*':
                Take();
                s2 = SourceValue();
                form = kCombineMultiply;
                // A product may be followed by a third operand; without + or - it stays a plain
                // multiply.
                if (Accept('+')) {
                    form = Accept('-') ? kCombineMultiplyAddSigned : kCombineMultiplyAdd;
                    s3 = SourceValue();
                } else if (Accept('-')) {
                    form = kCombineMultiplySubtract;
                    s3 = SourceValue();
                }
                break;
            default: break;
        }
        uint32_t scale = 1;
        if (Accept(kTokDouble))
            scale = 2;
        else if (Accept(kTokQuad))
            scale = 4;
        return MakeCombiner(form, s1, s2, s3, scale);
    }

    // ---- Programs ----

    static int ProgramKind(const std::string& kind) {
        // The position in the table is the slot number, so "fp" gives 2. Entry 0 is only a filler,
        // because 0 is the answer for an unknown kind and the search starts at 1.
        static const char* const kKinds[kParserProgramSlotCount] = {"", "vp", "fp", "gp", "hp", "dp"};
        for (int i = 1; i < kParserProgramSlotCount; ++i)
            if (kind == kKinds[i]) return i;
        return 0;
    }

    void ProgramBlock() {
        Expect(kTokProgram);
        const std::string kindText = Expect(kTokString).text;
        Expect('{');
        std::unique_ptr<ParserProgram> program(new ParserProgram());
        while (PeekKind() == kTokSubProgram) SubProgramBlock(*program);
        Expect('}');
        // Looked up after the whole block has been read, so an unknown kind leaves the parse at
        // the right place to go on. Its program is dropped and an error recorded.
        const int kind = ProgramKind(kindText);
        if (kind == 0) {
            AddError("Shader program had errors");
            return;
        }
        // A second program of the same kind is reported, and it still replaces the first one in
        // the slot.
        if (slots[kind]) AddError(FormatString("Shader program of type '%s' already exists", kindText.c_str()));
        slots[kind] = std::move(program);
    }

    void SubProgramBlock(ParserProgram& program) {
        Expect(kTokSubProgram);
        std::string platforms;
        const bool named = PeekKind() == kTokString;
        // The platform list is optional; a sub-program without one is kept for every renderer.
        if (named) platforms = Take().text;
        Expect('{');
        skipSubProgram = named && PlatformListExcludes(renderer, platforms.c_str());
        // An excluded sub-program is represented by null. Its items are still read, both to find
        // the closing brace and to check their syntax.
        std::unique_ptr<ParserSubProgram> subProgram(skipSubProgram ? nullptr : new ParserSubProgram());
        while (ProgramItem(subProgram.get())) {
        }
        Expect('}');
        if (subProgram) program.subPrograms.push_back(std::move(subProgram));
        skipSubProgram = false;
    }

    // One item; a skipped sub-program (null) reads it and keeps nothing. False at no item.
    bool ProgramItem(ParserSubProgram* sub) {
        switch (PeekKind()) {
            case kTokString: {
                // Taken out of the lookahead whether kept or not; with several source strings the
                // last one stays.
                std::string source = Take().text;
                if (sub) sub->source = std::move(source);
                return true;
            }
            case kTokBind: {
                Take();
                const std::string channel = Expect(kTokString).text;
                // No comma stands between channel and target here, unlike in a channel block of
                // the state.
                const int target = Expect(kTokBindTarget).code;
                if (sub) AddBinding(sub->bindings, channel, target, false);
                return true;
            }
            // Scalars have the fixed dimension 1. The integer and bool vectors below pass 0 as a
            // filler, because their dimension is a required number in the text.
            case kTokFloat: ValueItem(sub, kParserValueFloat, 1, false); return true;
            case kTokScalarInt: ValueItem(sub, kParserValueInt, 1, false); return true;
            case kTokScalarBool: ValueItem(sub, kParserValueBool, 1, false); return true;
            case kTokVectorInt: ValueItem(sub, kParserValueInt, 0, true); return true;
            case kTokVectorBool: ValueItem(sub, kParserValueBool, 0, true); return true;
            case kTokVector: {
                Take();
                const int32_t index = ExpectProgramNumber("Parameter index");
                const std::string name = Expect(kTokPropertyRef).text;
                // The dimension may be left out and is then 4.
                const int32_t dimension = PeekKind() == kTokNumber ? ExpectProgramNumber("Parameter dimension") : 4;
                if (sub) sub->AddValueParameter(kParserValueFloat, index, dimension, name);
                return true;
            }
            case kTokMatrix: {
                Take();
                const int32_t index = ExpectProgramNumber("Parameter index");
                const std::string name = Expect(kTokPropertyRef).text;
                // The row count may be left out and is then 4.
                const int32_t rows = PeekKind() == kTokNumber ? ExpectProgramNumber("Matrix row count") : 4;
                if (sub) sub->AddMatrixParameter(index, name, rows);
                return true;
            }
            case kTokSetTexture: TextureItem(sub); return true;
            case kTokKeywords: {
                Take();
                Expect('{');
                // Gathered first and set in one call, so a skipped sub-program does not touch its
                // keywords at all.
                std::vector<std::string> names;
                while (PeekKind() == kTokString) names.push_back(Take().text);
                Expect('}');
                if (sub) sub->SetKeywords(names);
                return true;
            }
            case kTokConstBuffer: {
                Take();
                const std::string name = Expect(kTokString).text;
                const int32_t size = ExpectProgramNumber("Constant buffer size");
                if (sub) sub->AddConstantBuffer(name, size);
                return true;
            }
            case kTokBindCB: {
                Take();
                const std::string name = Expect(kTokString).text;
                const int32_t index = ExpectProgramNumber("Constant buffer index");
                // Stored apart from the buffer itself; the builder matches the two by name, so a
                // binding need not stand next to its buffer.
                if (sub) sub->AddConstantBufferBinding(name, index);
                return true;
            }
            case kTokSetBuffer: {
                Take();
                const int32_t index = ExpectProgramNumber("Buffer index");
                const std::string name = Expect(kTokPropertyRef).text;
                if (sub) sub->AddBufferBinding(name, index);
                return true;
            }
            default: return false;
        }
    }

    // FLOAT / SCALARINT / SCALARBOOL number reference; VECTORINT / VECTORBOOL number reference number.
    void ValueItem(ParserSubProgram* sub, int type, int32_t dimension, bool dimensionGiven) {
        Take();
        const int32_t index = ExpectProgramNumber("Parameter index");
        const std::string name = Expect(kTokPropertyRef).text;
        // Read after the name, where the text has it, and replaces the filler passed in.
        if (dimensionGiven) dimension = ExpectProgramNumber("Parameter dimension");
        if (sub) sub->AddValueParameter(type, index, dimension, name);
    }

    // SETTEXTURE [number] reference dimension [number]
    void TextureItem(ParserSubProgram* sub) {
        Expect(kTokSetTexture);
        // The short form has no index: the texture takes the count of textures so far as both
        // texture and sampler index, so the third one gets 2 for each.
        if (PeekKind() == kTokPropertyRef) {
            const std::string name = Take().text;
            const int dimension = Expect(kTokTextureDimension).code;
            if (sub) {
                const int32_t index = (int32_t)sub->textures.size();
                sub->AddTextureParameter(index, name, index, dimension);
            }
            return;
        }
        const int32_t index = ExpectProgramNumber("Texture index");
        const std::string name = Expect(kTokPropertyRef).text;
        const int dimension = Expect(kTokTextureDimension).code;
        // Without a number of its own the sampler shares the texture's index: texture 3 uses
        // sampler 3 unless the text says otherwise.
        const int32_t sampler = PeekKind() == kTokNumber ? ExpectProgramNumber("Sampler index") : index;
        if (sub) sub->AddTextureParameter(index, name, sampler, dimension);
    }
};

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

int ParseTokens() {
    using namespace ORVEX_FILE_ID;
    // Lives just for this call, so lookahead, slots and properties start empty and are freed on a
    // thrown stop too.
    Grammar grammar;
    grammar.root = GetCurrentParsedShader();
    grammar.errors = GetCurrentShaderErrors();
    grammar.renderer = GetCurrentParseRenderer();
    // Needs the state ParseShader sets up: a root to fill and a bottom block to read defaults
    // from.
    if (grammar.root == nullptr || GetParserStateStack().empty()) return kParseSyntaxError;
    try {
        grammar.Definition();
    } catch (const ParseStop& stop) {
        // Blocks opened before the stop are still on the stack; ParseShader clears them.
        return stop.result;
    }
    return kParseSucceeded;
}

void PushParserState() {
    auto& stack = GetParserStateStack();
    std::unique_ptr<ParserStateBlock> block(new ParserStateBlock());
    // On an empty stack the block starts from the default state; otherwise it is a full copy of
    // the top block, so later changes to it leave the enclosing one alone.
    if (stack.empty())
        SetDefaultPassState(block->state);
    else
        *block = *stack.back();
    stack.push_back(std::move(block));
}

void PopParserState() {
    auto& stack = GetParserStateStack();
    // Destroys the block, so references to it end here. Popping an empty stack does nothing.
    if (!stack.empty()) stack.pop_back();
}

}  // namespace Quillet
