/*
 * Takes a batch of selected notes, prints each through the stored template of its order category,
 * and records the new state in the database one note at a time. The check in
 * verificarNotasImpressao and a confirmation dialog come first; then imprimirNota opens the header
 * query, whose scroll handler opens the items, puts a pipeline over each, loads the template,
 * prints and marks the note. Cancelling starts from cancelarImpressao, which resets the console's
 * Cancelamento record and hands the selection to the NF-e operations; cancelarNotaImpressa then
 * reads the answer from that same record. The queries, the report and the pipelines are reused
 * from note to note, so the order in which they are dropped and rebuilt matters.
 */
#include "edocs/printing/ImpressaoNotas.h"

#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocValidaNumeroNota.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/printing/U_LayoutNotaFiscal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Template.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Everything a pre-printed form may show. The note's own columns are listed
// one by one: a layout is drawn by users, so the key's password and the
// stored XML never reach one. The amount in words follows the currency of the
// order's price table; a condition without instalment days gives its total
// days as the term; an export order's net value is the total less the advance
// its buyer paid. The recipient's tax id is its digits with a hyphen before
// the last, whether the register keeps it formatted or bare.
const char* const kNotaFiscalLayout = R"sql(
SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, NF.SITUACAO, NF.FORMA_EMISSAO, NF.CHAVE_ACESSO,
       NF.MODELO, NF.SERIE, NF.NUMERO, NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.DATA_EMISSAO,
       NF.DATA_SAIDA_ENTRADA, NF.NOME_DEST, NF.ID_ENTIDADE_DEST, NF.VALOR_TOTAL,
       NF.TIPO_DOCUMENTO, NF.FINALIDADE_EMISSAO, NF.CATEGORIA, NF.SEQUENCIAL_NOTA, NF.ORIGEM,
       NF.EMITENTE, NF.INFORMACAO_COMPLEMENTAR, NF.NUMERO_PROTOCOLO, NF.DATA_AUTORIZACAO,
       NF.NUMERO_PROTOCOLO_CANCELAMENTO, NF.DATA_CANCELAMENTO, NF.JUSTIFICATIVA_CANCELAMENTO,
       NF.MOTIVO_CANCELAMENTO, NF.DATA_CONTINGENCIA, NF.JUSTIFICATIVA_CONTINGENCIA,
       V.NUMERO_DOCUMENTO NUMERO_NOTA, V.SERIE SERIE_NOTA, V.ESPECIE ESPECIE_NOTA,
       V.NOME_DEST NOME_DESTINATARIO, V.DATA_EMISSAO EMISSAO, V.DATA_SAIDA_ENTRADA SAIDA,
       CASE WHEN LENGTH(VORTA.SO_NUMERO(EN.CNPJ_CPF)) > 1
            THEN SUBSTR(VORTA.SO_NUMERO(EN.CNPJ_CPF), 1, LENGTH(VORTA.SO_NUMERO(EN.CNPJ_CPF)) - 1) ||
                 '-' || SUBSTR(VORTA.SO_NUMERO(EN.CNPJ_CPF), LENGTH(VORTA.SO_NUMERO(EN.CNPJ_CPF)), 1)
            ELSE EN.CNPJ_CPF END CNPJ_DESTINATARIO,
       EN.ENDERECO ENDERECO_DESTINATARIO, EN.CIDADE CIDADE_DESTINATARIO, EN.UF UF_DESTINATARIO,
       TO_CHAR(V.VALOR_TOTAL, 'FM999999990D00') VALOR_TOTAL_NOTA,
       TO_CHAR(V.TOTAL_PRODUTOS, 'FM999999990D00') VALOR_PRODUTOS,
       DECODE(V.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO,
       DECODE(V.TIPO_DOCUMENTO, 0, 'X', ' ') MARCA_ENTRADA,
       DECODE(V.TIPO_DOCUMENTO, 0, ' ', 'X') MARCA_SAIDA,
       NVL(CP.ID_LAYOUT_NOTA_FISCAL, 0) ID_LAYOUT_NOTA_FISCAL, CP.DESCRICAO DESC_CATEGORIA,
       NVL((SELECT SUM(I.BASE_ICMS) FROM VORTA_NFE.VW_ITEM_NFE2 I
             WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS = 5), 0) BASE_IVA_5,
       NVL((SELECT SUM(I.BASE_ICMS) FROM VORTA_NFE.VW_ITEM_NFE2 I
             WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS = 10), 0) BASE_IVA_10,
       NVL((SELECT SUM(I.VALOR_ICMS) FROM VORTA_NFE.VW_ITEM_NFE2 I
             WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS = 5), 0) VALOR_IVA_5,
       NVL((SELECT SUM(I.VALOR_ICMS) FROM VORTA_NFE.VW_ITEM_NFE2 I
             WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS = 10), 0) VALOR_IVA_10,
       NVL((SELECT SUM(I.VALOR_ICMS) FROM VORTA_NFE.VW_ITEM_NFE2 I
             WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS IN (5, 10)), 0) VALOR_IVA,
       TR.RAZAO_SOCIAL TRANSPORTADORA, R.PLACA_VEICULO PLACA, MV.DESCRICAO MARCA_VEICULO,
       R.PONTO_PARTIDA, R.PONTO_CHEGADA,
       'EMBARQUE No.: ' || V.SEQUENCIAL_ROMANEIO || ' Pedido: ' || PD.NUMERO_PEDIDO || ' NF: ' ||
       V.NUMERO_DOCUMENTO RODAPE,
       V.OBSERVACOES OBSERVACOES_NOTA, V.CODIGO_NATUREZA_OPERACAO NATUREZA_OPERACAO,
       V.CODIGO_NATUREZA_OPERACAO CODIGO_NATUREZA_OPERACAO,
       NAT.DESCRICAO DESCRICAO_NATUREZA_OPERACAO,
       CASE WHEN CPG.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL THEN NULL
            WHEN NVL(CPG.TIPO_CONDICAO, 0) = 0 THEN 'CONTADO'
            ELSE 'CREDITO' END CONDICAO_PAGAMENTO,
       NVL((SELECT MAX(PC.QUANTIDADE_DIAS) FROM VORTA_VEN.PARCELA_CONDICAO PC
             WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CPG.SEQUENCIAL_CONDICAO_PAGAMENTO),
           CPG.TOTAL_DIAS) PRAZO,
       VORTA.EXTENSO_ESPANHOL(V.VALOR_TOTAL, TP.CODIGO_INDICE) TOTAL_EXTENSO_ESPANHOL,
       VORTA.EXTENSO_INGLES(V.VALOR_TOTAL, TP.CODIGO_INDICE) TOTAL_EXTENSO_INGLES,
       VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO) DESCRICAO_SITUACAO,
       VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) DESCRICAO_FORMA_EMISSAO,
       CASE WHEN NF.NUMERO_PROTOCOLO IS NOT NULL
            THEN NF.NUMERO_PROTOCOLO || ' - ' ||
                 TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') END PROTOCOLO_AUTORIZACAO,
       CASE WHEN NF.NUMERO_PROTOCOLO_CANCELAMENTO IS NOT NULL
            THEN NF.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' ||
                 TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') END PROTOCOLO_CANCELAMENTO,
       R.DATA_SAIDA DATA_SAIDA_EMBARQUE,
       NVL(MOT.NOME, R.NOME_MOTORISTA) MOTORISTA, ME.CNPJ_CPF DOCUMENTO_MOTORISTA,
       ME.ENDERECO ENDERECO_MOTORISTA,
       PE.NAVIO, PE.INCOTERMS,
       NVL(R.NUMERO_CONTAINER, (SELECT MIN(C.NUMERO_CONTAINER) FROM VORTA_VEN.CONTAINER C
                                 WHERE C.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO)) CONTAINER,
       PE.NUMERO_FATURA FATURA_EXPORTACAO,
       TO_CHAR(PE.VALOR_ADIANTAMENTO, 'FM999999990D00') VALOR_ADIANTAMENTO,
       CASE WHEN PE.SEQUENCIAL_PEDIDO IS NOT NULL
            THEN TO_CHAR(V.VALOR_TOTAL - NVL(PE.VALOR_ADIANTAMENTO, 0), 'FM999999990D00')
       END VALOR_LIQUIDO,
       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_IMPRESSAO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_VEN.ENTIDADE EN,
       VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO R,
       VORTA_VEN.TRANSPORTADORA TR, VORTA_VEN.CONDICAO_PAGAMENTO CPG,
       VORTA_VEN.TABELA_PRECO TP, VORTA_MAT.NATUREZA_OPERACAO NAT, VORTA_RH.FUNCIONARIO MOT,
       VORTA_VEN.ENTIDADE ME, VORTA_FRO.EQUIPAMENTO EQ, VORTA_FRO.MARCA MV,
       VORTA_VEN.PEDIDO_EXPORTACAO PE
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND EN.ID_ENTIDADE (+) = V.ID_ENTIDADE_DEST
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = V.CATEGORIA
   AND PD.SEQUENCIAL_PEDIDO (+) = V.SEQUENCIAL_PEDIDO
   AND R.SEQUENCIAL_ROMANEIO (+) = V.SEQUENCIAL_ROMANEIO
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = V.SEQUENCIAL_TRANSPORTADORA
   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = PD.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND TP.SEQUENCIAL_TABELA_PRECO (+) = PD.SEQUENCIAL_TABELA_PRECO
   AND NAT.CODIGO_NATUREZA_OPERACAO (+) = V.CODIGO_NATUREZA_OPERACAO
   AND MOT.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA
   AND ME.ID_ENTIDADE (+) = MOT.ID_ENTIDADE
   AND EQ.CODIGO_EQUIPAMENTO (+) = R.CODIGO_VEICULO
   AND MV.CODIGO_MARCA (+) = EQ.CODIGO_MARCA
   AND PE.SEQUENCIAL_PEDIDO (+) = PD.SEQUENCIAL_PEDIDO
   AND NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

