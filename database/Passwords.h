#pragma once
// Passwords of the host's users (VORTA.USUARIO): stored as a random salt and
// a slow salted hash, never as the clear text, and compared in constant time.
#include <string>
#include <string_view>

namespace vorta {

struct PasswordHash {
  std::string Salt;  // 32 hex digits
  std::string Hash;  // 64 hex digits
};

// A new random salt and the hash of the password with it.
PasswordHash HashNewPassword(std::string_view password);

// The hash of the password with a stored salt (hex digits).
std::string HashPassword(std::string_view saltHex, std::string_view password);

// Whether the password hashes to the stored hash with the stored salt.
bool PasswordMatches(const PasswordHash& stored, std::string_view password);

}  // namespace vorta
