#pragma once
// The host's users (VORTA.USUARIO): who may open a connection of their own
// (the login confirmation, the service modules) and with which password.
#include <string>
#include <string_view>

namespace vorta {

class Connection;

// Adds a user, who may work in every company; the password is kept only as
// a salted hash.
void CreateUser(Connection& connection, std::string_view username, long long userId,
                std::string_view nome, std::string_view password);

// Whether an active user of that name (any letter case) has that password.
bool CheckUserPassword(Connection& connection, std::string_view username,
                       std::string_view password);

// Raises ORA-01017, as the server refuses a logon, unless the password is
// the user's; gives the user's id (USER_ID, what UID reads in the session).
// The shape of the session's login check.
long long CheckLogin(Connection& connection, const std::string& username,
                     const std::string& password);

}  // namespace vorta
