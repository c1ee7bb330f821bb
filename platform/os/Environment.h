#pragma once
// The workstation: environment variables and names.
#include <optional>
#include <string>
#include <vector>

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

  // Secrets: the VORTA_ variables whose name has a part PASSWORD, SENHA,
  // CHAVE, KEY, SECRET or TOKEN (VORTA_PASSWORD, VORTA_ROLE_PASSWORD,
  // VORTA_CHAVE_CRIPTOGRAFA). Whoever reads one takes it out of the
  // environment, so that no program started later inherits it and the
  // process's own environment no longer shows it.
  static bool IsSecret(const std::string& name);
  // Takes the variable out of the environment (its text there overwritten)
  // and keeps it for Secret; nullopt when it was not set.
  static std::optional<std::string> TakeSecret(const std::string& name);
  // Takes every secret variable the environment holds.
  static void TakeSecrets();
  // The secret as the environment holds it now, else as taken before; ""
  // when neither.
  static std::string Secret(const std::string& name);
};

// The environment a started program gets, as posix_spawn takes it: this
// process's, less every secret variable, whether taken or not.
class ChildEnvironment {
 public:
  ChildEnvironment();
  ChildEnvironment(const ChildEnvironment&) = delete;
  ChildEnvironment& operator=(const ChildEnvironment&) = delete;
  char* const* Envp() const { return pointers_.data(); }
  const std::vector<std::string>& Variables() const { return variables_; }

 private:
  std::vector<std::string> variables_;
  std::vector<char*> pointers_;
};

}  // namespace vorta
