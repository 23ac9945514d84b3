/*
 * Runs a small game server on a loopback port in its own thread, so that tests can talk to it over
 * real TCP. Bytes read by a session are joined into frames, unpacked, recorded and answered on the
 * io thread. Sessions belong to that thread, so the public methods that send or close post their
 * work to it; the recorded messages, counters and settings are shared under one mutex. WaitFor
 * sleeps on a generation number that recorded changes bump.
 */
#include "support/GameServerFixture.h"

#include <deque>
#include <future>
#include <nlohmann/json.hpp>
#include <set>

#include "net/Asio.h"
#include "net/FrameReassembler.h"
#include "net/MsgPackerBase.h"

using asio::ip::tcp;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

}  // namespace

struct GameServerFixture::Impl {
    // One client connection. Each pending operation holds a shared_ptr to it, so it outlives its
    // removal from the set until its handlers have run.
    struct Session : std::enable_shared_from_this<Session> {
        explicit Session(tcp::socket s, Impl& owner) : socket(std::move(s)), owner(owner) {}
        tcp::socket socket;
        Impl& owner;
        std::array<std::uint8_t, 4096> buffer{};
        // Keeps partial frames between reads, as one read may end inside a frame or hold several.
        FrameReassembler reassembler;
        std::deque<std::vector<std::uint8_t>> writes;

        void Read() {
            auto self = shared_from_this();
            socket.async_read_some(asio::buffer(buffer), [self](std::error_code ec, std::size_t n) {
                if (ec) {
                    // A peer's disconnect and our own Close both end here, since closing the
                    // socket completes the pending read with an error.
                    self->owner.Forget(self);
                    return;
                }
                self->reassembler.Feed(
                    std::span(self->buffer).first(n),
                    [&](std::vector<std::uint8_t> frame) { self->owner.OnFrame(self, frame); });
                // Reads again only after Feed is done, because the next read overwrites the
                // buffer.
                self->Read();
            });
        }
        void Write(std::vector<std::uint8_t> bytes) {
            writes.push_back(std::move(bytes));
            // A size of 1 means that nothing was being sent. Otherwise the running write's handler
            // picks this buffer up, which keeps frames from interleaving on the socket.
            if (writes.size() == 1) WriteNext();
        }
        void WriteNext() {
            auto self = shared_from_this();
            // The front buffer must stay alive until the handler runs; push_back on a deque does
            // not move it.
            asio::async_write(socket, asio::buffer(writes.front()), [self](std::error_code ec, std::size_t) {
                if (ec) return;
                self->writes.pop_front();
                if (!self->writes.empty()) self->WriteNext();
            });
        }
        void Close() {
            std::error_code ignored;
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
    };

    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::set<std::shared_ptr<Session>> sessions;  // io thread only
    std::thread thread;
    // Used on the io thread only.
    MsgPackerBase packer;

    mutable std::mutex lock;  // the fields below
    std::condition_variable changed;
    std::uint64_t generation = 0;  // bumped by every change WaitFor may be waiting on
    std::vector<MsgBase> received;
    int accepted = 0;
    int open = 0;
    std::int64_t serverTime = 1'600'000'000'000;
    bool silent = false;
    bool echoToSender = false;

    void Accept() {
        acceptor.async_accept([this](std::error_code ec, tcp::socket socket) {
            // Returning without a new Accept ends the accept loop.
            if (ec) return;  // closed by RefuseConnections or the destructor
            auto session = std::make_shared<Session>(std::move(socket), *this);
            sessions.insert(session);
            {
                std::lock_guard guard(lock);
                ++accepted;
                ++open;
                ++generation;
            }
            changed.notify_all();
            session->Read();
            // One accept is pending at a time, so each handler must start the next.
            Accept();
        });
    }

    void Forget(const std::shared_ptr<Session>& s) {
        // A session can arrive here twice, first from DropAll and then from its failed read. Only
        // the call that erases it may lower the open count.
        if (!sessions.erase(s)) return;
        s->Close();
        {
            std::lock_guard guard(lock);
            --open;
            ++generation;
        }
        changed.notify_all();
    }

