/*
 * Builds the starting state of one layout tree, or makes a cache point at the blocks and stack of
 * another.
 */
#include "Managed/OrvexEngine/LayoutCache.h"

#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine {

void LayoutCache::ctor() {
    topBlock = New<GUILayoutBlock>();
    blockStack = New<System::Stack<ScriptRef<GUILayoutBlock>>>();
    windowsBlock = New<GUILayoutBlock>();
    // The stack starts with topBlock itself at its bottom, so both name the same object from the
    // start.
    blockStack->Push(topBlock);
}

void LayoutCache::CopyFrom(const LayoutCache& other) {
    // Only references are assigned: a later push through either cache shows in both, while
    // reassigning topBlock affects one.
    topBlock = other.topBlock;
    blockStack = other.blockStack;
    windowsBlock = other.windowsBlock;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::LayoutCache, kEngineImage, "", "LayoutCache") {
    c.nestedIn<OrvexEngine::GUILayoutUtility>()
     .field(ORVEX_FIELD(Internal, topBlock)).field(ORVEX_FIELD(Internal, blockStack)).field(ORVEX_FIELD(Internal, windowsBlock))
     .ctor(ORVEX_METHOD(Public, ctor));
}
