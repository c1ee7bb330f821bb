// E-mail, XML export, the DAMDFE preview and the observations of the
// selected MDF-e.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTexto.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/os/Files.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The 'FA' addresses of whoever receives what the MDF-e carries (its CT-e's
// and notes' recipients, its other documents' recipients) and of its issuer.
const char* const kMDFeEmail = R"sql(
SELECT DISTINCT EM.EMAIL
  FROM VORTA_VEN.ENTIDADE_EMAIL EM
 WHERE EM.TIPO_MAIL = 'FA'
   AND EM.EMAIL IS NOT NULL
   AND EM.ID_ENTIDADE IN (
         SELECT C.DESTINATARIO_ID_ENTIDADE ID_DESTINATARIO
           FROM VORTA_FIS.MDFE_DOCUMENTO D, VORTA_FIS.CTE C
          WHERE C.ID_CTE = D.ID_CTE AND D.ID_MDFE = :ID_MDFE
         UNION
         SELECT NF.ID_ENTIDADE_DEST
           FROM VORTA_FIS.MDFE_DOCUMENTO D, VORTA_NFE.NOTA_FISCAL NF
          WHERE NF.ID_NOTA_FISCAL = D.ID_NOTA AND D.ID_MDFE = :ID_MDFE
         UNION
         SELECT D.DESTINATARIO_ID_ENTIDADE
           FROM VORTA_FIS.MDFE_DOCUMENTO D
          WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA IS NULL
            AND D.DESTINATARIO_ID_ENTIDADE IS NOT NULL
         UNION
         SELECT M.EMITENTE_ID_ENTIDADE FROM VORTA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)
 ORDER BY EM.EMAIL
)sql";

}  // namespace

// ---- e-mail ----------------------------------------------------------------------------------