// Meat sold by the kilo: the weight is the item's quantity and the pieces
// are the units shipped; other units count the quantity and weigh the
// tributary quantity. Every
// line also carries the note's totals, which a form prints at its foot.
const char* const kItemNotaLayout = R"sql(
SELECT I.ID_NOTA_FISCAL, I.CODIGO_PRODUTO, I.DESCRICAO, I.UNIDADE, I.NCM CLASSIFICACAO_FISCAL,
       I.CST SITUACAO_TRIBUTARIA,
       DECODE(I.UNIDADE, 'KG', I.VOLUMES, I.QUANTIDADE) QUANTIDADE,
       DECODE(I.UNIDADE, 'KG', I.QUANTIDADE, I.QUANTIDADE_TRIBUTAVEL) PESO,
       I.QUANTIDADE QUANTIDADE_COMERCIAL,
       I.VALOR_UNITARIO, I.VALOR_TOTAL,
       DECODE(NVL(I.ALIQUOTA_ICMS, 0), 0, I.VALOR_TOTAL, 0) VALOR_EXENTO,
       DECODE(I.ALIQUOTA_ICMS, 5, I.VALOR_TOTAL, 0) VALOR_GRAVADO_5,
       DECODE(I.ALIQUOTA_ICMS, 10, I.VALOR_TOTAL, 0) VALOR_GRAVADO_10,
       SUM(DECODE(NVL(I.ALIQUOTA_ICMS, 0), 0, I.VALOR_TOTAL, 0)) OVER () TOTAL_EXENTO,
       SUM(DECODE(I.ALIQUOTA_ICMS, 5, I.VALOR_TOTAL, 0)) OVER () TOTAL_GRAVADO_5,
       SUM(DECODE(I.ALIQUOTA_ICMS, 10, I.VALOR_TOTAL, 0)) OVER () TOTAL_GRAVADO_10,
       SUM(DECODE(I.UNIDADE, 'KG', I.VOLUMES, I.QUANTIDADE)) OVER () QUANTIDADE_TOTAL,
       SUM(DECODE(I.UNIDADE, 'KG', I.QUANTIDADE, I.QUANTIDADE_TRIBUTAVEL)) OVER () PESO_TOTAL,
       DECODE(I.UNIDADE, 'KG', I.VOLUMES, I.QUANTIDADE) || ' UNID. ' || I.DESCRICAO ||
       ' ' || REPLACE(TO_CHAR(DECODE(I.UNIDADE, 'KG', I.QUANTIDADE, I.QUANTIDADE_TRIBUTAVEL),
                              'FM999999990D00'), '.', ',') || ' KG.' TEXTO_ITEM
  FROM VORTA_NFE.VW_ITEM_NFE2 I
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY I.ID_ITEM_NOTA
)sql";