    std::vector<std::uint8_t> Frame(const MsgBase& msg) {
        std::vector<std::uint8_t> out;
        FrameReassembler::AppendFrame(*packer.Pack(msg), out);
        return out;
    }

    void OnFrame(const std::shared_ptr<Session>& from, const std::vector<std::uint8_t>& frame) {
        auto msg = packer.UnPack(frame);
        // A frame that does not unpack is neither recorded nor answered.
        if (!msg) return;
        bool quiet;
        std::int64_t now;
        {
            std::lock_guard guard(lock);
            received.push_back(*msg);
            ++generation;
            // The settings are copied so that the lock is free before the reply is built and sent.
            quiet = silent;
            now = serverTime;
        }
        changed.notify_all();
        // Silence stops only the replies; the message has already been recorded.
        if (quiet) return;
        std::string text(msg->Data.begin(), msg->Data.end());
        switch (msg->Code) {
            case 5:  // heartbeat: an empty reply carrying the server's clock
                from->Write(Frame(MsgBase(5, 0, msg->MsgId, now, {})));
                break;
            case 2:  // login
                from->Write(Frame(MsgBase(2, 0, msg->MsgId, now, Bytes(R"({"SC":1,"EC":0,"EM":null})"))));
                break;
            case 37: {  // bingo broadcast: relayed as a server notification
                // ordered_json keeps the keys in the order written here.
                nlohmann::ordered_json note = {{"SC", 2}, {"EC", 0}, {"EM", nullptr}, {"A", text}};
                auto bytes = Frame(MsgBase(37, 0, 0, now, Bytes(note.dump())));
                bool echo;
                {
                    std::lock_guard guard(lock);
                    echo = echoToSender;
                }
                for (const auto& s : sessions)
                    if (s != from || echo) s->Write(bytes);
                break;
            }
            default: {  // anything else is answered with its own id, the text echoed as "A"
                nlohmann::ordered_json reply = {{"SC", 1}, {"EC", 0}, {"EM", nullptr}, {"A", text}};
                from->Write(Frame(MsgBase(msg->Code, msg->Type, msg->MsgId, now, Bytes(reply.dump()))));
            }
        }
    }

