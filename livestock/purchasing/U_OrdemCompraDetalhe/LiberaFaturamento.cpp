// Releasing the focused slaughter batch for settlement, and undoing it: the
// checks on the order, the batch and its price rows, the quota and price
// releases, and what the release locks on the screen. The batch buttons
// follow the focused batch: closed, released, settled.
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The combinations of the order's priced batches the order holds no
// negotiated discount for.
const char* const kSqlVerificaTabelaDesconto = R"sql(
SELECT /*PRG# 3362*/ DISTINCT E.DESCRICAO ESPECIE, C.DESCRICAO CLASSIFICACAO,
       T.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
  JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
  JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO OT
                     JOIN VORTA_PEC.TABELA_DESCONTO TD ON TD.ID_TABELA_DESCONTO = OT.ID_TABELA_DESCONTO
                    WHERE OT.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                      AND TD.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
                      AND TD.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
                      AND TD.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA)
 ORDER BY E.DESCRICAO, C.DESCRICAO, T.DESCRICAO, Q.DESCRICAO
)sql";

// What the batch's priced rows of the weight type still lack, rendering
// typings and empty rows left out.
const char* const kSqlVerificaPrecos = R"sql(
SELECT /*PRG# 3362*/ L.SITUACAO_LOTE,
       (SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE_PRECO P
          JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
         WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(T.GRAXARIA, 0) <> 1
           AND P.TIPO_PESO = :TIPO_PESO AND nvl(p.quantidade,0) > 0
           AND nvl(round(P.valor_unitario,2),0) <= 0) VALOR_UN_NULL,
       (SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE_PRECO P
          JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
         WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(T.GRAXARIA, 0) <> 1
           AND P.TIPO_PESO = :TIPO_PESO AND nvl(p.quantidade,0) > 0
           AND P.ID_ESPECIE_GADO_NOTA IS NULL) ESPECIE_NOTA_NULL,
       (SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE_PRECO P
          JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
         WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(T.GRAXARIA, 0) <> 1
           AND P.TIPO_PESO = :TIPO_PESO AND nvl(p.quantidade,0) > 0
           AND P.ESPECIE_PAUTA IS NULL) ESPECIE_PAUTA_NULL,
       (SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE_PRECO P
          JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
         WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(T.GRAXARIA, 0) <> 1
           AND P.TIPO_PESO = :TIPO_PESO AND nvl(p.quantidade,0) > 0
           AND P.DESCONTO IS NULL) DESCONTO_NULL,
       (SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE_PRECO P
          JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
         WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(T.GRAXARIA, 0) <> 1
           AND P.TIPO_PESO = :TIPO_PESO AND nvl(p.quantidade,0) > 0
           AND (P.PESO_LIQUIDO IS NULL OR trunc(p.peso_liquido) <= 0)) PESO_LIQUIDO_NULL
  FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_LOTE_ABATE = :id_lote_abate
)sql";

// Per note species of the batch: the heads weighed alive, and the carcasses
// weighed; a species with more carcasses than live heads.
const char* const kSqlQuantidadesDivergentes = R"sql(
SELECT /*PRG# 3362*/ X.DESCRICAO
  FROM (SELECT E.DESCRICAO,
               SUM(CASE WHEN P.TIPO_PESO = 'V' THEN NVL(P.QUANTIDADE, 0) ELSE 0 END) VIVO,
               SUM(CASE WHEN P.TIPO_PESO = 'M' AND P.PESO > 0 THEN NVL(P.QUANTIDADE, 0) ELSE 0 END)
                 MORTO
          FROM VORTA_PEC.LOTE_ABATE_PRECO P
          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOTA
         WHERE P.ID_LOTE_ABATE = :ID_LOTE_ABATE
         GROUP BY E.DESCRICAO) X
 WHERE X.MORTO > X.VIVO
 ORDER BY X.DESCRICAO
)sql";

// DECODE without a default turns other codes into NULL, which COUNT(DISTINCT ...) skips, so each
// figure is 0 or 1 however many rows the order has: three 'VI' rows and two 'PR' rows give 1 and
// 1. An aggregate without GROUP BY returns one row even for an order with no payment forms, so the
// caller reads it without testing for empty.
const char* const kSqlFormasPagamento = R"sql(
SELECT /*PRG# 3362*/ COUNT(DISTINCT DECODE(FORMA_PAGAMENTO, 'VI', FORMA_PAGAMENTO)) AVISTA,
       COUNT(DISTINCT DECODE(FORMA_PAGAMENTO, 'PR', FORMA_PAGAMENTO)) APRAZO
  FROM vorta_pec.forma_pagamento_ordem_compra
 WHERE id_ordem_compra_gado = :id_ordem_compra_gado
)sql";

