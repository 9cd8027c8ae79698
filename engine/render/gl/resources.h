#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace engine {

// The GPU's copies of meshes and textures: made when first drawn, freed once the original has gone.
// What is left at the end goes with the context.
class Resources {
 public:
  Resources();

  // Once a frame, before anything is bound, since a new object may have an old one's address.
  void Sweep();
  void UploadPainted(const DrawList& list);

  void BindPainted() const { glBindVertexArray(painted_.array); }
  void Bind(const Asset<Mesh>& mesh);
  void Bind(const std::shared_ptr<const Texture>& texture);

 private:
  struct Geometry {
    std::weak_ptr<const void> owner;
    GLuint array = 0;
    GLuint buffers[2] = {};  // vertices, indices
  };
  struct Picture {
    std::weak_ptr<const void> owner;
    GLuint id = 0;
    std::size_t patchesUploaded = 0;
  };
  static void Create(Geometry& geometry);

  Geometry painted_;
  std::unordered_map<const Mesh*, Geometry> meshes_;
  std::unordered_map<const Texture*, Picture> textures_;
};

}  // namespace engine