    void ToAll(std::vector<std::uint8_t> bytes) {
        // The sessions may be touched only on the io thread, so the caller returns before the
        // bytes are sent.
        asio::post(io, [this, bytes = std::move(bytes)] {
            for (const auto& s : sessions) s->Write(bytes);
        });
    }
};

GameServerFixture::GameServerFixture() : impl(std::make_unique<Impl>()) {
    // Port 0 lets the system choose a free port, which can be read back only after bind.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl->acceptor.open(endpoint.protocol());
    impl->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl->acceptor.bind(endpoint);
    impl->acceptor.listen();
    port = impl->acceptor.local_endpoint().port();
    // Has to come before run(), which would return at once with no work pending.
    impl->Accept();
    impl->thread = std::thread([this] { impl->io.run(); });
}

GameServerFixture::~GameServerFixture() {
    // Posted because the acceptor and the sessions are in use on the io thread.
    asio::post(impl->io, [this] {
        std::error_code ignored;
        impl->acceptor.close(ignored);
        for (const auto& s : impl->sessions) s->Close();
        impl->sessions.clear();
    });
    // With the acceptor and every session closed nothing is left pending, so run() returns by itself.
    if (impl->thread.joinable()) impl->thread.join();
}

std::vector<MsgBase> GameServerFixture::Received() const {
    // Returns a copy, as the io thread may append at any moment.
    std::lock_guard guard(impl->lock);
    return impl->received;
}

int GameServerFixture::ReceivedCount(int code) const {
    std::lock_guard guard(impl->lock);
    int n = 0;
    for (const auto& m : impl->received) n += m.Code == code;
    return n;
}

int GameServerFixture::Accepted() const {
    std::lock_guard guard(impl->lock);
    return impl->accepted;
}

int GameServerFixture::OpenSessions() const {
    std::lock_guard guard(impl->lock);
    return impl->open;
}

// Returns true as soon as the predicate holds, or its last value at the timeout. The predicate is
// evaluated again only after a generation change or at the deadline.
bool GameServerFixture::WaitFor(const std::function<bool()>& pred, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock guard(impl->lock);
    while (true) {
        // Taken before the predicate runs, so a change that arrives during the check makes the
        // wait below return at once.
        auto seen = impl->generation;
        // The predicate usually calls getters that take this same non-recursive mutex, so it must
        // run unlocked.
        guard.unlock();
        if (pred()) return true;
        guard.lock();
        if (!impl->changed.wait_until(guard, deadline, [&] { return impl->generation != seen; })) {
            guard.unlock();
            return pred();
        }
    }
}

void GameServerFixture::SetServerTime(std::int64_t ms) {
    std::lock_guard guard(impl->lock);
    impl->serverTime = ms;
}

void GameServerFixture::SetEchoToSender(bool echo) {
    std::lock_guard guard(impl->lock);
    impl->echoToSender = echo;
}

void GameServerFixture::GoSilent(bool silent) {
    std::lock_guard guard(impl->lock);
    impl->silent = silent;
}

std::vector<std::uint8_t> GameServerFixture::FrameOf(const MsgBase& msg) {
    // A packer of its own, because this runs on the caller's thread while the shared one serves
    // the io thread.
    MsgPackerBase packer;
    std::vector<std::uint8_t> out;
    FrameReassembler::AppendFrame(*packer.Pack(msg), out);
    return out;
}

void GameServerFixture::Send(const MsgBase& msg) {
    impl->ToAll(FrameOf(msg));
}

void GameServerFixture::SendRaw(std::vector<std::uint8_t> bytes) {
    impl->ToAll(std::move(bytes));
}

void GameServerFixture::SendGarbage() {
    // A 20-byte frame whose header announces a body of 65535 bytes that the frame does not hold.
    std::vector<std::uint8_t> bytes = {20, 0};
    // 14 filler bytes, the two length bytes and four more make the announced 20; the two prefix
    // bytes are not counted.
    bytes.insert(bytes.end(), 14, 0xA5);
    bytes.insert(bytes.end(), {0xFF, 0xFF, 1, 2, 3, 4});
    impl->ToAll(std::move(bytes));
}

void GameServerFixture::CloseMidFrame() {
    auto frame = FrameOf(MsgBase(37, 0, 1, 0, Bytes(R"({"SC":2,"A":"cut"})")));
    frame.resize(frame.size() / 2);
    asio::post(impl->io, [this, frame] {
        for (const auto& s : impl->sessions) {
            std::error_code ignored;
            // A blocking write, so the half frame has been handed to the socket before Close. A
            // queued one would be cut off by it.
            asio::write(s->socket, asio::buffer(frame), ignored);
            s->Close();
        }
        {
            std::lock_guard guard(impl->lock);
            // Must come before the clear, which loses the size. The failed reads that follow find
            // no session to erase and so do not lower the count again.
            impl->open -= static_cast<int>(impl->sessions.size());
            ++impl->generation;
        }
        impl->sessions.clear();
        impl->changed.notify_all();
    });
}

void GameServerFixture::SendOverlongFrame(const MsgBase& msg) {
    auto frame = FrameOf(msg);
    // The prefix does not count its own two bytes and is stored low byte first: a 302-byte frame
    // announces 300, written as 0x2C, 0x01.
    std::size_t announced = frame.size() - 2;
    frame.insert(frame.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x00});  // runs past the announced length
    frame[0] = static_cast<std::uint8_t>(announced & 0xFF);
    frame[1] = static_cast<std::uint8_t>(announced >> 8);
    impl->ToAll(std::move(frame));
}

void GameServerFixture::DropAll() {
    asio::post(impl->io, [this] {
        // Iterates over a copy, because Forget erases from the set itself.
        auto all = impl->sessions;
        for (const auto& s : all) impl->Forget(s);
    });
}

// Sessions already open stay connected; only new ones are turned away.
void GameServerFixture::RefuseConnections() {
    std::promise<void> done;
    asio::post(impl->io, [this, &done] {
        std::error_code ignored;
        impl->acceptor.close(ignored);
        done.set_value();
    });
    // Waiting makes the refusal effective on return and keeps the promise alive for the handler.
    // Called on the io thread, it would block forever.
    done.get_future().wait();
}