namespace {

// Only notes in entry may be printed; the selection is key 1.
const char* const kNotasForaDeDigitacao = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA.CLAUSULA_IN C
 WHERE C.CHAVE = 1
   AND NF.ID_NOTA_FISCAL = C.NUMERO
   AND NVL(NF.SITUACAO, ' ') <> 'D'
)sql";

// The id bound here comes from the header query, where a category without a layout gives 0 through
// NVL. imprimirNota refuses an id of 0 or less, a missing row and a null LAYOUT with the same
// message.
const char* const kLayoutNota = R"sql(
SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT
  FROM VORTA_FIS.LAYOUT_NOTA_FISCAL
 WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL
)sql";

// A printed note never reached the authority: the database cancellation is
// the whole of it, so the note's own row says cancelled with it.
const char* const kNotaImpressaCancelada = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET SITUACAO = 'C',
       DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')
 WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

// 'A' is both the end of printing and the entry to cancelling: it takes the note out of 'D', so
// verificarNotasImpressao turns it down for a second print, and it is the one state
// cancelarNotaImpressa accepts.
const char* const kMarcaImpressa = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET SITUACAO = 'A'
 WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

TDatabase& Banco() { return *DataModule_Library->Database1; }

}  // namespace

TImpressaoNotas::TImpressaoNotas(TF_eDoc& console) : c_(console) {
  Q_NotaFiscal = QueryDaTela(&c_, "Q_NotaFiscal", kNotaFiscalLayout);
  Q_ItemNota = QueryDaTela(&c_, "Q_ItemNota", kItemNotaLayout);
  // Keeps the items in step with the current note. imprimirNota opens only Q_NotaFiscal and counts
  // on this handler to have Q_ItemNota open before the pipelines are made. With no note found the
  // parameter is bound as null, and since a comparison with null matches nothing in SQL, the item
  // query opens empty instead of keeping the former note's lines.
  Q_NotaFiscal->AfterScroll = [this](TDataSet&) {
    Q_ItemNota->Close();
    Q_ItemNota->ParamByName("ID_NOTA_FISCAL")
        .SetValue(Q_NotaFiscal->IsEmpty() ? Variant()
                                          : Q_NotaFiscal->FieldByName("ID_NOTA_FISCAL")->Value());
    Q_ItemNota->Open();
  };
}

