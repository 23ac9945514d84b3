// Frame pack and unpack throughput (small and gzipped bodies) and a loopback login round trip.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "net/Asio.h"
#include "net/FrameReassembler.h"
#include "net/MsgPackerBase.h"
#include "net/SocketClient.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Repeats the 78-byte record until n is reached, then cuts: for 1024, 14 copies make 1092 bytes,
// trimmed to 1024. The end may fall inside a record, and such repetitive text compresses very
// well.
Bytes Body(std::size_t n) {
    std::string json = R"({"UniqueId":"A1B2C3D4E5F6","GameId":"g-1001","Name":"G_123456","HeadPic":"05"})";
    Bytes out;
    while (out.size() < n) out.insert(out.end(), json.begin(), json.end());
    out.resize(n);
    return out;
}

void BM_Pack(benchmark::State& state) {
    MsgPackerBase packer;
    MsgBase msg(37, 0, 1, 1'700'000'000'000, Body(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(packer.Pack(msg));
    // Counts body bytes before packing, so the throughput of a gzipped body is that of its
    // unpacked size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Pack)->Arg(64)->Arg(1024)->Arg(8192);  // 8192 is gzipped

void BM_UnpackFramedStream(benchmark::State& state) {
    MsgPackerBase packer;
    Bytes stream;
    for (int i = 0; i < 64; ++i)
        FrameReassembler::AppendFrame(*packer.Pack(MsgBase(37, 0, i, 0, Body(static_cast<std::size_t>(state.range(0))))),
                                      stream);
    for (auto _ : state) {
        // A new reassembler for each pass, so no partial frame is carried from one pass to the
        // next.
        FrameReassembler reassembler;
        int count = 0;
        // The stream arrives in pieces of 8192 bytes, the last one shorter, cut without regard to
        // where frames end.
        for (std::size_t at = 0; at < stream.size(); at += 8192)
            reassembler.Feed(std::span(stream).subspan(at, std::min<std::size_t>(8192, stream.size() - at)),
                             [&](Bytes frame) { count += packer.UnPack(frame).has_value(); });
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 64);
}
BENCHMARK(BM_UnpackFramedStream)->Arg(64)->Arg(1024)->Arg(8192);

// A login answerer on 127.0.0.1: replies to each frame with a login reply of the same id.
class LoginServer {
public:
    // Port 0 lets the system pick a free port, which Port() then reads back. The accept is queued
    // before the thread starts, since io.run() returns at once when it has no work. Only one
    // client is accepted.
    LoginServer() : acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        acceptor.async_accept([this](std::error_code ec, asio::ip::tcp::socket s) {
            if (ec) return;
            socket = std::make_unique<asio::ip::tcp::socket>(std::move(s));
            Read();
        });
        thread = std::thread([this] { io.run(); });
    }
    // The sockets are closed on the io thread, which is the one using them. That cancels the
    // pending accept or read, whose handler returns on its error without queuing another, so run()
    // ends and the join returns.
    ~LoginServer() {
        asio::post(io, [this] {
            std::error_code ignored;
            acceptor.close(ignored);
            if (socket) socket->close(ignored);
        });
        thread.join();
    }
    int Port() const { return acceptor.local_endpoint().port(); }

private:
    // Each completed read queues the next one only after its bytes are fed, so the shared buffer
    // is never overwritten while in use.
    void Read() {
        socket->async_read_some(asio::buffer(buffer), [this](std::error_code ec, std::size_t n) {
            if (ec) return;
            reassembler.Feed(std::span(buffer).first(n), [&](Bytes frame) {
                auto msg = packer.UnPack(frame);
                if (!msg) return;
                std::string ok = R"({"SC":1,"EC":0,"EM":null})";
                // AppendFrame adds to the end, so without this the previous reply would be sent
                // again.
                reply.clear();
                FrameReassembler::AppendFrame(*packer.Pack(MsgBase(2, 0, msg->MsgId, 0, Bytes(ok.begin(), ok.end()))),
                                              reply);
                asio::write(*socket, asio::buffer(reply));
            });
            Read();
        });
    }
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    std::unique_ptr<asio::ip::tcp::socket> socket;
    std::array<std::uint8_t, 8192> buffer{};
    FrameReassembler reassembler;
    MsgPackerBase packer;
    Bytes reply;
    // Started in the constructor's body, when the members its handlers use are already built.
    std::thread thread;
};

void BM_LoopbackLoginRoundTrip(benchmark::State& state) {
    LoginServer server;
    std::mutex lock;
    std::condition_variable changed;
    int connected = 0, replies = 0;
    // Code 100 counts as connected and 105 as a reply; both counters are guarded by the lock that
    // the waits below hold.
    SocketClient client([&](int code, Bytes) {
        std::lock_guard guard(lock);
        connected += code == 100;
        replies += code == 105;
        changed.notify_all();
    });
    client.ConnectServer("127.0.0.1", server.Port());
    {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return connected == 1; });
    }
    MsgPackerBase packer;
    std::string login = R"({"GameId":"g-1001","AppId":"com.example.bingo"})";
    auto packed = *packer.Pack(MsgBase(2, 0, 1, 0, Bytes(login.begin(), login.end())));
    int expected = 0;
    for (auto _ : state) {
        client.WriteMessage(packed);
        ++expected;
        std::unique_lock guard(lock);
        // Waits for this message's reply before the next is written, so one message is in flight
        // at a time and the result is latency.
        changed.wait(guard, [&] { return replies == expected; });
    }
    client.OnRemove();
}
// Real time, because this thread sleeps through most of the round trip and its CPU time would
// leave that out.
BENCHMARK(BM_LoopbackLoginRoundTrip)->UseRealTime();

}  // namespace
