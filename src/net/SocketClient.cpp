/*
 * Runs one current TCP connection at a time on an io_context served by the pool threads, and
 * reports its life as numbered events. ConnectServer closes the old connection, then resolves,
 * connects and reads in a loop on the new one's strand; WriteMessage queues frames on the same
 * strand. The state is checked and its event emitted under one lock, so a replaced connection
 * stays silent. The sink runs with that lock held and must not call back into this class.
 */
#include "net/SocketClient.h"

#include <array>
#include <deque>

#include "net/Asio.h"
#include "net/FrameReassembler.h"
#include "net/NetLog.h"

using asio::ip::tcp;

// The work guard keeps run() from returning while no operation is pending; without it the threads
// would end before the first connect.
struct SocketClient::Pool {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
};

// Handlers hold the connection by shared_ptr, so its socket and buffers outlive its replacement
// until the last pending handler is gone. The strand is declared before the resolver and socket
// because both are built from it.
struct SocketClient::Connection {
    explicit Connection(asio::io_context& io, std::uint64_t id)
        : id(id), strand(asio::make_strand(io)), resolver(strand), socket(strand) {}

    const std::uint64_t id;
    asio::strand<asio::io_context::executor_type> strand;  // every socket operation runs on it
    tcp::resolver resolver;
    tcp::socket socket;
    State state = State::Connecting;  // guarded by SocketClient::lock
    std::array<std::uint8_t, MAX_READ> byteBuffer{};
    FrameReassembler reassembler;                  // used by the read completion only
    std::deque<std::vector<std::uint8_t>> writes;  // on the strand; front is being written
};

SocketClient::SocketClient(EventSink sink, int poolThreads)
    : pool(std::make_unique<Pool>()), sink(std::move(sink)) {
    for (int i = 0; i < std::max(1, poolThreads); ++i) threads.emplace_back([this] { RunPool(); });
}

SocketClient::~SocketClient() {
    OnRemove();
}

void SocketClient::RunPool() {
    for (;;) {
        // An exception from a handler leaves run(), so the loop enters it again and the thread
        // stays in the pool. A normal return means the pool was stopped.
        try {
            pool->io.run();
            return;
        } catch (const std::exception& e) {
            NetLog::Exception(std::string("SocketClient pool callback failed: ") + e.what());
        } catch (...) {
            NetLog::Exception("SocketClient pool callback failed");
        }
    }
}

void SocketClient::OnRegister() {}

// Must not run on a pool thread, which would then join itself. The empty check lets the destructor
// follow an explicit call without doing the work twice.
void SocketClient::OnRemove() {
    Close();
    if (threads.empty()) return;
    pool->work.reset();
    pool->io.stop();
    for (auto& t : threads)
        if (t.joinable()) t.join();
    threads.clear();
}

// A std::exception from the sink ends here, so the caller carries on: OnConnect, for one, still
// starts reading.
void SocketClient::Emit(int code, std::vector<std::uint8_t> data) {
    try {
        if (sink) sink(code, std::move(data));
    } catch (const std::exception& e) {
        NetLog::Exception(std::string("SocketClient event ") + std::to_string(code) + " failed: " + e.what());
    }
}

void SocketClient::Close() {
    std::lock_guard guard(lock);
    if (!current || current->state == State::Closed) return;
    int event = current->state == State::Connecting ? 101 : 103;
    // Set before the shutdown, so that the operations it cancels find the connection closed and
    // emit no second event.
    current->state = State::Closed;
    ShutDown(current);
    Emit(event);
}

