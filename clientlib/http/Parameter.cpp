/*
 * Builds a query string onto an address, one key and value at a time. Each overload encodes its
 * value first and leaves the separator to Append, which uses isFirstParameter to tell the first
 * pair from later ones.
 */
#include "clientlib/http/Parameter.h"

#include "clientlib/http/ZorvanHttpConfig.h"
#include "engine/net/HttpClient.h"

namespace Zorvan::Http {

void Parameter::Append(const std::string& key, const std::string& encodedValue) {
    url += isFirstParameter ? ZorvanHttpConfig::QUERY_STRING : ZorvanHttpConfig::AND;
    isFirstParameter = false;
    url += HttpClient::Escape(key) + ZorvanHttpConfig::EQUAL + encodedValue;
}

void Parameter::addParamater(const std::string& key, const std::string& paramValue) {
    Append(key, HttpClient::Escape(paramValue));
}

void Parameter::addParamater(const std::string& key, int paramValue) {
    Append(key, std::to_string(paramValue));
}

void Parameter::addParamater(const std::string& key, const std::vector<std::string>& paramValues) {
    Append(key, getSetOf(paramValues));
}

// Escapes each item but not the commas between them: "a" and "b" give "a,b", and an empty list
// gives an empty value.
std::string Parameter::getSetOf(const std::vector<std::string>& paramValues) {
    std::string out;
    for (size_t i = 0; i < paramValues.size(); ++i)
        out += (i ? "," : "") + HttpClient::Escape(paramValues[i]);
    return out;
}

}  // namespace Zorvan::Http
