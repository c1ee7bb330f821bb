// "&Envia": the statement queued as an e-mail to the rancher, with the
// romaneio of the chosen batches when asked. Nothing is sent from here: the
// queue's own process sends it.
#include <cstdio>

#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "livestock/purchasing/RelatorioRomaneioAbate.h"
#include "livestock/purchasing/RotinasImpressaoRomaneio.h"
#include "livestock/purchasing/U_ImprimeRelatorioPesagens.h"
#include "livestock/purchasing/U_ImprimeRomaneioLayoutIJ.h"
#include "livestock/purchasing/U_ImprimeRomaneioPadrao.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/report/Banded.h"
#include "platform/report/RDprint.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The e-mail of notification process 8: its sender and texts.
const char* const kSqlParametrosEmail = R"sql(
SELECT /*PRG# 3362*/ P.REMETENTE_DEFAULT EMAIL_REMETENTE, T.ASSUNTO, T.MENSAGEM,
       P.ID_PROCESSO_NOTIFICACAO
  FROM VORTA.PROCESSO_NOTIFICACAO P
  JOIN VORTA.AUTO_TEXTO T ON T.ID_PROCESSO_NOTIFICACAO = P.ID_PROCESSO_NOTIFICACAO
 WHERE P.ID_PROCESSO_NOTIFICACAO = 8
 ORDER BY T.ID_AUTO_TEXTO
)sql";

// The row goes in with ENVIADO = 0 and the block commits by itself, so other sessions can see it
// before any attachment exists. It has to precede kSqlInsereAnexo, whose rows refer to the same
// ID_NOTIFICACAO.
const char* const kSqlInsereNotificacao = R"sql(
BEGIN
  INSERT INTO VORTA.NOTIFICACAO
    (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE,
     DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
  VALUES
    (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE,
     :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'VORTA_PEC.LOTE_ABATE', 0, :CODIGO_EMPRESA);
  COMMIT;
END;
)sql";

// Each attachment is committed as it is stored: the queue's sender may
// already be reading the row it belongs to.
const char* const kSqlInsereAnexo = R"sql(
BEGIN
  INSERT INTO VORTA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
  VALUES (VORTA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO);
  COMMIT;
END;
)sql";

// Sorted by id because the caller reads just the first row, which is then the order's lowest batch
// id.
const char* const kSqlPrimeiroLote = R"sql(
select id_lote_abate from vorta_pec.lote_abate
 where id_ordem_compra_gado = :id_ordem_compra_gado
 order by id_lote_abate
)sql";

// CLAUSULA_IN with CHAVE = 1 is the same list the statement's SQL filters its batches by. DISTINCT
// gives one romaneio file per batch even when a number is listed twice. The list is read once to
// write the files and again to attach them, so it must not change in between.
const char* const kSqlLotesEscolhidos = R"sql(
SELECT DISTINCT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO
)sql";

const char* const kSemRemetente =
    "É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros Internet ->  E-Mail Setor Compras)";
const char* const kSemEmailPecuarista =
    "Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado\n"
    "nos Dados Gerais da Entidade ou então e-mail do tipo \"Pessoal\" na relação de e-mails\n"
    "cadastrados.";
const char* const kErroNotificacao = "Erro ao gerar Notificação. Erro: ";

std::string Texto(TDataSet* ds, const char* campo) { return ds->FieldByName(campo)->AsString(); }

// A number as the default number format writes it: 12 for an id of 12.
std::string NumeroEnvio(double valor) { return FloatToStr(valor); }

// Shows the message and returns normally; the caller decides whether to stop, as after the queue
// row, or to go on, as after an attachment.
void ErroNotificacao(const std::exception& e) {
  MessageDlg(std::string(kErroNotificacao) + e.what(), mtError, {mbOK});
}

}  // namespace

// Copies the typed advance and the rendering choice into the members first, because EnviarEmail
// hands those members, not the controls, to CarregaDadosAcerto.
void TF_OrdemCompraDetalheRelAdiantamento::B_EnviaClick(TObject*) {
  vVALOR_ADIANTAMENTO = ValorDigitadoNaCaixa(edtValorAdiantamento, 0);
  vIMPRIME_GRAXARIA = ckbImprimirGraxaria->Checked() ? 1 : 0;
  EnviarEmail();
}

