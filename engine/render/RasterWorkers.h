// RasterWorkers: the threads that rasterize the bands of a frame side by side. A band is a run of rows only
// one thread touches, and every band draws the same quads in the same order, so the picture is the same
// whatever the number of threads. Textures are only read while a frame is rasterized. Owned by RenderSystem;
// Run is called from the main thread only.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class RasterWorkers {
  public:
    // `extra` threads help the caller; 0 runs every job on the caller.
    explicit RasterWorkers(int extra);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Runs job(0) … job(jobs − 1), in any order and on any of the threads; returns when all are done.
    void Run(int jobs, const std::function<void(int)>& job);
    int threads() const { return static_cast<int>(threads_.size()) + 1; }
    // Helpers worth starting on this machine.
    static int DefaultExtra();

  private:
    void Work(const std::function<void(int)>* job, int jobs);
    void Loop();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int jobs_ = 0;
    int active_ = 0;  // helpers between taking a job list and leaving it
    unsigned generation_ = 0;
    bool stop_ = false;
    std::atomic<int> next_{0};
    std::atomic<int> pending_{0};
};
