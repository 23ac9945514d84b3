#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Text.h"

namespace engine::detail {

namespace {

using text::EqualsNoCase;
using text::LowerChar;
using text::Trim;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

// Gives -1 for anything but a hex digit, so callers use the sign as the validity test: 'B' is
// lowered to 'b' and gives 11, 'g' gives -1.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = LowerChar(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// As libcurl sends an address: control bytes and spaces are refused, bytes above 0x7e become %xx in the path
// and stay as they are in the query.
bool EncodeTarget(std::string_view in, bool query, std::string& out) {
    static const char digits[] = "0123456789abcdef";
    for (char ch : in) {
        // Compared as unsigned: where char is signed, a byte such as 0xC3 would be negative and be
        // refused as a control byte. In a path it comes out as %c3. A '%' already in the address
        // passes through, so existing escapes are not escaped twice.
        auto c = static_cast<unsigned char>(ch);
        // The refusal may leave part of the text in out; ParseHttpUrl drops its whole result in
        // that case.
        if (c <= 0x20 || c == 0x7f) return false;
        if (c > 0x7e && !query) {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += ch;
        }
    }
    return true;
}

// RFC 3986's removal of "." and ".." segments, as libcurl does to a path before sending it.
std::string RemoveDotSegments(std::string_view path) {
    // Segments are the pieces between slashes, so a path with a leading slash puts an empty
    // segment first. "/a/b/../c" gives "", "a", "b"; the ".." drops "b", "c" follows, and joining
    // gives "/a/c".
    std::vector<std::string_view> kept;
    bool trailingSlash = false;
    std::size_t i = 0;
    // The bound includes path.size() so that the empty piece after a final slash is kept: "/a/"
    // gives "", "a", "" and joins back to "/a/". An empty path gives one empty segment and ends up
    // as "/".
    while (i <= path.size()) {
        std::size_t slash = path.find('/', i);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(i, slash - i);
        bool last = slash == path.size();
        if (segment == ".") {
            trailingSlash = last;
        } else if (segment == "..") {
            // The first segment stays whatever comes, so ".." cannot climb above the root: "/../x"
            // becomes "/x".
            if (kept.size() > 1) kept.pop_back();
            trailingSlash = last;
        } else {
            kept.push_back(segment);
            trailingSlash = false;
        }
        i = slash + 1;
    }
    std::string out;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (k > 0) out += '/';
        out += kept[k];
    }
    // A path that ends in a dot segment names a directory and keeps its slash: "/a/b/.." becomes
    // "/a/", not "/a".
    if (trailingSlash && (out.empty() || out.back() != '/')) out += '/';
    if (out.empty() || out[0] != '/') out.insert(out.begin(), '/');
    return out;
}

bool ValidHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

}  // namespace

// Puts back the brackets that ParseHttpUrl took off an IPv6 host, and names the port only when it
// is not 80: host ::1 with port 8080 gives "[::1]:8080".
std::string HttpUrl::HostHeader() const {
    std::string h = ipv6 ? "[" + host + "]" : host;
    if (port != 80) h += ":" + std::to_string(port);
    return h;
}

std::string UrlScheme(std::string_view url) {
    // As libcurl reads an address that may lack one: a scheme is only ever followed by "://".
    std::size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok) return "";
        scheme += LowerChar(c);
    }
    return scheme;
}

