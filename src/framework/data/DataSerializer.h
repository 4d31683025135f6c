#pragma once

#include <memory>

#include "engine/storage/Serializer.h"
#include "framework/core/Framework.h"

/// Turns a record into bytes and back. Both throw a `SerializationError` for a type that has no formatter.
namespace Ostrel::DataSerializer {

template <class T>
std::string Serialize(const T& record) {
    if constexpr (Serializable<T>) {
        BinaryWriter writer;
        writer.Write(record);
        return std::move(writer.bytes);
    } else {
        throw SerializationError(ShortTypeName(typeid(T)) + " has no formatter");
    }
}

/// Null when the bytes say that the record is none.
template <class T>
std::unique_ptr<T> Deserialize(std::string_view bytes) {
    if constexpr (Serializable<T>) {
        BinaryReader reader(bytes);
        std::unique_ptr<T> record = reader.TakeNullHeader() ? nullptr : std::make_unique<T>();
        if (record) reader.Read(*record);
        reader.ExpectEnd();
        return record;
    } else {
        throw SerializationError(ShortTypeName(typeid(T)) + " has no formatter");
    }
}

}  // namespace Ostrel::DataSerializer