// Defined here and not in the header because the header only forward-declares TBandedReport and
// TDataSetPipeline, and unique_ptr needs the complete types to delete them.
TImpressaoNotas::~TImpressaoNotas() = default;

void TImpressaoNotas::btnImprimeNotaClick() { imprimirNotasLayout(*c_.selecionarNFe()); }

// Each refusal shows its own warning and returns false without raising, so the caller can still
// restore the selection. The checks run from cheap to costly: the row count first, the database
// last. A closed dataset counts as an empty selection.
bool TImpressaoNotas::verificarNotasImpressao(TQuery& notas) {
  const int selecionadas = notas.Active() ? notas.RecordCount() : 0;
  if (selecionadas == 0) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    return false;
  }
  // The limit is inclusive: 50 notes pass, 51 are refused as a whole.
  if (selecionadas > 50) {
    MessageDlg("Atenção! Envio não permitido, selecione no máximo 50 Notas", mtWarning, {mbOK});
    return false;
  }
  // The state is read from the table and not from `notas`, through the ids stored under key 1 of
  // CLAUSULA_IN, so that key must hold this same selection when the method runs. One note out of
  // entry refuses the batch: with three notes of which one is 'A', the count is 1 and nothing is
  // printed. A null SITUACAO also counts as out of entry, because NVL turns it into a blank.
  if (ValorOuZero(AbreQuery(kNotasForaDeDigitacao)->Fields(0)->Value()) > 0) {
    MessageDlg("Atenção! Somente é permitido imprimir Notas em Digitação!", mtWarning, {mbOK});
    return false;
  }
  return true;
}