// The newest quota of the day comes first, and the caller reads only that row. The inner join
// means a quota of the day with no item for the species and state gives no row, which the caller
// treats as no quota at all. DATA is compared for equality, so the date passed in has to match it
// exactly.
const char* const kSqlValorCotaFaturamento = R"sql(
SELECT /*PRG# 3362*/ I.PRECO_AVISTA, I.PRECO_APRAZO
  FROM VORTA_PEC.COTA_COMPRA_GADO C
  JOIN VORTA_PEC.ITEM_COTA_COMPRA_GADO I ON I.ID_COTA_COMPRA_GADO = C.ID_COTA_COMPRA_GADO
 WHERE C.DATA = :DATA_EMISSAO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND I.UF = :UF
 ORDER BY C.ID_COTA_COMPRA_GADO DESC
)sql";

// The price releases of a price row, newest first: those of the order's
// species, payment kind and day, and the row's own (whatever the payment
// kind; they are marked 'V').
const char* const kSqlLiberacaoCotaFaturamento = R"sql(
SELECT /*PRG# 3362*/ X.CHAVE, X.VALOR_ARROBA_LIBERADO, X.FORMA_PAGAMENTO
  FROM (SELECT L.ID_LIBERACAO_COTA CHAVE, L.VALOR_ARROBA_LIBERADO, L.FORMA_PAGAMENTO
          FROM VORTA_PEC.LIBERACAO_COTA L
         WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND L.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
           AND L.FORMA_PAGAMENTO = :FORMA_PAGAMENTO
           AND L.DATA_VENCIMENTO = :DATA_ABATE
        UNION ALL
        SELECT P.ID_LOTE_ABATE_PRECO_LIBERADO CHAVE, P.PRECO_LIBERADO VALOR_ARROBA_LIBERADO,
               'V' FORMA_PAGAMENTO
          FROM VORTA_PEC.LOTE_ABATE_PRECO_LIBERADO P
         WHERE P.ID_LOTE_ABATE_PRECO = :ID_LOTE_ABATE_PRECO) X
 ORDER BY X.CHAVE DESC
)sql";

// Settlements still standing for the batch. A NULL CANCELADO counts as not cancelled.
const char* const kSqlVerificaAcerto = R"sql(
SELECT /*PRG# 3362*/ A.ID_ACERTO
  FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_LOTE AL
 WHERE AL.ID_ACERTO = A.ID_ACERTO
   AND AL.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND NVL(A.CANCELADO, 0) = 0
)sql";

// Pens of the order's receptions not yet put into a batch.
const char* const kSqlCurralNaoAlocado = R"sql(
SELECT /*PRG#3362*/ C.NUMERO_CURRAL || ' - ' || '( ' || E.DESCRICAO || ' )' "CurralNaoAlocado"
  FROM VORTA_PEC.LOTE_ABATE_CURRAL C
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL
  JOIN VORTA_VEN.ENTIDADE EO ON EO.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  JOIN VORTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE C.ID_LOTE_ABATE IS NULL
   AND O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND O.DATA_ABATE = :DATA_ABATE
   AND O.codigo_empresa = :CODIGO_EMPRESA
 ORDER BY C.NUMERO_CURRAL
)sql";

// Both the closing date and the closing user must be filled in. A batch with just one of them
// gives no row, and so counts as not closed.
const char* const kSqlLoteEncerradoFaturamento = R"sql(
SELECT /*PRG# 3362*/ DISTINCT 1 encerrado
  FROM vorta_pec.lote_abate
 WHERE data_encerramento IS NOT NULL
   AND usuario_encerramento IS NOT NULL
   AND id_lote_abate = :id_lote_abate
)sql";

// The release itself happens in the database package, from the batch key alone. The screen follows
// only after this block has returned.
const char* const kSqlLiberaFaturamento = R"sql(
BEGIN
vorta_pec.pkg_lote_abate.liberar_faturamento(:id_lote_abate);
END;
)sql";

