// What is done to an issued coupon: cancelling it, voiding numbers, printing
// and reprinting, the PDF preview, the authorised XML and the e-mail.
#include "edocs/nfce_sat/NFCeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const std::string kTracos(40, '-');

constexpr const char* kSqlCancelamentoNFCe = R"sql(
SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO,
       CHAVE_ACESSO, ID_CUPOM
  FROM VORTA_PDV.CUPOM
 WHERE ID_CUPOM = :P_ID_CUPOM
)sql";

// The sale point's cash closed after the coupon was made.
constexpr const char* kSqlFechamentoCaixa = R"sql(
SELECT COUNT(1) FECHAMENTO
  FROM VORTA_PDV.FECHAMENTO F, VORTA_PDV.CUPOM C
 WHERE DATA_FECHAMENTO >= C.CRIACAO_DATA
   AND F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV
   AND C.ID_CUPOM = :ID_CUPOM
)sql";

// Written in the cancellation's own transaction, with the cancel marking.
constexpr const char* kSqlProtocoloCancelamento = R"sql(
UPDATE VORTA_PDV.CUPOM SET VORTA_PDV.CUPOM.CANCELAMENTO_PROTOCOLO = :CANCELAMENTO_PROTOCOLO
 WHERE VORTA_PDV.CUPOM.ID_CUPOM = :P_ID_CUPOM
)sql";

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// Whatever is not teNFCE gives "nfe", TeCFE included, so a CF-e must be turned aside before this
// path segment is built, as CancelarNFCe does at its start.
std::string Verbo(TTipoEnvioNFCe tipo) { return tipo == TTipoEnvioNFCe::teNFCE ? "nfce" : "nfe"; }

// The tape is optional throughout the class, so a null mmFita is accepted and nothing happens. The
// attributes set here apply to the text added next.
void Cor(TRichEdit* mmFita, TColor cor, bool negrito) {
  if (!mmFita) return;
  mmFita->SelAttributes.Color = cor;
  mmFita->SelAttributes.Bold = negrito;
}

// The reply's fields: the first two and the rest after the second delimiter.
void TresCampos(const std::string& resposta, const std::string& d, std::string& primeiro,
                std::string& segundo, std::string& resto) {
  // With "|" as delimiter, "123|101|Ok|x" gives p = 3 and q = 7, so the fields become "123", "101"
  // and "Ok|x"; later delimiters stay inside the rest. An empty delimiter would be found at
  // position 0, so it is treated as not found and the whole reply becomes the first field.
  size_t p = d.empty() ? std::string::npos : resposta.find(d);
  primeiro = resposta.substr(0, p);
  // The second and third outputs are left as the caller passed them when their delimiter is
  // missing, so pass empty strings in.
  if (p == std::string::npos) return;
  size_t q = resposta.find(d, p + d.size());
  segundo =
      resposta.substr(p + d.size(), q == std::string::npos ? std::string::npos : q - p - d.size());
  if (q != std::string::npos) resto = resposta.substr(q + d.size());
}

}  // namespace

bool TNFCeTransmissao::existeFechamentoCaixa(double idCupom) {
  // COUNT gives one row even when nothing matches, so the first field can be read without testing
  // for an empty result.
  auto q = AbreQueryCupom(kSqlFechamentoCaixa, {{"ID_CUPOM", Variant(idCupom)}});
  return ValorOuZero(q->Fields(0)->Value()) > 0;
}

void TNFCeTransmissao::gravarProtocoloCancelamento(const std::string& protocolo, double idCupom) {
  try {
    ExecutaSQLCupom(kSqlProtocoloCancelamento, {{"CANCELAMENTO_PROTOCOLO", Variant(protocolo)},
                                                {"P_ID_CUPOM", Variant(idCupom)}});
  } catch (const std::exception& e) {
    // The error must leave this method: it runs inside the transaction that also marks the coupon
    // as cancelled, and swallowing it would let the mark be kept without its protocol.
    throw Exception(
        "Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: " +
        std::string(e.what()));
  }
}

