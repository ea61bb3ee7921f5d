#include "Runtime/Core/Settings/TimeManager.h"

#include <cmath>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/PlatformServices.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kDefaultFixedTimestep = 0.02f;
constexpr float kDefaultMaximumTimestep = 1.0f / 3.0f;
// The step of a resynchronised frame, whatever the fixed timestep.
constexpr float kNominalStep = 0.02f;
constexpr float kMinimumStep = 1e-5f;
constexpr float kMinimumFixedTimestep = 1e-4f;
constexpr float kMaximumFixedTimestep = 10.0f;
constexpr float kMaximumTimeScale = 100.0f;

}}  // namespace ::ORVEX_FILE_ID

float CalcInvDeltaTime(float deltaTime) { return deltaTime > 1e-5f ? 1.0f / deltaTime : 1.0f; }

TimeManager::TimeManager(MemoryLabel label) : GlobalGameManager(label) {
    m_FixedTime.deltaTime = ORVEX_FILE_ID::kDefaultFixedTimestep;
    ResetTime();
}

void TimeManager::ResetTime() {
    m_DynamicTime = TimeRecord{0.0, 0.0, 0.02f, 0.0f, 0.0f, 50.0f};
    m_FixedTime.currentTime = 0.0;
    m_FixedTime.lastTime = 0.0;
    m_FixedTime.invDeltaTime = 1.0f / m_FixedTime.deltaTime;
    m_ActiveTime = m_DynamicTime;
    m_FirstFrame = true;
    m_ResyncFrame = true;
    m_FirstFixedStep = true;
    m_FrameCount = 0;
    m_CacheFrameCount = 0;
    const double clock = GetPlatformServices().GetTimeSinceStartup();
    m_ZeroTime = clock;
    m_StartupTime = clock;
    m_LevelLoadOffset = 0.0;
    m_LastRealtimeSinceStartup = 0.0;
    m_UnscaledDeltaTime = 0.0;
}

void TimeManager::FinishDynamicStep() {
    TimeRecord& dynamicTime = m_DynamicTime;
    dynamicTime.invDeltaTime = CalcInvDeltaTime(dynamicTime.deltaTime);
    dynamicTime.smoothingWeight = dynamicTime.smoothingWeight * 0.8f + 0.2f;
    const float k = 0.2f / dynamicTime.smoothingWeight;
    dynamicTime.smoothDeltaTime = k * dynamicTime.deltaTime + (1.0f - k) * dynamicTime.smoothDeltaTime;
    m_ActiveTime = dynamicTime;
}

void TimeManager::SetTime(double newTime) {
    m_DynamicTime.lastTime = m_DynamicTime.currentTime;
    m_DynamicTime.currentTime = newTime;
    m_DynamicTime.deltaTime = static_cast<float>(newTime - m_DynamicTime.lastTime);
    FinishDynamicStep();
    // The next measurement starts from the scaled time just set.
    m_ZeroTime = GetPlatformServices().GetTimeSinceStartup() - m_DynamicTime.currentTime;
}

void TimeManager::Update() {
    using namespace ORVEX_FILE_ID;
    ++m_FrameCount;
    ++m_CacheFrameCount;
    if (m_FirstFrame) {
        m_FirstFrame = false;
        return;
    }
    if (m_ResyncFrame) {
        m_ResyncFrame = false;
        SetTime(m_DynamicTime.currentTime + kNominalStep * m_TimeScale);
        m_DynamicTime.smoothingWeight = 0.0f;
        m_ActiveTime.smoothingWeight = 0.0f;
        return;
    }
    const double now = GetPlatformServices().GetTimeSinceStartup();
    const double realtime = now - m_StartupTime;
    m_UnscaledDeltaTime = realtime - m_LastRealtimeSinceStartup;
    m_LastRealtimeSinceStartup = realtime;

    const double gameNow = now - m_ZeroTime;
    const double elapsed = gameNow - m_DynamicTime.currentTime;
    if (elapsed > m_MaximumTimestep) {
        // The surplus real time is dropped.
        SetTime(m_DynamicTime.currentTime + m_MaximumTimestep * m_TimeScale);
    } else if (elapsed < kMinimumStep) {
        SetTime(m_DynamicTime.currentTime + kMinimumStep * m_TimeScale);
    } else if (std::fabs(m_TimeScale - 1.0f) < 1e-6f) {
        m_DynamicTime.lastTime = m_DynamicTime.currentTime;
        m_DynamicTime.currentTime = gameNow;
        m_DynamicTime.deltaTime = static_cast<float>(elapsed);
        FinishDynamicStep();
    } else {
        SetTime(m_DynamicTime.currentTime + static_cast<float>(elapsed) * m_TimeScale);
    }
}

