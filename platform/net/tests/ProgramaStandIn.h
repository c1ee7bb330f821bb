#pragma once
// What the stand-in programs of the outside services share: their options,
// read as "--name value" pairs, and their run, which tells the port they
// listen on and serves until the program is interrupted or the process it
// serves is gone.
//
//   if (!LeOpcoes(argc, argv, [&](const std::string& n, const std::string& v) {
//         if (n == "--porta") opcoes.Porta = std::atoi(v.c_str()); else return false;
//         return true;
//       }))
//     return Uso();
//   Servico servico(opcoes);
//   ServeAteInterromper(servico.Porta());
#include <sys/types.h>

#include <functional>
#include <string>

namespace vorta {

// Hands each "--name value" pair to `opcao`; false when an option has no
// value or `opcao` does not know it.
bool LeOpcoes(int argc, char** argv,
              const std::function<bool(const std::string& nome, const std::string& valor)>& opcao);

// Prints "porta=<port>" on the standard output at once and returns when the
// program receives SIGINT or SIGTERM or, with `enquantoPid`, once that
// process (its parent) is gone.
void ServeAteInterromper(int porta, pid_t enquantoPid = 0);

}  // namespace vorta
