#pragma once

#include "engine/storage/Serializer.h"
#include "framework/core/LValue.h"

namespace Ostrel {

/// An observable value that can be a member of a saved record, alone, in a `std::optional` or in a `std::vector`.
template <class T>
class DataValue : public LValue<T> {
public:
    using LValue<T>::LValue;

    /// The value is stored twice, and the second copy decides.
    struct DataValueFormatter {
        static constexpr size_t kMemberCount = 2;

        static void Serialize(BinaryWriter& writer, const DataValue& value) {
            writer.WriteHeader(kMemberCount);
            writer.Write(value.Value());
            writer.Write(value.Value());
        }
        /// The target becomes a new value, without the old one's handlers.
        static void Deserialize(BinaryReader& reader, DataValue& value) {
            const size_t count = reader.ReadHeader(kMemberCount);
            T first = value.Value();
            T second = value.Value();
            if (count >= 1) reader.Read(first);
            if (count == kMemberCount) reader.Read(second);
            value = DataValue(std::move(second));
        }
    };
};

}  // namespace Ostrel

template <class T>
struct engine::Formatter<Ostrel::DataValue<T>> : Ostrel::DataValue<T>::DataValueFormatter {};
