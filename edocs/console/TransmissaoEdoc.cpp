/*
 * Carries out the database and manager exchanges of a document and reports them on the console.
 * Situation blocks run through ExecutaNoDocumento, which builds the bind list and prefixes
 * failures; the replicated variant wraps it and adds a clean-up. Manager requests log first, then
 * have the reply checked before it is interpreted or returned. The other routines cut status text,
 * pick log colours and test a selection, and no state is kept here between calls.
 */
#include "edocs/console/TransmissaoEdoc.h"

#include "edocs/console/ManagerEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasMensagemErro.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

const char* const kDesligaReplicacao = R"sql(
BEGIN VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

}  // namespace

Variant TextoOuNulo(const std::string& texto) { return texto.empty() ? Variant() : Variant(texto); }

void ExecutaNoDocumento(const char* bloco, const char* campoId, double id,
                        const std::string& prefixo, const TParametrosEdoc& outros) {
  try {
    TParametrosEdoc parametros{{campoId, Variant(id)}};
    parametros.insert(parametros.end(), outros.begin(), outros.end());
    ExecutaSQL(bloco, parametros);
  } catch (const EAbort&) {
    // Caught ahead of the general handler so an abort keeps its type instead of becoming a
    // prefixed error message.
    throw;
  } catch (const std::exception& e) {
    throw Exception(prefixo + TraduzMensagemErro(e.what()));
  }
}

// The switch-off runs only on failure, so a block that succeeds must leave the replication mode
// itself.
void ExecutaNoDocumentoReplicado(const char* bloco, const char* campoId, double id,
                                 const std::string& prefixo, const TParametrosEdoc& outros) {
  try {
    ExecutaNoDocumento(bloco, campoId, id, prefixo, outros);
  } catch (...) {
    try {
      ExecutaSQL(kDesligaReplicacao);
    } catch (const std::exception&) {
      // The block's own failure is the one the person must read.
    }
    // The inner handler has ended by now, so this rethrows the block's already prefixed exception,
    // not one from the switch-off.
    throw;
  }
}

void ConsultaStatusServico(TF_eDoc& console, const std::string& tipo,
                           const std::function<void(const std::string&)>& interpreta) {
  if (!console.btnAtualiza->Enabled()) return;
  try {
    // Disabled before the request, so a repeated call returns at the check above.
    console.btnAtualiza->SetEnabled(false);
    console.exibirLog("Consultando Status do Serviço...");
    std::string resposta = console.Manager.Get("/ManagerAPIWeb/" + tipo + "/status");
    // Must precede validaException, which could raise on a reply that should end quietly here.
    if (console.verificarCertificadoVencido(resposta)) return;
    console.Manager.validaException(resposta);
    interpreta(resposta);
    console.limparLog();
    console.TimerAtualizaStatus->SetEnabled(true);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

// Positions count from 1. With "Status: OK|Hora", de "Status:", ate "|" and pular 1, the rest
// starts at 9 as "OK|Hora", and the "|" at 3 leaves "OK". An empty or missing end marker returns
// the whole rest.
std::string TextoDoStatus(const std::string& texto, const std::string& de, const std::string& ate,
                          int pular) {
  int p = Pos(de, texto);
  if (p == 0) return {};
  std::string resto = Copy(texto, p + Length(de) + pular, Length(texto));
  int f = ate.empty() ? 0 : Pos(ate, resto);
  return f == 0 ? resto : Copy(resto, 1, f - 1);
}

std::string LimpaStatus(const std::string& texto) {
  // Separators become spaces before the trim, so "|OK;" leaves no blanks at its ends.
  return ResumoTexto(
      Trim(StringReplace(StringReplace(texto, "|", " ", true, false), ";", " ", true, false)));
}

void ExibeResultadoDocumento(TF_eDoc& console, const std::string& rotulo, const TRetornoManager& r,
                             bool resumido, bool concluido) {
  const std::string inicio = rotulo + ": " + r.numero_documento + " : Resultado: ";
  if (resumido) {
    console.exibirLog(inicio + r.descricaoRetorno, clGreen);
    return;
  }
  const std::string linha = inicio + Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
  // Tested before concluido, so these situations stay red even when the caller passes true.
  if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
    console.exibirLog(linha, clRed);
  else if (concluido)
    console.exibirLog(linha, clGreen);
  else
    console.exibirLog(linha, clBlack);
}

std::string EnviaEmailDocumento(TF_eDoc& console, const std::string& tipo,
                                const std::string& endereco, const std::string& chave,
                                const std::string& assunto, const std::string& texto) {
  console.exibirLog("Enviando email...");
  const std::string resposta =
      console.Manager.Post("/ManagerAPIWeb/" + tipo + "/email", {{"EmailDestinatario", endereco},
                                                                 {"ChaveNota", chave},
                                                                 {"EmailCCo", ""},
                                                                 {"EmailCC", ""},
                                                                 {"Assunto", assunto},
                                                                 {"Texto", texto},
                                                                 {"AnexaPDF", "1"}});
  console.exibirLog("Recuperando retorno...");
  console.Manager.validaException(resposta);
  return resposta;
}

std::string ForaDasSituacoes(TQuery& selecao, const std::string& campoSituacao,
                             const std::string& campoNumero, const std::string& aceitas,
                             int& linhas) {
  std::string numeros;
  linhas = 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    ++linhas;
    const std::string s = Copy(selecao.FieldByName(campoSituacao)->AsString(), 1, 1);
    // The empty test is needed because find("") returns 0, which would count a blank situation as
    // accepted. With aceitas "AE" and notes 10 "A", 11 blank and 12 "P", the result is "11,12" and
    // linhas 3.
    if (s.empty() || aceitas.find(s) == std::string::npos)
      numeros += (numeros.empty() ? "" : ",") + selecao.FieldByName(campoNumero)->AsString();
  }
  // An empty result also comes from an empty selection; linhas 0 tells the two apart.
  return numeros;
}

}  // namespace vorta