// Asks the manager to cancel, then consults the coupon again and writes the cancellation if that
// consult reports "C". An error shows a message, logs a red line and ends in EAbort; a coupon not
// in situation "A", or a cancellation that was not confirmed, returns normally. Callers therefore
// can't take a plain return as proof that the coupon was cancelled.
void TNFCeTransmissao::CancelarNFCe(double id_Cupom, const std::string& chave_Acesso,
                                    const std::string& Justificativa, TRichEdit* mmFita,
                                    const std::string& UserName, TTipoEnvioNFCe TipoEnvio) {
  // A CF-e is cancelled by the SAT that issued it.
  if (TipoEnvio == TTipoEnvioNFCe::TeCFE)
    return CancelarCFe(id_Cupom, chave_Acesso, Justificativa, mmFita, UserName, TipoEnvio);
  const std::string palavra = TipoEnvio == TTipoEnvioNFCe::teNFCE ? "NFCe" : "NFe";
  log(mmFita, kTracos, id_Cupom);
  log(mmFita, "Cancelando " + palavra + "...", id_Cupom);
  auto cupom = AbreQueryCupom(kSqlCancelamentoNFCe, {{"P_ID_CUPOM", Variant(id_Cupom)}});
  // The stored situation is tested before the manager is called, so a coupon that is still being
  // typed, in processing or already cancelled never causes a request.
  if (cupom->FieldByName("SITUACAO")->AsString() != "A") {
    MessageDlg(
        "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na "
        "situação \"Autorizada\"!",
        mtWarning, {mbOK});
    Cor(mmFita, clBlack, false);
    log(mmFita, kTracos, id_Cupom);
    return;
  }
  bool abortar = false;
  try {
    // Thrown inside the try on purpose of the flow below: a closed cash gets the same message box,
    // red line and final EAbort as a failure of the manager.
    if (existeFechamentoCaixa(id_Cupom)) throw Exception("Fechamento de caixa já realizado.");
    // The manager (and the authority) decide first; the coupon is written
    // only once the cancellation is confirmed, so no lock waits on them.
    const std::string resposta =
        manager_.Post("/ManagerAPIWeb/" + Verbo(TipoEnvio) + "/cancela",
                      {{"ChaveNota", cupom->FieldByName("CHAVE_ACESSO")->AsString()},
                       {"Justificativa", Justificativa},
                       {"CNPJ", manager_.Cnpj()},
                       {"Grupo", manager_.Grupo()}});
    manager_.validaException(resposta);
    TRetornoManager r;
    std::string resto;
    TresCampos(resposta, manager_.Delimitador(), r.protocoloCancelamento, r.codigoRetorno, resto);
    r.descricaoRetorno = resto;
    // The consult that follows replaces the whole of r, so the text of the cancel answer is copied
    // first. It is what the user reads when the cancellation is not confirmed.
    const std::string descricao = r.descricaoRetorno;
    if (TipoEnvio != TTipoEnvioNFCe::TeCFE)
      consultarNFCePorChave(chave_Acesso, TipoEnvio, r, id_Cupom);
    // The consulted situation decides, not the code in the cancel answer. From here on r holds the
    // consult's fields, so the protocol saved below is the one read by consultarNFCePorChave.
    if (r.situacao == "C") {
      // In this format "nn" stands for minutes. The text must match the DD/MM/YYYY HH24:MI:SS mask
      // in kSqlCupomCancelado, for example "05/03/2024 14:07:00", and it takes the database clock,
      // not the machine's.
      const std::string data = FormatDateTime("dd/mm/yyyy hh:nn:ss", fDataServidor());
      // Neither update commits by itself, so both have to run in this transaction: the coupon gets
      // its "C" mark and its protocol together, or neither of them.
      NaTransacao(ConexaoCupom(), [&] {
        setarCupomCancelado(id_Cupom, data, Justificativa, UserName);
        gravarProtocoloCancelamento(r.protocoloCancelamento, id_Cupom);
      });
      log(mmFita, "   Evento Registrado e Vinculado a " + palavra + "!", id_Cupom, clGreen, true);
    } else {
      log(mmFita, "   " + descricao, id_Cupom, clRed, true);
    }
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    MessageDlg("Ocorreu um erro durante o cancelamento do Cupom! " + mensagem, mtError, {mbOK});
    log(mmFita, "   " + mensagem, id_Cupom, clRed, true);
    abortar = true;
  }
  Cor(mmFita, clBlack, false);
  log(mmFita, kTracos, id_Cupom);
  // Raised last so that the tape first gets its colour back and its closing rule. The user has
  // already seen the reason in the message box.
  if (abortar) throw EAbort();
}

