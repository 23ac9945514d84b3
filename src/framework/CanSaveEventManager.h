#pragma once
// Pending events that must survive a restart, kept as one byte-array value ("CanSaveEventManager_DataKey") of the
// account data store. Scene singleton: it loads the queue when it wakes, so the store must be open before its
// first instance(). The round summary adds a NewThemeOpenEvent; the lobby takes it. Main thread.
//
// Stored value (ByteBuffer): int32 last id handed out, int32 count, then per event int32 id, int32 type, data text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SingleObject.h"

class ByteBuffer;

struct CanSaveEventItem {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::string data;

    CanSaveEventItem() = default;
    CanSaveEventItem(std::int32_t id, std::int32_t type, std::string data) : id(id), type(type), data(std::move(data)) {}
    explicit CanSaveEventItem(ByteBuffer& buffer);  // reads id, type and data
    void SaveData(ByteBuffer& buffer) const;        // writes them in that order
};

class CanSaveEventManager : public SingleObject<CanSaveEventManager> {
public:
    static constexpr std::string_view _saveDatakey = "CanSaveEventManager_DataKey";

    struct Stored {
        std::int32_t nowEventId = 0;
        std::vector<CanSaveEventItem> events;
    };

    // Appends an event with the next id (ids start at 1 and are never reused); data over 65,535 bytes is refused.
    void AddEvent(std::int32_t type, std::string data, bool isSave);
    // Remove every event with that id or type (order of the rest not kept); save when asked, removed or not.
    void RemoveEvent(std::int32_t id, bool isSave);
    void RemoveEvents(std::int32_t type, bool isSave);
    // The first event of the type in queue order, or none; removed (and saved when asked) with isRemove.
    std::optional<CanSaveEventItem> GetEvent(std::int32_t type, bool isRemove, bool isSave);
    // Every event of the type in queue order; removed with isRemove.
    std::vector<CanSaveEventItem> GetEvents(std::int32_t type, bool isRemove, bool isSave);
    bool CheckHaveEvent(std::int32_t type) const;

    void ReadEventData();  // replaces the queue with the stored one; a damaged value gives an empty queue
    void SaveEventData();  // stores the queue and rewrites the account data file

    const std::vector<CanSaveEventItem>& Events() const { return _saveEventList; }
    std::int32_t NowEventId() const { return _nowEventId; }

    // The stored value's encoding: none when a data text is too long for it. Decode gives none for damaged bytes
    // (cut short, a count that cannot fit).
    static std::optional<std::vector<std::uint8_t>> Encode(const Stored& stored);
    static std::optional<Stored> Decode(std::span<const std::uint8_t> bytes);

    void Awake() override;

private:
    std::int32_t _nowEventId = 0;
    std::vector<CanSaveEventItem> _saveEventList;
};