// Returns nothing on failure, with the reason in *error. *forCurl becomes true only for the two
// forms that libcurl may still handle, user names and non-ASCII hosts; for other failures it stays
// false.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::string* error, bool* forCurl) {
    auto fail = [&](const char* why) -> std::optional<HttpUrl> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (forCurl) *forCurl = false;
    if (!StartsWithNoCase(url, "http://")) return fail("not an http:// address");
    std::string_view rest = url.substr(7);
    std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    if (authority.find('@') != std::string_view::npos) {
        if (forCurl) *forCurl = true;
        return fail("user names in addresses are left to libcurl");
    }
    HttpUrl out;
    std::string_view portText;
    if (!authority.empty() && authority[0] == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return fail("bad IPv6 address in the URL");
        out.host = std::string(authority.substr(1, close - 1));
        out.ipv6 = true;
        // The parsed bytes are thrown away; the call only checks the spelling, and
        // HostLookup::Start parses the text again.
        in6_addr probe{};
        if (inet_pton(AF_INET6, out.host.c_str(), &probe) != 1) return fail("bad IPv6 address in the URL");
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') return fail("bad port in the URL");
            portText = after.substr(1);
        }
    } else {
        // Without a colon the whole authority is the host. With a colon and nothing after it,
        // portText stays empty and the port keeps its default.
        std::size_t colon = authority.rfind(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
        for (char c : out.host) {
            if (static_cast<unsigned char>(c) > 0x7f) {
                if (forCurl) *forCurl = true;  // an international name: libcurl converts it
                return fail("international host names are left to libcurl");
            }
            if (!ValidHostChar(c)) return fail("bad host name in the URL");
        }
    }
    if (out.host.empty()) return fail("no host part in the URL");
    if (!portText.empty()) {
        // Five digits at most keep the sum far inside an int; 99999 passes here and is refused by
        // the range check below.
        if (portText.size() > 5) return fail("bad port in the URL");
        int port = 0;
        for (char c : portText) {
            if (c < '0' || c > '9') return fail("bad port in the URL");
            port = port * 10 + (c - '0');
        }
        if (port > 65535) return fail("bad port in the URL");
        out.port = port;
    }
    // The fragment is dropped, since it is not sent to a server. Only the part before '?' has its
    // dot segments removed; the query keeps its '?' and any dots.
    std::string_view pathAndQuery = tail.substr(0, tail.find('#'));
    std::size_t question = pathAndQuery.find('?');
    std::string path = RemoveDotSegments(pathAndQuery.substr(0, question));
    out.target.clear();
    if (!EncodeTarget(path, false, out.target)) return fail("URL using bad/illegal format");
    if (question != std::string_view::npos && !EncodeTarget(pathAndQuery.substr(question), true, out.target))
        return fail("URL using bad/illegal format");
    return out;
}

std::string ResolveLocation(std::string_view base, std::string_view location) {
    std::string loc(Trim(location));
    if (!UrlScheme(loc).empty()) return loc;
    // The scheme and authority of the base.
    std::size_t schemeEnd = base.find("://");
    std::size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    std::size_t authorityEnd = base.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string_view::npos) authorityEnd = base.size();
    std::string_view origin = base.substr(0, authorityEnd);
    if (loc.rfind("//", 0) == 0) return std::string(base.substr(0, authorityStart - 2)) + loc;
    if (!loc.empty() && loc[0] == '/') return std::string(origin) + loc;
    std::string_view basePath = base.substr(authorityEnd);
    basePath = basePath.substr(0, basePath.find_first_of("?#"));
    // An empty value means the base itself without its query and fragment.
    if (loc.empty()) return std::string(origin) + std::string(basePath);
    if (loc[0] == '?') return std::string(origin) + std::string(basePath) + loc;
    std::size_t lastSlash = basePath.rfind('/');
    // A base with no path counts as the root, which keeps a slash between the host and the
    // relative name.
    std::string dir = lastSlash == std::string_view::npos ? "/" : std::string(basePath.substr(0, lastSlash + 1));
    return std::string(origin) + dir + loc;
}

std::optional<std::string> FileUrlPath(std::string_view url, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!StartsWithNoCase(url, "file://")) return fail("not a file:// address");
    std::string_view rest = url.substr(7);
    std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return fail("no path in the file:// address");
    std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !EqualsNoCase(host, "localhost") && host != "127.0.0.1")
        return fail("invalid file://hostname/, expected localhost or 127.0.0.1 or none");
    std::string_view encoded = rest.substr(slash);
    // Cut before decoding, so a literal '?' ends the path while "%3F" becomes a question mark
    // inside it.
    encoded = encoded.substr(0, encoded.find_first_of("?#"));
    std::string path;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        // A '%' without two hex digits after it is kept as an ordinary character.
        if (c == '%' && i + 2 < encoded.size() && HexValue(encoded[i + 1]) >= 0 && HexValue(encoded[i + 2]) >= 0) {
            c = static_cast<char>(HexValue(encoded[i + 1]) * 16 + HexValue(encoded[i + 2]));
            i += 2;
        }
        // Tested after decoding, so "%00" is caught as well. In a C string the zero byte would end
        // the path early and name another file.
        if (c == '\0') return fail("a file:// path may not hold a zero byte");
        path += c;
    }
    return path;
}