// Voids the numbers from NotaIni to NotaFin of one series. No coupon row is touched here; the
// caller gets the parsed answer and has to record the result itself.
TRetornoManager TNFCeTransmissao::InutilizarNFCe(const std::string& Serie,
                                                 const std::string& NotaIni,
                                                 const std::string& NotaFin,
                                                 const std::string& motivo, bool MostrarExcecao,
                                                 TTipoEnvioNFCe TipoEnvio) {
  // The manager gets a two-digit year taken from the server's date, so 2024 is sent as "24".
  const std::string ano = FormatDateTime("yy", ServerDate());
  const std::string resposta = manager_.Post("/ManagerAPIWeb/" + Verbo(TipoEnvio) + "/inutiliza",
                                             {{"Ano", ano},
                                              {"Serie", Serie},
                                              {"NFIni", NotaIni},
                                              {"NFFin", NotaFin},
                                              {"CNPJ", manager_.Cnpj()},
                                              {"Justificativa", motivo}});
  TRetornoManager r;
  // The voiding answer keeps its "|" whatever the consult delimiter is.
  TresCampos(resposta, "|", r.protocolo, r.codigoRetorno, r.descricaoRetorno);
  // The raw answer is kept beside the parsed fields, so a caller that passes MostrarExcecao as
  // false can still judge it.
  r.retorno_completo = resposta;
  if (MostrarExcecao) {
    const std::string maiusculo = AnsiUpperCase(resposta);
    if (Contem(resposta, "EXCEPTION") || Contem(maiusculo, "REJEICAO") ||
        Contem(maiusculo, AnsiUpperCase("Rejeição")) || Contem(resposta, "|102|"))
      throw Exception(r.descricaoRetorno);
  }
  return r;
}

// Prints or shows a document by its key. Documents other than NFC-e are downloaded and opened; an
// NFC-e follows the sale point's FORMA_IMPRESSAO together with TipoImpressao, where "R" is a
// reprint. The result is the manager's answer for forms "E" and "P", and empty otherwise.
std::string TNFCeTransmissao::ImprimirNFe_NFCeManagerEdoc(const std::string& ID_CUPOM,
                                                          const std::string& chave_acesso,
                                                          TTipoEnvioNFCe TipoEnvio,
                                                          const std::string& TipoImpressao) {
  (void)ID_CUPOM;
  if (Trim(chave_acesso).empty()) return {};
  try {
    // The file name comes from the digits of the key, so a key that is not blank but has no digits
    // throws here, before the manager is asked for anything.
    const std::string arquivo = ArquivoTemporarioChave(chave_acesso, ".pdf");
    const std::string chave = CodificaURL(chave_acesso);
    if (TipoEnvio != TTipoEnvioNFCe::teNFCE) {
      const std::string endereco = manager_.Get("/ManagerAPIWeb/nfe/imprime?chavenota=" + chave +
                                                "&url=1&ModoImpressao=PDF");
      // The answer should be the address of the PDF. It is checked before the download because an
      // error text would otherwise be used as an address.
      manager_.validaException(endereco);
      manager_.Baixa(endereco, arquivo);
      AbreArquivo(arquivo);
      return {};
    }
    // The parameter row is the one opened by setarParametrosEDocNFCe, which has to run before an
    // NFC-e is printed.
    TQuery& par = Q_Parametros_NFCe_DBE();
    const std::string forma = par.FieldByName("FORMA_IMPRESSAO")->AsString();
    const std::string impressora = par.FieldByName("NFCE_IMPRESSORA")->AsString();
    // With forms "E" and "P" the manager does the printing, and a request goes out for a reprint
    // alone. With "I" both tests fail and the method returns empty without asking for a print.
    if (forma == "E" && TipoImpressao == "R")
      return manager_.Get("/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave + "&Url=0" +
                          "&ModoImpressao=impressora" +
                          (impressora.empty() ? "" : "&Impressora=" + CodificaURL(impressora)) +
                          "&quantidade=1&TextoLivre=SEGUNDA%20VIA");
    if (forma == "P" && TipoImpressao == "R")
      return manager_.Post("/ManagerAPIWeb/printmanager", {{"chave", chave_acesso},
                                                           {"Visao", "TspdNFCe"},
                                                           {"sincronizadopm", "0"},
                                                           {"cnpj", manager_.Cnpj()},
                                                           {"grupo", manager_.Grupo()}});
    // Form "L" prints from this machine, for the first copy and the reprint alike; "R" just adds
    // the second-copy text to the request.
    if (forma == "L") {
      const std::string endereco =
          manager_.Get("/ManagerAPIWeb/nfce/imprime?chavenota=" + chave + "&url=1" +
                       (TipoImpressao == "R" ? "&TextoLivre=SEGUNDA%20VIA" : ""));
      manager_.validaException(endereco);
      manager_.Baixa(endereco, arquivo);
      Shell::Print(arquivo);
    }
    return {};
  } catch (const std::exception& e) {
    // Rethrown as the plain Exception type, so callers can rely on the message but not on the type
    // of the original error.
    throw Exception(e.what());
  }
}

