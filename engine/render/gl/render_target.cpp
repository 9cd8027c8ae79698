/*
 * Keeps a framebuffer with colour and depth renderbuffers, made on the first Bind and given new
 * storage when size or samples change. CopyTo reads from it and writes to whichever target was
 * bound for drawing.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

namespace engine {

void RenderTarget::Bind(int width, int height, int samples) {
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(2, buffers_);
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
  // Binding and viewport come before this return, as other targets may have changed them since.
  if (width == width_ && height == height_ && samples == samples_) return;
  width_ = width;
  height_ = height;
  samples_ = samples;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum role) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
  };
  attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot make a picture of this size");
  }
}

void RenderTarget::CopyTo(int left, int bottom, int width, int height) const {
  BindForReading();
  glDisable(GL_SCISSOR_TEST);
  // Equal sizes need no filtering, and a multisampled source can only be copied at its own size.
  glBlitFramebuffer(0, 0, width_, height_, left, bottom, left + width, bottom + height, GL_COLOR_BUFFER_BIT,
                    width == width_ && height == height_ ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine
