#pragma once

#include <string>
#include <string_view>

namespace vantrobe {

// Names an asset by its folder below content/ and its name there. Tables write it "folder*name".
struct ABAsset {
  std::string ab;
  std::string prefab;

  // A text without the splitter is logged and gives an empty reference.
  static ABAsset ParseFromStr(std::string_view data, char spliter = '*');
  static bool IsValid(const ABAsset& asset) { return !asset.prefab.empty(); }

  bool IsEmpty() const { return ab.empty() && prefab.empty(); }
  bool operator==(const ABAsset&) const = default;
};

}  // namespace vantrobe
