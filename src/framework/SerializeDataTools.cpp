/*
 * Turns a stored value into the ByteBuffer call its type asks for, and back again; writer and
 * reader switch over the same four types, so a type added to one needs its counterpart in the
 * other and in TypeOf.
 */
#include "framework/SerializeDataTools.h"

#include "framework/ByteBuffer.h"

bool SerializeDataTools::WriteDataByType(ByteBuffer* buffer, SerializeDataType type, const SerializeValue& data) {
    if (!buffer) return false;
    switch (type) {
        case SerializeDataType::Long:
            // get_if gives null when the variant holds another kind, so a mismatch breaks out to
            // the final false with nothing written.
            if (auto v = std::get_if<std::int64_t>(&data)) {
                buffer->WriteLong(*v);
                return !buffer->Failed();
            }
            break;
        case SerializeDataType::Double:
            if (auto v = std::get_if<double>(&data)) {
                buffer->WriteDouble(*v);
                return !buffer->Failed();
            }
            break;
        case SerializeDataType::String:
            if (auto v = std::get_if<std::string>(&data)) return buffer->WriteString(*v);
            break;
        case SerializeDataType::Bytes:
            if (auto v = std::get_if<std::vector<std::uint8_t>>(&data)) return buffer->WriteBytes(*v);
            break;
        default:
            return true;
    }
    return false;
}

SerializeValue SerializeDataTools::ReadDataByType(SerializeDataType type, ByteBuffer* buffer) {
    if (!buffer) return {};
    switch (type) {
        case SerializeDataType::Long: return buffer->ReadLong();
        case SerializeDataType::Double: return buffer->ReadDouble();
        case SerializeDataType::String: return buffer->ReadString();
        case SerializeDataType::Bytes: return buffer->ReadBytes();
        default: return {};
    }
}

SerializeDataType SerializeDataTools::TypeOf(const SerializeValue& data) {
    // The case numbers are positions in SerializeValue's list of alternatives, so reordering that
    // variant changes their meaning; a std::string sits at index 3 and gives String.
    switch (data.index()) {
        case 1: return SerializeDataType::Long;
        case 2: return SerializeDataType::Double;
        case 3: return SerializeDataType::String;
        case 4: return SerializeDataType::Bytes;
        default: return SerializeDataType::None;
    }
}