void TMDFeTransmissao::ReenviarEmail() {
  TQuery& selecao = *selecionarMDFe();
  verificaSelecaoReenviarEmailMDFe(selecao);
  if (MessageDlg("Deseja reenviar o email da MDFe?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  c_.limparLog();
  c_.habilitarBotoes(false);
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  gerenciaReenvioEmailsMDFe(*selecionarMDFe());
}

void TMDFeTransmissao::verificaSelecaoReenviarEmailMDFe(TQuery& selecao) {
  int linhas = 0;
  const std::string fora = ForaDasSituacoes(selecao, "SITUACAO_MDFE", "NUMERO_MDFE", "AC", linhas);
  if (!fora.empty())
    Recusa("Para a(s) mdfe(s) " + fora +
           " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
           "MDFes Autorizadas ou Canceladas! ");
  if (linhas == 0) Recusa("Atenção! Selecione uma MDFe para prosseguir! ");
}

void TMDFeTransmissao::gerenciaReenvioEmailsMDFe(TQuery& selecao) {
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    enviarEmailMDFe(selecao.FieldByName("CHAVE_ACESSO")->AsString(),
                    ValorOuZero(selecao.FieldByName("ID_MDFE")->Value()),
                    selecao.FieldByName("NUMERO_MDFE")->AsString());
}

void TMDFeTransmissao::enviarEmailMDFe(const std::string& chave, double id,
                                       const std::string& numero) {
  try {
    c_.exibirLog("Configurando envio de email...");
    c_.exibirLog("Carregando parâmetros...");
    Owned<TQuery> emails = AbreQuery(kMDFeEmail, {{"ID_MDFE", Variant(id)}});
    for (emails->First(); !emails->Eof(); emails->Next()) {
      const std::string endereco = emails->FieldByName("EMAIL")->AsString();
      const std::string resposta = EnviaEmailDocumento(
          c_, "mdfe", endereco, chave, "Envio de Manifesto Eletrônico de Documentos Fiscais",
          "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais");
      c_.exibirLog(Trim(resposta) + "! MDFe: " + numero + " ! Destinatário :" + endereco, clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.habilitarBotoes(true);
    c_.exibirLog(e.what(), clRed);
  }
}

// ---- XML export ------------------------------------------------------------------------------

void TMDFeTransmissao::ExportarXml() {
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  TQuery& selecao = *selecionarMDFe();
  verificaSelecaoExportaXMLMDFe(selecao);
  if (MessageDlg("Deseja realmente Exportar o XML?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // The folder the person picks; the file name the dialog carries is the
  // folder itself.
  auto* dialogo = make<TSaveDialog>(&c_, "siSelecionaPasta");
  ScopeExit libera([dialogo] { dialogo->Free(); });
  dialogo->Title = "Selecione a pasta";
  if (!dialogo->Execute()) return;
  const std::string pasta = dialogo->FileName;
  c_.limparLog();
  c_.habilitarBotoes(false);
  try {
    TQuery& nova = *selecionarMDFe();
    for (nova.First(); !nova.Eof(); nova.Next())
      exportarXMLMDFe(nova.FieldByName("CHAVE_ACESSO")->AsString(), pasta);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
}

void TMDFeTransmissao::verificaSelecaoExportaXMLMDFe(TQuery& selecao) {
  int linhas = 0;
  const std::string fora = ForaDasSituacoes(selecao, "SITUACAO_MDFE", "NUMERO_MDFE", "AC", linhas);
  if (!fora.empty())
    Recusa("O(s) MDFe(s) " + fora +
           " selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes "
           "Autorizados ou Cancelados! ");
  if (linhas == 0) Recusa("Atenção! Selecione uma MDFe para prosseguir! ");
}

void TMDFeTransmissao::exportarXMLMDFe(const std::string& chave, const std::string& pasta) {
  try {
    c_.exibirLog("Recuperando XML");
    const std::string resposta =
        c_.Manager.Get("/ManagerAPIWeb/mdfe/xml?ChaveNota=" + CodificaURL(chave));
    c_.Manager.validaException(resposta);
    // The key names the file: digits only, so it cannot leave the folder.
    const std::string nome = SomenteNumeros(chave);
    if (nome.empty()) throw Exception("Documento sem chave de acesso.");
    WriteFileText(pasta + "/" + nome + ".xml", resposta);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg("Problemas ao exportar XML!\r" + std::string(e.what()), mtError, {mbOK});
    c_.habilitarBotoes(true);
    throw Exception("Problemas ao exportar XML!\r" + std::string(e.what()));
  }
}

// ---- DAMDFE print and preview ----------------------------------------------------------------

namespace {

// The manager prints an MDF-e it holds: authorised, cancelled, closed, or
// registered in contingency.
bool Imprimivel(TQuery& selecao) {
  const std::string s = selecao.FieldByName("SITUACAO_MDFE")->AsString();
  return s == "E" || s == "A" || s == "C" ||
         ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) != 1;
}

}  // namespace

void TMDFeTransmissao::Imprimir() {
  c_.habilitarBotoes(false);
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  TQuery& selecao = *selecionarMDFe();
  if (selecao.IsEmpty()) Recusa("Nenhum Documento Selecionado para ser Impresso!");
  bool impresso = false;
  std::vector<std::string> naoImpressos;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    if (!Imprimivel(selecao)) {
      naoImpressos.push_back(selecao.FieldByName("NUMERO_MDFE")->AsString());
      continue;
    }
    c_.Manager.validaException(
        c_.Manager.Get("/ManagerAPIWeb/mdfe/imprime?ChaveNota=" +
                       CodificaURL(selecao.FieldByName("CHAVE_ACESSO")->AsString()) +
                       "&Impressora=" + CodificaURL(c_.impressoraEdocSelecionada()) +
                       "&ModoImpressao=Impressora" + "&quantidade=1" + "&Url=0"));
    impresso = true;
  }
  c_.avisarResultadoImpressao(impresso, naoImpressos);
}

void TMDFeTransmissao::Preview() { previewMDFe(); }

void TMDFeTransmissao::previewMDFe() {
  c_.habilitarBotoes(false);
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  TQuery& selecao = *selecionarMDFe();
  if (selecao.IsEmpty()) Recusa("Nenhum Documento Selecionado para ser Impresso!");
  std::vector<std::string> arquivos, recusados;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    if (!Imprimivel(selecao)) {
      recusados.push_back(selecao.FieldByName("NUMERO_MDFE")->AsString());
      continue;
    }
    // The file is named after the key's digits, never after the manager's text.
    const std::string chave = selecao.FieldByName("CHAVE_ACESSO")->AsString();
    const std::string nome = SomenteNumeros(chave);
    if (nome.empty()) throw Exception("Documento sem chave de acesso.");
    const std::string arquivo = PathInside(Folders::TempFolder(), nome + ".pdf", true);
    const std::string endereco =
        c_.Manager.Get("/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + CodificaURL(chave) + "&Url=1");
    c_.Manager.validaException(endereco);
    c_.Manager.Baixa(Trim(endereco), arquivo);
    arquivos.push_back(arquivo);
  }
  if (!recusados.empty()) c_.avisarResultadoImpressao(!arquivos.empty(), recusados);
  // The warning says the others were printed: they are shown in every case.
  if (!arquivos.empty())
    AbreArquivo(MesclaPDF(arquivos, "MDFe" + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"));
}

// ---- observations ----------------------------------------------------------------------------

void TMDFeTransmissao::btnObservacaoMDFeClick(TObject*) {
  TQuery& selecao = *selecionarMDFe();
  if (selecao.IsEmpty()) Recusa("Selecione um mdfe para prosseguir!");
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    if (selecao.FieldByName("SITUACAO_MDFE")->AsString() != "D")
      Recusa("Somente é permitido alterar observações de MDFe em digitaçao!");
  selecao.First();
  // The console's observation query reads the MDF-e branch by its id alone.
  TQuery* observacoes = c_.Q_Observacoes;
  observacoes->Close();
  observacoes->ParamByName("ID_NOTA_FISCAL").SetValue(Variant());
  observacoes->ParamByName("ID_CTE").SetValue(Variant());
  observacoes->ParamByName("ID_MDFE").SetValue(selecao.FieldByName("ID_MDFE")->Value());
  observacoes->Open();
  Owned<TF_eDocObservacao> dialogo(make<TF_eDocObservacao>(&c_, "F_eDocObservacao"));
  dialogo->SelecaoMDFe = &selecao;
  dialogo->ShowModal();
}

}  // namespace vorta
