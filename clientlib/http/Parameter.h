// Parameter: appends a query to an address, one key at a time. Keys and values are percent-encoded
// (a list's elements each, joined by ","), so an outside value cannot change the address's shape.
#pragma once

#include <string>
#include <vector>

namespace Zorvan::Http {

class Parameter {
  public:
    explicit Parameter(std::string prefix) : url(std::move(prefix)) {}

    void addParamater(const std::string& key, const std::string& paramValue);
    void addParamater(const std::string& key, int paramValue);
    // `paramValues` holds at least one element.
    void addParamater(const std::string& key, const std::vector<std::string>& paramValues);
    const std::string& getUrl() const { return url; }

    std::string url;
    bool isFirstParameter = true;

  private:
    void Append(const std::string& key, const std::string& encodedValue);
    static std::string getSetOf(const std::vector<std::string>& paramValues);
};

}  // namespace Zorvan::Http
