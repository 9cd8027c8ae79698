#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

// A mistake in content. Its text begins "file:line: ".
class ContentError : public std::runtime_error {
 public:
  ContentError(const SourceLine& where, std::string_view problem);

  const SourceLine where;
  const std::string problem;
};

struct Attribute {
  std::string name;
  std::string value;
  SourceLine where;
};

// One element of an XML content file, remembering where it was written.
// To read typed values from it see engine/assets/element_reader.h.
struct Element {
  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string text;
  SourceLine where;

  // Returns the root element. Throws ContentError for malformed XML.
  static Element Parse(std::string_view xml, const std::string& file);

  const Attribute* Find(std::string_view attribute) const;
  // Replaces the attribute of that name, or adds it.
  void Set(const Attribute& attribute);
  [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace engine