void TImpressaoNotas::AtribuiPropriedadesImpressora() {
  // The layout form is created only to reach SetCustomForm and is never shown here; Owned releases
  // it when the method ends.
  Owned<TF_LayoutNotaFiscal> layouts(make<TF_LayoutNotaFiscal>(&c_, "F_LayoutNotaFiscal"));
  layouts->SetCustomForm("Custom", 18, 18);
}

// Each way out, whether refusal, cancelled dialog, error or success, passes through
// remarcarSelecao, so the console's marks are restored whatever happened. An error is rethrown
// after that. Notes are printed and marked one by one: if the third of five fails, the first two
// stay 'A' and the last two are not tried.
void TImpressaoNotas::imprimirNotasLayout(TQuery& notas) {
  try {
    if (!verificarNotasImpressao(notas)) {
      c_.remarcarSelecao(&notas);
      return;
    }
    // The form size is set once for the batch, after the checks and before the first report is
    // built.
    AtribuiPropriedadesImpressora();
    std::vector<double> ids;
    // The ids are copied out first, so the print loop does not depend on the cursor of `notas` or
    // on that dataset staying as it is while notes change state.
    for (notas.First(); !notas.Eof(); notas.Next())
      ids.push_back(notas.FieldByName("ID_NOTA_FISCAL")->AsFloat());
    // Back to the first row, since the loop above ended at Eof and the dialog must be given the
    // number of the first note of the batch.
    notas.First();
    Owned<TF_eDocValidaNumeroNota> confirmacao(
        make<TF_eDocValidaNumeroNota>(&c_, "F_eDocValidaNumeroNota"));
    confirmacao->v_numero_nota = notas.FieldByName("NUMERO_DOCUMENTO")->AsFloat();
    // One confirmation covers the whole batch. Any result other than mrOk prints nothing and
    // leaves the notes in entry.
    if (confirmacao->ShowModal() == mrOk)
      for (double id : ids) imprimirNota(id);
  } catch (...) {
    c_.remarcarSelecao(&notas);
    throw;
  }
  c_.remarcarSelecao(&notas);
}

