// "Documentos" and "Certificados" of the console: what is printed for the
// selected notes and in which order, and the two reports of the console.
#include "edocs/nfe/DocumentosNFe.h"

#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/cte/U_eDocImpressaoDocumentos.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "finance/receivables/U_Duplicata.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/TelaIndisponivel.h"
#include "frame/U_Preview.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

// Prints the papers that go with the console's selected documents. imprimirDocumentos first
// follows the remittance type, then the active page: CT-e and MDF-e go to a dialog, while NF-e
// notes are checked, split into duplicatas and boletos through the CLAUSULA_IN lists, and followed
// by the credit voucher and the pending stubs. The two reports are laid out once in the
// constructor and reopen their queries at each print. imprimirCertificados applies the same check
// and then calls the function held here for each note; it has to be assigned before certificates
// can open.
std::function<void(TComponent*)> TDocumentosNFe::AbreCertificadoInspecao;

namespace {

// The unsettled return credit of an incoming note: the bulletin that chose a
// credit ('C') and the notes of the return.
const char* const kSqlVoucher = R"sql(
SELECT B.ID_BOLETIM_OCORRENCIA_DEV, NE.NOTA_ENTRADA, NE.SERIE, NE.VALOR_TOTAL, NF.CHAVE_ACESSO,
       (SELECT MIN(NS.NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
       (SELECT MIN(NS.SERIE) FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) SERIE_SAIDA
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_MAT.NOTA_ENTRADA NE, VORTA_NFE.NOTA_FISCAL NF
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA
   AND NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
   AND NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND B.OPCAO_DEVOLUCAO = 'C'
   AND NVL(NE.VOUCHER_UTILIZADO, 0) = 0
)sql";

// The notes of the clients of the shipments under key 14 whose signed stub
// has not come back after the company's days.
const char* const kSqlCanhotosPendentes = R"sql(
SELECT CL.RAZAO_SOCIAL, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, NS.VALOR_TOTAL,
       NS.SEQUENCIAL_ROMANEIO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL, VORTA_VEN.PARAMETROS P
 WHERE NS.CODIGO_CLIENTE IN
       (SELECT PD.CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO PD
         WHERE PD.SEQUENCIAL_ROMANEIO IN
               (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 14))
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
   AND P.IMPRIME_CANHOTO_PENDENTE_FAT = 1
   AND NVL(NS.SITUACAO, ' ') <> 'C'
   AND NS.NUMERO_CANHOTO IS NULL
   AND NS.DATA_EMISSAO < TRUNC(SYSDATE) - NVL(P.CANHOTO_PENDENTE_DIAS, 0)
 ORDER BY CL.RAZAO_SOCIAL, NS.DATA_EMISSAO, NS.NOTA_SAIDA
)sql";

// MAX without grouping returns one row even from an empty table, so the field can be read without
// an emptiness test; it is then null and no duplicata is printed.
const char* const kSqlImprimeDuplicata = R"sql(
SELECT MAX(C.IMPRIME_DUPLICATA) IMPRIME_DUPLICATA FROM VORTA.CONFIG_VORTA C
)sql";

// The selected notes that are neither authorised nor issued in a
// contingency form while in entry or processing.
const char* const kSqlNaoAutorizadas = R"sql(
SELECT V.NUMERO_DOCUMENTO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NVL(NF.SITUACAO, ' ') <> 'A'
   AND (NVL(NF.SITUACAO, ' ') NOT IN ('D', 'P') OR NVL(NF.FORMA_EMISSAO, 1) = 1)
 ORDER BY V.NUMERO_DOCUMENTO
)sql";

// Chooses which set of buttons habilitaBotoes works on, by the country code configured for the
// company.
bool PaisSemStatus() { return ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860; }

}  // namespace

