#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrobe {

// Builds compact JSON text, putting in the commas.
class JsonWriter {
 public:
  const std::string& text() const { return text_; }

  void Open(char bracket);
  void Close(char bracket) { text_ += bracket; }
  void WriteName(std::string_view name);

  void WriteNull();
  void Write(bool value);
  void Write(int value) { Write(int64_t{value}); }
  void Write(int64_t value);
  // JSON has no infinity or NaN: they are written as 0, so that the text stays readable.
  void Write(float value);
  void Write(double value);
  void Write(const std::string& value);

 private:
  void Append(std::string_view token);

  std::string text_;
};

// One value of a parsed text. Every operation throws when the value is of another kind or out of range.
class JsonValue {
 public:
  static JsonValue Parse(std::string_view text);

  bool IsNull() const;
  void RequireObject() const;
  std::optional<JsonValue> Member(std::string_view name) const;
  // A null is never an item.
  std::vector<JsonValue> Items() const;

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(int64_t& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;

 private:
  explicit JsonValue(std::shared_ptr<const void> node) : node_(std::move(node)) {}

  // A node of the JSON library, sharing the ownership of its document.
  std::shared_ptr<const void> node_;
};

}  // namespace vantrobe