// Writes each part as a boundary line, its headers, an empty line and the bytes, then the closing
// boundary with "--" after it. The boundary goes in as given, so the caller must pick one that no
// part's bytes contain. Only parts with a file name get a Content-Type.
std::string MultipartBody(const std::vector<FormPart>& parts, const std::string& boundary) {
    // Quotes and line breaks in names are percent-escaped, as libcurl does, so no name can end its header.
    auto quoted = [](const std::string& s) {
        std::string out = "\"";
        for (char c : s) {
            if (c == '"')
                out += "%22";
            else if (c == '\r')
                out += "%0D";
            else if (c == '\n')
                out += "%0A";
            else
                out += c;
        }
        return out + "\"";
    };
    std::string body;
    for (const FormPart& p : parts) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + quoted(p.name);
        if (!p.fileName.empty()) body += "; filename=" + quoted(p.fileName);
        body += "\r\n";
        if (!p.fileName.empty()) {
            std::string type = p.contentType;
            // A line break in the type would end its header line and start another, so both break
            // characters are taken out; if nothing is left, the default type is used.
            std::erase_if(type, [](char c) { return c == '\r' || c == '\n'; });
            body += "Content-Type: " + (type.empty() ? std::string("application/octet-stream") : type) + "\r\n";
        }
        body += "\r\n";
        // A part with null bytes is still written, with an empty value.
        if (p.bytes) body.append(reinterpret_cast<const char*>(p.bytes->data()), p.bytes->size());
        body += "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

// ---- the response reader ----

bool HttpResponseReader::Fail(std::string why) {
    // Final: Feed and End do nothing more in this state. The result is always false so that
    // callers can fail and return in one statement.
    state = State::Failed;
    error = std::move(why);
    body.clear();  // a failed response has no body, whatever part of it came
    body.shrink_to_fit();
    return false;
}

// Searches from the back, so of several headers with the same name the last one received wins.
// Case does not matter.
std::optional<std::string> HttpResponseReader::Header(std::string_view name) const {
    for (auto it = headers.rbegin(); it != headers.rend(); ++it)
        if (EqualsNoCase(it->first, name)) return it->second;
    return std::nullopt;
}

bool HttpResponseReader::Append(const char* data, std::size_t size) {
    // Counts body bytes after chunk framing has been removed, including those refused just below.
    received += size;
    // Compares with the room left rather than adding sizes, which could wrap around. With maxBody
    // 10 and 8 bytes held, 3 more exceed the room of 2 and fail. The min keeps the subtraction
    // from going below zero.
    if (size > maxBody - std::min(maxBody, body.size()) || body.size() > maxBody) {
        tooLarge = true;
        return Fail("body larger than " + std::to_string(maxBody) + " bytes");
    }
    body.insert(body.end(), data, data + size);
    return true;
}

// Reads up to a line feed into `line` (without it or a carriage return before it); false while incomplete.
bool HttpResponseReader::Line(std::string& out, const char*& data, const char* end, std::size_t cap,
                              const char* what) {
    // A partial line stays in out between calls, so the caller clears it only after using a
    // complete one. False means either incomplete or failed; callers tell them apart by looking at
    // state.
    const char* feed = static_cast<const char*>(std::memchr(data, '\n', static_cast<std::size_t>(end - data)));
    const char* stop = feed ? feed : end;
    if (out.size() + static_cast<std::size_t>(stop - data) > cap) {
        Fail(std::string(what) + " longer than " + std::to_string(cap) + " bytes");
        data = end;
        return false;
    }
    out.append(data, stop);
    data = feed ? feed + 1 : end;
    if (!feed) return false;
    // Done once the whole line is there, so a carriage return that came in an earlier piece is
    // removed too.
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return true;
}

// Reads one complete head and picks the state that reads what follows. After an interim reply it
// returns true with the state still Head, and Feed goes on to the next head.
bool HttpResponseReader::TakeHead() {
    // The status line: "HTTP/1.x NNN reason".
    std::size_t eol = head.find('\n');
    std::string_view statusLine = Trim(std::string_view(head).substr(0, eol));
    // The shortest line accepted, such as "HTTP/1.1 200", has 12 characters; this length check is
    // what allows the fixed indexes up to 11 below.
    if (statusLine.size() < 12 || statusLine.substr(0, 7) != "HTTP/1." || statusLine[7] < '0' ||
        statusLine[7] > '9' || statusLine[8] != ' ')
        return Fail("unsupported HTTP version or malformed status line in the response");
    long code = 0;
    for (int i = 9; i < 12; ++i) {
        char c = statusLine[i];
        if (c < '0' || c > '9') return Fail("malformed status line in the response");
        code = code * 10 + (c - '0');
    }
    if (statusLine.size() > 12 && statusLine[12] != ' ') return Fail("malformed status line in the response");
    if (code < 100) return Fail("malformed status line in the response");
    if (code < 200) {
        if (code == 101) return Fail("the server switched protocols unasked");
        // Sixteen interim replies are accepted and the seventeenth fails, so a server cannot hold
        // a request open with them without end.
        if (++interim > 16) return Fail("too many interim replies");
        return true;  // an interim reply (100 Continue): the real one follows
    }
    headers.clear();
    std::size_t at = eol + 1;
    while (at < head.size()) {
        std::size_t next = head.find('\n', at);
        if (next == std::string::npos) next = head.size();
        std::string_view text(head.data() + at, next - at);
        at = next + 1;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty()) break;
        if ((text[0] == ' ' || text[0] == '\t') && !headers.empty()) {  // a folded continuation
            headers.back().second += ' ';
            headers.back().second += Trim(text);
            continue;
        }
        std::size_t colon = text.find(':');
        // Lines without a name before a colon are skipped rather than failing the response.
        if (colon == std::string_view::npos || colon == 0) continue;
        headers.emplace_back(std::string(Trim(text.substr(0, colon))), std::string(Trim(text.substr(colon + 1))));
    }
    status = code;

    // Tested before the length headers: these replies have no body even when Content-Length names
    // one, and waiting for it would hang until the time-out.
    if (noBody || code == 204 || code == 304) {
        state = State::Done;
        return true;
    }
    bool chunked = false;
    bool transferCoded = false;
    // Later headers overwrite the result, so the last coding of the last header decides: "gzip,
    // chunked" is chunked, "chunked, gzip" is not. This comes before Content-Length because a
    // transfer coding overrides it.
    for (const auto& [name, value] : headers) {
        if (!EqualsNoCase(name, "Transfer-Encoding")) continue;
        transferCoded = true;
        std::string_view v = Trim(value);
        std::size_t comma = v.rfind(',');
        std::string_view lastCoding = Trim(comma == std::string_view::npos ? v : v.substr(comma + 1));
        chunked = EqualsNoCase(lastCoding, "chunked");
    }
    if (chunked) {
        state = State::ChunkSize;
        return true;
    }
    if (transferCoded) {  // not chunked last: the body lasts until the connection closes
        untilClose = true;
        state = State::Body;
        return true;
    }
    std::optional<std::uint64_t> length;
    for (const auto& [name, value] : headers) {
        if (!EqualsNoCase(name, "Content-Length")) continue;
        // A list of equal values ("5, 5") is one length; anything else is a broken reply.
        std::string_view v = value;
        while (true) {
            std::size_t comma = v.find(',');
            std::string_view item = Trim(v.substr(0, comma));
            // Nineteen digits always fit in 64 unsigned bits, so the sum below cannot overflow;
            // twenty might.
            if (item.empty() || item.size() > 19) return Fail("invalid Content-Length in the response");
            std::uint64_t n = 0;
            for (char c : item) {
                if (c < '0' || c > '9') return Fail("invalid Content-Length in the response");
                n = n * 10 + static_cast<std::uint64_t>(c - '0');
            }
            if (length && *length != n) return Fail("conflicting Content-Length values in the response");
            length = n;
            if (comma == std::string_view::npos) break;
            v = v.substr(comma + 1);
        }
    }
    if (length) {
        // A length over the limit fails at once, before any of the body is taken in.
        if (*length > maxBody) {
            tooLarge = true;
            return Fail("body larger than " + std::to_string(maxBody) + " bytes");
        }
        remaining = *length;
        state = remaining == 0 ? State::Done : State::Body;
        return true;
    }
    // With neither a coding nor a length, the close of the connection marks the end, and End then
    // accepts the body as complete.
    untilClose = true;
    state = State::Body;
    return true;
}

