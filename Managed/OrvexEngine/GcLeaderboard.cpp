/*
 * Starts a native leaderboard load and carries its results into a managed SocialLeaderboard. The
 * load, polling and release methods hand this object to internal calls, while the Set methods
 * convert incoming data and forward it to m_GenericLeaderboard. That reference is set by the
 * constructor, and while it is null the Set methods do nothing. The registration at the end makes
 * the methods and both fields known to the script runtime by name.
 */
#include "Managed/OrvexEngine/GcLeaderboard.h"

#include "Managed/OrvexEngine/SocialLeaderboard.h"
#include "Managed/OrvexEngine/SocialScore.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// Adjacent string literals are joined, so name must be a literal: "Loading" gives the full name
// ending in GcLeaderboard::Loading. Sig must agree with the native function, since the arguments
// are passed according to it.
#define ORVEX_BOARD_ICALL(name, Sig) ORVEX_ICALL("OrvexEngine.SocialPlatforms.GameCenter.GcLeaderboard::" name, Sig)

namespace OrvexEngine::SocialPlatforms::GameCenter {

// A load still held natively goes with the object.
void GcLeaderboard::Finalize() { Dispose(); }

bool GcLeaderboard::Contains(const ScriptRef<ISocialLeaderboard>& board) {
    // Compares identity, not content: two leaderboards with equal data are still different.
    // Object() brings both references to a common type first, and a null on either side gives
    // false, so two nulls do not match.
    return m_GenericLeaderboard && board && m_GenericLeaderboard.Object() == board.Object();
}

void GcLeaderboard::SetScores(const ScriptRef<ScriptArrayOf<GcScoreData>>& scoreDatas) {
    if (!m_GenericLeaderboard) return;
    // A null array counts as empty; the leaderboard is then still given a zero-length array
    // instead of being skipped.
    const int32_t count = scoreDatas ? scoreDatas->GetLength() : 0;
    ScriptRef<Scores> scores = Scores::Create(count);
    // Each record becomes a score object stored under the interface type that the array holds.
    // Order is kept: three records fill slots 0, 1 and 2.
    for (int32_t i = 0; i < count; ++i) scores->Set(i, ScriptRef<IScore>::FromObject((*scoreDatas)[i].ToScore().Object()));
    m_GenericLeaderboard->SetScores(scores);
}

void GcLeaderboard::SetLocalScore(GcScoreData scoreData) {
    if (m_GenericLeaderboard) m_GenericLeaderboard->SetLocalUserScore(ScriptRef<IScore>::FromObject(scoreData.ToScore().Object()));
}

void GcLeaderboard::SetMaxRange(uint32_t maxRange) {
    if (m_GenericLeaderboard) m_GenericLeaderboard->SetMaxRange(maxRange);
}

void GcLeaderboard::SetTitle(const ScriptRef<ScriptString>& title) {
    if (m_GenericLeaderboard) m_GenericLeaderboard->SetTitle(title);
}

void GcLeaderboard::Internal_LoadScores(const ScriptRef<ScriptString>& category, int32_t from, int32_t count,
                                        int32_t playerScope, int32_t timeScope) {
    ORVEX_BOARD_ICALL("Internal_LoadScores", void(ScriptObject*, ScriptString*, int32_t, int32_t, int32_t, int32_t))(
        this, category.Get(), from, count, playerScope, timeScope);
}

void GcLeaderboard::Internal_LoadScoresWithUsers(const ScriptRef<ScriptString>& category, int32_t timeScope,
                                                 const ScriptRef<StringArray>& userIDs) {
    // Takes a list of users in place of the range and player scope, and timeScope comes before
    // that list.
    ORVEX_BOARD_ICALL("Internal_LoadScoresWithUsers", void(ScriptObject*, ScriptString*, int32_t, ScriptObject*))(
        this, category.Get(), timeScope, userIDs.Object());
}

bool GcLeaderboard::Loading() { return ORVEX_BOARD_ICALL("Loading", bool(ScriptObject*))(this); }
// Scripts can call this directly and Finalize calls it again later, so the internal call must cope
// with an object that was already disposed.
void GcLeaderboard::Dispose() { ORVEX_BOARD_ICALL("Dispose", void(ScriptObject*))(this); }

}  // namespace OrvexEngine::SocialPlatforms::GameCenter

ORVEX_REGISTER(OrvexEngine::SocialPlatforms::GameCenter::GcLeaderboard, kEngineImage, "OrvexEngine.SocialPlatforms.GameCenter",
               "GcLeaderboard") {
    // Registered in the order of declaration, with the native pointer first; keep it first in the
    // class as well.
    c.field(ORVEX_FIELD(Private, m_InternalLeaderboard)).field(ORVEX_FIELD(Private, m_GenericLeaderboard))
     .ctor(ORVEX_METHOD(Internal, ctor), {"board"})
     .method(ORVEX_METHOD(Internal, Contains), {"board"})
     .method(ORVEX_METHOD(Internal, SetScores), {"scoreDatas"}).method(ORVEX_METHOD(Internal, SetLocalScore), {"scoreData"})
     .method(ORVEX_METHOD(Internal, SetMaxRange), {"maxRange"}).method(ORVEX_METHOD(Internal, SetTitle), {"title"})
     .method(ORVEX_METHOD(Internal, Internal_LoadScores), {"category", "from", "count", "playerScope", "timeScope"})
     .method(ORVEX_METHOD(Internal, Internal_LoadScoresWithUsers), {"category", "timeScope", "userIDs"})
     .method(ORVEX_METHOD(Internal, Loading)).method(ORVEX_METHOD(Public, Dispose))
     .method(ORVEX_METHOD(Private, Finalize));
}
