/*
 * Parses XML into Element trees that own their strings and know their source lines, so that later
 * mistakes can be reported where they were written. Converter copies the text, lets pugixml parse
 * that copy in place, and derives each line from a name's offset in it. ContentError carries the
 * place and the problem both as fields and in its message.
 */
#include "engine/assets/element.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

// Deeper trees would overflow the stack of everything that walks them.
constexpr int kMaxDepth = 64;

// Turns pugixml's tree into Elements. The text is parsed in place, so every name points into it and
// tells its line.
class Converter {
 public:
  Converter(std::string_view xml, const std::string& file)
      : buffer_(xml), file_(std::make_shared<const std::string>(file)) {
    for (std::size_t i = 0; i < xml.size(); ++i) {
      if (xml[i] == '\n') line_ends_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  Element Run() {
    pugi::xml_document document;
    // Naming UTF-8 keeps pugixml from converting the text into another buffer, which would make
    // the offsets in LineOf meaningless.
    const auto result = document.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default,
                                                     pugi::encoding_utf8);
    if (!result) throw ContentError(LineAt(result.offset), result.description());
    return Convert(document.document_element(), 0);
  }

 private:
  SourceLine LineAt(std::ptrdiff_t offset) const {
    const auto before = std::lower_bound(line_ends_.begin(), line_ends_.end(), offset) - line_ends_.begin();
    return {file_, static_cast<int>(before) + 1};
  }
  SourceLine LineOf(const char* name) const { return LineAt(name - buffer_.data()); }

  Element Convert(pugi::xml_node node, int depth) const {
    Element element{.name = node.name(), .where = LineOf(node.name())};
    // Checked before the children are visited, so this recursion is bounded as well.
    if (depth > kMaxDepth) element.Fail("nested too deeply");
    for (pugi::xml_attribute attribute : node.attributes()) {
      // pugixml accepts repeated attributes, and Find would only ever return the first.
      if (element.Find(attribute.name())) element.Fail(fmt::format("'{}' is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value(), LineOf(attribute.name())});
    }
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Convert(child, depth + 1));
      } else {
        // Text on both sides of a child is joined: "one<b/>two" gives "onetwo".
        element.text += child.value();
      }
    }
    return element;
  }

  std::string buffer_;
  std::shared_ptr<const std::string> file_;
  std::vector<std::ptrdiff_t> line_ends_;
};

}  // namespace

ContentError::ContentError(const SourceLine& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file ? *where.file : "?", where.line, problem)),
      where(where),
      problem(problem) {}

Element Element::Parse(std::string_view xml, const std::string& file) { return Converter(xml, file).Run(); }

const Attribute* Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

// A replacement brings its own source line along. Adding may move the list, so pointers from Find
// do not survive it.
void Element::Set(const Attribute& attribute) {
  const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back(attribute);
  } else {
    *found = attribute;
  }
}

void Element::Fail(std::string_view problem) const {
  throw ContentError(where, fmt::format("<{}>: {}", name, problem));
}

}  // namespace engine