// Returns true while more bytes are wanted, false once the response is complete or has failed. The
// finished states are tested before the data runs out, so the caller learns of completion from the
// same call that brought the last byte. Bytes after the end of the response are ignored.
bool HttpResponseReader::Feed(const char* data, std::size_t size) {
    const char* end = data + size;
    while (true) {
        switch (state) {
            case State::Done:
            case State::Failed:
                return false;
            case State::Head: {
                if (data == end) return true;
                std::size_t before = head.size();
                // Takes at most one byte over the limit: enough to notice a head that is too large
                // without storing the rest of the buffer.
                std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(end - data), maxHead + 1 - before);
                head.append(data, take);
                // The head ends at an empty line (CRLF CRLF, or bare LFs as some servers send).
                std::size_t from = before >= 3 ? before - 3 : 0;
                std::size_t stop = std::string::npos;
                // The scan starts a few bytes before the new data, so an empty line split between
                // two calls is found without reading the whole head again.
                for (std::size_t i = from; i + 1 < head.size(); ++i) {
                    if (head[i] != '\n') continue;
                    if (head[i + 1] == '\n') {
                        stop = i + 2;
                        break;
                    }
                    if (head[i + 1] == '\r' && i + 2 < head.size() && head[i + 2] == '\n') {
                        stop = i + 3;
                        break;
                    }
                }
                if (stop == std::string::npos) {
                    if (head.size() > maxHead)
                        return Fail("response headers larger than " + std::to_string(maxHead) + " bytes");
                    data += take;
                    continue;
                }
                // Bytes past the head's end are the body's (or the next head's after a 100 Continue).
                data += take - (head.size() - stop);
                // Cut only now, as the step above needs the uncut size: with 120 bytes held and
                // stop at 100, 20 bytes are left in data for the next state.
                head.resize(stop);
                if (!TakeHead()) return false;
                // The next user of head needs it empty, be it the head after an interim reply or
                // the count of trailer bytes.
                head.clear();
                continue;
            }
            case State::Body: {
                if (data == end) return true;
                std::size_t n = static_cast<std::size_t>(end - data);
                if (!untilClose) n = static_cast<std::size_t>(std::min<std::uint64_t>(n, remaining));
                if (!Append(data, n)) return false;
                data += n;
                if (!untilClose) {
                    remaining -= n;
                    if (remaining == 0) state = State::Done;
                }
                continue;
            }
            case State::ChunkSize: {
                if (!Line(line, data, end, 4096, "a chunk size line")) return state != State::Failed;
                // A chunk extension after ';' is ignored: "1a;x=1" is a chunk of 26 bytes.
                std::string_view text = Trim(std::string_view(line).substr(0, line.find(';')));
                // Fifteen hex digits stay below 2^60, so the 64-bit sum cannot overflow.
                if (text.empty() || text.size() > 15) return Fail("invalid chunk size in the response");
                std::uint64_t n = 0;
                for (char c : text) {
                    int d = HexValue(c);
                    if (d < 0) return Fail("invalid chunk size in the response");
                    n = n * 16 + static_cast<std::uint64_t>(d);
                }
                line.clear();
                remaining = n;
                state = n == 0 ? State::Trailers : State::ChunkData;
                continue;
            }
            case State::ChunkData: {
                if (data == end) return true;
                std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::size_t>(end - data), remaining));
                if (!Append(data, n)) return false;
                data += n;
                remaining -= n;
                if (remaining == 0) state = State::ChunkDataEnd;
                continue;
            }
            case State::ChunkDataEnd: {
                // Exactly a line end (CRLF or LF) follows a chunk's data.
                if (data == end) return true;
                char c = *data++;
                // Here line only remembers that a carriage return was seen, in case the line feed
                // comes in the next call. A second carriage return finds it filled and fails.
                if (c == '\r' && line.empty()) {
                    line = "\r";
                    continue;
                }
                if (c != '\n') return Fail("invalid chunk end in the response");
                line.clear();
                state = State::ChunkSize;
                continue;
            }
            case State::Trailers: {
                // Trailers are read up to an empty line and dropped; they do not reach headers.
                if (!Line(line, data, end, maxHead, "a trailer")) return state != State::Failed;
                bool last = line.empty();
                head += line;  // counts the trailers against the head's cap
                line.clear();
                if (head.size() > maxHead)
                    return Fail("response trailers larger than " + std::to_string(maxHead) + " bytes");
                if (last) state = State::Done;
                continue;
            }
        }
    }
}

