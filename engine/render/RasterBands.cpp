/*
 * Records raster calls into a list, replays them over a target in horizontal bands shared between
 * threads, and works out which boxes differ between two recorded lists. Recording narrows the clip
 * of quads and triangles to the box they can touch, and both later steps lean on it: a replay
 * skips calls whose box misses its band, and a comparison reports that box as changed. A replay
 * worth several threads goes through one process-wide pool, where the caller takes bands alongside
 * the helpers and then waits for them. The thread settings sit behind a mutex and are read afresh
 * for each banded replay.
 */
#include "engine/render/RasterBands.h"

#include <algorithm>
#include <atomic>
#include <bit>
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
// No band is thinner than this unless the whole area is: 40 rows make 40 / 16 = 2 bands of 20,
// however many threads there are.
constexpr int MinBandRows = 16;
constexpr int BandsPerThread = 2;  // uneven bands (a busy card, an empty sky) even out

// A function static, like the setting it guards, so both are built on first use whatever the order
// in which globals are initialised.
std::mutex& SettingMutex() {
    static std::mutex m;
    return m;
}

// Starts from the machine's defaults; read and written only with SettingMutex held.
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

    // The flag must be set before the semaphores are released: a woken helper looks at it first
    // and returns, where otherwise it would go looking for bands. All are released before the
    // first join, so they wind down together.
    ~BandPool() {
        stopping.store(true);
        for (auto& w : workers) w->go.release();
        for (auto& w : workers) w->thread.join();
    }

    // work(band) for every band in [0, count), on up to `threads` threads counting this one. One caller at a
    // time (the main thread draws).
    void Run(int threads, int count, const std::function<void(int)>& work) {
        // The caller takes bands too, so it counts as one of the threads: 4 threads and 3 bands
        // need 2 helpers.
        int helpers = std::min(threads, count) - 1;
        // The pool only grows; a later run that needs fewer helpers leaves the rest asleep on
        // their semaphores.
        while (static_cast<int>(workers.size()) < helpers) {
            try {
                auto worker = std::make_unique<Worker>();
                // The thread keeps this reference for life. It points at the heap object, so it
                // stays valid when the unique_ptr moves and when the vector reallocates.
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
        // These fields are shared with the helpers, and job and bands are not atomic, so
        // everything is written before the first release below; a helper woken earlier could see
        // the last run's values.
        job = &work;
        bands = count;
        next.store(0);
        remaining.store(helpers);
        for (int i = 0; i < helpers; ++i) workers[static_cast<std::size_t>(i)]->go.release();
        TakeBands();
        // Having no bands left to take is not enough to return: a helper may still be drawing its
        // last one, through a job that refers to the caller's locals.
        done.acquire();  // the last helper to finish releases it
        job = nullptr;
    }

private:
    struct Worker {
        std::binary_semaphore go{0};
        std::thread thread;
    };

    void TakeBands() {
        // The counter hands out each band once, and the thread that draws a quick band simply
        // comes back for another. Each thread overshoots by one when it stops, so 6 bands on 3
        // threads leave the counter at 9.
        for (int band = next.fetch_add(1); band < bands; band = next.fetch_add(1)) (*job)(band);
    }

    void Work(Worker& self) {
        for (;;) {
            self.go.acquire();  // what Run wrote before releasing it is visible from here
            if (stopping.load()) return;
            TakeBands();
            // fetch_sub returns the value before the subtraction, so just the helper that takes
            // the count from 1 to 0 releases, once per run, as a binary semaphore requires.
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

// Keeps the box's columns and cuts its rows to [from, to); the result is empty when the two do not
// meet.
PixelBox Rows(PixelBox box, int from, int to) {
    return {box.x0, std::max(box.y0, from), box.x1, std::min(box.y1, to)};
}

// The width is widened before the multiplication so that large boxes do not overflow an int. The
// empty case is tested first because two negative sides would multiply to a positive area.
std::int64_t Area(const PixelBox& b) {
    return b.IsEmpty() ? 0 : static_cast<std::int64_t>(b.x1 - b.x0) * (b.y1 - b.y0);
}

// The smallest box around both. An empty box would still stretch it, which is why Cover turns
// those away first.
PixelBox Union(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// What drawing the union of two boxes costs beyond drawing both (each box replays every call, and
// overlapping boxes draw their overlap twice).
constexpr std::int64_t BoxOverhead = 32 * 32;
// At or below zero, joining is the cheaper choice. Two 10x10 boxes side by side, 100 pixels apart,
// give 1200 - 100 - 100 - 1024 = -24 and are joined; at 110 pixels apart they give 76 and stay
// separate.
std::int64_t Waste(const PixelBox& a, const PixelBox& b) {
    return Area(Union(a, b)) - Area(a) - Area(b) - BoxOverhead;
}

// Adds `box` to a few boxes that cover it: joined with one it costs nothing to join, then, past `most`
// boxes, the two whose union wastes least are joined.
void Cover(std::vector<PixelBox>& boxes, PixelBox box, std::size_t most) {
    if (box.IsEmpty()) return;
    for (std::size_t i = 0; i < boxes.size();) {
        if (Waste(boxes[i], box) <= 0) {
            box = Union(boxes[i], box);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // the larger box may now join one passed over
        } else {
            ++i;
        }
    }
    boxes.push_back(box);
    // One call adds at most one box, so the list is never more than one over the limit and a
    // single join brings it back.
    if (boxes.size() <= most) return;
    std::size_t a = 0, b = 1;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (Waste(boxes[i], boxes[j]) < Waste(boxes[a], boxes[b])) a = i, b = j;
    boxes[a] = Union(boxes[a], boxes[b]);
    // b is greater than a, so erasing it does not shift the joined box.
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
}

// Mixes values in order, so the same numbers in other fields give another hash in general. It only
// finds candidates; equality is settled by comparing the calls.
struct Hasher {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void Add(std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
    }
    // Hashes the bits, to agree with Same below: 0.0f and -0.0f count as different in both.
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void Add(const PixelBox& b) {
        Add(b.x0), Add(b.y0), Add(b.x1), Add(b.y1);
    }
};

// Compares bits rather than values, so a NaN equals an identical NaN and an unchanged call is
// never reported as changed because of one. Telling 0.0f from -0.0f costs at most a needless
// redraw.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(const PixelBox& a, const PixelBox& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
bool Same(const Tint& a, const Tint& b) {
    return Same(a.r, b.r) && Same(a.g, b.g) && Same(a.b, b.b) && Same(a.a, b.a);
}
bool Same(const RasterVertex& a, const RasterVertex& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.u, b.u) && Same(a.v, b.v) && Same(a.color, b.color);
}

}  // namespace

// hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
RasterThreading DefaultRasterThreading() {
    RasterThreading t;
    t.maxThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MaxThreads);
    return t;
}

void SetRasterThreading(RasterThreading threading) {
    threading.maxThreads = std::clamp(threading.maxThreads, 1, MaxThreads);
    // RasterThreadsFor divides by this, so it must not be zero.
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
    // Rounds up. With 1048576 pixels per thread, 1280x720 (921600) wants 1 thread and 1920x1080
    // (2073600) wants 2; the clamp then applies maxThreads.
    const auto wanted = (pixels + setting.pixelsPerThread - 1) / setting.pixelsPerThread;
    return static_cast<int>(std::clamp<std::int64_t>(wanted, 1, setting.maxThreads));
}

// The box is stored as the clip, so Replay, Changes and StartsByFilling treat a fill like the
// other calls.
void RasterList::Fill(PixelBox box, std::uint32_t premultiplied) {
    Call& c = calls.emplace_back(Call{Kind::Fill});
    c.clip = box;
    c.colour = premultiplied;
}

void RasterList::FillQuad(PixelBox clip, const Affine& toPixel, LocalBox box, Tint color) {
    Call& c = calls.emplace_back(Call{Kind::FillQuad});
    // The narrowed clip serves twice: bands that miss the quad skip it, and Changes reports just
    // this box when the quad differs.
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
    // Offsets, not pointers: later calls append to the same vectors and may reallocate them. The
    // indices are copied unchanged, since Replay passes each call its own slice of vertices; a
    // second triangle starts at vertex 3 and still uses 0, 1, 2.
    c.firstVertex = static_cast<std::uint32_t>(vertices.size());
    c.vertexCount = static_cast<std::uint32_t>(vs.size());
    c.firstIndex = static_cast<std::uint32_t>(indices.size());
    c.indexCount = static_cast<std::uint32_t>(is.size());
    vertices.insert(vertices.end(), vs.begin(), vs.end());
    indices.insert(indices.end(), is.begin(), is.end());
}

// vector::clear keeps the capacity, so a list reused from frame to frame soon stops allocating.
void RasterList::Clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

// Only reads the list, so several bands can run it at once; their areas share no rows, so they
// never write the same pixel.
void RasterList::Replay(PixelBuffer dst, PixelBox area) const {
    for (const Call& c : calls) {
        const PixelBox clip = c.clip.Intersect(area);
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

void RasterList::ReplayInBands(PixelBuffer dst) const { ReplayInBands(dst, {0, 0, dst.width, dst.height}); }

void RasterList::ReplayInBands(PixelBuffer dst, PixelBox area) const {
    area = area.Intersect({0, 0, dst.width, dst.height});
    if (calls.empty() || area.IsEmpty()) return;
    const int rows = area.y1 - area.y0;
    const int threads = RasterThreadsFor(area.x1 - area.x0, rows);
    // 1080 rows on 2 threads allow 67 bands, cut to 2 * 2 = 4. Fewer than 16 rows divide to 0,
    // which the clamp raises to 1.
    const int count = std::clamp(rows / MinBandRows, 1, threads * BandsPerThread);
    if (threads <= 1 || count <= 1) {
        Replay(dst, area);
        return;
    }
    // A band ends where the same formula starts the next, so rows are neither skipped nor drawn
    // twice: 50 rows in 3 bands split at 0, 16, 33 and 50.
    BandPool::Instance().Run(threads, count, [&](int band) {
        Replay(dst, Rows(area, area.y0 + static_cast<int>(static_cast<std::int64_t>(rows) * band / count),
                         area.y0 + static_cast<int>(static_cast<std::int64_t>(rows) * (band + 1) / count)));
    });
}

bool RasterList::StartsByFilling(PixelBox whole) const {
    if (calls.empty() || calls.front().kind != Kind::Fill) return false;
    const PixelBox& box = calls.front().clip;
    return box.x0 <= whole.x0 && box.y0 <= whole.y0 && box.x1 >= whole.x1 && box.y1 >= whole.y1;
}

// Leaves out the indices and the source's size and stride, so different calls may share a hash;
// equal calls cannot differ in it, which is what the lookup in Changes needs.
std::uint64_t RasterList::Hash(const Call& c) const {
    Hasher h;
    h.Add(static_cast<std::uint64_t>(c.kind) | (static_cast<std::uint64_t>(c.textured) << 8));
    h.Add(static_cast<std::uint64_t>(c.colour));
    h.Add(c.clip);
    for (float v : {c.toPixel.a, c.toPixel.b, c.toPixel.c, c.toPixel.d, c.toPixel.tx, c.toPixel.ty, c.box.x0,
                    c.box.y0, c.box.x1, c.box.y1, c.map.u0, c.map.v0, c.map.u1, c.map.v1, c.tint.r, c.tint.g,
                    c.tint.b, c.tint.a})
        h.Add(v);
    h.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c.src.data)));
    h.Add(c.map.bounds);
    for (std::uint32_t k = 0; k < c.vertexCount; ++k) {
        const RasterVertex& v = vertices[c.firstVertex + k];
        h.Add(v.x), h.Add(v.y), h.Add(v.u), h.Add(v.v);
    }
    return h.h;
}

// The vertex and index offsets are not compared, only the counts and contents: the same call sits
// at another offset once something before it was added or removed.
bool RasterList::Same(const Call& a, const RasterList& other, const Call& b) const {
    using detail::Same;
    const Affine &p = a.toPixel, &q = b.toPixel;
    if (a.kind != b.kind || a.textured != b.textured || a.colour != b.colour || !Same(a.clip, b.clip) ||
        !Same(p.a, q.a) || !Same(p.b, q.b) || !Same(p.c, q.c) || !Same(p.d, q.d) || !Same(p.tx, q.tx) ||
        !Same(p.ty, q.ty) || !Same(a.box.x0, b.box.x0) || !Same(a.box.y0, b.box.y0) ||
        !Same(a.box.x1, b.box.x1) || !Same(a.box.y1, b.box.y1) || a.src.data != b.src.data ||
        a.src.width != b.src.width || a.src.height != b.src.height || a.src.stride != b.src.stride ||
        !Same(a.map.u0, b.map.u0) || !Same(a.map.v0, b.map.v0) || !Same(a.map.u1, b.map.u1) ||
        !Same(a.map.v1, b.map.v1) || !Same(a.map.bounds, b.map.bounds) || !Same(a.tint, b.tint) ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
        return false;
    for (std::uint32_t k = 0; k < a.vertexCount; ++k)
        if (!Same(vertices[a.firstVertex + k], other.vertices[b.firstVertex + k])) return false;
    for (std::uint32_t k = 0; k < a.indexCount; ++k)
        if (indices[a.firstIndex + k] != other.indices[b.firstIndex + k]) return false;
    return true;
}

// With A B C before and A X B C now, A matches, B is found one call further on in the new list,
// X's box is reported, and B and C match again.
std::vector<PixelBox> RasterList::Changes(const RasterList& before) const {
    // Walks both lists in order, taking the calls they share; at a difference it skips to the nearer of the
    // next old call that is this one, or the next new call that is that one (calls looked up by hash), so an
    // inserted or removed run costs only its own boxes.
    const std::vector<Call>& old = before.calls;
    auto hashes = [](const RasterList& list) {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> byHash;
        byHash.reserve(list.calls.size());
        for (std::size_t i = 0; i < list.calls.size(); ++i)
            byHash.emplace_back(list.Hash(list.calls[i]), static_cast<std::uint32_t>(i));
        return byHash;
    };
    std::vector<std::pair<std::uint64_t, std::uint32_t>> oldSorted = hashes(before), newSorted = hashes(*this);
    // The hashes again by call position, for the walk below; sorting loses that order.
    std::vector<std::uint64_t> oldHash(old.size()), newHash(calls.size());
    for (const auto& [h, i] : oldSorted) oldHash[i] = h;
    for (const auto& [h, i] : newSorted) newHash[i] = h;
    // Pairs sort by hash and then by position, so a search for (hash, from) lands on the first
    // candidate not yet passed.
    std::ranges::sort(oldSorted);
    std::ranges::sort(newSorted);
    // The first call at or after `from` in `in` that is `call` of `of`; `in.calls.size()` when there is none.
    auto next = [](const std::vector<std::pair<std::uint64_t, std::uint32_t>>& sorted, const RasterList& in,
                   std::size_t from, std::uint64_t hash, const RasterList& of, const Call& call) {
        auto at = std::ranges::lower_bound(sorted, std::pair{hash, static_cast<std::uint32_t>(from)});
        for (; at != sorted.end() && at->first == hash; ++at)
            if (in.Same(in.calls[at->second], of, call)) return static_cast<std::size_t>(at->second);
        return in.calls.size();
    };
    std::vector<PixelBox> boxes;
    auto changed = [&](const Call& c) { Cover(boxes, c.clip, MaxChanges); };
    std::size_t i = 0, j = 0;
    while (i < old.size() && j < calls.size()) {
        if (oldHash[i] == newHash[j] && before.Same(old[i], *this, calls[j])) {
            ++i, ++j;
            continue;
        }
        const std::size_t p = next(oldSorted, before, i, newHash[j], *this, calls[j]);
        const std::size_t q = next(newSorted, *this, j, oldHash[i], before, old[i]);
        // Skips the shorter run: p - i old calls that went away against q - j new ones that came
        // in. A tie drops the old ones.
        if (p < old.size() && (q >= calls.size() || p - i <= q - j)) {
            for (; i < p; ++i) changed(old[i]);
        } else if (q < calls.size()) {
            for (; j < q; ++j) changed(calls[j]);
        } else {
            // Neither call turns up later in the other list, as when a quad moved or changed
            // colour. Both boxes count: the old one to uncover what lay beneath, the new one to
            // draw.
            changed(old[i++]);
            changed(calls[j++]);
        }
    }
    // At most one list has calls left here, and none of them has a partner.
    for (; i < old.size(); ++i) changed(old[i]);
    for (; j < calls.size(); ++j) changed(calls[j]);
    return boxes;
}

// The three vectors must move together, since the calls hold offsets into the other two.
void RasterList::Swap(RasterList& other) noexcept {
    calls.swap(other.calls);
    vertices.swap(other.vertices);
    indices.swap(other.indices);
}

}  // namespace engine::detail