// Loads the statement's data, fills in the mail texts from its current row, queues the
// notification, then prints each document to a file and stores it under the notification's id. The
// order matters: the texts need the loaded data, and the attachments need the queued row.
void TF_OrdemCompraDetalheRelAdiantamento::EnviarEmail() {
  if (Application().MessageBox("Deseja enviar o acerto para o email do Pecuarista?", "Atenção",
                               MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  // The query is created on the first send and kept in the member; closing and reopening it on
  // each send picks up texts changed since the last one.
  if (!Q_ParametrosEmail)
    Q_ParametrosEmail = QueryDaTela(this, "Q_ParametrosEmail", kSqlParametrosEmail);
  Q_ParametrosEmail->Close();
  Q_ParametrosEmail->Open();
  CarregaDadosAcerto(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO, vFILTRA_LOTE_ABATE,
                     vVALOR_ADIANTAMENTO, vORDEM_COMPRA);
  // Report and dataset are chosen as a pair, so that the mail's texts and the attached PDF come
  // from the same rows.
  TBandedReport* relatorio = nullptr;
  TQuery* dados = nullptr;
  if (Layout() == 'A') {
    relatorio = ppRelatorioA.get();
    dados = Q_RelatorioA;
  } else if (Layout() == 'B') {
    relatorio = ppRelatorioB.get();
    dados = Q_RelatorioB;
  } else {
    // Thrown before an id is drawn or a row inserted, so nothing is queued for an unknown layout.
    throw Exception("Layout de acerto não configurado nos parâmetros da pecuária.");
  }
  const std::string dataAbate = Texto(dados, "DATA_ABATE");
  const std::string fantasia = Texto(dados, "NOME_FANTASIA_EMPRESA");
  const std::string cidade = Texto(dados, "CIDADE_EMPRESA");
  const std::string uf = Texto(dados, "UF_EMPRESA");
  const std::string pecuarista = Texto(dados, "PECUARISTA");
  const std::string emailComprador = Texto(dados, "E_MAIL_COMPRADOR");
  // May hold several addresses: layout A's SQL joins the rancher's main e-mail and those of type
  // PE with semicolons, the main one first.
  const std::string emailPecuarista = Texto(dados, "E_MAIL_PECUARISTA");

  // With no configured text the mail still goes out: the subject takes the default below, the
  // message stays empty, the sender comes from the company's data and the process id is 8.
  const bool temTexto = !Q_ParametrosEmail->IsEmpty();
  // Works on its own copy of the text. With city Goiânia and state GO,
  // "<CIDADE_EMPRESA>/<UF_EMPRESA>" becomes "Goiânia/GO". The rancher's name is put in for the
  // message but not for the subject, where that tag would stay as typed.
  auto preenche = [&](std::string t, bool comPecuarista) {
    if (comPecuarista) t = SubstituiTexto(t, "<NOME_PECUARISTA>", pecuarista);
    t = SubstituiTexto(t, "<DATA_ABATE>", dataAbate);
    t = SubstituiTexto(t, "<NOME_FANTASIA_EMPRESA>", fantasia);
    t = SubstituiTexto(t, "<CIDADE_EMPRESA>", cidade);
    return SubstituiTexto(t, "<UF_EMPRESA>", uf);
  };
  std::string assunto = temTexto ? preenche(Texto(Q_ParametrosEmail, "ASSUNTO"), false) : "";
  // An empty configured subject still names what the mail carries.
  if (Trim(assunto).empty()) assunto = "Acerto da Ordem de Compra " + NumeroEnvio(vORDEM_COMPRA);
  const std::string mensagem = temTexto ? preenche(Texto(Q_ParametrosEmail, "MENSAGEM"), true) : "";
  std::string remetente = temTexto ? Texto(Q_ParametrosEmail, "EMAIL_REMETENTE") : "";
  // The configured sender comes first, then the company's E_MAIL_COMPRADOR; the refusal is for
  // when both are blank. Both refusals stand ahead of the sequence and the insert.
  if (Trim(remetente).empty()) remetente = emailComprador;
  if (Trim(remetente).empty()) Recusa(kSemRemetente, mtError);
  if (Trim(emailPecuarista).empty()) Recusa(kSemEmailPecuarista, mtError);

  // Drawn here rather than inside the INSERT because the attachments stored later need the same
  // id.
  const double id = ProximoSequencial("VORTA.SQ_NOTIFICACAO");
  try {
    ExecutaSQL(kSqlInsereNotificacao,
               {{"ID_NOTIFICACAO", Variant(id)},
                {"ID_PROCESSO_NOTIFICACAO",
                 temTexto ? Q_ParametrosEmail->FieldByName("ID_PROCESSO_NOTIFICACAO")->AsVariant()
                          : Variant(8.0)},
                {"REMETENTE", Variant(remetente)},
                {"DESTINATARIO", Variant(emailPecuarista)},
                {"ASSUNTO", Variant(assunto)},
                {"MENSAGEM", Variant(mensagem)},
                {"CODIGO_EMPRESA", Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
  } catch (const EAbort&) {
    // Caught ahead of the wider handler, so that an abort is passed on without an error box.
    throw;
  } catch (const std::exception& e) {
    // Without its queue row nothing would ever send the attachments: they
    // would only stand in the table under an id no e-mail carries.
    ErroNotificacao(e);
    return;
  }
  // Reads the whole file into the parameter, so the file is no longer needed once the row is
  // stored. Reading happens inside the try, so an unreadable file is reported like a failed insert
  // and the remaining attachments still get their turn. The name is stored without its folder.
  auto anexa = [&](const std::string& arquivo) {
    try {
      ExecutaSQL(kSqlInsereAnexo, {{"ID_NOTIFICACAO", Variant(id)},
                                   {"ANEXO", Variant(ReadFileBytes(arquivo))},
                                   {"NOME_ARQUIVO", Variant(ExtractFileName(arquivo))}});
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      ErroNotificacao(e);
    }
  };

  // Order 12 gives ACERTO_OC12.PDF, a name with no folder.
  const std::string acerto = "ACERTO_OC" + NumeroEnvio(vORDEM_COMPRA) + ".PDF";
  relatorio->DeviceType = "PDFFile";
  relatorio->FileName = acerto;
  relatorio->ShowPrintDialog = false;
  relatorio->Print();
  anexa(acerto);

  if (!chkRomaneioDoAbate->Checked()) return;
  // Cleared because GeraRomaneioAcerto fills it for LAYOUT_H alone; a name left from an earlier
  // send would pass for this one's PDF.
  nomeArquivoRomaneio.clear();
  GeraRomaneioAcerto();
  if (!nomeArquivoRomaneio.empty()) {
    anexa(nomeArquivoRomaneio);
    std::remove(nomeArquivoRomaneio.c_str());
  } else if (!nomeArquivoRomaneioLotes.empty()) {
    // nomeArquivoRomaneioLotes keeps just the last name written, so it serves here as a sign that
    // files exist, and the names are rebuilt from the batch list. The pattern must match
    // GeraRomaneioAcerto letter for letter: order 12 with batches 3 and 7 gives ...OC12LOTE_3.txt
    // and ...OC12LOTE_7.txt.
    auto lotes = AbreQuery(kSqlLotesEscolhidos, {});
    for (lotes->First(); !lotes->Eof(); lotes->Next()) {
      const std::string arquivo = "ROMANEIO_DE_ABATE_ACERTO_OC" + NumeroEnvio(vORDEM_COMPRA) +
                                  "LOTE_" + NumeroEnvio(lotes->FieldByName("NUMERO")->AsFloat()) +
                                  ".txt";
      anexa(arquivo);
      std::remove(arquivo.c_str());
    }
  }
}

// Writes the romaneio to disk and reports back through members: nomeArquivoRomaneio for a single
// PDF, nomeArquivoRomaneioLotes for text files, one per batch.
void TF_OrdemCompraDetalheRelAdiantamento::GeraRomaneioAcerto() {
  {
    auto primeiro = AbreQuery(kSqlPrimeiroLote, {{"id_ordem_compra_gado", Variant(vORDEM_COMPRA)}});
    // Zero stands for an order without batches.
    vLote_Abate = primeiro->IsEmpty() ? 0 : primeiro->FieldByName("ID_LOTE_ABATE")->AsFloat();
  }
  if (LayoutRomaneio() == "LAYOUT_H") {
    // Closed first so the new parameters take effect on reopening. Opening also fires the
    // AfterOpen handler set in MontaRomaneio, which reloads the two summaries for the same order
    // and filter.
    Q_RomaneioAbate->Close();
    Q_RomaneioAbate->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(vORDEM_COMPRA);
    Q_RomaneioAbate->ParamByName("FILTRA_LOTE_ABATE").SetAsFloat(vFILTRA_LOTE_ABATE);
    Q_RomaneioAbate->Open();
    nomeArquivoRomaneio = "ROMANEIO_DE_ABATE_ACERTO_OC" + NumeroEnvio(vORDEM_COMPRA) + ".PDF";
    rbRelatorioRomaneioAbate->DeviceType = "PDFFile";
    rbRelatorioRomaneioAbate->FileName = nomeArquivoRomaneio;
    rbRelatorioRomaneioAbate->ShowPrintDialog = false;
    rbRelatorioRomaneioAbate->Print();
    return;
  }
  // The batches listed for the statement, whichever order they belong to:
  // the detail lists only its own order's batches and their settlements'.
  auto lotes = AbreQuery(kSqlLotesEscolhidos, {});
  for (lotes->First(); !lotes->Eof(); lotes->Next()) {
    const double lote = lotes->FieldByName("NUMERO")->AsFloat();
    nomeArquivoRomaneioLotes = "ROMANEIO_DE_ABATE_ACERTO_OC" + NumeroEnvio(vORDEM_COMPRA) +
                               "LOTE_" + NumeroEnvio(lote) + ".txt";
    if (LayoutRomaneio() == "LAYOUT_I")
      ImprimeRomaneioLayoutI(RDprint1.get(), false, nomeArquivoRomaneioLotes, lote);
    else if (LayoutRomaneio() == "LAYOUT_J")
      ImprimeRomaneioLayoutJ(RDprint1.get(), false, nomeArquivoRomaneioLotes, lote);
    else if (LayoutRomaneio() == "LAYOUT_G")
      ImprimeRelatorioPesagensAcerto(RDprint1.get(), false, nomeArquivoRomaneioLotes, lote);
    else
      ImprimeRomaneioPadraoAcerto(RDprint1.get(), false, nomeArquivoRomaneioLotes,
                                  Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat(), lote);
  }
}

}  // namespace vorta

namespace vorta {

// Has to run before the LAYOUT_H path of GeraRomaneioAcerto, which uses the query and the report
// created here without checking them.
void TF_OrdemCompraDetalheRelAdiantamento::MontaRomaneio() {
  Q_RomaneioAbate = QueryDaTela(this, "Q_RomaneioAbate", kSqlRomaneioAbateOrdem);
  Q_ResumoRomaneioAbate = QueryDaTela(this, "Q_ResumoRomaneioAbate", kSqlResumoRomaneioAbateOrdem);
  Q_ResumoRomaneioAbate2 =
      QueryDaTela(this, "Q_ResumoRomaneioAbate2", kSqlResumoEspecieRomaneioOrdem);
  // Keeps the summaries in step with the main query, whoever opens it. The order and filter are
  // read from the form at that moment, not when the handler is set, so the members must be right
  // before Q_RomaneioAbate is opened.
  Q_RomaneioAbate->AfterOpen = [this](TDataSet&) {
    for (TQuery* q : {Q_ResumoRomaneioAbate, Q_ResumoRomaneioAbate2}) {
      q->Close();
      q->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(vORDEM_COMPRA);
      q->ParamByName("FILTRA_LOTE_ABATE").SetAsFloat(vFILTRA_LOTE_ABATE);
      q->Open();
    }
  };
  rbRelatorioRomaneioAbate = std::make_unique<TBandedReport>();
  rbRelatorioRomaneioAbate->Name = "rbRelatorioRomaneioAbate";
  MontaRelatorioRomaneioAbate(
      *rbRelatorioRomaneioAbate,
      {"Romaneo de Faena", true, Q_RomaneioAbate, Q_ResumoRomaneioAbate, Q_ResumoRomaneioAbate2,
       [this](TDataSet& d) { return Pipeline(d); }});
}

}  // namespace vorta