void HttpResponseReader::End() {
    switch (state) {
        case State::Done:
        case State::Failed:
            return;
        case State::Head:
            // HttpExchange::Error compares with the first of these texts to decide whether a
            // failed send was the real reason, so the two must change together.
            Fail(head.empty() ? "Empty reply from server" : "connection closed in the response headers");
            return;
        case State::Body:
            if (untilClose) {
                state = State::Done;
                return;
            }
            Fail("transfer closed with " + std::to_string(remaining) + " bytes remaining to read");
            return;
        // These are the chunked states: without the final zero chunk and the end of its trailers,
        // a close means that data was lost.
        default:
            Fail("transfer closed with outstanding read data remaining");
            return;
    }
}

std::string TimeoutText(std::chrono::milliseconds elapsed, std::size_t bytesReceived) {
    return "Operation timed out after " + std::to_string(elapsed.count()) + " milliseconds with " +
           std::to_string(bytesReceived) + " bytes received";
}

// ---- the name lookup ----

struct HostLookup::Shared {
    // Owned jointly by the HostLookup and its thread, so either may go first. The lock guards
    // done, addresses and error; the pipe is set up before the thread starts.
    std::mutex lock;
    bool done = false;
    std::vector<sockaddr_storage> addresses;
    std::string error;
    int pipe[2] = {-1, -1};  // the lookup thread writes a byte when done; closed by the last owner

