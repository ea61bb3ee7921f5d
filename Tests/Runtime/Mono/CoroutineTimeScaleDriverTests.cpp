// A seeded random driver of coroutines and invocations under changes of the time scale: after
// every frame each coroutine has resumed when its wait allows, no earlier and not skipped, and a
// stopped one never runs again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingInvoke.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace DriverScripts {

// Plays random actions on a few scripted behaviours and keeps a model of every coroutine and Ping
// invocation beside the engine, so that the two can be compared. Each step of a Wander coroutine
// calls back into the Driver, which checks that the wait just ended was allowed to end, performs a
// random action, then picks the next thing to yield and records what it expects. After each frame
// the Driver also looks for waits that should have ended but have not. The scripts reach the
// Driver through the file-wide s_Driver, so it must be set whenever a Wander step or a Ping can
// run. Failures are collected during the run and reported by the test afterwards.
class Wanderer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Wanderer);
public:
    Enumerator Wander(int32_t id);
    void Ping();
    void Pong();
};

}  // namespace DriverScripts

// Act invokes Ping and Pong by string, so renaming either method means changing those calls too.
ORVEX_REGISTER(DriverScripts::Wanderer, OrvexTest::kTestScriptsImage, "Driver", "Wanderer") {
    c.method(ORVEX_METHOD(Public, Wander), {"id"}).method(ORVEX_METHOD(Public, Ping)).method(ORVEX_METHOD(Public, Pong));
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// What a coroutine's last yield is expected to wait for. None holds only until the first yield;
// Never means that any resumption is an error; AtOnce means that the coroutine must go on within
// the same frame.
enum class Wait { None, NextFrame, Seconds, Never, FixedUpdate, EndOfFrame, Child, AtOnce };

// The model's record of one coroutine. Its index in m_Routines is the id passed to Wander.
struct Routine {
    int owner = 0;
    Wait wait = Wait::None;
    // Scaled game time at which a Seconds wait may end; other waits leave it unread.
    float due = 0.0f;
    // This field and the next three are a snapshot taken by Note at each yield; CheckResume and
    // CheckFrame compare the present against it.
    int yieldFrame = 0;
    bool yieldedAfterRender = false;
    bool yieldedInFixed = false;
    double yieldFixedTime = 0.0;
    // child and waiter are the two ends of one link: when A waits on B, A.child is B and B.waiter
    // is A. A coroutine has at most one waiter, and -1 means none.
    int child = -1;
    int waiter = -1;
    // stopped means ended from outside or refused a wait, finished means that the body returned.
    // Either one takes the coroutine out of the live count and the lateness check.
    bool stopped = false;
    bool finished = false;
    int finishFrame = -1;
    int steps = 0;
};

// A Ping that has been requested and has not yet arrived. Pong calls are not tracked.
struct PendingInvoke {
    int owner;
    float due;
    int addedFrame;
};

class Driver {
public:
    // All choices come from this one generator, so a seed fixes the sequence of draws.
    explicit Driver(BehaviourScene& scene, uint32_t seed) : m_Scene(scene), m_Random(seed) {}

    void AddBehaviour() {
        GameObject& g = m_Scene.Make(FormatString("w%d", m_NextName++).c_str());
        MonoBehaviour& b = m_Scene.Add(g, Orvex::Script::ScriptClassOf<DriverScripts::Wanderer>::Get());
        m_Behaviours.push_back(b.GetInstanceID());
    }

    // The model keeps instance ids rather than pointers because behaviours are destroyed during
    // the run; callers test the result for null.
    MonoBehaviour* Behaviour(int id) const { return static_cast<MonoBehaviour*>(Object::IDToPointer(id)); }

    // Returns 0 to n - 1; n must be above zero. Each call uses up one draw, so adding, removing or
    // reordering a call changes everything that follows for the same seed. The plain modulo also
    // avoids the standard distributions, whose results differ between libraries.
    int Pick(int n) { return static_cast<int>(m_Random() % static_cast<uint32_t>(n)); }

    // Tells whether the current frame has passed its render point, by looking for the event in the
    // shared list. This works only because Run empties that list once per frame.
    bool Rendered() const {
        for (const std::string& event : ScriptEvents())
            if (event == "frame:Render") return true;
        return false;
    }
    int Frame() const { return m_Scene.time.GetFrameCount(); }
    float Now() const { return static_cast<float>(m_Scene.time.GetCurTime()); }

    void Fail(const std::string& what) {
        // Keeps the first 20 messages, since one wrong resumption can lead to many more.
        if (m_Failures.size() < 20) m_Failures.push_back(FormatString("seed step %d: ", m_Frames) + what);
    }

    // Starts a coroutine on the behaviour; its id, or -1 when it finished in its first step.
    int Start(MonoBehaviour& b) {
        const int id = static_cast<int>(m_Routines.size());
        // The record must exist before the coroutine is started: its first step can run inside the
        // start call and looks itself up by id.
        m_Routines.emplace_back();
        m_Routines[id].owner = b.GetInstanceID();
        auto* script = static_cast<DriverScripts::Wanderer*>(b.GetInstance());
        Enumerator enumerator = script->Wander(id);
        ScriptRef<ScriptObject> handle = b.StartCoroutineManaged(enumerator.Get().Object());
        // The handle is stored after the start call returns, so during a first step run inside
        // that call no other coroutine can find this one's handle to yield.
        m_Handles[id] = handle;
        return id;
    }

    void MarkStopped(int owner) {
        for (Routine& r : m_Routines)
            if (r.owner == owner && !r.finished) StopRoutine(r);
    }
    void StopRoutine(Routine& r) {
        if (r.stopped) return;
        // Set before the links are followed, which ends the recursion even when two coroutines
        // wait on each other. With A and B in such a pair, stopping A clears B.waiter, then stops
        // B through A.waiter, and B clears A.waiter in turn.
        r.stopped = true;
        // The child itself runs on and is free to take another waiter.
        if (r.wait == Wait::Child) m_Routines[r.child].waiter = -1;
        // A coroutine that waits on a stopped one is released with it.
        if (r.waiter >= 0 && !m_Routines[r.waiter].finished) StopRoutine(m_Routines[r.waiter]);
    }

    // The actions a frame or a step may take on the world.
    void Act(int self) {
        // Values 18 to 29 do nothing, so 12 draws in 30 leave the world alone.
        switch (Pick(30)) {
            case 0: case 1: case 2: case 3: {
                static const float scales[] = {0.0f, 1.0f, 2.0f, 100.0f, 0.5f};
                // A scale of 0 holds game time still while frames go on, so positive waits must
                // hold and next-frame waits must still end.
                m_Scene.time.SetTimeScale(scales[Pick(5)]);
                break;
            }
            case 4: case 5: case 6: case 7: case 8: {
                // A new record counts as live at once, so this limit also bounds how deep starts
                // can nest when a first step starts another coroutine.
                if (CountLive() < 24) {
                    MonoBehaviour* b = Behaviour(m_Behaviours[Pick(static_cast<int>(m_Behaviours.size()))]);
                    if (b != nullptr && b->GetGameObject().IsActive()) Start(*b);
                }
                break;
            }
            case 9: {
                const int owner = m_Behaviours[Pick(static_cast<int>(m_Behaviours.size()))];
                if (MonoBehaviour* b = Behaviour(owner)) {
                    // The model is marked before the engine is told, so a step that ran during the
                    // call would already be reported as a stopped coroutine running. The other
                    // stopping actions keep the same order.
                    MarkStopped(owner);
                    b->StopAllCoroutines();
                }
                break;
            }
            case 10: {
                // The second draw makes destruction rarer, about one action in 90.
                if (Pick(3) != 0) break;
                const int slot = Pick(static_cast<int>(m_Behaviours.size()));
                const int owner = m_Behaviours[slot];
                if (MonoBehaviour* b = Behaviour(owner)) {
                    MarkStopped(owner);
                    ForgetInvokes(owner);
                    GameObject* g = b->GetGameObjectPtr();
                    DestroyObjectHighLevel(g);
                    m_Behaviours.erase(m_Behaviours.begin() + slot);
                    // The replacement keeps m_Behaviours from running empty, which Pick could not
                    // handle. The destroyed object may own the coroutine whose step is running;
                    // Step checks for that after Act.
                    AddBehaviour();
                }
                break;
            }
            case 11: {
                const int owner = m_Behaviours[Pick(static_cast<int>(m_Behaviours.size()))];
                if (MonoBehaviour* b = Behaviour(owner)) {
                    GameObject& g = b->GetGameObject();
                    if (g.IsSelfActive()) {
                        // Deactivation stops the coroutines but leaves m_Invokes alone, so Pings
                        // still pending are expected to arrive on an inactive object. Activating
                        // again revives no coroutine in the model.
                        MarkStopped(owner);
                        g.SetActive(false);
                    } else {
                        g.SetActive(true);
                    }
                }
                break;
            }
            case 12: case 13: case 14: {
                const int owner = m_Behaviours[Pick(static_cast<int>(m_Behaviours.size()))];
                if (MonoBehaviour* b = Behaviour(owner)) {
                    static const float delays[] = {0.0f, -1.0f, 0.01f, 0.3f, 1.5f};
                    const float delay = delays[Pick(5)];
                    // A zero delay is modelled as -1, which puts the due time in the past: at time
                    // 10, a delay of 0.3 gives 10.3 and a delay of 0 gives 9. The sum is made in
                    // double and then narrowed, as Now() is, so the later comparisons are float
                    // against float.
                    m_Invokes.push_back(PendingInvoke{owner, static_cast<float>(static_cast<double>(delay == 0.0f ? -1.0f : delay) + m_Scene.time.GetCurTime()), Frame()});
                    ScriptRef<ScriptString> name = ScriptString::FromUtf8("Ping");
                    InvokeDelayed(*b, name.Get(), delay, 0.0f);
                }
                break;
            }
            case 15: {
                const int owner = m_Behaviours[Pick(static_cast<int>(m_Behaviours.size()))];
                if (MonoBehaviour* b = Behaviour(owner)) {
                    static const float rates[] = {0.5f, 0.01f, 0.00002f};
                    ScriptRef<ScriptString> name = ScriptString::FromUtf8("Pong");
                    // Repeating Pongs come and go in the same queue as the tracked Pings. If
                    // cancelling Pong removed a Ping as well, CheckFrame would report that Ping as
                    // skipped.
                    if (Pick(2) == 0) InvokeDelayed(*b, name.Get(), 0.0f, rates[Pick(3)]);
                    else CancelInvoke(*b, "Pong");
                }
                break;
            }
            case 16: {
                // A negative self means that Run is acting between frames, where there is no
                // current coroutine.
                if (self < 0 || Pick(2) != 0) break;
                // Stops its own behaviour's coroutines, itself among them.
                const int owner = m_Routines[self].owner;
                if (MonoBehaviour* b = Behaviour(owner)) {
                    MarkStopped(owner);
                    b->StopAllCoroutines();
                }
                break;
            }
            case 17: {
                // Coroutines and invocations run on whether or not the behaviour is enabled.
                if (MonoBehaviour* b = Behaviour(m_Behaviours[Pick(static_cast<int>(m_Behaviours.size()))]))
                    b->SetEnabled(!b->GetEnabled());
                break;
            }
            default: break;
        }
    }

    void ForgetInvokes(int owner) {
        std::erase_if(m_Invokes, [&](const PendingInvoke& p) { return p.owner == owner; });
    }

    int CountLive() const {
        int live = 0;
        for (const Routine& r : m_Routines) live += !r.finished && !r.stopped;
        return live;
    }

    // A step of coroutine `id`: checks the resumption, acts, and picks the next wait.
    bool Resume(int id, ScriptRef<ScriptObject>& value) {
        // A stack rather than a single id, because a step can start another coroutine whose first
        // step runs inside it. Step uses it to tell a coroutine stopped in mid-step from one that
        // has already ended.
        m_InStep.push_back(id);
        const bool more = Step(id, value);
        m_InStep.pop_back();
        return more;
    }
    bool Step(int id, ScriptRef<ScriptObject>& value) {
        // This reference is held across Act, which may append records; it stays valid because
        // m_Routines is a deque.
        Routine& r = m_Routines[id];
        if (r.stopped) Fail(FormatString("stopped coroutine %d ran", id));
        if (r.finished) Fail(FormatString("finished coroutine %d ran", id));
        if (getenv("TRACE")) fprintf(stderr, "TRACE resume %d frame %d\n", id, Frame());
        // The first step follows no yield, so there is no wait to check.
        if (r.steps > 0) CheckResume(id, r);
        ++r.steps;
        Act(id);
        if (r.stopped) {
            // Stopped by its own step: what it yields must not bring it back.
            value = nullptr;
            r.wait = Wait::NextFrame;
            Note(r);
            return true;
        }
        switch (Pick(12)) {
            case 11: {
                // Another coroutine's handle: a finished one continues this one at once, one that
                // has a waiter already refuses it, and it ends.
                const int other = Pick(static_cast<int>(m_Routines.size()));
                auto handle = m_Handles.find(other);
                if (other == id || handle == m_Handles.end() || !handle->second) {
                    value = nullptr;
                    r.wait = Wait::NextFrame;
                    break;
                }
                Routine& t = m_Routines[other];
                value = handle->second;
                if (getenv("TRACE")) fprintf(stderr, "TRACE %d yields handle of %d finished %d stopped %d waiter %d steps %d\n", id, other, (int)t.finished, (int)t.stopped, t.waiter, t.steps);
                const bool inStep = std::find(m_InStep.begin(), m_InStep.end(), other) != m_InStep.end();
                if (t.stopped && inStep) {
                    // Stopped during the step that is still running: it ends with the step and
                    // releases this one, its waiter.
                    StopRoutine(r);
                    r.wait = Wait::Never;
                } else if (t.finished || t.stopped) {
                    // The target is already over and its step is not running, so there is nothing
                    // left to wait for.
                    r.wait = Wait::AtOnce;
                } else if (t.waiter >= 0) {
                    // Stopping this coroutine in the model also stops the chain of coroutines
                    // waiting on it.
                    StopRoutine(r);
                    r.wait = Wait::Never;
                } else {
                    r.wait = Wait::Child;
                    r.child = other;
                    t.waiter = id;
                }
                break;
            }
            // Returning false makes Wander leave its loop. A waiter must then resume before the
            // frame ends, which CheckFrame verifies through the finished flag.
            case 0: r.finished = true; r.finishFrame = Frame(); Finished(id); return false;
            case 1: value = nullptr; r.wait = Wait::NextFrame; break;
            // An object that is no wait instruction is expected to act like null and wait one
            // frame.
            case 2: value = New<TestScripts::NoEventScript>(); r.wait = Wait::NextFrame; break;
            case 3: case 4: {
                static const float seconds[] = {0.0f, -2.0f, 0.016f, 0.1f, 0.7f, 2.0f};
                const float s = seconds[Pick(6)];
                value = New<OrvexEngine::WaitForSeconds>(s);
                r.wait = Wait::Seconds;
                // Zero and negative waits fall due in the past and so end in the next frame, even
                // at time scale 0. At time 5, 0.7 gives 5.7, 0 gives 4 and -2 gives 3.
                r.due = static_cast<float>(static_cast<double>(s == 0.0f ? -1.0f : s) + m_Scene.time.GetCurTime());
                break;
            }
            case 5: {
                // Neither a NaN nor a huge wait may end by itself; only stopping the coroutine or
                // destroying its owner ends it.
                const float s = Pick(2) == 0 ? std::numeric_limits<float>::quiet_NaN() : 1e30f;
                value = New<OrvexEngine::WaitForSeconds>(s);
                r.wait = Wait::Never;
                break;
            }
            case 6: value = New<OrvexEngine::WaitForFixedUpdate>(); r.wait = Wait::FixedUpdate; break;
            case 7: case 8: value = New<OrvexEngine::WaitForEndOfFrame>(); r.wait = Wait::EndOfFrame; break;
            default: {
                MonoBehaviour* b = Behaviour(m_Behaviours[Pick(static_cast<int>(m_Behaviours.size()))]);
                if (CountLive() >= 24 || b == nullptr || !b->GetGameObject().IsActive()) {
                    value = nullptr;
                    r.wait = Wait::NextFrame;
                    break;
                }
                const int child = Start(*b);
                Routine& me = m_Routines[id];
                Routine& c = m_Routines[child];
                // The child may have ended or been stopped in its own first step, and then there
                // is nothing to wait for.
                if (c.finished || c.stopped || !m_Handles[child]) {
                    value = nullptr;
                    me.wait = Wait::NextFrame;
                    Note(me);
                    return true;
                }
                value = m_Handles[child];
                me.wait = Wait::Child;
                me.child = child;
                c.waiter = id;
                Note(me);
                return true;
            }
        }
        Note(m_Routines[id]);
        return true;
    }

    // Must run after the step's action and after the wait is chosen, so that the snapshot shows
    // the moment of the yield.
    void Note(Routine& r) {
        if (getenv("TRACE")) fprintf(stderr, "TRACE frame %d routine owner %d wait %d child %d fixed %d rendered %d\n", Frame(), r.owner, (int)r.wait, r.child, (int)m_Scene.time.IsInFixedStep(), (int)Rendered());
        r.yieldFrame = Frame();
        r.yieldedAfterRender = Rendered();
        r.yieldedInFixed = m_Scene.time.IsInFixedStep();
        r.yieldFixedTime = m_Scene.time.GetFixedTime();
    }

    void Finished(int id) {
        Routine& r = m_Routines[id];
        (void)r;
    }

    void CheckResume(int id, const Routine& r) {
        const bool fixed = m_Scene.time.IsInFixedStep();
        const bool rendered = Rendered();
        switch (r.wait) {
            case Wait::NextFrame:
            case Wait::Seconds:
                if (Frame() <= r.yieldFrame) Fail(FormatString("coroutine %d resumed in the frame of its yield", id));
                // Both kinds of wait may end only in the update part of a frame, outside fixed
                // steps and before rendering.
                if (fixed || rendered) Fail(FormatString("coroutine %d resumed outside the update points", id));
                if (r.wait == Wait::Seconds && Now() < r.due)
                    Fail(FormatString("coroutine %d resumed at %g before its time %g", id, Now(), r.due));
                break;
            case Wait::Never: Fail(FormatString("coroutine %d resumed from an endless wait", id)); break;
            case Wait::FixedUpdate:
                if (!fixed) Fail(FormatString("coroutine %d resumed outside a fixed step", id));
                // A coroutine that yields inside a fixed step must wait for another one, told
                // apart by fixed time and frame. One that yielded outside fixed steps may take the
                // very next step, even if the fixed time reads the same.
                if (r.yieldedInFixed && m_Scene.time.GetFixedTime() == r.yieldFixedTime && Frame() == r.yieldFrame)
                    Fail(FormatString("coroutine %d resumed in the fixed step of its yield", id));
                break;
            case Wait::EndOfFrame:
                if (!rendered) Fail(FormatString("coroutine %d resumed before the frame was rendered", id));
                // A yield before rendering in frame 10 ends after rendering in frame 10; a yield
                // after rendering in frame 10 ends in frame 11.
                if (Frame() != r.yieldFrame + (r.yieldedAfterRender ? 1 : 0))
                    Fail(FormatString("coroutine %d resumed at the end of the wrong frame", id));
                break;
            case Wait::Child: {
                const Routine& c = m_Routines[r.child];
                // A stopped child does not count as ended here, because StopRoutine stops its
                // waiter too.
                if (!c.finished) Fail(FormatString("coroutine %d resumed before its child %d ended", id, r.child));
                break;
            }
            case Wait::AtOnce:
                if (Frame() != r.yieldFrame) Fail(FormatString("coroutine %d did not continue at once", id));
                break;
            case Wait::None: break;
        }
    }

    // After a frame: nothing that was due is still waiting.
    void CheckFrame() {
        const int frame = Frame();
        for (size_t id = 0; id < m_Routines.size(); ++id) {
            const Routine& r = m_Routines[id];
            if (r.stopped || r.finished || r.steps == 0) continue;
            bool late = false;
            // Never and FixedUpdate take the default: the first has no end, and the second sets no
            // frame by which it must have run.
            switch (r.wait) {
                case Wait::NextFrame: late = frame > r.yieldFrame; break;
                case Wait::Seconds: late = frame > r.yieldFrame && Now() >= r.due; break;
                // A yield made before rendering should have ended within its own frame; one made
                // after it has until the end of the next.
                case Wait::EndOfFrame: late = frame > r.yieldFrame || !r.yieldedAfterRender; break;
                case Wait::Child: late = m_Routines[r.child].finished; break;
                // An AtOnce wait is replaced as soon as the coroutine goes on, so finding one
                // after a frame means that it was left waiting.
                case Wait::AtOnce: late = true; break;
                default: break;
            }
            if (late) Fail(FormatString("coroutine %zu skipped its resumption (wait %d, yielded in frame %d, now %d)", id, static_cast<int>(r.wait), r.yieldFrame, frame));
        }
        for (const PendingInvoke& p : m_Invokes)
            if (p.addedFrame < frame && p.due <= Now()) Fail(FormatString("invoke due at %g skipped at %g", p.due, Now()));
    }

    // A Ping does not say which request it answers, so it is matched to the owner's earliest one.
    // With requests due at 2 and 5, a Ping at time 3 settles the first; another at time 4 fails,
    // as 5 is still ahead.
    void Ping(int owner) {
        auto best = m_Invokes.end();
        for (auto it = m_Invokes.begin(); it != m_Invokes.end(); ++it)
            if (it->owner == owner && (best == m_Invokes.end() || it->due < best->due)) best = it;
        if (best == m_Invokes.end()) {
            Fail("unexpected invoke");
            return;
        }
        if (best->due > Now()) Fail(FormatString("invoke due at %g ran at %g", best->due, Now()));
        m_Invokes.erase(best);
        ++m_Pings;
    }

    void Run(int frames) {
        for (int i = 0; i < 3; ++i) AddBehaviour();
        for (m_Frames = 0; m_Frames < frames; ++m_Frames) {
            // These actions come before the event list is cleared, so the last frame's render
            // event is still there and a coroutine started here counts as yielding after that
            // render. Clearing first would make its end-of-frame wait look due in the frame
            // already over.
            for (int n = Pick(3); n > 0; --n) Act(-1);
            ScriptEvents().clear();
            static const int refreshes[] = {1, 1, 2, 3, 40};
            m_Scene.RunFrame(refreshes[Pick(5)]);
            CheckFrame();
        }
        for (int id : m_Behaviours) {
            if (MonoBehaviour* b = Behaviour(id)) {
                MarkStopped(id);
                DestroyObjectHighLevel(b->GetGameObjectPtr());
            }
        }
        // Drops the script references held by the model before the last frames run.
        m_Handles.clear();
        // The run may end at scale 0, where game time would stand still during the closing frames.
        m_Scene.time.SetTimeScale(1.0f);
        for (int i = 0; i < 20; ++i) m_Scene.RunFrame(20);
    }

    std::vector<std::string> m_Failures;
    int m_Pings = 0;
    // A deque keeps references valid when records are appended, which Step relies on. Records are
    // not erased, since ids are indices.
    std::deque<Routine> m_Routines;

private:
    BehaviourScene& m_Scene;
    std::mt19937 m_Random;
    std::vector<int> m_Behaviours;
    std::vector<int> m_InStep;
    std::vector<PendingInvoke> m_Invokes;
    std::map<int, ScriptRef<ScriptObject>> m_Handles;
    int m_NextName = 0;
    int m_Frames = 0;
};

Driver* s_Driver = nullptr;

}}  // namespace ::ORVEX_FILE_ID