// Passes "R", so an NFC-e printed through here carries the second-copy text in forms "E" and "L".
// The manager's answer is dropped.
void TNFCeTransmissao::ImprimirNFCe(const std::string& chave_acesso, TRichEdit* mmFita) {
  (void)mmFita;
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TTipoEnvioNFCe::teNFCE, "R");
}

void TNFCeTransmissao::PreviewNFCe(const std::string& chave_acesso, TRichEdit* mmFita) {
  // These lines go straight to the tape with AddLine, not through log, so they never reach the
  // coupon's stored log.
  if (mmFita) {
    mmFita->AddLine(kTracos);
    mmFita->AddLine("  Gerando PDF...");
  }
  const std::string resposta =
      ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TTipoEnvioNFCe::TeNFE, "I");
  manager_.validaException(resposta);
  if (mmFita) mmFita->AddLine(kTracos);
}

// The filter accepts authorised documents alone, so a key in another situation brings back no XML.
// The answer is checked for a manager error before its CDATA wrapping is taken off, so an error
// text isn't handed on as XML.
std::string TNFCeTransmissao::buscarXMLDestinatario(const std::string& chave, TTipoEnvioNFCe tipo) {
  const bool nfce = tipo == TTipoEnvioNFCe::teNFCE;
  const std::string resposta =
      manager_.Get("/ManagerAPIWeb/" + Verbo(tipo) + "/consulta?&Campos=xmldestinatario&Visao=" +
                   (nfce ? "TspdNFCe" : "TspdNFe") + "&Filtro=chave=" + CodificaURL(chave) +
                   "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc");
  manager_.validaException(resposta);
  return removerCDATA(resposta);
}

void TNFCeTransmissao::RecuperarXMLNFCe(const std::string& chave_acesso, TRichEdit* mmFita,
                                        double id_Cupom, TTipoEnvioNFCe TipoEnvio) {
  if (Trim(chave_acesso).empty()) return;
  // Coupon id 0 keeps these lines on the screen: RegistrarLogNFCe writes to the database for ids
  // above zero only, so fetching an XML leaves the coupon's log as it was.
  log(mmFita, kTracos, 0);
  log(mmFita, "Recuperando o xml...", 0);
  const std::string xml = buscarXMLDestinatario(chave_acesso, TipoEnvio);
  // A blank answer is reported on the tape and not thrown, and no file is written for it.
  if (!Trim(xml).empty()) {
    const std::string arquivo = ArquivoTemporarioChave(chave_acesso, ".xml");
    WriteFileText(arquivo, xml);
    log(mmFita, "   Arquivo xml gerado em: " + arquivo, 0);
    if (MessageDlg(
            "Deseja visualizar o arquivo XML referente ao cupom nº " + NumeroSQL(id_Cupom) + "?",
            mtConfirmation, {mbYes, mbNo}) == mrYes)
      AbreArquivo(arquivo);
  } else {
    log(mmFita, "  Não foi possível recuperar o xml.", 0);
  }
  log(mmFita, kTracos, 0);
}

void TNFCeTransmissao::EnviarEmailNFCe(double idCupom, const std::string& Emails,
                                       const std::string& Chave_Acesso, TRichEdit* mmFita,
                                       TTipoEnvioNFCe TipoEnvio) {
  (void)idCupom;
  // No address means nothing to send, so the manager isn't called and the tape stays untouched.
  if (Trim(Emails).empty()) return;
  if (mmFita) {
    mmFita->AddLine(kTracos);
    mmFita->AddLine("Enviando e-mail...");
  }
  const std::string resposta =
      manager_.Post("/ManagerAPIWeb/" + Verbo(TipoEnvio) + "/email",
                    {{"EmailDestinatario", Emails}, {"ChaveNota", Chave_Acesso}});
  if (mmFita) {
    mmFita->AddLine("   " + resposta);
    mmFita->AddLine("   E-mail enviado para: " + Emails);
    mmFita->AddLine(kTracos);
  }
  manager_.validaException(resposta);
}

}  // namespace vorta