    ~Shared() {
        for (int fd : pipe)
            if (fd >= 0) ::close(fd);
    }
};

// Returns null only when the pipe or the thread cannot be made. A name that does not resolve is
// reported later, by Result, as an empty list with an error.
std::unique_ptr<HostLookup> HostLookup::Start(const std::string& host, int port, std::string* error) {
    auto lookup = std::unique_ptr<HostLookup>(new HostLookup());
    lookup->shared = std::make_shared<Shared>();
    Shared& s = *lookup->shared;
    if (::pipe2(s.pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (error) *error = std::string("no pipe for the name lookup: ") + std::strerror(errno);
        return nullptr;
    }
    auto finish = [](Shared& shared) {
        char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(shared.pipe[1], &byte, 1);
    };
    // A numeric address needs no resolver (and none of its libraries).
    sockaddr_storage numeric{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&numeric);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&numeric);
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
    } else if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        // The IPv4 attempt was aimed at the bytes that hold the flow label in an IPv6 address, so
        // everything is zeroed and the address parsed again.
        numeric = {};
        inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
    }
    // The family is set only if one of the two parses succeeded. The lookup is then done already,
    // but the byte is still written so that a caller waiting on Fd wakes as it would for a real
    // lookup.
    if (numeric.ss_family != 0) {
        s.addresses.push_back(numeric);
        s.done = true;
        finish(s);
        return lookup;
    }
    try {
        // getaddrinfo blocks and cannot be cancelled, hence a thread of its own. It is detached
        // and may outlive the HostLookup, so it captures copies and a share of the state, no
        // references.
        std::thread([shared = lookup->shared, host, port, finish] {
            addrinfo hints{};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo* list = nullptr;
            int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
            // Locked only after the resolver returns, so Result never waits for the network.
            std::lock_guard guard(shared->lock);
            if (rc != 0) {
                shared->error = "Could not resolve host: " + host;
            } else {
                for (addrinfo* a = list; a; a = a->ai_next) {
                    if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
                    sockaddr_storage address{};
                    std::memcpy(&address, a->ai_addr, a->ai_addrlen);
                    shared->addresses.push_back(address);
                }
                ::freeaddrinfo(list);
                if (shared->addresses.empty()) shared->error = "Could not resolve host: " + host;
            }
            shared->done = true;
            // Written after done is set and with the lock still held: a caller woken by the byte
            // waits briefly in Result and then finds the answer.
            finish(*shared);
        }).detach();
    } catch (const std::exception& e) {
        if (error) *error = std::string("could not start the name lookup: ") + e.what();
        return nullptr;
    }
    return lookup;
}

