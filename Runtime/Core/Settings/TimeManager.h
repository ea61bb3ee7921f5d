// The engine's clock: measures the real time of each frame, clamps and scales it into game time,
// smooths the frame duration, and runs the fixed-step clock of the physics and fixed updates.
#pragma once
#include "Runtime/Core/Objects/GameManager.h"

class TimeManager : public GlobalGameManager {
public:
    // One snapshot of a clock.
    struct TimeRecord {
        double currentTime;
        double lastTime;
        float deltaTime;
        float smoothDeltaTime;
        // 0 after a reset, rising towards 1.
        float smoothingWeight;
        float invDeltaTime;
    };

    explicit TimeManager(MemoryLabel label);

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    int GetClassID() const override { return kClassTimeManager; }

    // Once per frame, before the fixed-step loop.
    virtual void Update();
    // One fixed step; the player loop calls it until it answers false.
    bool StepFixedTime();
    void ResetTime();
    void DidLoadLevel();
    // The next measured frame becomes a nominal step, so that a pause never becomes game time.
    void ResyncNextFrame() { m_ResyncFrame = true; }
    void SetTimeScale(float scale);
    double GetRealtimeSinceStartup() const;

    // What every reader sees: the fixed clock during a fixed step, else the frame clock.
    const TimeRecord& GetActiveTime() const { return m_ActiveTime; }
    const TimeRecord& GetFixedTimeRecord() const { return m_FixedTime; }
    const TimeRecord& GetDynamicTime() const { return m_DynamicTime; }
    double GetCurTime() const { return m_ActiveTime.currentTime; }
    float GetDeltaTime() const { return m_ActiveTime.deltaTime; }
    float GetSmoothDeltaTime() const { return m_ActiveTime.smoothDeltaTime; }
    float GetInvDeltaTime() const { return m_ActiveTime.invDeltaTime; }
    double GetTimeSinceLevelLoad() const { return m_ActiveTime.currentTime + m_LevelLoadOffset; }
    double GetFixedTime() const { return m_FixedTime.currentTime; }
    float GetFixedDeltaTime() const { return m_FixedTime.deltaTime; }
    void SetFixedDeltaTime(float step) { m_FixedTime.deltaTime = step; }
    float GetMaximumTimestep() const { return m_MaximumTimestep; }
    void SetMaximumTimestep(float step) { m_MaximumTimestep = step; }
    float GetTimeScale() const { return m_TimeScale; }
    int GetFrameCount() const { return m_FrameCount; }
    int GetCacheFrameCount() const { return m_CacheFrameCount; }
    bool IsInFixedStep() const { return m_InFixedStep; }
    double GetUnscaledDeltaTime() const { return m_UnscaledDeltaTime; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(TimeManager)

private:
    void SetTime(double newTime);
    // The inverse and the smoothing of the frame clock after its delta changed, then the copy
    // into the active clock.
    void FinishDynamicStep();

    TimeRecord m_FixedTime{};
    TimeRecord m_DynamicTime{};
    TimeRecord m_ActiveTime{};
    bool m_FirstFrame = true;
    bool m_ResyncFrame = true;
    bool m_FirstFixedStep = true;
    int m_FrameCount = 0;
    int m_CacheFrameCount = 0;
    double m_ZeroTime = 0.0;
    double m_StartupTime = 0.0;
    double m_LevelLoadOffset = 0.0;
    double m_LastRealtimeSinceStartup = 0.0;
    double m_UnscaledDeltaTime = 0.0;
    bool m_InFixedStep = false;
    float m_TimeScale = 1.0f;
    float m_MaximumTimestep = 1.0f / 3.0f;
};

// 1 / x when x is above 1e-5, else 1.
float CalcInvDeltaTime(float deltaTime);

// Manager 7 of the context, null before the global managers are in.
TimeManager* GetTimeManagerPtr();
TimeManager& GetTimeManager();
