#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>

#include "platform/name.h"

namespace zephlin {

/// The shaders of the assets folder: the files `shd_*.frag`.
class Programs {
 public:
  explicit Programs(const std::string& assetsFolder);
  Programs(const Programs&) = delete;
  ~Programs();

  /// The plain program for an empty name, and for a shader that does not compile on this machine.
  GLuint operator[](Shader shader) const;
  GLuint plain() const { return plain_; }

 private:
  GLuint compile(std::string_view name) const;

  std::string folder_;
  GLuint plain_;
  std::map<std::uint32_t, GLuint> compiled_;
};

}  // namespace zephlin