// Creates both queries with the console as owner and lays out both reports. Each report reads
// through a pipeline bound to its query, so the query has to exist first and both have to live as
// long as the report. Nothing is opened here; imprimirDocumentos does that.
TDocumentosNFe::TDocumentosNFe(TF_eDoc& console) : c_(console) {
  QVoucher = QueryDaTela(&console, "QVoucher", kSqlVoucher);
  Q_Relatorio = QueryDaTela(&console, "Q_Relatorio", kSqlCanhotosPendentes);

  pipelineVoucher_ = std::make_unique<TDataSetPipeline>(*QVoucher);
  ppVoucher = std::make_unique<TBandedReport>();
  TBandedReport& v = *ppVoucher;
  v.Name = "ppVoucher";
  v.Title = "Voucher de Crédito";
  v.PaperName = "A4";
  v.Orientation = TOrientation::Portrait;
  v.DataPipeline = pipelineVoucher_.get();
  // Read after paper and orientation are set, since the width follows from them. The second report
  // reuses the value, which holds only while both are A4 portrait; changing the paper of one means
  // measuring each by itself.
  const double largura = v.PrintableWidth();
  TReportBand& tituloVoucher = v.TitleBand();
  tituloVoucher.Height = 12;
  tituloVoucher.AddLabel("ppLabelVoucher", "VOUCHER DE CRÉDITO", 0, 1, largura, 8).Font.Bold = true;
  // Five lines at steps of 6, from 0 to 24, fit the height of 30. Captions take the first 50 units
  // and values start at 50; the series fields start at 80, where the 30 wide note numbers end.
  TReportBand& voucher = v.DetailBand();
  voucher.Height = 30;
  voucher.AddLabel("ppLabelBoletim", "Boletim de Ocorrência", 0, 0, 50);
  voucher.AddDBText("ppDBTextBoletim", "ID_BOLETIM_OCORRENCIA_DEV", 50, 0, 40);
  voucher.AddLabel("ppLabelNotaEntrada", "Nota de Devolução", 0, 6, 50);
  voucher.AddDBText("ppDBTextNotaEntrada", "NOTA_ENTRADA", 50, 6, 30);
  voucher.AddDBText("ppDBTextSerieEntrada", "SERIE", 80, 6, 15);
  voucher.AddLabel("ppLabelValor", "Valor do Crédito", 0, 12, 50);
  voucher.AddDBText("ppDBTextValor", "VALOR_TOTAL", 50, 12, 40).DisplayFormat = "#,0.00";
  voucher.AddLabel("ppLabelChave", "Chave de Acesso", 0, 18, 50);
  voucher.AddDBText("ppDBTextChave", "CHAVE_ACESSO", 50, 18, largura - 50);
  voucher.AddLabel("ppLabelNotaSaida", "Nota de Venda", 0, 24, 50);
  voucher.AddDBText("ppDBTextNotaSaida", "NOTA_SAIDA", 50, 24, 30);
  voucher.AddDBText("ppDBTextSerieSaida", "SERIE_SAIDA", 80, 24, 15);

  pipelineRelatorio_ = std::make_unique<TDataSetPipeline>(*Q_Relatorio);
  ppRelatorio = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppRelatorio;
  r.Name = "ppRelatorio";
  r.Title = "Canhotos Pendentes";
  r.PaperName = "A4";
  r.Orientation = TOrientation::Portrait;
  r.DataPipeline = pipelineRelatorio_.get();
  // The title heads every page above the column captions: a title band
  // would print under the page header.
  TReportBand& cabecalho = r.PageHeaderBand();
  cabecalho.Height = 19;
  cabecalho.AddLabel("ppLabelCanhotos", "Relação de Canhotos Pendentes", 0, 1, largura, 8)
      .Font.Bold = true;
  // Each column starts where the one before it ends: 0 + 80 = 80, 80 + 22 = 102, 102 + 12 = 114,
  // and so on to 161, with the last taking the rest of the width.
  cabecalho.AddLabel("ppLabelCliente", "Cliente", 0, 13, 80);
  cabecalho.AddLabel("ppLabelNota", "Nota", 80, 13, 22);
  cabecalho.AddLabel("ppLabelSerie", "Série", 102, 13, 12);
  cabecalho.AddLabel("ppLabelEmissao", "Emissão", 114, 13, 22);
  cabecalho.AddLabel("ppLabelTotal", "Valor", 136, 13, 25);
  cabecalho.AddLabel("ppLabelRomaneio", "Romaneio", 161, 13, largura - 161);
  // The fields repeat the positions and widths of the captions above; move a column in both bands
  // or the values no longer stand under their headings.
  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 5;
  detalhe.AddDBText("ppDBTextCliente", "RAZAO_SOCIAL", 0, 0, 80);
  detalhe.AddDBText("ppDBTextNota", "NOTA_SAIDA", 80, 0, 22);
  detalhe.AddDBText("ppDBTextSerie", "SERIE", 102, 0, 12);
  detalhe.AddDBText("ppDBTextEmissao", "DATA_EMISSAO", 114, 0, 22).DisplayFormat = "dd/mm/yyyy";
  detalhe.AddDBText("ppDBTextTotal", "VALOR_TOTAL", 136, 0, 25).DisplayFormat = "#,0.00";
  detalhe.AddDBText("ppDBTextRomaneio", "SEQUENCIAL_ROMANEIO", 161, 0, largura - 161);
}

