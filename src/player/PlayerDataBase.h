#pragma once
// The persistent player records: one lazily loaded instance per record type, kept for the whole run in a
// static slot, stored as JSON text under the type's preference key. r() reads; w() reads and schedules one
// save of the record for the next frame (SchudleManger::NextFrameCallOnce under the type's fixed job key), so
// any number of writes in one frame give one serialisation and one flush. Main thread only.
//
// A record type T derives from PlayerDataBase<T>, has a field table (engine/core/Fields.h) and declares
//     static constexpr std::string_view SaveKey = "...";   // the preference key
//     static constexpr int SaveJob = PlayerSaveJobs::...;  // the de-duplication key of its deferred save
// Stored text that cannot be read is kept under SaveKey + StoredText::BackupSuffix and logged before defaults
// replace it.

#include <memory>
#include <string>
#include <string_view>

#include "player/StoredText.h"
#include "shared/JsonHelper.h"

// The de-duplication keys of this layer's deferred saves: fixed, distinct and outside the range of the small
// keys other layers use, so no two pending jobs can shadow each other.
struct PlayerSaveJobs {
    static constexpr int PlayerData = 0x50440001;
    static constexpr int PlayerGD = 0x50440002;
    static constexpr int BingoPlans = 0x50440003;  // PlayerDataMannager's planned bingo counts
};

// The two operations every record offers, in the order of the stored-record interface.
class IPlayerDataBase {
public:
    virtual ~IPlayerDataBase() = default;
    virtual void init() = 0;        // load the record from the stored preferences
    virtual void save() const = 0;  // store it and save the preferences (in a frame: at its end)
};

namespace detail {
// Schedules save() for the next frame under job unless a call under job is already waiting.
void ScheduleRecordSave(int job, void (*save)());
}  // namespace detail

template <class T>
class PlayerDataBase : public IPlayerDataBase {
public:
    // The loaded record; loads it on first use. Never schedules a save.
    static const T& r() { return Load(); }
    // The loaded record for changing; its save runs on the next frame with whatever it holds then.
    static T& w() {
        T& record = Load();
        detail::ScheduleRecordSave(T::SaveJob, &PlayerDataBase::Save);
        return record;
    }
    // Forgets the loaded record: the next access reads the stored preferences again.
    static void Clearn() { _i.reset(); }
    // Saves the loaded record now; nothing when none is loaded (a pending save after Clearn writes nothing,
    // so it cannot replace the stored record with an empty text).
    static void Save() {
        if (_i) _i->save();
    }
    static bool IsLoaded() { return _i != nullptr; }

    // Keeps the fresh defaults for missing or empty text; stored text that does not read keeps the defaults
    // too, after the text has been put aside under the backup key.
    void init() override {
        const std::string text = StoredText::Read(T::SaveKey);
        if (text.empty()) return;
        T loaded;
        std::string error;
        if (!ClientServerLib::JsonHelper::PopulateJson(text, loaded, &error)) {
            StoredText::KeepDamaged(T::SaveKey, text, error);
            return;
        }
        static_cast<T&>(*this) = std::move(loaded);
    }
    void save() const override {
        StoredText::WriteAndFlush(T::SaveKey,
                                  ClientServerLib::JsonHelper::NewToJson(static_cast<const T&>(*this)));
    }

protected:
    PlayerDataBase() = default;
    PlayerDataBase(const PlayerDataBase&) = default;
    PlayerDataBase& operator=(const PlayerDataBase&) = default;

private:
    static T& Load() {
        if (!_i) {
            _i = std::make_unique<T>();
            _i->init();
        }
        return *_i;
    }

    static inline std::unique_ptr<T> _i;  // the record of this run, absent until the first access
};