namespace DriverScripts {

// The body makes no decisions itself: each resumption goes straight back to Resume, so the wait is
// checked before anything else happens.
Enumerator Wanderer::Wander(int32_t id) {
    for (;;) {
        ScriptRef<ScriptObject> value;
        if (!ORVEX_FILE_ID::s_Driver->Resume(id, value)) break;
        co_yield value;
    }
}
void Wanderer::Ping() {
    ORVEX_FILE_ID::s_Driver->Ping(OrvexTest::BehaviourOf(this)->GetInstanceID());
}
void Wanderer::Pong() {}

}  // namespace DriverScripts

namespace { namespace ORVEX_FILE_ID {

TEST(CoroutineTimeScaleDriver, RandomRuns) {
    // Runs the single seed 509; widening the bounds adds seeds, each with its own scene and
    // driver.
    for (uint32_t seed = 509; seed <= 509; ++seed) {
        BehaviourScene scene;
        scene.RunFrame();
        scene.RunFrame();
        LogCapture log;
        Driver driver(scene, seed);
        s_Driver = &driver;
        driver.Run(1000);
        // Cleared only after Run has destroyed the behaviours and let the closing frames pass, as
        // the scripts use this pointer without a null check.
        s_Driver = nullptr;
        scene.time.SetTimeScale(1.0f);
        { int steps = 0, fin = 0, stop = 0; for (auto& r : driver.m_Routines) { steps += r.steps; fin += r.finished; stop += r.stopped; }
          fprintf(stderr, "STATS seed %u routines %zu steps %d finished %d stopped %d pings %d\n", seed, driver.m_Routines.size(), steps, fin, stop, driver.m_Pings); }
        for (const std::string& failure : driver.m_Failures) ADD_FAILURE() << "seed " << seed << ": " << failure;
        // Endless waits and repeating Pongs would not run out during the closing frames, so an
        // empty queue shows that destroying their behaviours removed them.
        EXPECT_EQ(scene.delayed.GetPendingCount(), 0u) << "seed " << seed;
    }
}

}}  // namespace ::ORVEX_FILE_ID