// Counterpart of kSqlLiberaFaturamento, run from the same button when the batch is already
// released.
const char* const kSqlDesfazLiberacao = R"sql(
BEGIN
vorta_pec.pkg_lote_abate.desfazer_liberacao_faturamento(:id_lote_abate);
END;
)sql";

// The hint names what the next click will do, so it has to change together with
// liberado_faturamento: true goes with this text, false with kDicaDesfaz.
constexpr const char* kDicaLibera = "Libera Ordem de Compra para o Faturamento.";
constexpr const char* kDicaDesfaz = "Desfaz Liberação da Ordem de Compra para o Faturamento.";
constexpr const char* kInterrompido = "\rProcesso Interrompido";

// A warning box captioned "Atenção", then the silent abort.
[[noreturn]] void Interrompe(const std::string& texto) {
  // The box comes first because Abort throws. That throw is what keeps the [[noreturn]] promise,
  // and it unwinds the caller's ScopeExit guards, so the grid controls and vLiberandoFaturamento
  // are restored after a refusal.
  Application().MessageBox(texto, "Atenção", MB_ICONWARNING);
  Abort();
}

// A refusal of the quota check leaves the items awaiting a price release.
[[noreturn]] void RecusaCota(TF_OrdemCompraDetalhe* tela, const std::string& texto) {
  // The status has to be written before Abort, as nothing after the throw runs.
  // AtualizaSituacaoItens works by order, so all the order's items get 'A', not just the species
  // of the price row that failed.
  MessageDlg(texto, mtWarning, {mbOK});
  tela->AtualizaSituacaoItens("A");
  Abort();
}

}  // namespace

