#include "ZorvikSdk/Socket/Messages.h"

#include "ZorvikSdk/Text.h"

namespace com::zorvik::sdk::message {

using Zorvik::ParseText;

int UserInfo::GetIntProperty(const std::string& key, int def) const {
    return ParseText<int>(GetProperty(key, {})).value_or(def);
}

float UserInfo::GetFloatProperty(const std::string& key, float def) const {
    return ParseText<float>(GetProperty(key, {})).value_or(def);
}

double UserInfo::GetDoubleProperty(const std::string& key, double def) const {
    return ParseText<double>(GetProperty(key, {})).value_or(def);
}

bool UserInfo::GetBooleanProperty(const std::string& key, bool def) const {
    return ParseText<bool>(GetProperty(key, {})).value_or(def);
}

std::string UserInfo::GetProperty(const std::string& key, const std::string& def) const {
    const auto property = properties.find(key);
    return property != properties.end() ? property->second : def;
}

}  // namespace com::zorvik::sdk::message
