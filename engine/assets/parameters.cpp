/*
 * Expands an element tree in place. Declarations are first gathered into a map from name to text,
 * then the tree is walked and each attribute and text has its names replaced and after that its
 * sums worked out. Because replacement is plain text and comes first, a parameter can supply any
 * piece of an expression.
 */
#include "engine/assets/parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "engine/assets/arithmetic.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Parameters built from parameters could otherwise double their length at every step.
constexpr std::size_t kMaxTextLength = 1 << 20;

bool IsNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// `rest` starts at the '$' of "$name" or "${name}"; takes that off and returns the name.
std::string_view PopName(std::string_view& rest) {
  const bool isBraced = rest.starts_with("${");
  rest.remove_prefix(isBraced ? 2 : 1);
  // The name runs to the first character that is no letter, digit or underscore: "$size2" asks for
  // `size2`, while "${size}2" puts a 2 after the value of `size`.
  const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNameLetter));
  rest.remove_prefix(name.size());
  if (isBraced && rest.starts_with('}')) rest.remove_prefix(1);
  return name;
}

std::string WithNamesReplaced(std::string_view rest, const Values& values, const SourceLine& where) {
  std::string result;
  for (auto dollar = rest.find('$'); dollar != rest.npos; dollar = rest.find('$')) {
    result += rest.substr(0, dollar);
    rest.remove_prefix(dollar);
    const std::string_view name = PopName(rest);
    const auto found = values.find(name);
    // The '$' of "$(" has no name after it and is put back for WorkOutSums. With `size` as 4,
    // "$(1.5 * $size + 2)" becomes "$(1.5 * 4 + 2)" here and "8" there.
    if (name.empty()) {
      result += '$';
    } else if (found == values.end()) {
      throw ContentError(where, fmt::format("no parameter is named '{}'", name));
    } else {
      // Only `rest` is searched, so names inside an inserted value are not replaced again and
      // cannot recurse.
      result += found->second;
    }
    if (result.size() > kMaxTextLength) throw ContentError(where, "the text grows too long");
  }
  return result.append(rest);
}

void WorkOutSums(std::string& text, const SourceLine& where) {
  // From the back, so that inner sums come first.
  for (auto start = text.rfind("$("); start != text.npos; start = text.rfind("$(")) {
    auto end = start + 2;
    // Stops one past the matching ')'. For "$(2*(3+1))" `end` goes from 2 to 10, and the
    // expression is "(2*(3+1))", with its outer parentheses.
    for (int open = 1; open > 0 && end < text.size(); ++end) open += (text[end] == '(') - (text[end] == ')');
    const std::string expression = text.substr(start + 1, end - start - 1);
    const auto value = Evaluate(expression);
    if (!value) throw ContentError(where, fmt::format("cannot work out {}", expression));
    text.replace(start, end - start, fmt::format("{:.7g}", *value));
  }
}

void Substitute(std::string& text, const Values& values, const SourceLine& where) {
  if (text.find('$') == text.npos) return;
  text = WithNamesReplaced(text, values, where);
  WorkOutSums(text, where);
}

// Only a condition that names a parameter is a switch; any other `if` belongs to the element itself.
bool TakeSwitch(Element& element, const Values& values) {
  const Attribute* condition = element.Find("if");
  if (!condition || condition->value.find('$') == std::string::npos) return true;
  // Worked out in a copy, and before the erase below, which leaves `condition` dangling.
  std::string value = condition->value;
  Substitute(value, values, condition->where);
  std::erase_if(element.attributes, [](const Attribute& attribute) { return attribute.name == "if"; });
  // Just these two texts switch the element off; "0" keeps it.
  return !value.empty() && value != "false";
}

void Substitute(Element& element, const Values& values) {
  for (Attribute& attribute : element.attributes) Substitute(attribute.value, values, attribute.where);
  Substitute(element.text, values, element.where);
  // The children are moved out and those kept are appended again in order. A dropped child is
  // never substituted, so an undeclared name inside it raises no error.
  for (Element& child : std::exchange(element.children, {})) {
    if (TakeSwitch(child, values)) Substitute(element.children.emplace_back(std::move(child)), values);
  }
}

bool IsDeclaration(const Element& element) { return element.name == "Param"; }

}  // namespace

void ApplyParameters(Element& root, const std::vector<Attribute>& arguments) {
  Values values;
  for (const Element& child : root.children) {
    if (!IsDeclaration(child)) continue;
    const Attribute* name = child.Find("name");
    const Attribute* fallback = child.Find("value");
    if (!name || !fallback) child.Fail("needs 'name' and 'value'");
    const auto argument = std::ranges::find(arguments, name->value, &Attribute::name);
    std::string value = argument == arguments.end() ? fallback->value : argument->value;
    // A default can use the parameters declared above it: after `size` with 2, a default of "$(2 *
    // $size)" gives 4, or 6 when an argument sets `size` to 3. An argument is stored as given.
    if (argument == arguments.end()) Substitute(value, values, fallback->where);
    values[name->value] = std::move(value);
  }
  for (const Attribute& argument : arguments) {
    if (values.contains(argument.name)) continue;
    throw ContentError(argument.where,
                       fmt::format("'{}' is no parameter of {}", argument.name, *root.where.file));
  }
  // Removed before the walk, which would otherwise substitute the declarations too.
  std::erase_if(root.children, IsDeclaration);
  Substitute(root, values);
}

}  // namespace engine
