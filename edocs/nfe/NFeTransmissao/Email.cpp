// Mailing the XML and PDF of authorised or cancelled NF-e again through the
// document manager, and saving their XML into a folder.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/os/Files.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Whether the company mails the boletos again with its notes.
const char* const kSqlEnviarEmailBoleto = R"sql(
SELECT NVL(P.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO
  FROM VORTA_NFE.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// What the NFS-e export asks the manager for: the note's issue date and
// number, and the company's number range and city name, when set.
const char* const kExportacaoNFSe = R"sql(
SELECT NF.NUMERO_DOCUMENTO, NF.DATA_EMISSAO,
       NVL(P.NUMERO_INICIAL_EXPORTACAO, NF.NUMERO_DOCUMENTO) NUMERO_INICIAL,
       NVL(P.NUMERO_FINAL_EXPORTACAO, NF.NUMERO_DOCUMENTO) NUMERO_FINAL,
       NVL(P.NOME_CIDADE_EXPORTACAO, UPPER(E.CIDADE)) NOME_CIDADE
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_FIS.EMPRESA E, VORTA_NFE.PARAMETROS_NFSE P
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA
)sql";

// The numbers of the selected notes that are neither authorised nor
// cancelled, joined by ","; raises the warning when no note is selected.
std::string NaoAutorizadasNemCanceladas(TQuery& selecao) {
  int selecionadas = 0;
  // The letters "AC" are the accepted situations, and selecionadas is the count tested below. An
  // empty list alone does not tell a good selection from an empty one, which is why the count is
  // needed.
  const std::string numeros =
      ForaDasSituacoes(selecao, "SITUACAO", "NUMERO_DOCUMENTO", "AC", selecionadas);
  if (!numeros.empty()) return numeros;
  if (selecionadas == 0) Recusa("Atenção! Selecione uma nota para prosseguir! ");
  return {};
}

}  // namespace

// ---- e-mail ---------------------------------------------------------------------------

