#include "Platform/AudioKit/StreamWorker.h"

namespace AudioKit {

void StreamWorker::Start() {
    Mutex::AutoLock guard(m_Calls);
    if (m_Started) return;
    m_Quit = false;
    m_Thread.m_Name = "OrvexAudioStream";
    m_Thread.Run(Entry, this);
    m_Done.WaitForSignal();   // the thread is known by its id before any job is lent the kit's lock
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
    // The kit's lock before the thread's: a job's callbacks take the kit's lock as the borrower.
    KitLock::AutoLock hold(m_KitLock);
    Mutex::AutoLock guard(m_Calls);
    if (!m_Started) return job(context);
    const KitLock::Loan loan(m_KitLock, m_Id.load());
    m_Job = job;
    m_Context = context;
    m_Request.Signal();
    m_Done.WaitForSignal();
    return m_Result;
}

int StreamWorker::Entry(void* user) {
    StreamWorker& worker = *static_cast<StreamWorker*>(user);
    worker.m_Id = Thread::GetCurrentThreadID();
    worker.m_Done.Signal();
    for (;;) {
        worker.m_Request.WaitForSignal();
        if (worker.m_Quit) return 0;
        worker.m_Result = worker.m_Job(worker.m_Context);
        worker.m_Done.Signal();
    }
}

}  // namespace AudioKit