// Defined here, where the report and pipeline types are complete, as the deletion done by their
// smart pointers requires.
TDocumentosNFe::~TDocumentosNFe() = default;

// The unauthorised notes are found through key 1, not through the parameter, which serves only for
// the emptiness test; both callers therefore run selecionarNFe first. A note in situation 'D' or
// 'P' passes when its FORMA_EMISSAO is other than 1, while a null form counts as 1 and is refused.
void TDocumentosNFe::verificaSelecaoAutorizada(TQuery& selecao) {
  Owned<TQuery> recusadas = AbreQuery(kSqlNaoAutorizadas);
  std::string numeros;
  // Gathers all refused numbers before refusing, so the clerk sees them in one message: 12 and 15
  // become "12,15".
  for (recusadas->First(); !recusadas->Eof(); recusadas->Next())
    numeros +=
        (numeros.empty() ? "" : ",") + recusadas->FieldByName("NUMERO_DOCUMENTO")->AsString();
  if (!numeros.empty())
    Recusa("Não é permitido a impressão dos Documentos da(s) nota(s) " + numeros +
           " pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou "
           "Emitidas em Contingência! ");
  if (selecao.IsEmpty()) Recusa("Atenção! Selecione uma nota para prosseguir! ");
}

// For the country tested above only the five buttons listed here are switched; otherwise the
// console handles its own set. Disabling and enabling take the same branch, so what was switched
// off comes back on.
void TDocumentosNFe::habilitaBotoes(bool habilitar) {
  if (!PaisSemStatus()) {
    c_.habilitarBotoes(habilitar);
    return;
  }
  for (TControl* b :
       std::vector<TControl*>{c_.btnImprimeNota, c_.BtnCancelaIntegral, c_.BtnCancelaFormulario,
                              c_.btnComprovantePy, c_.btnDocumentosPy})
    b->SetEnabled(habilitar);
}

// The remittance type is tested before the page, so with 'PM' or 'PA' only the registration runs,
// and with a type other than these and 'SM' nothing is printed, on the CT-e page too.
void TDocumentosNFe::imprimirDocumentos() {
  // The cast is to a reference, so an operations object of another class raises std::bad_cast
  // instead of giving a null pointer.
  auto& nfe = dynamic_cast<TNFeTransmissao&>(c_.operacoes(TTipoDocumentoEdoc::NFe));
  const std::string tipo = nfe.Boletos.tipoRemessaContaPadrao();
  if (tipo == "PM" || tipo == "PA") {
    nfe.Boletos.incluirBoletosPlugBoleto();
    return;
  }
  if (tipo != "SM") return;

  habilitaBotoes(false);
  // Restores the buttons on each way out, including the return after the CT-e dialog and a refused
  // selection.
  ScopeExit botoes([this] { habilitaBotoes(true); });
  if (c_.abaCTeAtiva() || c_.abaMDFeAtiva()) {
    imprimirDocumentosCTe();
    return;
  }

  // Registered before the selection is checked, so a refusal or a failed print still leaves the
  // three lists empty.
  ScopeExit listas([] {
    for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);
  });
  // Nothing is printed for a selection holding a note that has no fiscal
  // existence yet: not even its duplicatas.
  TQuery& selecao = *c_.selecionarNFe();
  verificaSelecaoAutorizada(selecao);
  LimpaClausulaIn(7);
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    InsereClausulaIn(7, selecao.FieldByName("ID_NOTA_FISCAL")->Value());
  LimpaClausulaIn(8);
  LimpaClausulaIn(9);
  bool duplicatas = false, boletos = false;
  // Opened only now because it reads the notes just put under key 7.
  Owned<TQuery> documentos = TBoletosNFe::documentosFinanceiros();
  for (documentos->First(); !documentos->Eof(); documentos->Next()) {
    const bool duplicata = documentos->FieldByName("DUPLICATA")->AsString() == "S";
    // Each outgoing note goes to one list only: DUPLICATA 'S' to key 8, the rest to key 9. With
    // one note of each kind both flags become true and both prints follow; the flags spare a print
    // whose list is empty.
    InsereClausulaIn(duplicata ? 8 : 9, documentos->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    (duplicata ? duplicatas : boletos) = true;
  }
  // Comes before the boletos, so an unknown duplicata layout, which is refused in there, also
  // keeps the boletos and the voucher from printing.
  if (duplicatas) imprimirDuplicatas();

  if (boletos) {
    // Settled titles bring only a warning in place of the boletos; the voucher and the stub list
    // below still follow.
    if (c_.titulosReceberBaixados()) {
      MessageDlg(
          "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de Títulos a Receber.",
          mtWarning, {mbOK});
    } else if (nfe.Boletos.verificarHomologacaoContas()) {
      nfe.Boletos.visualizarBoletosNotas();
    }
  }

  // The loop above left the query at its end, so it goes back to the first note. The voucher is
  // looked up for that note alone, even when several are selected.
  selecao.First();
  QVoucher->Close();
  QVoucher->ParamByName("ID_NOTA_FISCAL")
      .SetValue(selecao.IsEmpty() ? Variant() : selecao.FieldByName("ID_NOTA_FISCAL")->Value());
  QVoucher->Open();
  if (!QVoucher->IsEmpty()) VisualizaRelatorio(*ppVoucher);
  // The lists are emptied before the reminder report opens, ahead of the scope guard, which
  // repeats the clearing at the end.
  for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);

  // The pending stubs are a reminder: their failure keeps nothing back.
  try {
    // Closed first so that every print reads the stubs afresh. An abort is swallowed as well, as
    // this is the last step and the documents are already out.
    Q_Relatorio->Close();
    Q_Relatorio->Open();
    if (!Q_Relatorio->IsEmpty()) VisualizaRelatorio(*ppRelatorio);
  } catch (const EAbort&) {
  } catch (const std::exception&) {
  }
}

