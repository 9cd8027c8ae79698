#pragma once

#include <GLES3/gl3.h>

namespace engine {

// A colour and a depth buffer to draw into.
class RenderTarget {
 public:
  // Binds it for drawing, first making it anew if it has another size. 0 samples: no multisampling.
  void Bind(int width, int height, int samples = 0);
  void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_); }
  // Copies its picture onto that rectangle of the target that is bound for drawing.
  void CopyTo(int left, int bottom, int width, int height) const;

 private:
  GLuint framebuffer_ = 0;
  GLuint buffers_[2] = {};  // colour, depth
  int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace engine
