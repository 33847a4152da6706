// Every failure the user is told about carries the message shown in the message box.
#pragma once

#include <stdexcept>
#include <string>

namespace pavona {

class SkinError : public std::runtime_error {
 public:
  explicit SkinError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace pavona
