#include "Platform/AudioKit/StreamWorker.h"

namespace AudioKit {

void StreamWorker::Start() {
    Mutex::AutoLock guard(m_Calls);
    if (m_Started) return;
    m_Quit = false;
    m_Thread.m_Name = "OrvexAudioStream";
    m_Thread.Run(Entry, this);
    m_Started = true;
}

void StreamWorker::Stop() {
    Mutex::AutoLock guard(m_Calls);
    if (!m_Started) return;
    m_Quit = true;
    m_Request.Signal();
    m_Thread.WaitForExit(false);
    m_Started = false;
    m_Id = pthread_t{};
}

Result StreamWorker::Run(Job job, void* context) {
    if (m_Started && pthread_equal(m_Id.load(), Thread::GetCurrentThreadID())) return job(context);
    Mutex::AutoLock guard(m_Calls);
    if (!m_Started) return job(context);
    m_Job = job;
    m_Context = context;
    m_Request.Signal();
    m_Done.WaitForSignal();
    return m_Result;
}

int StreamWorker::Entry(void* user) {
    StreamWorker& worker = *static_cast<StreamWorker*>(user);
    worker.m_Id = Thread::GetCurrentThreadID();
    for (;;) {
        worker.m_Request.WaitForSignal();
        if (worker.m_Quit) return 0;
        worker.m_Result = worker.m_Job(worker.m_Context);
        worker.m_Done.Signal();
    }
}

}  // namespace AudioKit
