/*
 * Writes JSON by appending tokens to a string and reads it through the nlohmann library, which
 * stays hidden behind a void pointer. Parse makes the root value, Member and Items step down to
 * further values, and the Read overloads take out the content. Each JsonValue points into the
 * parsed document and shares its ownership, so it may outlive the value it came from. The writer
 * does not check nesting: the caller must pair Open with Close and follow each WriteName with one
 * value.
 */
#include "framework/core/storage/json_text.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "framework/core/text/format_text.h"

namespace vantrobe {
namespace {

using Json = nlohmann::json;

const Json& Of(const std::shared_ptr<const void>& node) { return *static_cast<const Json*>(node.get()); }

void Require(bool fits, const char* expected, const Json& found) {
  if (!fits)
    throw std::runtime_error(FormatText("expected {0} in JSON, found {1}", expected, found.type_name()));
}

template <class Whole>
Whole ReadWhole(const Json& json) {
  // The library keeps non-negative whole numbers as unsigned and negative ones as signed, so each
  // kind is checked in its own type before the narrowing get. A number written as 3.0 is a real
  // number and is refused.
  const bool fits = json.is_number_unsigned()
                        ? std::in_range<Whole>(json.get<uint64_t>())
                        : json.is_number_integer() && std::in_range<Whole>(json.get<int64_t>());
  Require(fits, "a whole number within range", json);
  return json.get<Whole>();
}

}  // namespace

// The last character tells whether a comma is due: none at the start, after an opening bracket or
// after a name's colon. In {"a":1,"b":[2,3]} the commas come before "b" and 3. A string value that
// ends in a colon does no harm, since its closing quote comes last.
void JsonWriter::Append(std::string_view token) {
  const bool follows_value =
      !text_.empty() && text_.back() != '[' && text_.back() != '{' && text_.back() != ':';
  if (follows_value) text_ += ',';
  text_ += token;
}

void JsonWriter::Open(char bracket) { Append({&bracket, 1}); }

void JsonWriter::WriteName(std::string_view name) {
  Write(std::string(name));
  // Added directly, because Append would put a comma before the colon.
  text_ += ':';
}

void JsonWriter::WriteNull() { Append("null"); }
void JsonWriter::Write(bool value) { Append(value ? "true" : "false"); }
void JsonWriter::Write(int64_t value) { Append(ToText(value)); }
void JsonWriter::Write(float value) { Append(ToText(std::isfinite(value) ? value : 0)); }
void JsonWriter::Write(double value) { Append(ToText(std::isfinite(value) ? value : 0)); }

void JsonWriter::Write(const std::string& value) {
  // Bytes that are not valid UTF-8 become the replacement character; by default dump would throw
  // on them.
  Append(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

JsonValue JsonValue::Parse(std::string_view text) {
  return JsonValue(std::make_shared<const Json>(Json::parse(text)));
}

bool JsonValue::IsNull() const { return Of(node_).is_null(); }

void JsonValue::RequireObject() const { Require(Of(node_).is_object(), "an object", Of(node_)); }

std::optional<JsonValue> JsonValue::Member(std::string_view name) const {
  // On a value that is not an object, find gives end, so the member counts as absent.
  // RequireObject is what tells the two apart.
  const auto member = Of(node_).find(name);
  if (member == Of(node_).end()) return std::nullopt;
  // The pointer leads to the member but holds the count of the whole document.
  return JsonValue({node_, &*member});
}

std::vector<JsonValue> JsonValue::Items() const {
  Require(Of(node_).is_array(), "an array", Of(node_));
  std::vector<JsonValue> items;
  for (const Json& item : Of(node_)) {
    Require(!item.is_null(), "an item", item);
    items.push_back(JsonValue({node_, &item}));
  }
  return items;
}

void JsonValue::Read(bool& value) const { Of(node_).get_to(value); }
void JsonValue::Read(int& value) const { value = ReadWhole<int>(Of(node_)); }
void JsonValue::Read(int64_t& value) const { value = ReadWhole<int64_t>(Of(node_)); }
void JsonValue::Read(double& value) const { Of(node_).get_to(value); }
void JsonValue::Read(std::string& value) const { Of(node_).get_to(value); }

void JsonValue::Read(float& value) const {
  // A number such as 1e39 fits a double but turns infinite as a float, and is refused before value
  // is touched.
  const float read = static_cast<float>(Of(node_).get<double>());
  Require(std::isfinite(read), "a number within range", Of(node_));
  value = read;
}

}  // namespace vantrobe