// One button serves both directions. liberado_faturamento reads the other way round from its name:
// true means the batch can still be released, false means it is already released and the click
// offers to undo it. The release path runs its checks from cheap to costly, and each failing check
// leaves by an exception before the package is called, so the release is either reached with all
// checks passed or not at all.
void TF_OrdemCompraDetalhe::b_LiberaFaturamentoClick(TObject*) {
  // The flag is up for the whole click, and the guard takes it down on each way out, including the
  // early returns and the aborts.
  vLiberandoFaturamento = true;
  ScopeExit fim([this] { vLiberandoFaturamento = false; });
  // Pending edits go to the database first, since most checks below query the tables and would not
  // see values still held on the screen. Posting the price row also runs
  // Q_LoteAbatePrecoBeforePost, which can refuse it and end the click here.
  if (Q_LoteAbatePreco->Editing()) Q_LoteAbatePreco->Post();
  // Saving takes the order out of edit, so it is put back afterwards and the clerk can carry on
  // typing. An order not in edit is left as it is.
  if (MainTable->State() == dsEdit) {
    Grava();
    MainTable->Edit();
  }
  // The key is read once, after the saves, so that all checks and the package call work on the
  // same batch.
  const Variant lote = Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant();
  if (!liberado_faturamento) {
    if (MessageDlg("Deseja desfazer a liberação da ordem de compra para o faturamento?",
                   mtConfirmation, mbYesNo) == mrYes) {
      // The database goes first: if the package refuses, the exception leaves the button, the hint
      // and the flag still describing a released batch.
      ExecutaSQL(kSqlDesfazLiberacao, {{"id_lote_abate", lote}});
      SpeedButton1->SetEnabled(true);
      b_LiberaFaturamento->Hint = kDicaLibera;
      liberado_faturamento = true;
      // Reopening brings in the release date as now stored. AtivaBotoesLote decides from that
      // field, and a stale row would make it show the wrong state.
      Q_LoteAbate->Close();
      Q_LoteAbate->Open();
      liberaDadosNegociacao(true);
      HabilitaValorComissao(true);
    }
    // Reached whether the clerk confirmed the undo or declined it. The return keeps the undo path
    // out of the release checks below.
    AtualizaVinculoRecebimento(false);
    return;
  }

  // 4, 5
  if (VerificaCurralNaoAlocado(MainTable->FieldByName("Data Abate")->Value(),
                               Lista()->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value(),
                               NumeroOrdem()))
    Abort();
  // Note the opposite senses of the two checks: VerificaCurralNaoAlocado answers true when there
  // is a problem, this one answers true when the batch may go on. Both have already shown their
  // own message, so a bare Abort is enough.
  if (!VerificaLoteEncerrado(lote)) Abort();
  // 6
  if (MessageDlg("Deseja liberar a ordem de compra para o faturamento?", mtConfirmation, mbYesNo) !=
      mrYes) {
    // Declining leaves the batch unreleased, but the price row and the order posted at the top
    // stay saved.
    AtualizaVinculoRecebimento(false);
    return;
  }
  // 7
  if (NumeroCampo(Lista()->Q_Parametro_Compra, "CONTROLE_DESCONTO") == 1) {
    // The query lists combinations without a discount, so an empty result is the good case. When
    // several are missing, only the first in species, class, typing and quality order is named,
    // and the clerk meets the next one on the next try.
    auto falta = AbreQuery(kSqlVerificaTabelaDesconto, {{"id_ordem_compra_gado", NumeroOrdem()}});
    if (!falta->IsEmpty())
      Interrompe(
          "Operação não permitida! Não existe negociação de desconto cadastrada para a \rEspécie: " +
          falta->FieldByName("ESPECIE")->AsString() + "\r" +
          "Classificação: " + falta->FieldByName("CLASSIFICACAO")->AsString() + "\r" +
          "Tipificação: " + falta->FieldByName("TIPIFICACAO")->AsString() + "\r" + "Qualidade: " +
          falta->FieldByName("QUALIDADE")->AsString() + "\r" + "Processo Interrompido");
  }
  // 8
  const bool pesoMorto = NumeroCampo(MainTable, "Peso Morto") != 0;
  // The order's weight kind decides which price rows are examined: 'M' rows for a dead-weight
  // order, 'V' rows otherwise. Gaps in rows of the other kind do not stop the release at this
  // step.
  auto precos = AbreQuery(
      kSqlVerificaPrecos,
      {{"TIPO_PESO", Variant(std::string(pesoMorto ? "M" : "V"))}, {"id_lote_abate", lote}});
  if (!precos->IsEmpty()) {
    // The counts come from one query row, so the order of the tests below decides which message
    // the clerk sees when several things are missing.
    auto conta = [&precos](const char* c) { return ValorOuZero(precos->FieldByName(c)->Value()); };
    // The query rounds the price to two decimals before testing it, so 0.004 counts as no price
    // while 0.005 becomes 0.01 and passes.
    if (conta("VALOR_UN_NULL") > 0)
      Interrompe(std::string("Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário "
                             "menor ou igual a zero.") +
                 kInterrompido);
    // A missing note species blocks the release only when the batch's SITUACAO_LOTE is 'C'. In
    // other situations the gap is let through, unlike the gaps tested around it.
    if (conta("ESPECIE_NOTA_NULL") > 0 && precos->FieldByName("SITUACAO_LOTE")->AsString() == "C")
      Interrompe(std::string("Existe Classificação sem Espécie Nota Preenchida.") + kInterrompido);
    if (conta("ESPECIE_PAUTA_NULL") > 0)
      Interrompe(std::string("Existe Classificação sem Espécie Pauta Preenchida.") + kInterrompido);
    if (conta("DESCONTO_NULL") > 0)
      Interrompe(std::string("Existe Classificação sem Desconto Preenchido.") + kInterrompido);
    // The net weight is cut to a whole number before the test, so 0.9 is refused just like zero or
    // an empty field, while 1.2 passes.
    if (conta("PESO_LIQUIDO_NULL") > 0)
      Interrompe(std::string("Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido "
                             "menor ou igual a zero.") +
                 kInterrompido);
  }
  // 9
  {
    // The loop moves the cursor of the dataset the grid shows. Without this the grid would repaint
    // and follow on each step, and without the guard an Interrompe inside the loop would leave it
    // frozen.
    Q_LoteAbatePreco->DisableControls();
    ScopeExit controles([this] { Q_LoteAbatePreco->EnableControls(); });
    // This walks the rows loaded for the price page on show, not a fresh query. When a row is
    // refused the cursor stays on it, so the clerk finds the offending row focused.
    for (Q_LoteAbatePreco->First(); !Q_LoteAbatePreco->Eof(); Q_LoteAbatePreco->Next()) {
      // An empty field counts as 0 on both sides: two empty species are equal, but an empty
      // ESPECIE_PAUTA against species 3 is a difference and stops the release.
      if (ValorOuZero(Q_LoteAbatePreco->FieldByName("ESPECIE_PAUTA")->Value()) !=
          ValorOuZero(Q_LoteAbatePreco->FieldByName("ID_ESPECIE_GADO")->Value()))
        Interrompe(std::string("Existe Espécie Pauta diferente da Espécie Abatida.") +
                   kInterrompido);
      // Blanks are stripped first, so a typing made of spaces counts as not informed.
      if (TiraEspacos(Q_LoteAbatePreco->FieldByName("TIPIFICACAO")->AsString()).empty())
        Interrompe(std::string("Tipificação das Pesagens não informada.") + kInterrompido);
    }
  }
  // 10
  if (!pesoMorto) {
    // Only orders not bought on dead weight compare the two counts. With 10 live heads of a
    // species, 10 or 9 weighed carcasses pass and 11 stop the release. The message names the first
    // such species by description.
    auto divergente = AbreQuery(kSqlQuantidadesDivergentes, {{"ID_LOTE_ABATE", lote}});
    if (!divergente->IsEmpty())
      Interrompe("Quantidades divergentes entre peso vivo e peso morto da Espécie " +
                 divergente->FieldByName("DESCRICAO")->AsString() + "." + kInterrompido);
  }
  // 11
  if (DBE_Comissao->Visible() && MainTable->FieldByName("Valor_Comissao")->IsNull())
    Interrompe(
        std::string("É necessário informar o Valor da Comissão para poder liberar a Ordem de "
                    "Compra para Faturamento!") +
        kInterrompido);
  // 12
  ValidaCotaLiberacaoPreco();
  // 13
  ExecutaSQL(kSqlLiberaFaturamento, {{"id_lote_abate", lote}});
  // 14
  login_alteracao_LoteAbatePreco = false;
  // The login flag has just been cleared, and that order matters: with it still set, the next
  // scroll in Q_LoteAbatePreco would call ConfiguraEdicaoPrecos and open the columns again.
  BloqueiaEdicaoPrecos();
  SpeedButton1->SetEnabled(false);
  b_LiberaFaturamento->Hint = kDicaDesfaz;
  // From here the same button undoes the release, matching the hint set just above.
  liberado_faturamento = false;
  liberaDadosNegociacao(false);
  // The batch is read again so that its release date shows on the screen and later calls of
  // AtivaBotoesLote see the batch as released.
  Q_LoteAbate->Close();
  Q_LoteAbate->Open();
  HabilitaValorComissao(false);
  AtualizaVinculoRecebimento(false);
}