// Builds everything anew for one note, prints it, and marks it last. A refusal or an error at any
// step before the mark leaves the note's state as it was.
void TImpressaoNotas::imprimirNota(double idNotaFiscal) {
  // Replacing the report comes first: the former one was loaded over the former pipelines, so it
  // has to go before they are reset, and they in turn go before the query under them is closed and
  // reopened for the next note.
  CurrentReport = std::make_unique<TBandedReport>();
  ppNotaFiscal_.reset();
  ppItemNota_.reset();
  Q_NotaFiscal->Close();
  Q_NotaFiscal->ParamByName("ID_NOTA_FISCAL").SetValue(Variant(idNotaFiscal));
  Q_NotaFiscal->Open();
  // Both datasets are open by now, the items through the AfterScroll handler, so each pipeline is
  // made over the rows of the note being printed.
  ppNotaFiscal_ = std::make_unique<TDataSetPipeline>(*Q_NotaFiscal);
  ppItemNota_ = std::make_unique<TDataSetPipeline>(*Q_ItemNota);

  // The id travels with the header row, from the note's category, so two notes of one batch may
  // print through different layouts. The lookup also runs with id 0; the test that follows catches
  // that case together with a missing or empty template.
  const double idLayout = ValorOuZero(Q_NotaFiscal->FieldByName("ID_LAYOUT_NOTA_FISCAL")->Value());
  Owned<TQuery> layout = AbreQuery(kLayoutNota, {{"ID_LAYOUT_NOTA_FISCAL", Variant(idLayout)}});
  // A layout row without a template would print a blank form: refused alike.
  if (idLayout <= 0 || layout->IsEmpty() || layout->FieldByName("LAYOUT")->IsNull())
    Recusa("Layout não cadastrado na Categoria " +
               Q_NotaFiscal->FieldByName("DESC_CATEGORIA")->AsString() + "! Por favor, verifique!",
           mtError);

  TBandedReport& r = *CurrentReport;
  r.Name = layout->FieldByName("DESCRICAO")->AsString();
  r.Title = r.Name;
  // The template names its data by pipeline, and this function ties those names to the two built
  // above, ignoring case. Any other name gets null. A new pipeline for the layouts needs a branch
  // here as well as in the designer.
  CarregaTemplate(r, layout->FieldByName("LAYOUT")->AsString(),
                  [this](const std::string& nome) -> ReportPipeline* {
                    if (SameText(nome, "RBpp_NotaFiscal")) return ppNotaFiscal_.get();
                    if (SameText(nome, "RBpp_ItemNota")) return ppItemNota_.get();
                    return nullptr;
                  });
  // The user's preferred printer applies only when the preferences are open, have a row and hold
  // more than blanks; otherwise PrinterName keeps the value the report already has.
  const std::string impressora =
      c_.Q_UsuarioPreferencias->Active() && !c_.Q_UsuarioPreferencias->IsEmpty()
          ? Trim(c_.Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->AsString())
          : std::string();
  if (!impressora.empty()) r.PrinterName = impressora;
  r.DeviceType = "Printer";
  // The batch was confirmed once, so the printer dialog is kept from appearing for each note.
  r.ShowPrintDialog = false;
  r.Print();
  // Reached only when Print returned without raising, so a note whose printing failed stays in 'D'
  // and can be selected again.
  marcarNotaImpressa(idNotaFiscal);
}

// Runs in a transaction of its own for each note, which is why a later failure does not undo the
// marks of notes already on paper.
void TImpressaoNotas::marcarNotaImpressa(double idNotaFiscal) {
  try {
    NaTransacao(Banco(), [&] {
      ExecutaSQL(kMarcaImpressa, {{"ID_NOTA_FISCAL", Variant(idNotaFiscal)}});
    });
  } catch (const EAbort&) {
    // EAbort is passed on unchanged, keeping its meaning of a silent stop; the handler below would
    // turn it into an error with a visible text.
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string("Problemas ao setar a situação da Nota para Impressa! ") + "\r" +
                    e.what());
  }
}

// The form-only cancel needs both `habilitar` and the shipment page in front. The two Py buttons
// need either flag: (false, false) turns all four buttons off, while (false, true) leaves those
// two usable.
void TImpressaoNotas::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
  c_.BtnCancelaIntegral->SetEnabled(habilitar);
  c_.btnComprovantePy->SetEnabled(habilitar || habilitarCasoException);
  c_.btnDocumentosPy->SetEnabled(habilitar || habilitarCasoException);
  c_.BtnCancelaFormulario->SetEnabled(habilitar &&
                                      c_.PageControl1->ActivePage() == c_.TabSheetRomaneio);
}

