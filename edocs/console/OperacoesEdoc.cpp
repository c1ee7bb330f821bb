/*
 * Answers each operation by handing the stored screen name to TelaIndisponivel, so no override
 * here reaches the console, the manager or the database.
 */
#include "edocs/console/OperacoesEdoc.h"

#include "frame/TelaIndisponivel.h"

namespace vorta {

void TOperacoesIndisponiveis::Enviar() { TelaIndisponivel(tela_); }
void TOperacoesIndisponiveis::Resolver() { TelaIndisponivel(tela_); }
void TOperacoesIndisponiveis::Status() { TelaIndisponivel(tela_); }
void TOperacoesIndisponiveis::AlterarModo() { TelaIndisponivel(tela_); }
// Key and id are ignored and nothing is written to the answer, which keeps what it held before the
// call.
void TOperacoesIndisponiveis::Consultar(const std::string&, TRetornoManager&, double) {
  TelaIndisponivel(tela_);
}
void TOperacoesIndisponiveis::Cancelar() { TelaIndisponivel(tela_); }
void TOperacoesIndisponiveis::ReenviarEmail() { TelaIndisponivel(tela_); }
void TOperacoesIndisponiveis::ExportarXml() { TelaIndisponivel(tela_); }
void TOperacoesIndisponiveis::Inutilizar() { TelaIndisponivel(tela_); }
void TOperacoesIndisponiveis::Imprimir() { TelaIndisponivel(tela_); }
void TOperacoesIndisponiveis::Preview() { TelaIndisponivel(tela_); }

}  // namespace vorta