// Answers true when the release must stop, after listing the pens to the clerk. An empty result is
// silent and answers false.
bool TF_OrdemCompraDetalhe::VerificaCurralNaoAlocado(const Variant& DataAbate,
                                                     const Variant& Empresa,
                                                     const Variant& OrdemCompra) {
  // The time is cut off because the query compares the slaughter date for equality, and 14:30 on
  // the right day would match nothing. A null date is passed on as null, which equals no date in
  // SQL, so no pens are found for such an order.
  auto currais = AbreQuery(
      kSqlCurralNaoAlocado,
      {{"ID_ORDEM_COMPRA_GADO", OrdemCompra},
       {"DATA_ABATE", DataAbate.IsNull() ? Variant() : Variant(DateOf(DataAbate.AsDateTime()))},
       {"CODIGO_EMPRESA", Empresa}});
  if (currais->IsEmpty()) return false;
  std::string lista;
  for (currais->First(); !currais->Eof(); currais->Next()) {
    // The separator goes before each pen except the first, so the list neither starts nor ends
    // with a blank line. Each entry has the form "12 - ( species )".
    if (!lista.empty()) lista += "\r";
    lista += currais->FieldByName("CurralNaoAlocado")->AsString();
  }
  Application().MessageBox("Atenção!\r\rExiste Curral não alocado para o Abate:\r" + lista +
                               "\r\r" + "Verifique a Escala do Abate!",
                           "Atenção", MB_ICONWARNING);
  return true;
}

// Answers true when the batch may go on to release, and warns the clerk otherwise. It asks the
// database rather than the loaded batch row, so a closing made since the screen was opened counts.
bool TF_OrdemCompraDetalhe::VerificaLoteEncerrado(const Variant& Lote) {
  auto encerrado = AbreQuery(kSqlLoteEncerradoFaturamento, {{"id_lote_abate", Lote}});
  if (!encerrado->IsEmpty() && ValorOuZero(encerrado->FieldByName("encerrado")->Value()) == 1)
    return true;
  Application().MessageBox(
      "Atenção!! \r\rEste lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.",
      "Atenção", MB_ICONWARNING);
  return false;
}