// Hands the selected CT-e ids to the dialog under key 16 and waits for it. The list is cleared at
// the start, so ids left from an earlier print are not offered again.
void TDocumentosNFe::imprimirDocumentosCTe() {
  auto& cte = dynamic_cast<TCTeTransmissao&>(c_.operacoes(TTipoDocumentoEdoc::CTe));
  LimpaClausulaIn(16);
  // A selection that cannot be read leaves the dialog with nothing to print.
  try {
    TQuery& selecao = *cte.selecionarCTe();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      InsereClausulaIn(16, selecao.FieldByName("ID_CTE")->Value());
  } catch (const EAbort&) {
  } catch (const std::exception&) {
  }
  {
    // The inner block frees the dialog before the step after it runs. ShowModal's result is not
    // looked at, so that step runs however the dialog was closed.
    Owned<TF_eDocImpressaoDocumentos> dialogo = Create<TF_eDocImpressaoDocumentos>();
    F_eDocImpressaoDocumentos = dialogo.get();
    dialogo->ShowModal();
  }
  cte.geraNotaEntradaCartaFrete();
}

// The configured layout name is trimmed and compared in capitals, so " padrao " selects the
// standard print. A blank setting means that no duplicata is printed, without a message.
void TDocumentosNFe::imprimirDuplicatas() {
  Owned<TQuery> config = AbreQuery(kSqlImprimeDuplicata);
  const std::string layout = Trim(config->FieldByName("IMPRIME_DUPLICATA")->AsString());
  const std::string nome = AnsiUpperCase(layout);
  if (nome.empty()) return;
  if (nome == "PADRAO") {
    VisualizaDuplicatas();
    return;
  }
  if (nome == "EX_EDOC_IMPRESSAO_DUPLICATA_RUSMELO" ||
      nome == "EX_EDOC_IMPRESSAO_DUPLICATA_ULVENOR" || nome == "EX_IMPRESSAO_DUPLICATA_RUSMELO") {
    // No layout is exported for the console under these names; the
    // invoicing screens' layouts read their own forms and are never handed
    // this one. The documents that follow still print.
    MessageDlg("Não foi possível executar a impressão da(s) duplicata(s)!", mtError, {mbOK});
    return;
  }
  // Shows the name as configured, not in capitals, so it can be found in the settings. This
  // refusal ends the whole print, whereas the names tested above only show a message and return.
  Recusa("Layout de Duplicata (" + layout +
         ") não homologado para o eDoc! Verifique os parametros de configuração do sistema.");
}

// The selection is checked before the opener is looked at, so an unauthorised note is refused even
// where certificates cannot be opened.
void TDocumentosNFe::imprimirCertificados() {
  TQuery& selecao = *c_.selecionarNFe();
  verificaSelecaoAutorizada(selecao);
  // Each note's certificate or transit permit is printed by the print
  // layouts' parameter form, standing on the note in the selection.
  if (!AbreCertificadoInspecao) {
    TelaIndisponivel("TF_Rel_Nota_Avulsa_Certificado_Inspecao");
    return;
  }
  // The opener receives only the application as owner, not the note; it depends on the query's
  // current row, so the cursor must not move until the call returns.
  for (selecao.First(); !selecao.Eof(); selecao.Next()) AbreCertificadoInspecao(&Application());
}

}  // namespace vorta
