/*
 * Mirrors meshes, textures and the frame's painted triangles in GPU objects. A mesh or texture is
 * looked up by address and uploaded on its first Bind, while a weak pointer tells Sweep when its
 * original has gone. The painted geometry has one vertex array for good, which UploadPainted
 * refills for each list.
 */
#include "engine/render/gl/resources.h"

#include <cstddef>

#include "engine/render/mesh.h"

namespace engine {
namespace {

void Describe(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset) {
  // Whatever is not a float is normalised, so a byte of 255 reaches the shader as 1.0.
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, const std::vector<T>& items, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

Resources::Resources() {
  Create(painted_);
  Describe(0, 3, GL_FLOAT, sizeof(PaintedVertex), offsetof(PaintedVertex, position));
  Describe(1, 2, GL_FLOAT, sizeof(PaintedVertex), offsetof(PaintedVertex, uv));
  Describe(2, 4, GL_UNSIGNED_BYTE, sizeof(PaintedVertex), offsetof(PaintedVertex, color));
}

void Resources::Create(Geometry& geometry) {
  glGenVertexArrays(1, &geometry.array);
  glGenBuffers(2, geometry.buffers);
  glBindVertexArray(geometry.array);
  glBindBuffer(GL_ARRAY_BUFFER, geometry.buffers[0]);
  // The vertex array remembers this index buffer, but not the GL_ARRAY_BUFFER binding. So
  // UploadPainted binds its vertex buffer again before filling it, and needs only the array for
  // its indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.buffers[1]);
}

void Resources::Sweep() {
  std::erase_if(meshes_, [](const auto& entry) {
    if (!entry.second.owner.expired()) return false;
    glDeleteVertexArrays(1, &entry.second.array);
    glDeleteBuffers(2, entry.second.buffers);
    return true;
  });
  std::erase_if(textures_, [](const auto& entry) {
    if (!entry.second.owner.expired()) return false;
    glDeleteTextures(1, &entry.second.id);
    return true;
  });
}

void Resources::UploadPainted(const DrawList& list) {
  BindPainted();
  glBindBuffer(GL_ARRAY_BUFFER, painted_.buffers[0]);
  Fill(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices, GL_STREAM_DRAW);
}

void Resources::Bind(const Asset<Mesh>& mesh) {
  Geometry& geometry = meshes_[mesh.get()];
  // The lookup adds an empty entry for a new mesh, and an array of 0 marks it as not yet uploaded.
  if (geometry.array) return glBindVertexArray(geometry.array);
  geometry.owner = mesh;
  Create(geometry);
  Fill(GL_ARRAY_BUFFER, mesh->vertices, GL_STATIC_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, mesh->indices, GL_STATIC_DRAW);
  Describe(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  Describe(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  Describe(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
  Describe(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, glow));
}

void Resources::Bind(const std::shared_ptr<const Texture>& texture) {
  Picture& picture = textures_[texture.get()];
  if (!picture.id) {
    picture.owner = texture;
    glGenTextures(1, &picture.id);
    glBindTexture(GL_TEXTURE_2D, picture.id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture->width, texture->height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, texture->isTiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  glBindTexture(GL_TEXTURE_2D, picture.id);
  // Sends just the patches added since the last Bind: with 1 of 3 uploaded, the second and third
  // go. The count is an index into the list, so patches must only ever be appended.
  while (picture.patchesUploaded < texture->patches().size()) {
    const auto& [left, top, bitmap] = texture->patches()[picture.patchesUploaded++];
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  }
}

}  // namespace engine
