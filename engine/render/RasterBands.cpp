#include "engine/render/RasterBands.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <system_error>
#include <thread>

namespace engine::detail {

namespace {

constexpr int MaxThreads = 8;
constexpr int MinBandRows = 16;
constexpr int BandsPerThread = 2;  // uneven bands (a busy card, an empty sky) even out

std::mutex& SettingMutex() {
    static std::mutex m;
    return m;
}

RasterThreading& Setting() {
    static RasterThreading threading = DefaultRasterThreading();
    return threading;
}

// Threads that wait for a frame's bands and take them one at a time with the caller; made on first use and
// joined at exit. Each has its own semaphore, so a frame wakes only the helpers it asked for.
class BandPool {
public:
    static BandPool& Instance() {
        static BandPool pool;
        return pool;
    }

    ~BandPool() {
        stopping.store(true);
        for (auto& w : workers) w->go.release();
        for (auto& w : workers) w->thread.join();
    }

    // work(band) for every band in [0, count), on up to `threads` threads counting this one. One caller at a
    // time (the main thread draws).
    void Run(int threads, int count, const std::function<void(int)>& work) {
        int helpers = std::min(threads, count) - 1;
        while (static_cast<int>(workers.size()) < helpers) {
            try {
                auto worker = std::make_unique<Worker>();
                Worker& w = *worker;
                w.thread = std::thread([this, &w] { Work(w); });
                workers.push_back(std::move(worker));
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the ones there are do the frame
            }
        }
        helpers = std::min(helpers, static_cast<int>(workers.size()));
        if (helpers <= 0) {
            for (int band = 0; band < count; ++band) work(band);
            return;
        }
        job = &work;
        bands = count;
        next.store(0);
        remaining.store(helpers);
        for (int i = 0; i < helpers; ++i) workers[static_cast<std::size_t>(i)]->go.release();
        TakeBands();
        done.acquire();  // the last helper to finish releases it
        job = nullptr;
    }

private:
    struct Worker {
        std::binary_semaphore go{0};
        std::thread thread;
    };

    void TakeBands() {
        for (int band = next.fetch_add(1); band < bands; band = next.fetch_add(1)) (*job)(band);
    }

    void Work(Worker& self) {
        for (;;) {
            self.go.acquire();  // what Run wrote before releasing it is visible from here
            if (stopping.load()) return;
            TakeBands();
            if (remaining.fetch_sub(1) == 1) done.release();
        }
    }

    std::vector<std::unique_ptr<Worker>> workers;
    const std::function<void(int)>* job = nullptr;
    int bands = 0;
    std::atomic<int> next{0};
    std::atomic<int> remaining{0};
    std::binary_semaphore done{0};
    std::atomic<bool> stopping{false};
};

PixelBox Rows(PixelBox box, int from, int to) {
    return {box.x0, std::max(box.y0, from), box.x1, std::min(box.y1, to)};
}

}  // namespace

RasterThreading DefaultRasterThreading() {
    RasterThreading t;
    t.maxThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MaxThreads);
    return t;
}

void SetRasterThreading(RasterThreading threading) {
    threading.maxThreads = std::clamp(threading.maxThreads, 1, MaxThreads);
    threading.pixelsPerThread = std::max<std::int64_t>(threading.pixelsPerThread, 1);
    std::lock_guard lock(SettingMutex());
    Setting() = threading;
}

RasterThreading GetRasterThreading() {
    std::lock_guard lock(SettingMutex());
    return Setting();
}

int RasterThreadsFor(int width, int height) {
    const RasterThreading setting = GetRasterThreading();
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    const auto wanted = (pixels + setting.pixelsPerThread - 1) / setting.pixelsPerThread;
    return static_cast<int>(std::clamp<std::int64_t>(wanted, 1, setting.maxThreads));
}

void RasterList::Fill(PixelBox box, std::uint32_t premultiplied) {
    Call& c = calls.emplace_back(Call{Kind::Fill});
    c.clip = box;
    c.colour = premultiplied;
}

void RasterList::FillQuad(PixelBox clip, const Affine& toPixel, LocalBox box, Tint color) {
    Call& c = calls.emplace_back(Call{Kind::FillQuad});
    c.clip = QuadCover(toPixel, box, clip);
    c.toPixel = toPixel;
    c.box = box;
    c.tint = color;
}

void RasterList::DrawQuad(PixelBox clip, const Affine& toPixel, LocalBox box, ConstPixelBuffer src,
                          const TexelMap& map, Tint tint) {
    Call& c = calls.emplace_back(Call{Kind::DrawQuad});
    c.clip = QuadCover(toPixel, box, clip);
    c.toPixel = toPixel;
    c.box = box;
    c.src = src;
    c.map = map;
    c.tint = tint;
}

void RasterList::DrawTriangles(PixelBox clip, std::span<const RasterVertex> vs, std::span<const int> is,
                               const ConstPixelBuffer* texture, const PixelBox& texBounds) {
    Call& c = calls.emplace_back(Call{Kind::DrawTriangles});
    c.clip = TrianglesCover(vs, clip);  // a band passes over calls outside it at the cost of a compare
    c.textured = texture != nullptr;
    if (texture) c.src = *texture;
    c.map.bounds = texBounds;
    c.firstVertex = static_cast<std::uint32_t>(vertices.size());
    c.vertexCount = static_cast<std::uint32_t>(vs.size());
    c.firstIndex = static_cast<std::uint32_t>(indices.size());
    c.indexCount = static_cast<std::uint32_t>(is.size());
    vertices.insert(vertices.end(), vs.begin(), vs.end());
    indices.insert(indices.end(), is.begin(), is.end());
}

void RasterList::Clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

void RasterList::Replay(PixelBuffer dst, int rowFrom, int rowTo) const {
    for (const Call& c : calls) {
        const PixelBox clip = Rows(c.clip, rowFrom, rowTo);
        if (clip.IsEmpty()) continue;
        switch (c.kind) {
            case Kind::Fill:
                detail::Fill(dst, clip, c.colour);
                break;
            case Kind::FillQuad:
                detail::FillQuad(dst, clip, c.toPixel, c.box, c.tint);
                break;
            case Kind::DrawQuad:
                detail::DrawQuad(dst, clip, c.toPixel, c.box, c.src, c.map, c.tint);
                break;
            case Kind::DrawTriangles:
                detail::DrawTriangles(dst, clip, std::span(vertices).subspan(c.firstVertex, c.vertexCount),
                                      std::span(indices).subspan(c.firstIndex, c.indexCount),
                                      c.textured ? &c.src : nullptr, c.map.bounds);
                break;
        }
    }
}

void RasterList::ReplayInBands(PixelBuffer dst) const {
    if (calls.empty()) return;
    const int threads = RasterThreadsFor(dst.width, dst.height);
    const int count = std::clamp(dst.height / MinBandRows, 1, threads * BandsPerThread);
    if (threads <= 1 || count <= 1) {
        Replay(dst, 0, dst.height);
        return;
    }
    const int height = dst.height;
    BandPool::Instance().Run(threads, count, [&](int band) {
        Replay(dst, static_cast<int>(static_cast<std::int64_t>(height) * band / count),
               static_cast<int>(static_cast<std::int64_t>(height) * (band + 1) / count));
    });
}

}  // namespace engine::detail
