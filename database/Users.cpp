/*
 * Creates the host's users and checks their passwords against the stored salt and hash.
 * CheckUserPassword and CheckLogin both rest on IdWithPassword and differ in how they report a
 * refusal: the first returns false, the second raises. User names are put in upper case when
 * stored and again when looked up, which is what lets a name match in any letter case.
 */
#include "database/Users.h"

#include <optional>

#include "database/Passwords.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlInsereUsuario = R"sql(
INSERT INTO VORTA.USUARIO (USERNAME, USER_ID, NOME, SENHA_SALT, SENHA_HASH, ATIVO)
VALUES (:USERNAME, :USER_ID, :NOME, :SALT, :HASH, 1)
)sql";

// A user the host creates may work in every company until the plant says
// otherwise.
constexpr const char* kSqlTodasEmpresasUsers = R"sql(
INSERT INTO VORTA.EMPRESA_USUARIO (USERNAME, CODIGO_EMPRESA) VALUES (:USERNAME, NULL)
)sql";

// IdWithPassword reads these columns by position: salt, hash, id. An inactive user gives no row
// and is treated like an unknown name.
constexpr const char* kSqlSenhaDoUsuario = R"sql(
SELECT SENHA_SALT, SENHA_HASH, USER_ID FROM VORTA.USUARIO WHERE USERNAME = :USERNAME AND ATIVO = 1
)sql";

}  // namespace

// Runs two inserts and opens no transaction, so a caller that wants both or neither opens one
// around the call, as BuildDemoDatabase does.
void CreateUser(Connection& connection, std::string_view username, long long userId,
                std::string_view nome, std::string_view password) {
  PasswordHash hash = HashNewPassword(password);
  BindValues binds{{"USERNAME", Variant(UpperCase(std::string(username)))},
                   {"USER_ID", Variant(userId)},
                   {"NOME", Variant(nome)},
                   {"SALT", Variant(hash.Salt)},
                   {"HASH", Variant(hash.Hash)}};
  connection.Run(kSqlInsereUsuario, binds);
  BindValues usuario{{"USERNAME", Variant(UpperCase(std::string(username)))}};
  connection.Run(kSqlTodasEmpresasUsers, usuario);
}

namespace {

// The user's id when the password is the user's; none otherwise.
std::optional<long long> IdWithPassword(Connection& connection, std::string_view username,
                                        std::string_view password) {
  BindValues binds{{"USERNAME", Variant(UpperCase(std::string(username)))}};
  StatementResult result = connection.Run(kSqlSenhaDoUsuario, binds);
  if (result.Rows.empty()) {
    // Spend the same time as for a known user, so timing does not tell
    // which names exist.
    PasswordMatches({"00000000000000000000000000000000", ""}, password);
    return std::nullopt;
  }
  // The salt stored with the user goes in with the hash, since the typed password can only be
  // compared once hashed with that same salt.
  if (!PasswordMatches({result.Rows[0][0].AsString(), result.Rows[0][1].AsString()}, password))
    return std::nullopt;
  return result.Rows[0][2].AsInteger();
}

}  // namespace

bool CheckUserPassword(Connection& connection, std::string_view username,
                       std::string_view password) {
  return IdWithPassword(connection, username, password).has_value();
}

long long CheckLogin(Connection& connection, const std::string& username,
                     const std::string& password) {
  std::optional<long long> id = IdWithPassword(connection, username, password);
  // Unknown name, inactive user and wrong password all arrive here as an empty id and give the
  // same error.
  if (!id) throw EDatabaseError(1017, "ORA-01017: invalid username/password; logon denied");
  return *id;
}

}  // namespace vorta
