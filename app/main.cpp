/*
 * Prepares the heap, opens the window and the engine, loads the boot scene and runs the window's
 * loop; a failed load or a thrown std::exception ends in EXIT_FAILURE.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "engine/assets/assets.h"
#include "engine/core/heap.h"
#include "engine/engine.h"
#include "engine/host/window.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/store/desktop/desktop_services.h"

int main() {
  engine::PrepareHeap();
  try {
    engine::Window window("Tolvane");
    engine::Engine engine({.contentFolders = {engine::ShippedContentFolder()},
                           .saveFolder = engine::UserSaveFolder(),
                           .seed = std::random_device()(),
                           .hasPlayer = true});
    // Locals are destroyed in reverse order, so the services go first, then the engine, then the
    // window.
    const tolvane::DesktopServices services;
    if (!engine::World::Get().LoadBootScene("Boot")) return EXIT_FAILURE;
    window.Run(engine);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Tolvane cannot run: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