// Does not wait for the thread, which keeps its share of the state and finishes alone.
HostLookup::~HostLookup() = default;

// Turns readable when Result has an answer. The byte is not read here, so it stays readable.
int HostLookup::Fd() const {
    return shared->pipe[0];
}

// Nothing means still running; an empty list means the lookup failed, with the reason in *error.
std::optional<std::vector<sockaddr_storage>> HostLookup::Result(std::string* error) const {
    std::lock_guard guard(shared->lock);
    if (!shared->done) return std::nullopt;
    if (error) *error = shared->error;
    return shared->addresses;
}

// ---- one exchange ----

HttpExchange::HttpExchange(HttpUrl url, std::string request, std::size_t maxBodyBytes)
    : url(std::move(url)), request(std::move(request)), reader(maxBodyBytes) {}

HttpExchange::~HttpExchange() {
    Close();
}

void HttpExchange::Close() {
    if (fd >= 0) ::close(fd);
    // Makes a second Close harmless: the system may already have given the same number to another
    // descriptor.
    fd = -1;
}

short HttpExchange::Events() const {
    switch (state) {
        case State::Lookup:
        case State::Receiving:
            return POLLIN;
        case State::Connecting:
            return POLLOUT;
        case State::Sending:
            return POLLIN | POLLOUT;  // a server may answer (and close) before taking the whole request
        case State::Finished:
            return 0;
    }
    return 0;
}

// Returns true, which Step's callers read as finished; the reader's Fail returns false, so the two
// are not interchangeable.
bool HttpExchange::Fail(std::string why) {
    error = std::move(why);
    state = State::Finished;
    Close();
    lookup.reset();
    return true;
}

// Empty while the exchange is running and after a success. The exchange's own error comes before
// the reader's.
std::string HttpExchange::Error() const {
    if (!error.empty()) return error;
    if (reader.Failed()) {
        // Nothing came back after the server stopped taking the request: that failure is the reason.
        if (!sendError.empty() && !reader.HeadRead() && reader.Error() == "Empty reply from server")
            return sendError;
        return reader.Error();
    }
    return "";
}

// Returns true only when no address is left and the exchange has failed. False means a socket is
// open, with state telling whether it is connected (Sending) or still on its way (Connecting).
// nextAddress is kept between calls, so a later failure goes on with the next address.
bool HttpExchange::ConnectNext() {
    while (nextAddress < addresses.size()) {
        const sockaddr_storage& address = addresses[nextAddress++];
        socklen_t length = address.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
        fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            connectError = errno;
            continue;
        }
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            state = State::Sending;
            return false;
        }
        if (errno == EINPROGRESS) {
            state = State::Connecting;
            return false;
        }
        // Saved before Close, which may change errno. The final message gives the last such error.
        connectError = errno;
        Close();
    }
    return Fail("Failed to connect to " + url.host + " port " + std::to_string(url.port) + ": " +
                std::strerror(connectError ? connectError : ECONNREFUSED));
}