// Checks each loaded price row against the day's quota and against the price releases granted for
// it. The first row that fails marks the order's items 'A' and aborts through RecusaCota. Only
// when the last row has passed are they marked 'L', so a half-checked order is never left as
// released.
void TF_OrdemCompraDetalhe::ValidaCotaLiberacaoPreco() {
  TQuery* compra = Lista()->Q_Parametro_Compra;
  const double validaCota = NumeroCampo(compra, "VALIDAR_COTA_OC");
  // Price releases in use are enough by themselves to run the checks. Otherwise the quota must be
  // validated (1) with method 'F'. With releases off and any other method the routine returns at
  // once and leaves the items' status alone.
  if (!(NumeroCampo(compra, "UTILIZA_LIBERACAO_PRECO") == 1 ||
        (validaCota == 1 && compra->FieldByName("VALIDAR_COTA_METODO")->AsString() == "F")))
    return;
  auto formas = AbreQuery(kSqlFormasPagamento, {{"id_ordem_compra_gado", NumeroOrdem()}});
  const double avistas = ValorOuZero(formas->FieldByName("AVISTA")->Value());
  const double aprazos = ValorOuZero(formas->FieldByName("APRAZO")->Value());
  // Codes other than 'VI' and 'PR' count as no payment form here. This refusal comes before any
  // price is looked at and does not change the items' status.
  if (avistas == 0 && aprazos == 0)
    Recusa("É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!");
  // An order holding both kinds is judged wholly by its cash side: counts of 1 and 1 make this
  // true, and the term price is then not consulted.
  const bool avista = avistas == 1;
  // One date serves both lookups below: it picks the quota of the day and must equal the due date
  // of an order-level price release. The parameter chooses between the order's Data and its
  // slaughter date.
  const Variant data = NumeroCampo(compra, "COTA_ABATE_DATA_DIGITACAO") != 0
                           ? MainTable->FieldByName("Data")->Value()
                           : MainTable->FieldByName("Data Abate")->Value();
  const Variant empresa = Lista()->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value();
  TQuery* p = Q_LoteAbatePreco;
  for (p->First(); !p->Eof(); p->Next()) {
    auto num = [p](const char* nome) { return ValorOuZero(p->FieldByName(nome)->Value()); };
    // The four amounts start again at zero for each row, so a quota or release of one row cannot
    // carry over to the next. With quota validation off the quota stays 0, which means that a
    // price above the calculated one then needs a release.
    double precoAvista = 0, precoAprazo = 0, liberadoAvista = 0, liberadoAprazo = 0;
    const Variant especie = p->FieldByName("ID_ESPECIE_GADO")->Value();
    if (validaCota == 1) {
      auto cota =
          AbreQuery(kSqlValorCotaFaturamento, {{"DATA_EMISSAO", data},
                                               {"CODIGO_EMPRESA", empresa},
                                               {"ID_ESPECIE_GADO", especie},
                                               {"UF", MainTable->FieldByName("UF")->Value()}});
      if (cota->IsEmpty()) RecusaCota(this, "Não Existe Cota Cadastrada para esta Data!");
      precoAvista = ValorOuZero(cota->FieldByName("PRECO_AVISTA")->Value());
      precoAprazo = ValorOuZero(cota->FieldByName("PRECO_APRAZO")->Value());
      // The price as negotiated, before discount and bonus, is held to the quota of the payment
      // kind. Against a quota of 250.00, a negotiated 250.00 passes and 250.01 is refused.
      const double limite = avista ? precoAvista : precoAprazo;
      if (num("VALOR_UNITARIO_ORIGINAL") > limite)
        RecusaCota(this, "O Valor Negociado Ultrapassa o valor da cota " +
                             FormatFloat("###,###0.00", limite) + " !");
    }
    auto liberacao =
        AbreQuery(kSqlLiberacaoCotaFaturamento,
                  {{"CODIGO_EMPRESA", empresa},
                   {"ID_ORDEM_COMPRA_GADO", NumeroOrdem()},
                   {"ID_ESPECIE_GADO", especie},
                   {"ID_LOTE_ABATE_PRECO", p->FieldByName("ID_LOTE_ABATE_PRECO")->Value()},
                   {"FORMA_PAGAMENTO", Variant(std::string(avista ? "VI" : "PR"))},
                   {"DATA_ABATE", data}});
    // The rows come with the highest key first and only that one is read, so the latest release
    // decides even if an earlier one allowed more. Its amount goes to the slot of the payment kind
    // in force and the other slot stays at zero.
    if (!liberacao->IsEmpty()) {
      const double valor = ValorOuZero(liberacao->FieldByName("VALOR_ARROBA_LIBERADO")->Value());
      (avista ? liberadoAvista : liberadoAprazo) = valor;
    }
    const double cotaDaForma = avista ? precoAvista : precoAprazo;
    const double unitario = num("VALOR_UNITARIO");
    // A unit price at or below the calculated price passes the three tests that follow, whatever
    // the quota or the release says.
    const bool acimaDoCalculado = num("UNITARIO_CALCULADO") < unitario;
    // Example with quota 250.00 and calculated price 242.99: a price of 251.00 without a release
    // stops here, while 248.00 goes on. With a release on file this test never fires and the
    // released amount decides below.
    if (unitario > cotaDaForma && acimaDoCalculado && liberacao->IsEmpty())
      RecusaCota(this, "É Necessário Fazer a Liberação de Preço para este Lote!");
    // Without a release the quota itself becomes the ceiling, so 248.00 passes against 250.00.
    // With a release at 245.00 the same 248.00 is refused by the next test, as a release replaces
    // the quota rather than adding to it.
    if (liberacao->IsEmpty() && acimaDoCalculado)
      (avista ? liberadoAvista : liberadoAprazo) = cotaDaForma;
    if (avista && unitario > liberadoAvista && acimaDoCalculado)
      RecusaCota(this, "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é " +
                           FormatFloat("###,###0.00", liberadoAvista));
    if (!avista && unitario > liberadoAprazo && acimaDoCalculado)
      RecusaCota(this, "Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é " +
                           FormatFloat("###,###0.00", liberadoAprazo));
  }
  // Reached only when all rows have passed, since each refusal above leaves by an exception.
  AtualizaSituacaoItens("L");
}