bool TimeManager::StepFixedTime() {
    const double next = m_FixedTime.currentTime + m_FixedTime.deltaTime;
    // A step that would not move the fixed clock (a stored timestep of 0, below 0 or NaN that
    // no consistency check has corrected), or a frame clock made NaN by such a time scale, ends
    // the loop instead of repeating it forever.
    const bool due = next <= m_DynamicTime.currentTime && next > m_FixedTime.currentTime;
    if (!m_FirstFixedStep && !due) {
        m_ActiveTime = m_DynamicTime;
        m_InFixedStep = false;
        return false;
    }
    m_FixedTime.lastTime = m_FixedTime.currentTime;
    if (!m_FirstFixedStep) m_FixedTime.currentTime = next;
    m_ActiveTime = m_FixedTime;
    m_InFixedStep = true;
    m_FirstFixedStep = false;
    return true;
}

void TimeManager::DidLoadLevel() {
    m_LevelLoadOffset = -m_DynamicTime.currentTime;
    m_FirstFrame = true;
    m_ResyncFrame = true;
}

void TimeManager::SetTimeScale(float scale) {
    if (scale >= 0.0f && scale <= ORVEX_FILE_ID::kMaximumTimeScale) {
        m_TimeScale = scale;
        return;
    }
    ErrorString("Time.timeScale is out of range. Needs to be between 0 and 100.");
}

double TimeManager::GetRealtimeSinceStartup() const { return GetPlatformServices().GetTimeSinceStartup() - m_StartupTime; }

void TimeManager::FinishLoad(int) {
    m_FixedTime.invDeltaTime = 1.0f / m_FixedTime.deltaTime;
    m_FixedTime.smoothDeltaTime = m_FixedTime.deltaTime;
}

void TimeManager::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    float& fixedStep = m_FixedTime.deltaTime;
    // NaN passes every comparison below: it takes the default instead.
    if (std::isnan(fixedStep)) fixedStep = kDefaultFixedTimestep;
    if (fixedStep < kMinimumFixedTimestep) fixedStep = kMinimumFixedTimestep;
    if (fixedStep > kMaximumFixedTimestep) fixedStep = kMaximumFixedTimestep;
    if (std::isnan(m_MaximumTimestep)) m_MaximumTimestep = kDefaultMaximumTimestep;
    if (m_MaximumTimestep < fixedStep) m_MaximumTimestep = fixedStep;
    // Beyond the longest fixed step, a frame's catch-up would follow any real time: a slow frame
    // then runs more steps, which makes the next slower, and the player never comes back.
    if (m_MaximumTimestep > kMaximumFixedTimestep) m_MaximumTimestep = kMaximumFixedTimestep;
    // The range SetTimeScale accepts.
    if (std::isnan(m_TimeScale)) m_TimeScale = 1.0f;
    if (m_TimeScale < 0.0f) m_TimeScale = 0.0f;
    if (m_TimeScale > kMaximumTimeScale) m_TimeScale = kMaximumTimeScale;
}

void TimeManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassTimeManager, kClassGlobalGameManager, "TimeManager", sizeof(TimeManager),
                          &ProduceObject<TimeManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(TimeManager, kClassTimeManager, &TimeManager::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void TimeManager::Transfer(TransferFunction& transfer) {
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_FixedTime.deltaTime, "Fixed Timestep", 0x800);
    transfer.Transfer(m_MaximumTimestep, "Maximum Allowed Timestep", 0x800);
    transfer.Transfer(m_TimeScale, "m_TimeScale", 0x800);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(TimeManager)

TimeManager* GetTimeManagerPtr() { return static_cast<TimeManager*>(GetManagerPtrFromContext(kTimeManagerIndex)); }
TimeManager& GetTimeManager() { return *GetTimeManagerPtr(); }
