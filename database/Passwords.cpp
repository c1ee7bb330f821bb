/*
 * Derives PBKDF2-HMAC-SHA256 hashes with OpenSSL. HashNewPassword and PasswordMatches both go
 * through HashPassword, so storing and checking use the same parameters.
 */
#include "database/Passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// The count is not stored beside the hash: changing it makes the hashes already stored stop
// matching.
constexpr int kIterations = 20000;

std::string ToHex(const unsigned char* bytes, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 15]);
  }
  return out;
}

}  // namespace

std::string HashPassword(std::string_view saltHex, std::string_view password) {
  unsigned char key[32];
  // The salt goes in as its hex text (32 characters), not as the 16 bytes it spells; decoding it
  // here would change the resulting hash.
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(saltHex.data()),
                        static_cast<int>(saltHex.size()), kIterations, EVP_sha256(), sizeof key,
                        key) != 1)
    throw Exception("Falha ao calcular o hash da senha.");
  return ToHex(key, sizeof key);
}

PasswordHash HashNewPassword(std::string_view password) {
  unsigned char salt[16];
  if (RAND_bytes(salt, sizeof salt) != 1) throw Exception("Falha ao gerar o sal da senha.");
  PasswordHash result;
  result.Salt = ToHex(salt, sizeof salt);
  result.Hash = HashPassword(result.Salt, password);
  return result;
}

bool PasswordMatches(const PasswordHash& stored, std::string_view password) {
  std::string computed = HashPassword(stored.Salt, password);
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both;
  // an empty stored hash gives false.
  return computed.size() == stored.Hash.size() &&
         CRYPTO_memcmp(computed.data(), stored.Hash.data(), computed.size()) == 0;
}

}  // namespace vorta
