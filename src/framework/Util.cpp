/*
 * Collects small static helpers over the engine, the digest code and the standard library. Number
 * conversions share two templates, ToInteger and ParseInteger, which report a value they cannot
 * convert through LogWarning and return 0, so a caller cannot tell that from a real 0. These
 * warnings show only while AppConst::IsOpenLog is on. Folder paths are built afresh from engine
 * settings, and the scene helpers pass a missing object through as null.
 */
#include "framework/Util.h"

#include <cctype>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "framework/AppConst.h"
#include "shared/EncryptHelper.h"

namespace {

using engine::text::Trim;
std::string Lower(std::string_view text) {
    return engine::text::ToLower(text);
}

// Round half to even, as the standard conversions do.
double RoundEven(double value) {
    // std::nearbyint follows the thread's current rounding mode, so the mode is set for this call
    // and then put back. 2.5 gives 2 and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(mode);
    return r;
}

template <class I>
I ToInteger(double value, const char* what) {
    const double r = RoundEven(value);
    // The test is written as a negated range so that NaN, which fails each comparison, is refused
    // too. It looks at the rounded value: for 32 bits, 2147483647.4 fits, while 2147483647.5
    // rounds up to 2147483648 and gives 0.
    if (!(r >= static_cast<double>(std::numeric_limits<I>::min()) &&
          r <= static_cast<double>(std::numeric_limits<I>::max()))) {
        Util::LogWarning(std::string("Util.") + what + ": " + std::to_string(value) + " does not fit; 0 given");
        return 0;
    }
    return static_cast<I>(r);
}

template <class I>
I ParseInteger(std::string_view text, const char* what) {
    const std::string_view t = Trim(text);
    I value = 0;
    const char* first = t.data();
    if (!t.empty() && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        Util::LogWarning(std::string("Util.") + what + ": '" + std::string(text) + "' is not a number; 0 given");
        return 0;
    }
    return value;
}

}  // namespace

// ---- console ----

void Util::Log(std::string_view text) {
    if (AppConst::IsOpenLog) engine::Console::Log(text);
}

void Util::LogWarning(std::string_view text) {
    if (AppConst::IsOpenLog) engine::Console::Warning(text);
}

void Util::LogError(std::string_view text) {
    if (AppConst::IsOpenLog) engine::Console::Error(text);
}

void Util::LogException(std::string_view text) { engine::Console::Warning(text); }

void Util::LogException(const std::exception& e) { engine::Console::Warning(ExceptionText(e)); }

std::string Util::ExceptionText(const std::exception& e) {
    // typeid on a reference to a polymorphic class yields the dynamic type, so a derived exception
    // shows its own name even when caught as std::exception.
    return engine::ReadableTypeName(typeid(e)) + ": " + e.what();
}

// ---- folders ----

std::string Util::persistentDataPath() {
    std::string base = engine::Application::persistentDataPath;
    // The data folder may come with or without its final slash; the parts added below rely on
    // exactly one.
    if (!base.empty() && base.back() != '/') base += '/';
    if (!engine::Application::IsMobilePlatform()) base += DevelopFolder;
    return base + Lower(AppConst::AppName) + "/";
}

std::string Util::streamingAssetsPath() {
    std::string root = engine::Resources::Root().string();
    // Dropping one final slash before adding one keeps the result from ending in two.
    if (!root.empty() && root.back() == '/') root.pop_back();
    return root + "/";
}

// ---- conversions, time, random ----

std::int32_t Util::Int(std::string_view text) { return ParseInteger<std::int32_t>(text, "Int"); }
std::int32_t Util::Int(double value) { return ToInteger<std::int32_t>(value, "Int"); }
std::int64_t Util::Long(std::string_view text) { return ParseInteger<std::int64_t>(text, "Long"); }
std::int64_t Util::Long(double value) { return ToInteger<std::int64_t>(value, "Long"); }