void TNFeTransmissao::ReenviarEmail() {
  // Gives the buttons back on every way out: the early returns, a refused selection and an
  // exception from the mailing.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  TQuery& selecao = *c_.selecionarNFe();
  verificaSelecaoReenviarEmail(selecao);
  // Answering no skips only the NF-e mailing; the question about the boletos still follows when
  // the company has it switched on.
  if (MessageDlg("Deseja reenviar o email da nota Fiscal eletrônica?", mtConfirmation,
                 {mbYes, mbNo}) == mrYes) {
    c_.limparLog();
    c_.habilitarBotoes(false);
    gerenciaReenvioemails(*c_.selecionarNFe());
  }
  Owned<TQuery> parametros =
      AbreQuery(kSqlEnviarEmailBoleto,
                {{"CODIGO_EMPRESA",
                  selecao.IsEmpty() ? Variant() : selecao.FieldByName("CODIGO_EMPRESA")->Value()}});
  // A company without a parameter row is treated like one with the option off, and only the value
  // 1 leads to the second question.
  if (parametros->IsEmpty() ||
      ValorOuZero(parametros->FieldByName("ENVIAR_EMAIL_BOLETO")->Value()) != 1)
    return;
  if (MessageDlg("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  c_.limparLog();
  c_.habilitarBotoes(false);
  Boletos.gerarBoletosNotas(*c_.selecionarNFe(), 1);
}

// Raises when any selected note is neither 'A' nor 'C', so one wrong note stops the mailing of the
// whole selection before the person is asked.
void TNFeTransmissao::verificaSelecaoReenviarEmail(TQuery& selecao) {
  const std::string numeros = NaoAutorizadasNemCanceladas(selecao);
  if (!numeros.empty())
    Recusa("Para a(s) nota(s) " + numeros +
           " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
           "notas fiscais Autorizadas ou Canceladas! ");
}

// Ordinary failures are handled inside enviarEmailNFe, so one bad note does not stop the loop; an
// abort does.
void TNFeTransmissao::gerenciaReenvioemails(TQuery& selecao) {
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    enviarEmailNFe(selecao.FieldByName("CHAVE_ACESSO")->AsString(),
                   selecao.FieldByName("NOME_DEST")->AsString(),
                   selecao.FieldByName("NUMERO_DOCUMENTO")->AsString(),
                   selecao.FieldByName("ID_ENTIDADE_DEST")->Value());
}

// Mails one note to each address registered for its recipient. Errors become a red log line and
// are not raised, so the caller cannot tell a failed note from a sent one.
void TNFeTransmissao::enviarEmailNFe(const std::string& chave, const std::string& destinatario,
                                     const std::string& numero, const Variant& idDestinatario) {
  try {
    c_.exibirLog("Configurando envio de email...");
    c_.exibirLog("Carregando parâmetros...");
    const std::vector<std::string> emails = TNFeTX2::emailsEntidade(idDestinatario);
    // A recipient without an address is not an error: the note is named in the log and the run
    // goes on with the next one.
    if (emails.empty()) {
      c_.exibirLog(
          "Não  existe email cadastrado para destinatário: " + destinatario + ", nota :" + numero,
          clRed);
      return;
    }
    // Each address gets its own request. The handler is outside this loop, so with three addresses
    // and a failure on the second, the first has been mailed and the third is not tried.
    for (const std::string& email : emails) {
      const std::string resposta =
          EnviaEmailDocumento(c_, "nfe", email, chave, "NOTA FISCAL ELETRÔNICA : " + numero,
                              "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
      c_.exibirLog(resposta + "! Nota: " + numero + " ! Destinatário :" + destinatario, clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The next note is still mailed.
    c_.habilitarBotoes(true, true);
    c_.exibirLog(e.what(), clRed);
  }
}

// ---- XML export -------------------------------------------------------------------------

void TNFeTransmissao::ExportarXml() {
  // Covers the quiet exits as well, when the person answers no or closes the folder dialog, and
  // runs after the handlers below have logged.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  try {
    TQuery& selecao = *c_.selecionarNFe();
    verificaSelecaoExportaXml(selecao);
    if (MessageDlg("Deseja realmente Exportar o XML?", mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    c_.habilitarBotoes(false);
    Owned<TFolderDialog> dialogo = Create<TFolderDialog>();
    dialogo->Title = "Selecione a pasta";
    if (!dialogo->Execute()) return;
    const std::string pasta = dialogo->FileName;
    // Tested once before the first request, so a folder that is gone is reported without asking
    // the manager for anything.
    if (!DirectoryExists(pasta)) throw Exception("Pasta não encontrada: " + pasta);
    c_.limparLog();
    gerenciaExportacao(*c_.selecionarNFe(), pasta);
    // Reached only when all the notes were exported, because exportarXMLNFe raises again on any
    // failure.
    c_.exibirLog("", clGreen);
    c_.exibirLog("Xml gerado com Sucesso no caminho: " + pasta, clGreen);
  } catch (const EAbort&) {
    // The check told the person already.
  } catch (const std::exception& e) {
    c_.exibirLog(" " + std::string(e.what()), clRed);
  }
}

// Accepts the same situations as the mailing, with its own wording for the refusal.
void TNFeTransmissao::verificaSelecaoExportaXml(TQuery& selecao) {
  const std::string numeros = NaoAutorizadasNemCanceladas(selecao);
  if (!numeros.empty())
    Recusa("A(s) nota(s) " + numeros +
           " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas "
           "fiscais Autorizadas ou Canceladas! ");
}

// Stops at the first note that fails; files written for the notes before it stay in the folder.
void TNFeTransmissao::gerenciaExportacao(TQuery& selecao, const std::string& pasta) {
  for (selecao.First(); !selecao.Eof(); selecao.Next()) exportarXMLNFe(selecao, pasta);
}

// Writes one note's XML into the folder by one of two routes. For an NFS-e the manager answers
// with the address of a file to download, while for an NF-e it answers with the XML itself.
void TNFeTransmissao::exportarXMLNFe(TQuery& nota, const std::string& pasta) {
  try {
    c_.exibirLog("Recuperando XML");
    if (c_.abaNFSeAtiva()) {
      Owned<TQuery> q = AbreQuery(
          kExportacaoNFSe, {{"ID_NOTA_FISCAL", nota.FieldByName("ID_NOTA_FISCAL")->Value()}});
      // PARAMETROS_NFSE is outer-joined, so a company without export parameters still returns a
      // row. No row means that the note or its company was not found.
      if (q->IsEmpty()) throw Exception("NFSe não encontrada.");
      // The issue day serves as both ends of the period. The number range narrows it further: note
      // 57 of a company without its own range is asked for as 57 to 57.
      const std::string emissao =
          FormatDateTime("dd/mm/yyyy", q->FieldByName("DATA_EMISSAO")->AsFloat());
      const std::string endereco =
          c_.Manager.Post("/ManagerAPIWeb/nfse/exportaxml",
                          {{"DtInicial", emissao},
                           {"DtFinal", emissao},
                           {"NInicial", q->FieldByName("NUMERO_INICIAL")->AsString()},
                           {"NFinal", q->FieldByName("NUMERO_FINAL")->AsString()},
                           {"Tipo", "EMISSAO"},
                           {"NomeCidade", q->FieldByName("NOME_CIDADE")->AsString()},
                           {"URL", "1"},
                           {"CNPJ", c_.Manager.Cnpj()}});
      c_.Manager.validaException(endereco);
      // The file takes the note's own number even when the request used the company's number
      // range.
      const std::string arquivo =
          PathInside(pasta, q->FieldByName("NUMERO_DOCUMENTO")->AsString() + ".xml", true);
      // The reply is used as an address, so surrounding blanks and line breaks are trimmed off
      // first.
      c_.Manager.Baixa(Trim(endereco), arquivo);
      // The manager's file may carry a byte-order mark or another encoding;
      // what is kept is plain UTF-8 text.
      const std::vector<unsigned char> bytes = ReadFileBytes(arquivo);
      // The download is read whole into memory and then written back over the same file.
      WriteFileText(arquivo, TextFileToUtf8(std::string(bytes.begin(), bytes.end())));
      return;
    }
    const std::string chave = nota.FieldByName("CHAVE_ACESSO")->AsString();
    // The file is named after the key's digits, never after the reply.
    const std::string nome = SomenteNumeros(chave);
    // A key without digits would give a file called just ".xml", the same for every such note, so
    // it is refused before the request.
    if (nome.empty()) throw Exception("Documento sem chave de acesso.");
    const std::string xml =
        c_.Manager.Get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + CodificaURL(chave));
    // Checked before writing, so that an error reply raises here and is not saved under the note's
    // name as if it were its XML.
    c_.Manager.validaException(xml);
    WriteFileText(PathInside(pasta, nome + ".xml", true), xml);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The person sees the box at once, and the same text goes up to ExportarXml, which logs it in
    // red and ends the export.
    const std::string mensagem = "Problemas ao exportar XML!\r" + std::string(e.what());
    MessageDlg(mensagem, mtError, {mbOK});
    c_.habilitarBotoes(true, true);
    throw Exception(mensagem);
  }
}

}  // namespace vorta