// ---- the batch buttons ---------------------------------------------------------------

void TF_OrdemCompraDetalhe::AtivaBotoesLote() {
  // The cases are tried in a fixed order: no batch, then a settled batch, then the rest by closing
  // and release. The first two return early, so the code after them can count on a focused batch
  // whose row shows no settlement.
  const bool temLote = Q_LoteAbate->Active() && !Q_LoteAbate->IsEmpty();
  if (!temLote) {
    // No batch to price, weigh, reclassify or release.
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton1, SpeedButton2, SpeedButton3,
                                                        SpeedButton4, b_LiberaFaturamento})
      c->SetEnabled(false);
    // These two do not depend on a focused batch and stay usable without one.
    SpeedButton5->SetEnabled(true);
    cbxReciboUnico->SetEnabled(true);
    HabilitaValorComissao(false);
    AtualizaControlesLote();
    return;
  }
  // A settled batch can no longer be priced or released, nor can its release be undone. What
  // remains enabled are the buttons that stay useful after settlement.
  if (NumeroCampo(Q_LoteAbate, "EXISTE_ACERTO") == 1) {
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton1, SpeedButton2, SpeedButton4,
                                                        b_LiberaFaturamento})
      c->SetEnabled(false);
    HabilitaValorComissao(false);
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton3, SpeedButton5, cbxReciboUnico})
      c->SetEnabled(true);
    AtualizaControlesLote();
    return;
  }
  for (TControl* c : std::initializer_list<TControl*>{SpeedButton2, SpeedButton3, SpeedButton5,
                                                      cbxReciboUnico, SpeedButton4})
    c->SetEnabled(true);
  const bool encerrado = !Q_LoteAbate->FieldByName("DATA_ENCERRAMENTO")->IsNull();
  // A dead-weight order has to wait for the batch to be closed, while other orders can be priced
  // and released on a batch still open. So Peso Morto 1 with no closing date goes to the last
  // branch, and the same batch under a live-weight order comes in here.
  if (encerrado || NumeroCampo(MainTable, "Peso Morto") != 1) {
    // The stored release date, not the flag, decides the state. liberado_faturamento is set again
    // from it each time, so moving between a released and an unreleased batch keeps the button's
    // meaning right.
    if (Q_LoteAbate->FieldByName("DATA_LIBERACAO_FAT")->IsNull()) {
      SpeedButton1->SetEnabled(true);
      b_LiberaFaturamento->SetEnabled(true);
      b_LiberaFaturamento->Hint = kDicaLibera;
      liberado_faturamento = true;
      liberaDadosNegociacao(true);
      HabilitaValorComissao(true);
    } else {
      SpeedButton1->SetEnabled(false);
      HabilitaValorComissao(false);
      // The settlement is looked up in the database at this point instead of trusting
      // EXISTE_ACERTO of the loaded row, because undoing the release of a settled batch must not
      // be offered.
      auto acerto =
          AbreQuery(kSqlVerificaAcerto,
                    {{"ID_LOTE_ABATE", Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->Value()}});
      if (!acerto->IsEmpty()) {
        b_LiberaFaturamento->SetEnabled(false);
      } else {
        b_LiberaFaturamento->SetEnabled(true);
        b_LiberaFaturamento->Hint = kDicaDesfaz;
        // Released but not settled: the next click undoes the release, and until then the
        // negotiation fields stay locked.
        liberado_faturamento = false;
        liberaDadosNegociacao(false);
      }
    }
  } else {
    // Dead-weight order with the batch still open: there is nothing to price or release yet.
    SpeedButton1->SetEnabled(false);
    b_LiberaFaturamento->SetEnabled(false);
    HabilitaValorComissao(false);
  }
  AtualizaControlesLote();
}

