#pragma once
// The workstation: environment variables and names.
#include <string>

namespace vorta {

struct Environment {
  // "" when the variable is not set.
  static std::string GetEnv(const std::string& name);
  // The computer's own name, at most 15 characters, as the system's
  // workstation names were; SetComputerName fixes it (tests), "" restores it.
  static std::string ComputerName();
  static void SetComputerName(const std::string& name);
  // The remote-desktop client's name: "ClientName", else "CLIENTNAME".
  static std::string ClientName();
};

}  // namespace vorta