// The selection is checked before the question is asked, and the buttons are disabled only for the
// cancellation itself. They are enabled again on each path: by the last line after success or a
// logged error, and by the EAbort handler before it rethrows.
void TImpressaoNotas::cancelarImpressao(int pImprime) {
  auto* nfe = dynamic_cast<TNFeTransmissao*>(&c_.operacoes(TTipoDocumentoEdoc::NFe));
  try {
    TQuery& selecao = *c_.selecionarNFe();
    nfe->verificaSelecaoCancelamento(selecao);
    if (MessageDlg("Deseja realmente Cancelar esta(s) Nota(s)?", mtConfirmation, {mbYes, mbNo}) ==
        mrYes) {
      // The record is shared with the cancellation dialog and with cancelarNotaImpressa, so the
      // previous answer and its text are cleared before a new run. Without that, an earlier
      // confirmation would still count for this selection.
      c_.Cancelamento.justificativa.clear();
      c_.Cancelamento.confirmado = false;
      // The dialog offers the reprint of the form only from "Formulário".
      c_.Cancelamento.reimprime = IntToStr(pImprime);
      habilitaControlesImpressao(false, false);
      nfe->gerenciaCancelamento(selecao);
    }
    if (c_.Cancelamento.confirmado && c_.TabSheetNFe->TabVisible) {
      c_.GroupCancelamento->SetVisible(true);
      c_.GroupCancelamento->Height = 50;
      c_.PnlProtocolo->SetVisible(false);
    }
  } catch (const EAbort&) {
    habilitaControlesImpressao(true, false);
    throw;
  } catch (const std::exception& e) {
    // Errors other than EAbort end here: the selection is marked again and the message goes to the
    // console's log in red, after a blank line. The caller sees a normal return.
    c_.remarcarSelecao(c_.Q_NFeSelecionada);
    c_.exibirLog("", clRed);
    c_.exibirLog(e.what(), clRed);
  }
  habilitaControlesImpressao(true, false);
}

// The note is read again from the database, so the decision rests on its present state and not on
// what the grid shows. A note not found is refused in the same way as one in another state.
void TImpressaoNotas::cancelarNotaImpressa(double idNotaFiscal) {
  TQuery& nota = *c_.Q_cancelamento;
  nota.Close();
  nota.ParamByName("ID_NOTA_FISCAL").SetValue(Variant(idNotaFiscal));
  nota.Open();
  if (nota.IsEmpty() || nota.FieldByName("SITUACAO")->AsString() != "A") {
    MessageDlg(std::string("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na "
                           "situação ") +
                   "\"" + "Impressa" + "\"" + "!",
               mtWarning, {mbOK});
    return;
  }
  // Cleared before the confirmation is tested, so a note left alone because the dialog was not
  // confirmed carries no message from the one before it.
  c_.Cancelamento.ultimaMensagem.clear();
  if (!c_.Cancelamento.confirmado) return;
  // Taken as text and bound to a TO_DATE with the mask DD/MM/YYYY HH24:MI:SS, so the query must
  // deliver DATA_CANCELAMENTO in that form.
  const std::string data = nota.FieldByName("DATA_CANCELAMENTO")->AsString();
  try {
    // Both writes share one transaction: the console's database cancellation and the note's own
    // row stand or fall together, so neither can say cancelled without the other.
    NaTransacao(Banco(), [&] {
      c_.cancelarNFeBanco(idNotaFiscal, data);
      ExecutaSQL(kNotaImpressaCancelada,
                 {{"DATA_CANCELAMENTO", Variant(data)}, {"ID_NOTA_FISCAL", Variant(idNotaFiscal)}});
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The box that points to the progress field is left out when CODIGO_PAIS_EMPRESA is 5860. The
    // error itself is raised again in both cases, carrying only its text.
    if (ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) != 5860)
      MessageDlg(std::string("Ocorreu um erro durante o cancelamento da Nota.") + "\r" +
                     "Verifique a mensagem destacada em vermelho no campo " + "\"\"" + "Progresso" +
                     "\"\"" + " !",
                 mtError, {mbOK});
    throw Exception(e.what());
  }
}

}  // namespace vorta