// A hidden commission field is left alone, so callers may call this for any order without asking
// whether the commission is typed.
void TF_OrdemCompraDetalhe::HabilitaValorComissao(bool habilita) {
  if (!DBE_Comissao->Visible()) return;
  DBE_Comissao->SetEnabled(habilita);
  DBE_Comissao->Color = habilita ? clWindow : clMenu;
}

// Showing the field has a consequence beyond the screen: b_LiberaFaturamentoClick demands a
// commission value only while the field is visible, and HabilitaValorComissao works only on a
// visible one.
void TF_OrdemCompraDetalhe::DigitaValorComissao() {
  lb_Comissao->SetVisible(digita_comissao);
  DBE_Comissao->SetVisible(digita_comissao);
}

// Two independent conditions lock the order's fields. The release governs most of the negotiation,
// while the slaughter schedule governs another group whatever the value of libera. Moving a
// control from one group to the other changes when it can be edited.
void TF_OrdemCompraDetalhe::liberaDadosNegociacao(bool libera) {
  auto habilita = [](TControl* c, bool ligado) {
    c->SetEnabled(ligado);
    // Only data-bound edits change colour; buttons, check boxes and radio groups passed through
    // here are just enabled or disabled.
    if (dynamic_cast<TDBEdit*>(c)) c->Color = ligado ? clWindow : clMenu;
  };
  // Asked once and negated: true as long as the check finds no slaughter schedule.
  const bool escalaAberta = !Lista()->VerificaExisteEscalaAbate();
  habilita(DBEdit1, libera);
  habilita(SpeedButton12, libera);
  // These follow the schedule alone, so releasing the batch does not lock them and undoing the
  // release does not open them.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit2, SpeedButton9, DBEdit3, SpeedButton10,
                                                      DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
    habilita(c, escalaAberta);
  // These follow the release alone and stay editable on an unreleased batch even when a schedule
  // exists.
  for (TControl* c : std::initializer_list<TControl*>{
           DBEdit4, b_moeda, DBEdt_Procedencia, b_destino_abate, DBDateEmbarque, DBDateAbate,
           cxDBRadioGroup1, cxDBRadioGroupNegociacao, DBCheckBox2, DBCheckBox4, DBCheckBox1,
           SpeedButton15, SpeedButton16})
    habilita(c, libera);
  // The live-weight figures take the button face when locked.
  for (TControl* c : std::initializer_list<TControl*>{edtPesoOrigem, edtRendimentoNegociado,
                                                      edtLucroLote, edtReducaoCusto}) {
    c->SetEnabled(libera);
    c->Color = libera ? clWindow : clBtnFace;
  }
  // The advances may change while the schedule is open.
  for (TControl* c : std::initializer_list<TControl*>{SpeedButton18, SpeedButton19, SpeedButton20,
                                                      SpeedButton7, SpeedButton8, DBGrid15})
    c->SetEnabled(escalaAberta);
}

}  // namespace vorta