// Reads what is there; true once the response is complete or failed.
bool HttpExchange::Receive() {
    char buffer[16384];
    // A few reads a step: a server that sends without pause still lets the worker see the time-outs and the
    // other requests (poll reports the rest at once).
    for (int reads = 0;; ++reads) {
        // Sixteen reads of 16384 bytes allow at most 262144 bytes a step. The state stays
        // Receiving, so the next Step goes on from here.
        if (reads == 16) return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            // False covers both a complete and a failed response; either way the socket is
            // finished with, and Error tells which it was.
            if (!reader.Feed(buffer, static_cast<std::size_t>(n))) break;
            continue;
        }
        if (n == 0) {
            // The peer closed in order. Whether that completes the body or cuts it short is the
            // reader's decision.
            reader.End();
            break;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return false;
        // A reset: the request's own failure when nothing came back after it, otherwise the reading's.
        if (!sendError.empty() && !reader.HeadRead()) return Fail(sendError);
        return Fail(std::string("Recv failure: ") + std::strerror(errno));
    }
    state = State::Finished;
    Close();
    return true;
}

// Does what it can without blocking and returns true once the exchange is finished, well or badly.
// On false, call it again when Events are reported. A state that completes goes straight on to the
// next instead of waiting for another poll.
bool HttpExchange::Step() {
    switch (state) {
        case State::Finished:
            return true;
        case State::Lookup: {
            if (!lookup) {
                std::string why;
                lookup = HostLookup::Start(url.host, url.port, &why);
                if (!lookup) return Fail(why);
            }
            std::string why;
            // Asked right after starting too, since a numeric address has its answer at once.
            auto result = lookup->Result(&why);
            if (!result) return false;
            lookup.reset();
            if (result->empty()) return Fail(why);
            addresses = std::move(*result);
            if (ConnectNext()) return true;
            // Still connecting, so wait; only a connection made at once goes on to send in this
            // step.
            if (state != State::Sending) return false;
            return Step();
        }
        case State::Connecting: {
            int err = 0;
            socklen_t length = sizeof err;
            // The outcome of a non-blocking connect is kept on the socket as SO_ERROR; zero means
            // connected.
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &length) != 0) err = errno;
            if (err == EINPROGRESS || err == EALREADY) return false;
            if (err != 0) {
                connectError = err;
                Close();
                if (ConnectNext()) return true;
                // The next address is being tried and has to be waited for. If it connected at
                // once, fall through and send.
                if (state != State::Sending) return false;
            }
            state = State::Sending;
            return Step();
        }
        case State::Sending: {
            // An early reply ends the sending.
            pollfd probe{fd, POLLIN, 0};
            // A zero time-out makes this a check without waiting. When it finds something, the
            // rest of the request is not sent.
            if (::poll(&probe, 1, 0) > 0 && (probe.revents & (POLLIN | POLLHUP | POLLERR))) {
                state = State::Receiving;
                return Receive();
            }
            while (sent < request.size()) {
                // MSG_NOSIGNAL turns a closed connection into an EPIPE error instead of a signal
                // that would end the process. sent survives between steps, so a partial send
                // resumes where it stopped.
                ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
                if (n > 0) {
                    sent += static_cast<std::size_t>(n);
                    continue;
                }
                if (n < 0 && errno == EINTR) continue;
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
                // The server stopped taking the request: what it answered, if anything, is the result.
                sendError = std::string("Failed sending the request: ") + std::strerror(n < 0 ? errno : EPIPE);
                break;
            }
            // Reached both when the whole request is out and when sending failed; in the second
            // case sendError is kept for Receive and Error.
            state = State::Receiving;
            return Receive();
        }
        case State::Receiving:
            return Receive();
    }
    return true;
}

}  // namespace engine::detail
