/*
 * Shares numbered jobs between the calling thread and helper threads that sleep between lists. Run
 * publishes a list under the mutex, wakes the helpers and works alongside them; each thread claims
 * indices from an atomic counter until none remain. Run returns only once the jobs are finished
 * and the helpers have let go of the list.
 */
#include "engine/render/RasterWorkers.h"

#include <algorithm>

RasterWorkers::RasterWorkers(int extra) {
    for (int i = 0; i < extra; ++i) threads_.emplace_back([this] { Loop(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int RasterWorkers::DefaultExtra() {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0, which clamps to no helpers.
    return std::clamp(cores - 1, 0, 7);
}

void RasterWorkers::Work(const std::function<void(int)>* job, int jobs) {
    for (int i = next_.fetch_add(1); i < jobs; i = next_.fetch_add(1)) {
        (*job)(i);
        if (pending_.fetch_sub(1) == 1) {
            // Taking the mutex keeps this notification from falling between Run's check of the
            // counters and its sleep, where it would be lost.
            std::lock_guard lock(mutex_);
            done_.notify_all();
        }
    }
}

void RasterWorkers::Loop() {
    unsigned seen = 0;
    for (;;) {
        const std::function<void(int)>* job;
        int jobs;
        {
            std::unique_lock lock(mutex_);
            // Comparing generations filters out spurious wakes and stops a helper from taking the
            // same list twice.
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            ++active_;
            job = job_;
            jobs = jobs_;
        }
        // A helper that wakes after its list was finished finds no index left and never calls the job.
        Work(job, jobs);
        std::lock_guard lock(mutex_);
        --active_;
        done_.notify_all();
    }
}

void RasterWorkers::Run(int jobs, const std::function<void(int)>& job) {
    if (jobs <= 0) return;
    if (threads_.empty()) {
        for (int i = 0; i < jobs; ++i) job(i);
        return;
    }
    {
        std::unique_lock lock(mutex_);
        // No helper may still hold the previous list when the counters are reset.
        done_.wait(lock, [&] { return active_ == 0; });
        job_ = &job;
        jobs_ = jobs;
        next_ = 0;
        pending_ = jobs;
        ++generation_;
    }
    wake_.notify_all();
    Work(&job, jobs);
    std::unique_lock lock(mutex_);
    // The job belongs to the caller, so no helper may still hold its pointer on return.
    done_.wait(lock, [&] { return pending_ == 0 && active_ == 0; });
    job_ = nullptr;
}
