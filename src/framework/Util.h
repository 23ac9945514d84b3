#pragma once
// Console wrappers through which every part logs, the app's storage folders and small utilities. Static.
// Log, LogWarning and LogError write only while AppConst::IsOpenLog is on; LogException always writes, as a
// warning. The wrappers may be called from any thread; the rest is main-thread code.
//
// Folders (each ends with "/") live under the engine's data folder (engine::Application):
//   phone profile:   <data folder>/<app name in lower case>/
//   desktop profile: <data folder>/develop/<app name in lower case>/   (development data kept apart)
// below which GameRes/, GameData/ (account data), GameDownload/, GameCache/ (head pictures) and GameTemp/ (the
// log file) are named. They are worked out on each call, so a profile or folder change applies at once.

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

struct Util {
    // ---- console ----
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text);
    static void LogException(const std::exception& e);  // type and message, as a warning
    // "TypeName: message" of an exception, for the guards that log it.
    static std::string ExceptionText(const std::exception& e);

    // ---- folders ----
    static std::string persistentDataPath();
    static std::string ResDir() { return persistentDataPath() + "GameRes/"; }
    static std::string DataDir() { return persistentDataPath() + "GameData/"; }
    static std::string DownloadDir() { return persistentDataPath() + "GameDownload/"; }
    static std::string CacheDir() { return persistentDataPath() + "GameCache/"; }
    static std::string TempDir() { return persistentDataPath() + "GameTemp/"; }
    static std::string streamingAssetsPath();  // the engine's read-only assets folder + "/"
    // The folder that development runs use in place of the phone's app folder.
    static constexpr std::string_view DevelopFolder = "develop/";

    // ---- conversions, time, random ----
    // Numeric text or a number to an integer; a fraction rounds half to even. Bad text gives 0 and a warning.
    static std::int32_t Int(std::string_view text);
    static std::int32_t Int(double value);
    static std::int64_t Long(std::string_view text);
    static std::int64_t Long(double value);
    static float Float(double value);  // rounded to 2 decimals, halves to even
    static float Float(std::string_view text);
    static int Random(int min, int max);          // the engine's generator, max excluded
    static float Random(float min, float max);    // both ends included
    // A float in 0..0.9999 in steps of 1/10000, drawn from the engine's generator, so `--seed` repeats it.
    static float randomValue();
    static std::string Uid(std::string_view uid);  // the text after the last "_", or the whole text
    static std::int64_t GetTime();                 // milliseconds since 1970-01-01 UTC, from the injected clock

    // ---- digests and files ----
    static std::string MD5Bytes(std::span<const std::uint8_t> data);  // 32 lower-case hex digits
    static std::string Md5String(std::string_view source);            // over the text's UTF-8 bytes
    // The digest of a file's content; none, with the error "md5file() fail, error:<cause>", when it cannot be read.
    static std::optional<std::string> md5file(const std::string& file);
    static std::string GetFilePathToWWWPath(std::string_view path);  // "file:///" + path unless it has "file://"
    static std::optional<std::string> GetFileText(const std::string& path);

    // ---- platform ----
    static bool NetAvailable();
    static bool IsWifi();

    // ---- scene objects ----
    // The object at the child path below obj (inactive ones too), or null for a missing object or child.
    static engine::GameObject* Child(const engine::GameObject* obj, std::string_view subnode);
    static engine::GameObject* Child(const engine::Transform* obj, std::string_view subnode);
    // The object at the path below obj's parent, or null.
    static engine::GameObject* Peer(const engine::GameObject* obj, std::string_view subnode);
    static engine::GameObject* Peer(const engine::Transform* obj, std::string_view subnode);
    template <class T>
    static T* Get(const engine::GameObject* obj, std::string_view subnode);
    template <class T>
    static T* Get(const engine::Transform* obj, std::string_view subnode);
    // Removes every T of the object and adds a new one; null for a missing object.
    template <class T>
    static T* Add(engine::GameObject* obj);
    template <class T>
    static T* Add(engine::Transform* obj);
    static void ClearChild(engine::Transform* transform);  // destroys every child, last first
    // Frees the assets that nothing references any more; the window manager calls it after each close.
    static void ClearMemory();
};

// ---- templates ----

template <class T>
T* Util::Get(const engine::GameObject* obj, std::string_view subnode) {
    engine::GameObject* child = Child(obj, subnode);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
T* Util::Get(const engine::Transform* obj, std::string_view subnode) {
    return obj ? Get<T>(&obj->gameObject(), subnode) : nullptr;
}

template <class T>
T* Util::Add(engine::GameObject* obj) {
    if (!obj) return nullptr;
    // At once, so that the new component is the only T the object has when this returns.
    for (T* old : obj->GetComponents<T>()) engine::DestroyImmediate(old);
    return &obj->AddComponent<T>();
}

template <class T>
T* Util::Add(engine::Transform* obj) {
    return obj ? Add<T>(&obj->gameObject()) : nullptr;
}