// Scales to hundredths, rounds, and scales back: 0.125 becomes 12.5, then 12, then 0.12, while
// 0.375 becomes 37.5, then 38, then 0.38.
float Util::Float(double value) { return static_cast<float>(RoundEven(value * 100.0) / 100.0); }

float Util::Float(std::string_view text) {
    // std::strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string t(Trim(text));
    char* end = nullptr;
    const double value = t.empty() ? 0.0 : std::strtod(t.c_str(), &end);
    // end must reach the end of the text, so "1.5x" is refused as a whole. For empty text end
    // stays null, which is why emptiness is tested first.
    if (t.empty() || end != t.c_str() + t.size()) {
        LogWarning("Util.Float: '" + std::string(text) + "' is not a number; 0 given");
        return 0.0f;
    }
    return Float(value);
}

int Util::Random(int min, int max) { return engine::Random::Range(min, max); }

float Util::Random(float min, float max) { return engine::Random::Range(min, max); }

// The integer arguments pick the draw that excludes its maximum, so the largest result is 9999 /
// 10000.
float Util::randomValue() { return static_cast<float>(engine::Random::Range(0, 10000)) / 10000.0f; }

std::string Util::Uid(std::string_view uid) {
    // Searching from the back makes "a_b_7" give "7"; a text that ends in "_" gives an empty one.
    const std::size_t at = uid.rfind('_');
    return std::string(at == std::string_view::npos ? uid : uid.substr(at + 1));
}

std::int64_t Util::GetTime() { return engine::DateTime::UtcNow().ToUnixMilliseconds(); }

// ---- digests and files ----

std::string Util::MD5Bytes(std::span<const std::uint8_t> data) {
    return ClientServerLib::Md5::Of(data);
}

std::string Util::Md5String(std::string_view source) {
    return ClientServerLib::Md5::Of(source);
}

std::optional<std::string> Util::md5file(const std::string& file) {
    std::optional<std::string> digest = ClientServerLib::EncryptHelper::FileMD5(file);
    if (!digest) LogError("md5file() fail, error:cannot read " + file);
    return digest;
}

std::string Util::GetFilePathToWWWPath(std::string_view path) {
    if (path.find("file://") != std::string_view::npos) return std::string(path);
    return "file:///" + std::string(path);
}

std::optional<std::string> Util::GetFileText(const std::string& path) {
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // For an empty file the insertion sets the fail bit on text, not the bad bit on in, so the
    // result is an empty string and not nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}

// ---- platform ----

bool Util::NetAvailable() {
    return engine::Application::internetReachability != engine::NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return engine::Application::internetReachability == engine::NetworkReachability::ViaLocalArea;
}

// ---- scene objects ----

engine::GameObject* Util::Child(const engine::GameObject* obj, std::string_view subnode) {
    if (!obj) return nullptr;
    engine::Transform* child = obj->transform().Find(subnode);
    return child ? &child->gameObject() : nullptr;
}

engine::GameObject* Util::Child(const engine::Transform* obj, std::string_view subnode) {
    return obj ? Child(&obj->gameObject(), subnode) : nullptr;
}

engine::GameObject* Util::Peer(const engine::GameObject* obj, std::string_view subnode) {
    // An object at the top of the scene has no parent, so it has no peers here, even if other top
    // objects exist.
    if (!obj || !obj->parent()) return nullptr;
    return Child(obj->parent(), subnode);
}

engine::GameObject* Util::Peer(const engine::Transform* obj, std::string_view subnode) {
    return obj ? Peer(&obj->gameObject(), subnode) : nullptr;
}

void Util::ClearChild(engine::Transform* transform) {
    if (!transform) return;
    // Counting down means that a child leaving the list cannot shift the indexes still to be
    // visited.
    for (int i = transform->childCount() - 1; i >= 0; --i)
        if (engine::Transform* child = transform->GetChild(i)) engine::Destroy(&child->gameObject());
}

void Util::ClearMemory() { engine::Resources::UnloadUnused(); }