void SocketClient::ShutDown(const std::shared_ptr<Connection>& c) {
    // Posted because an asio socket is not thread-safe and Close may run on a thread outside the
    // strand.
    asio::post(c->strand, [c] {
        std::error_code ignored;
        c->resolver.cancel();
        c->socket.shutdown(tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        c->writes.clear();
    });
}

bool SocketClient::EndIfCurrent(const std::shared_ptr<Connection>& c, State expected, int event,
                                const std::string& why) {
    {
        std::lock_guard guard(lock);
        if (c == current && c->state == expected) {
            c->state = State::Closed;
            ShutDown(c);
            Emit(event);
            return true;
        }
    }
    NetLog::Log("SocketClient: connection " + std::to_string(c->id) + " ended late (" + why + "); ignored");
    return false;
}

void SocketClient::ConnectServer(const std::string& host, int port) {
    // The old connection's closing event is emitted here, ahead of any event of the new one.
    Close();
    std::shared_ptr<Connection> c;
    {
        std::lock_guard guard(lock);
        c = std::make_shared<Connection>(pool->io, nextId++);
        current = c;
    }
    asio::post(c->strand, [this, c, host, port] {
        c->resolver.async_resolve(
            host, std::to_string(port), [this, c](std::error_code ec, tcp::resolver::results_type results) {
                if (ec || results.empty()) {
                    if (EndIfCurrent(c, State::Connecting, 101, ec ? ec.message() : "no address"))
                        NetLog::Error("host invalid");
                    return;
                }
                asio::async_connect(c->socket, results, [this, c](std::error_code ec2, const tcp::endpoint&) {
                    OnConnect(c, ec2);
                });
            });
    });
}

void SocketClient::OnConnect(const std::shared_ptr<Connection>& c, std::error_code ec) {
    if (ec) {
        if (EndIfCurrent(c, State::Connecting, 101, ec.message()))
            NetLog::Exception("SocketClient connect failed: " + ec.message());
        return;
    }
    {
        std::lock_guard guard(lock);
        if (c != current || c->state != State::Connecting) return;  // closed or replaced meanwhile
        std::error_code ignored;
        c->socket.set_option(tcp::no_delay(true), ignored);  // short messages leave at once
        c->state = State::Open;
        // Emitted before the first read starts, so 100 precedes every 105 of this connection.
        Emit(100);
    }
    StartRead(c);
}

void SocketClient::StartRead(const std::shared_ptr<Connection>& c) {
    // One read is pending at a time; the next starts after OnRead has used the bytes, so
    // byteBuffer is never overwritten early.
    c->socket.async_read_some(asio::buffer(c->byteBuffer),
                              [this, c](std::error_code ec, std::size_t n) { OnRead(c, ec, n); });
}

void SocketClient::OnRead(const std::shared_ptr<Connection>& c, std::error_code ec, std::size_t n) {
    // An orderly close by the peer arrives as eof and gives 104; other errors give 103.
    if (ec == asio::error::eof || (!ec && n < 1)) {
        OnDisconnected(c, DisType::Disconnect, "bytesRead < 1");
        return;
    }
    if (ec) {
        OnDisconnected(c, DisType::Exception, ec.message());
        return;
    }
    try {
        // One read may complete several frames or none. The state is checked for each frame, since
        // Close can come between two of them.
        c->reassembler.Feed(std::span(c->byteBuffer).first(n), [&](std::vector<std::uint8_t> frame) {
            std::lock_guard guard(lock);
            if (c == current && c->state == State::Open) Emit(105, std::move(frame));
        });
    } catch (const std::exception& e) {
        OnDisconnected(c, DisType::Exception, e.what());
        return;
    }
    {
        std::lock_guard guard(lock);
        if (c->state != State::Open) return;
    }
    StartRead(c);
}

void SocketClient::OnDisconnected(const std::shared_ptr<Connection>& c, DisType type,
                                  const std::string& why) {
    int event = type == DisType::Exception ? 103 : 104;
    if (EndIfCurrent(c, State::Open, event, why)) NetLog::Exception("SocketClient connection lost: " + why);
}

void SocketClient::WriteMessage(std::span<const std::uint8_t> message) {
    std::vector<std::uint8_t> frame;
    frame.reserve(message.size() + 2);
    if (!FrameReassembler::AppendFrame(message, frame)) {
        NetLog::Error("SocketClient: a message of " + std::to_string(message.size()) +
                      " bytes does not fit a frame; not sent");
        return;
    }
    std::lock_guard guard(lock);
    if (!current || current->state != State::Open) {
        NetLog::Warning("client.connected----->>false");
        return;
    }
    auto c = current;
    // Posted with the lock still held, so messages from different threads are queued in the order
    // they passed the check, and go to the connection that was open then.
    asio::post(c->strand, [this, c, frame = std::move(frame)]() mutable {
        if (!c->socket.is_open()) return;
        c->writes.push_back(std::move(frame));
        // Only a push onto an empty queue starts a write, as two writes at once could mix their
        // bytes. Of three messages queued while idle, the first makes the size 1 and starts; the
        // others wait for WriteNext to reach them.
        if (c->writes.size() == 1) WriteNext(c);
    });
}

void SocketClient::WriteNext(const std::shared_ptr<Connection>& c) {
    // The buffer only refers to the front frame's bytes, so the frame stays queued until the write
    // completes.
    asio::async_write(c->socket, asio::buffer(c->writes.front()), [this, c](std::error_code ec, std::size_t) {
        if (ec) {
            // The read side notices a dead link; a write failure only leaves a trace.
            NetLog::Exception("SocketClient write failed: " + ec.message());
            c->writes.clear();
            return;
        }
        // ShutDown may have emptied the queue before this handler ran.
        if (!c->writes.empty()) c->writes.pop_front();
        if (!c->writes.empty()) WriteNext(c);
    });
}

bool SocketClient::Connected() const {
    std::lock_guard guard(lock);
    return current && current->state == State::Open;
}
