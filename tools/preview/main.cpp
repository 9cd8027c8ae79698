// Draws templates for their authors to look at, and checks the content. See docs/preview.md.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "framework/core/config/content_report.h"
#include "tools/content_check/content_check.h"
#include "tools/preview/photographer.h"
#include "tools/preview/stage.h"

namespace preview {
namespace {

using namespace engine;

constexpr int kWidestSheet = 1980;

// Returns nothing: its findings go to the log, where the sink that Run has set counts them.
void CheckContent(const Options& options) {
  const Engine engine(SettingsFor(options));
  tolvane::LoadTables();
  // The tables' problems that ConfigLoader logged come again, and Run counts them once.
  for (const auto check : {tolvane::CheckTableAssets, tolvane::CheckTables, tolvane::CheckTemplates}) {
    for (const std::string& problem : check()) Log::Error(problem);
  }
  Assets::Get().CheckAll();
  for (const std::string& path : Assets::Get().List(Template::kExtension)) {
    const Asset<Template> source = Assets::Load<Template>(path);
    if (!source) continue;
    // A check draws nothing, so the bones are bound here explicitly.
    for (const Handle<MeshRenderer>& renderer : source->Root().GetAllInTree<MeshRenderer>())
      renderer->BindBones();
  }
}

// A name that ends in '/' stands for the templates in that folder or, if it has none, its meshes.
std::vector<std::string> ExpandFolders(const Options& options) {
  // Serves only for the listing and ends with this function; the result holds its own copies of
  // the paths.
  const Engine engine(SettingsFor(options));
  std::vector<std::string> paths;
  for (const std::string& name : options.templates) {
    const std::size_t before = paths.size();
    // Templates are tried first, and meshes only if those added nothing. A name without the '/'
    // leaves the loop at once.
    for (std::string_view extension : {Template::kExtension, Mesh::kExtension}) {
      if (!name.ends_with('/') || paths.size() > before) break;
      for (const std::string& path : Assets::Get().List(extension)) {
        // Takes only what lies directly in the folder: for `ui/`, `ui/a` fits, but `ui/old/a` has
        // another slash after the name.
        if (path.starts_with(name) && path.find('/', name.size()) == std::string::npos) paths.push_back(path);
      }
    }
    // Holds for plain names and for folders in which nothing was found, which are passed on rather
    // than dropped.
    if (paths.size() == before) paths.push_back(name);
  }
  return paths;
}

// Gives each picture a cell as wide as the widest and as high as the highest. There must be at
// least one picture, since none would make `columns` 0, the divisor below; DrawSheet returns
// before that.
Bitmap LayOut(const std::vector<Bitmap>& pictures, int columns) {
  int width = 0, height = 0;
  for (const Bitmap& picture : pictures) {
    width = std::max(width, picture.width);
    height = std::max(height, picture.height);
  }
  const int count = static_cast<int>(pictures.size());
  columns = std::min(columns, count);
  // Rounds the rows up: 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows, and picture 5 goes to
  // column 2 of row 1, counted from 0.
  Bitmap sheet(width * columns, height * ((count + columns - 1) / columns), {0, 0, 0, 255});
  for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * width, i / columns * height);
  return sheet;
}

void DrawSheet(const Options& options) {
  const std::vector<std::string> paths = ExpandFolders(options);
  Display display;
  std::vector<Bitmap> pictures;
  int columns = 1;
  for (const std::string& path : paths) {
    Guard("drawing " + path, [&] {
      // Pictures are added only once the whole series is there, so a path that throws adds none.
      // The last series drawn sets the columns for the sheet.
      const Series series = Photograph(path, options, paths.size() > 1, display);
      pictures.insert(pictures.end(), series.pictures.begin(), series.pictures.end());
      columns = series.columns;
    });
  }
  if (pictures.empty()) return;
  // At a width of 400, 1980 / 400 = 4 pictures fit. A series of 8 columns is then cut to 4, one of
  // 3 stays at 3, and one of 2 gets 4, so that its rows stay whole. A picture wider than the sheet
  // still gets one column.
  const int fitting = std::max(kWidestSheet / pictures.front().width, 1);
  columns = columns > fitting ? fitting : fitting / columns * columns;
  LayOut(pictures, options.columns.value_or(columns)).SavePng(options.output);
}

// Returns the number of different errors logged.
int Run(const Options& options) {
  std::set<std::string> errors;
  Log::SetSink([&](LogLevel level, std::string_view text) {
    // An error with the same text as an earlier one is neither printed nor counted again; other
    // levels are printed each time.
    if (level != LogLevel::Error || errors.emplace(text).second) Log::Print(level, text);
  });
  try {
    options.check ? CheckContent(options) : DrawSheet(options);
  } catch (const std::exception& error) {
    // Logged while the sink is still set, so that work broken off by an exception counts as a
    // mistake too.
    Log::Error(error.what());
  }
  // The sink refers to `errors`, which ends with this function, so it must be replaced before the
  // return.
  Log::SetSink({});
  return static_cast<int>(errors.size());
}

}  // namespace
}  // namespace preview

int main(int count, char** arguments) {
  try {
    const auto options = preview::Options::Parse({arguments + 1, arguments + count});
    const int mistakes = preview::Run(options);
    // Odd content that the game plays was logged as a warning line; it does not fail the check.
    if (options.check) {
      fmt::print("{} mistake(s) in the content, {} warning(s)\n", mistakes,
                 vantrobe::ContentReport::Warnings().size());
    }
    return mistakes == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    // Run catches what the work throws, so this is for failures outside it, such as in reading the
    // options.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
