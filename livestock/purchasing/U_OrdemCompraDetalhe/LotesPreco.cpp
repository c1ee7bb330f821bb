// The prices of the order's slaughter batches: what the focused batch
// shows, how a price row is worked out and checked when it is saved, the
// edits of its columns, and the price change mode a login opens, with the
// columns each kind of row lets the clerk change.
#include <cmath>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoNumero.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheJustificativa.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// Advances already deducted in the batch's settlements.
const char* const kSqlAdiantamentoAcerto = R"sql(
SELECT /*PRG# 3362*/ NVL(SUM(A.VALOR_ADIANTAMENTO), 0) ADIANTAMENTO
  FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_LOTE AL
 WHERE AL.ID_ACERTO = A.ID_ACERTO
   AND AL.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND NVL(A.CANCELADO, 0) = 0
)sql";

// The price the order's item of a species was negotiated at.
const char* const kSqlValorNegociado = R"sql(
SELECT /*PRG# 3362*/ VALOR_ARROBA
  FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
 ORDER BY ID_ITEM_ORDEM_COMPRA_GADO
)sql";

// Q_LoteAbatePrecoBeforePost only asks whether a row exists; the released amount itself is weighed
// at release time, by ValidaCotaLiberacaoPreco.
const char* const kSqlLoteAbatePrecoLiberado = R"sql(
SELECT /*PRG# 3362*/ PRECO_LIBERADO
  FROM VORTA_PEC.LOTE_ABATE_PRECO_LIBERADO
 WHERE ID_LOTE_ABATE_PRECO = :ID_LOTE_ABATE_PRECO
)sql";

// The status goes to all items of the order, as there is no species or batch in the condition.
const char* const kSqlAtualizaItem = R"sql(
begin
  update /*PRG# 3362*/ vorta_pec.item_ordem_compra_gado
     set situacao = :situacao
   where id_ordem_compra_gado = :id_ordem_compra_gado;
end;
)sql";

// Whether the batch was released for invoicing, as stored.
const char* const kSqlLoteLiberado = R"sql(
SELECT /*PRG# 3362*/ NVL(DATA_LIBERACAO_FAT, DATA_LIBERACAO_FAT_WF) DATA_LIBERACAO_FAT
  FROM VORTA_PEC.LOTE_ABATE
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

// Unlike kSqlLoteLiberado, this looks at DATA_LIBERACAO_FAT alone. A batch with just the _WF date
// set is therefore closed to price edits but still open to changes of its negotiation.
const char* const kSqlLoteLiberadoNegociacao = R"sql(
SELECT /*PRG# 3362*/ DATA_LIBERACAO_FAT
  FROM VORTA_PEC.LOTE_ABATE
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

// The weight of the first heads weighed in a class, typing, species and
// quality of the batch; none when no weighing matches or no second half was
// weighed. The heads are limited where the weighings are read, so that the
// sum covers only them.
const char* const kSqlBuscaPeso = R"sql(
SELECT /*PRG# 3362*/ SUM(P.PESO1) + SUM(P.PESO2) PESO
  FROM (SELECT C.PESO1, C.PESO2
          FROM VORTA_PEC.CARCACA_PESAGEM C
         WHERE C.ID_LOTE_ABATE = :id_lote_abate
           AND C.ID_CLASSIFICACAO_PESAGEM = :classificacao_pesagem
           AND C.ID_TIPIFICACAO_GADO = :tipificacao_gado
           AND C.ID_ESPECIE_GADO = :especie_gado
           AND C.ID_QUALIDADE_CARCACA = :id_qualidade_carcaca
           AND ROWNUM <= :quantidade_cabecas
         ORDER BY C.ID_CARCACA_PESAGEM) P
)sql";

// The choice is limited to classes of the row's species and the order's company, so a picked class
// cannot belong to another company.
const char* const kSqlPesquisaClassificacao = R"sql(
SELECT /*PRG# 3362*/ ID_CLASSIFICACAO_PESAGEM "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlPesquisaTipificacao = R"sql(
SELECT /*PRG# 3362*/ ID_TIPIFICACAO_GADO "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.TIPIFICACAO_GADO
)sql";

const char* const kSqlPesquisaQualidade = R"sql(
SELECT /*PRG# 3362*/ ID_QUALIDADE_CARCACA "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.QUALIDADE_CARCACA
)sql";

// The outer join keeps a class whose species row is missing; ESPECIE then comes back null instead
// of the whole class being lost.
const char* const kSqlClassificacao = R"sql(
SELECT /*PRG# 3362*/ C.DESCRICAO, C.ID_ESPECIE_GADO, E.DESCRICAO ESPECIE
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM C
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
 WHERE C.ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM
)sql";

// DESCONTO may be null here; PesquisaColunaPreco turns it into 0 before it reaches the row.
const char* const kSqlTipificacao = R"sql(
SELECT /*PRG# 3362*/ DESCRICAO, DESCONTO
  FROM VORTA_PEC.TIPIFICACAO_GADO
 WHERE ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO
)sql";

const char* const kSqlQualidade = R"sql(
SELECT /*PRG# 3362*/ DESCRICAO
  FROM VORTA_PEC.QUALIDADE_CARCACA
 WHERE ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA
)sql";

// Run after a negotiation row is stored, to make the batch's price rows again from it.
const char* const kSqlGeraPrecosNegociacao = R"sql(
 begin vorta_pec.pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(:id_lote_abate); end; 
)sql";

constexpr const char* kLoteLiberado =
    "Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. Por favor, verifique.";

// A cached dataset's changes reach the database at once.
void GravaNoBanco(TQuery* q) {
  // Nothing pending means no trip to the database, so callers can call this freely. CommitUpdates
  // clears the cached changes and must come after ApplyUpdates: if applying fails, the exception
  // leaves the changes still pending instead of dropping them.
  if (!q->UpdatesPending()) return;
  q->ApplyUpdates();
  q->CommitUpdates();
}

// The value truncated toward zero at two decimals; a product that lands a
// hair under a cent (0.29 x 100) keeps its cent.
double TruncaValor(double valor) {
  // 0.29 x 100 comes out as 28.999999999999996 in binary and would truncate to 28; the small push
  // makes it 29 and the result 0.29. A real fraction is still cut: 12.349 gives 12.34. The push
  // follows the sign, so -12.349 gives -12.34 in the same way.
  const double cents = valor * 100;
  return std::trunc(cents + (cents < 0 ? -1e-7 : 1e-7)) / 100;
}

}  // namespace

// The number of decimals comes first and the value second, an order easily swapped since both
// arguments convert silently.
double TF_OrdemCompraDetalhe::ArredondaValor(int casas, double valor) {
  return Arredonda(casas, valor);
}

void TF_OrdemCompraDetalhe::AtualizaControlesLote() {}

// ---- the focused batch ---------------------------------------------------------------

void TF_OrdemCompraDetalhe::cxGrid2DBTableView1FocusedRecordChanged(TObject*) {
  // The grid can raise this event while the batch query is closed or the price query does not
  // exist yet; there is nothing to show then.
  if (!Q_LoteAbate->Active() || !Q_LoteAbatePreco) return;
  // With no batch the key is null, and the queries below are still reopened with it. That empties
  // the panels instead of leaving the previous batch's figures on show.
  const Variant lote =
      Q_LoteAbate->IsEmpty() ? Variant() : Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant();
  Q_PesagemCarcaca->Close();
  Q_PesagemCarcaca->ParamByName("ID_LOTE_ABATE").SetValue(lote);
  Q_PesagemCarcaca->Open();
  SpeedButton3->SetEnabled(!Q_PesagemCarcaca->IsEmpty());
  // The prices are loaded first because the heads ceiling further down is read from them.
  AbrePrecosLote();
  AtivaBotoesLote();
  Q_TotalLoteAbatePreco->Close();
  Q_TotalLoteAbatePreco->ParamByName("ID_LOTE_ABATE").SetValue(lote);
  Q_TotalLoteAbatePreco->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_TotalLoteAbatePreco->Open();
  AbreTotaisLote();
  Q_RetornaPesagens->Close();
  Q_RetornaPesagens->ParamByName("id_lote_abate").SetValue(lote);
  Q_RetornaPesagens->Open();
  peso_inicial = NumeroCampo(Q_TotalLoteAbatePreco, "PESO");
  // This is the ceiling Q_LoteAbatePrecoBeforePost holds the settled heads to. A zero total does
  // not overwrite it, so the figure in force stays.
  if (NumeroCampo(Q_LoteAbatePreco, "QUANTIDADE_TOTAL") > 0)
    quantidade_inicial = NumeroCampo(Q_LoteAbatePreco, "QUANTIDADE_TOTAL");
  // The column is locked for a batch whose property has PROPRIEDADE_HABILITADO_UE at 0 or null.
  cxGrid2DBTableView1->GetColumnByFieldName("HABILITADO_UE")->Properties.ReadOnly =
      !Q_LoteAbate->IsEmpty() &&
      ValorOuZero(Q_LoteAbate->FieldByName("PROPRIEDADE_HABILITADO_UE")->Value()) == 0;
}

void TF_OrdemCompraDetalhe::AbrePrecosLote() {
  const bool temLote = Q_LoteAbate->Active() && !Q_LoteAbate->IsEmpty();
  const Variant lote = temLote ? Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant() : Variant();
  Variant adiantamento(0.0);
  if (temLote) {
    // The advances already settled are an input of the price query, so they are summed before it
    // opens. The query returns 0 rather than null for a batch without settlements.
    auto q = AbreQuery(kSqlAdiantamentoAcerto, {{"ID_LOTE_ABATE", lote}});
    adiantamento = Variant(ValorOuZero(q->FieldByName("ADIANTAMENTO")->Value()));
  }
  Q_LoteAbatePreco->Close();
  // The price query has already been closed here, so it stays closed for as long as the batch
  // query is.
  if (!Q_LoteAbate->Active()) return;
  Q_LoteAbatePreco->ParamByName("ID_LOTE_ABATE").SetValue(lote);
  Q_LoteAbatePreco->ParamByName("ADIANTAMENTO").SetValue(adiantamento);
  Q_LoteAbatePreco->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_LoteAbatePreco->ParamByName("CODIGO_EMPRESA")
      .SetValue(MainTable->FieldByName("Empresa")->Value());
  // Opening fires Q_LoteAbatePrecoBeforeOpen, which adds the one parameter not set here,
  // TIPO_PESO, from the active page.
  Q_LoteAbatePreco->Open();
}

void TF_OrdemCompraDetalhe::AbreTotaisLote() {
  // Works with no batch as well: the key goes in as null and HABILITADO_UE as 0, so the totals
  // come out for no batch rather than for the last one shown.
  const bool temLote = Q_LoteAbate->Active() && !Q_LoteAbate->IsEmpty();
  TQuery* t = Q_TotalLAPreco;
  t->Close();
  t->ParamByName("id_lote_abate")
      .SetValue(temLote ? Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant() : Variant());
  t->ParamByName("id_ordem_compra_gado").SetValue(NumeroOrdem());
  t->ParamByName("participa_programa_bonus")
      .SetValue(Variant(NumeroCampo(MainTable, "PARTICIPA_PROGRAMA_BONUS")));
  t->ParamByName("propriedade_habilitado_ue")
      .SetValue(Variant(temLote ? NumeroCampo(Q_LoteAbate, "HABILITADO_UE") : 0.0));
  t->ParamByName("programa_bonus")
      .SetValue(Variant(NumeroCampo(Lista()->Q_Parametro_Compra, "PROGRAMA_BONUS")));
  t->ParamByName("codigo_empresa").SetValue(MainTable->FieldByName("Empresa")->Value());
  t->ParamByName("aliquota_funrural").SetValue(Variant(v_aliquota_funrural));
  t->Open();
}

void TF_OrdemCompraDetalhe::cxGrid2DBTableView1CellClick(TObject*) {
  if (cxGrid2DBTableView1->SelectedRowCount() == 1 && !Q_LoteAbate->IsEmpty())
    id_lote_abate = ValorOuZero(Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->Value());
}

// Remembers the settled heads of the row before the clerk types over them.
// Q_LoteAbatePrecoBeforePost subtracts this figure from the batch total, so that the row's old
// heads are not counted next to the new ones.
void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1CellClick(TObject*) {
  if (cxGrid1DBBandedTableView1->FocusedColumn() == ColunaPreco("QUANTIDADE_ACERTO") &&
      !Q_LoteAbatePreco->IsEmpty())
    quantidade_anterior = NumeroCampo(Q_LoteAbatePreco, "QUANTIDADE_ACERTO");
}

// A batch row started in the grid is never stored: the schedule makes the
// batches.
void TF_OrdemCompraDetalhe::Q_LoteAbateAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_LOTE_ABATE")
      ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_LOTE_ABATE")));
  DataSet.FieldByName("DATA")->SetValue(MainTable->FieldByName("Data Abate")->Value());
}

void TF_OrdemCompraDetalhe::Q_LoteAbateAfterPost(TDataSet&) {
  // The changes are written before the totals are queried, as the totals come from the database
  // and would otherwise still show the old figures.
  GravaNoBanco(Q_LoteAbate);
  AbreTotaisLote();
}

void TF_OrdemCompraDetalhe::PageControlPrecosLoteChange(TObject*) {
  // Class, age, tracking and bonus columns show on the dead-weight page and the weight discount on
  // the live one. A hidden column keeps its field, and the calculations still use it.
  const bool vivo = PageControlPrecosLote->ActivePage() == TabSheetPesoVivo;
  for (const char* campo : {"CLASSIFICACAO", "DESCONTO_CLASSIFICACAO", "UNIDADE_DESCONTO",
                            "DESCRICAO", "DESC_IDADE", "RASTREADO", "VALOR_BONUS", "UNIDADE_BONUS"})
    ColunaPreco(campo)->Visible = !vivo;
  ColunaPreco("DESCONTO_PESO")->Visible = vivo;
  cxGrid1DBBandedTableView1->Bands[0].Width = vivo ? 397 : 696;
  // The two pages share one query that differs only by TIPO_PESO, so it must be reopened for the
  // new page's rows to appear.
  AbrePrecosLote();
  // The heads a save may settle are those of the rows shown: kept from the
  // other page, a batch without carcasses would refuse every live row.
  if (NumeroCampo(Q_LoteAbatePreco, "QUANTIDADE_TOTAL") > 0)
    quantidade_inicial = NumeroCampo(Q_LoteAbatePreco, "QUANTIDADE_TOTAL");
}

// ---- a price row ---------------------------------------------------------------------

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoBeforeOpen(TDataSet&) {
  // Set at each opening, so whoever reopens the query gets the rows of the page on show without
  // passing the weight kind.
  Q_LoteAbatePreco->ParamByName("TIPO_PESO")
      .SetAsString(PageControlPrecosLote->ActivePage() == TabSheetPesoMorto ? "M" : "V");
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterOpen(TDataSet& ds) {
  ds.FieldByName("QUANTIDADE")->DisplayFormat = "##,###,##0.0";
  ds.FieldByName("VALOR_UNITARIO")->DisplayFormat = "##,########,##0.00######";
  ds.FieldByName("TOTAL")->DisplayFormat = "##,###,##0.0000";
  // Formats affect the display only: a stored 242.987 shows as 242.99 and is still calculated with
  // as 242.987.
  for (const char* c : {"PESO", "TOTAL_GERAL", "DESPESAS", "VALOR_TOTAL_GERAL", "DESCONTO",
                        "DESCONTO_CLASSIFICACAO", "PERCENTUAL_APROVEITAMENTO", "PESO_LIQUIDO",
                        "DESCONTO EFETUADO", "VALOR_DESCONTO_FUNRURAL", "VALOR_BONUS",
                        "VALOR_UNITARIO_ORIGINAL", "UNITARIO_CALCULADO", "DESCONTO_PESO"})
    ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterScroll(TDataSet& ds) {
  // The new row's settled heads become the figure to subtract when that row is saved. An empty
  // dataset has none, hence 0.
  quantidade_anterior = ds.IsEmpty() ? 0 : NumeroCampo(&ds, "QUANTIDADE_ACERTO");
  // While price change mode is on, the editable columns depend on the kind of row, so they are
  // worked out again at each move. The false says this is a move and not the start of the mode,
  // which opens fewer columns.
  if (login_alteracao_LoteAbatePreco) ConfiguraEdicaoPrecos(false);
}

// Works out the row and decides whether it may be stored. Net weight and total are recalculated on
// each save. Prices, status, heads and justification are dealt with only when the clerk changed
// something. The refusals leave by an exception, which keeps the row in edit, except for a
// released batch, where the edit is thrown away.
void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoBeforePost(TDataSet& ds) {
  auto campo = [&ds](const char* nome) { return ds.FieldByName(nome); };
  auto num = [&ds](const char* nome) { return ValorOuZero(ds.FieldByName(nome)->Value()); };
  // Taken before the steps below write to the row, so that their own recalculation is not mistaken
  // for a change by the clerk.
  const bool alterado = RegistroAlterado(Q_LoteAbatePreco);
  const bool pesoMorto = NumeroCampo(MainTable, "Peso Morto") == 1;

  // 1
  auto liberado = AbreQuery(
      kSqlLoteLiberado, {{"ID_LOTE_ABATE", Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->Value()}});
  // The release date is read from the database, so a release made from another workstation is
  // respected. Cancel discards the typing, since no correction could make it acceptable, and Abort
  // then stops the post.
  if (!liberado->IsEmpty() && !liberado->FieldByName("DATA_LIBERACAO_FAT")->IsNull()) {
    Application().MessageBox(kLoteLiberado, "Erro", MB_ICONERROR);
    ds.Cancel();
    Abort();
  }
  // 2
  if (!pesoMorto) {
    // Percentage discount first, then the yield, then the flat weight: 1000 with a 2% discount, a
    // 50% yield and 10 off gives (1000 - 20) x 0.5 - 10 = 480. This replaces the figure
    // AtualizaPesoLiquido showed while typing, which leaves the yield out.
    const double peso = num("PESO");
    campo("PESO_LIQUIDO")
        ->SetAsFloat((peso - peso * num("DESCONTO EFETUADO") / 100) *
                         num("PERCENTUAL_APROVEITAMENTO") / 100 -
                     num("DESCONTO_PESO"));
  }
  // 3
  const double divisor =
      Lista()->Q_Parametro_Compra->FieldByName("UNIDADE_COMPRA")->AsString() == "@" ? 15 : 1;
  // With '@' as purchase unit the price is per 15 units of weight: 300 at 250.00 gives 300 x 250 /
  // 15 = 5000.00. Otherwise weight and price are multiplied directly. The total is rounded here,
  // and replaces the truncated one shown while typing.
  campo("TOTAL")->SetAsFloat(
      ArredondaValor(2, num("PESO_LIQUIDO") * num("VALOR_UNITARIO") / divisor));
  // 4
  Q_TotalLoteAbatePreco->Close();
  // The total is read again for the batch of the row being saved, because the heads test further
  // down needs the stored total rather than one left from an earlier row.
  Q_TotalLoteAbatePreco->ParamByName("ID_LOTE_ABATE").SetValue(campo("ID_LOTE_ABATE")->Value());
  Q_TotalLoteAbatePreco->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_TotalLoteAbatePreco->Open();
  // 5
  if (!alterado) return;

  // 6
  auto inteiro = [](const Variant& v) { return static_cast<long long>(ValorOuZero(v)); };
  // An empty species counts as 0, so going from null to 0 is not a change and does not trigger a
  // new price.
  const long long notaNova = inteiro(campo("ID_ESPECIE_GADO_NOTA")->Value());
  const long long notaVelha = inteiro(campo("ID_ESPECIE_GADO_NOTA")->OldValue());
  const long long pautaNova = inteiro(campo("ESPECIE_PAUTA")->Value());
  const long long pautaVelha = inteiro(campo("ESPECIE_PAUTA")->OldValue());
  const bool notaMudou = notaNova != notaVelha;
  // Changing either species looks the negotiated price up again. The note species decides when it
  // is filled in, and the other one is used only when it is 0. If the order has no item of that
  // species, the prices stay as they are.
  if (notaMudou || pautaNova != pautaVelha) {
    auto negociado = AbreQuery(
        kSqlValorNegociado,
        {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()},
         {"ID_ESPECIE_GADO", Variant(static_cast<double>(notaNova != 0 ? notaNova : pautaNova))}});
    if (!negociado->IsEmpty()) {
      const double original = ValorOuZero(negociado->FieldByName("VALOR_ARROBA")->Value());
      campo("VALOR_UNITARIO_ORIGINAL")->SetAsFloat(original);
      // With type 'V' the bonus is an amount, otherwise a percentage of the negotiated price: at
      // 250.00, a bonus of 2 adds 2.00 in the first case and 5.00 in the second.
      const double bonus = campo("TIPO_BONUS")->AsString() == "V"
                               ? num("VALOR_BONUS")
                               : original * num("VALOR_BONUS") / 100;
      // Held to the six decimals a unit price shows, as the statement
      // works it out: 250,51 - 7,52 is 242,99 and not a hair under it, which
      // would read as a price above the calculated one.
      campo("UNITARIO_CALCULADO")
          ->SetAsFloat(ArredondaBanco(6, original -
                                             ArredondaValor(2, original * num("DESCONTO") / 100) +
                                             ArredondaValor(2, bonus)));
      // The calculated price fills only an empty or zero price, and only when the note species
      // changed, so a price the clerk typed is never overwritten.
      if (notaMudou && num("VALOR_UNITARIO") == 0)
        campo("VALOR_UNITARIO")->SetAsFloat(num("UNITARIO_CALCULADO"));
    }
  }
  // 7
  TQuery* compra = Lista()->Q_Parametro_Compra;
  if (NumeroCampo(compra, "VALIDAR_COTA_OC") == 1 &&
      (NumeroCampo(compra, "UTILIZA_LIBERACAO_PRECO") == 1 ||
       compra->FieldByName("VALIDAR_COTA_METODO")->AsString() == "F") &&
      num("UNITARIO_CALCULADO") < num("VALOR_UNITARIO")) {
    // The price is above the calculated one, so it needs a release for this very row. Lacking one,
    // the order's items are marked 'A' but the save goes on; the refusal comes later, in
    // ValidaCotaLiberacaoPreco.
    auto liberacao = AbreQuery(kSqlLoteAbatePrecoLiberado,
                               {{"ID_LOTE_ABATE_PRECO", campo("ID_LOTE_ABATE_PRECO")->Value()}});
    if (liberacao->IsEmpty()) AtualizaSituacaoItens("A");
  }
  // 8
  if (NumeroCampo(Q_TotalLoteAbatePreco, "QUANTIDADE") - quantidade_anterior +
          num("QUANTIDADE_ACERTO") >
      quantidade_inicial) {
    // Example: 40 heads stored in the batch, 10 of them this row's earlier figure, and 15 now
    // typed give 40 - 10 + 15 = 45; with a ceiling of 42 the save is refused. The focus goes to
    // the column to correct, before Recusa ends the method.
    cxGrid1DBBandedTableView1->SetFocusedColumn(ColunaPreco("QUANTIDADE_ACERTO"));
    Recusa("Quantidade maior que a permitida! ");
  }
  // 9
  if (pesoMorto && NumeroCampo(Q_Parametros, "UTILIZA_MOTIVO_RECLASSIFICACAO") == 1 &&
      ValorOuZero(campo("VALOR_UNITARIO")->Value()) !=
          ValorOuZero(campo("VALOR_UNITARIO")->OldValue()) &&
      !JustificativaValorUnitario())
    Recusa("Para alterar o Valor unitário, é necessário informar a Justificativa! ", mtError);
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterPost(TDataSet&) {
  // The row is stored first, so the totals queried next already include it.
  GravaNoBanco(Q_LoteAbatePreco);
  AbreTotaisLote();
}

// The reason for a changed unit price: TF_OrdemCompraDetalheJustificativa
// stores it on the current price row and answers OK; Cancel stores nothing.
bool TF_OrdemCompraDetalhe::JustificativaValorUnitario() {
  // The owner object frees the form on return, also when showing it throws.
  Owned<TF_OrdemCompraDetalheJustificativa> justificativa(
      make<TF_OrdemCompraDetalheJustificativa>(this, "F_OrdemCompraDetalheJustificativa"));
  return justificativa->ShowModal() == mrOk;
}

// Called with 'A' when a price needs a release and 'L' when ValidaCotaLiberacaoPreco has passed
// all rows. The status belongs to the order, so one row's result is written to all its items.
void TF_OrdemCompraDetalhe::AtualizaSituacaoItens(const std::string& Situacao) {
  ExecutaSQL(kSqlAtualizaItem,
             {{"situacao", Variant(Situacao)}, {"id_ordem_compra_gado", NumeroOrdem()}});
}

// ---- the columns' edits --------------------------------------------------------------

void TF_OrdemCompraDetalhe::AtualizaPesoLiquido() {
  TQuery* p = Q_LoteAbatePreco;
  // Without a row in edit there is nothing to write to, so callers may call this in any state.
  if (!p->Editing()) return;
  auto num = [p](const char* nome) { return ValorOuZero(p->FieldByName(nome)->Value()); };
  TField* liquido = p->FieldByName("PESO_LIQUIDO");
  // The two weight kinds get the net weight differently: a live row from its own weight, a
  // dead-weight row from the carcass weighings of the heads being settled.
  if (NumeroCampo(MainTable, "Peso Morto") != 1) {
    const double peso = num("PESO");
    // The discount actually applied wins over the typing's standard one: a weight of 500 with 2
    // and 5 gives 490, and with 0 and 5 gives 475. With neither, the full weight stands.
    if (num("DESCONTO EFETUADO") > 0)
      liquido->SetAsFloat(peso - peso * num("DESCONTO EFETUADO") / 100);
    else if (num("DESCONTO") > 0)
      liquido->SetAsFloat(peso - peso * num("DESCONTO") / 100);
    else
      liquido->SetAsFloat(peso);
  } else if (p->State() == dsEdit) {
    // The weight is summed again from the weighings for the number of heads in QUANTIDADE_ACERTO,
    // so settling fewer heads lowers the net weight with them. Heads of another class, typing,
    // species or quality do not count.
    auto busca =
        AbreQuery(kSqlBuscaPeso,
                  {{"classificacao_pesagem", p->FieldByName("ID_CLASSIFICACAO_PESAGEM")->Value()},
                   {"tipificacao_gado", p->FieldByName("ID_TIPIFICACAO_GADO")->Value()},
                   {"especie_gado", p->FieldByName("ID_ESPECIE_GADO")->Value()},
                   {"id_lote_abate", p->FieldByName("ID_LOTE_ABATE")->Value()},
                   {"id_qualidade_carcaca", p->FieldByName("ID_QUALIDADE_CARCACA")->Value()},
                   {"quantidade_cabecas", Variant(num("QUANTIDADE_ACERTO"))}});
    // A SUM over no rows returns one row holding null, so the null matters as much as the empty
    // result; both become 0.
    const double peso = busca->IsEmpty() ? 0 : ValorOuZero(busca->FieldByName("PESO")->Value());
    const double desconto = num("DESCONTO EFETUADO");
    liquido->SetAsFloat(desconto == 0 ? peso : peso - peso * desconto / 100);
  }
  // The flat weight discount comes off after the percentage, on the figure just written: 490 with
  // 5 off ends as 485.
  liquido->SetAsFloat(num("PESO_LIQUIDO") - num("DESCONTO_PESO"));
}

double TF_OrdemCompraDetalhe::CalculaFunruralItem() {
  TQuery* p = Q_LoteAbatePreco;
  // The rate is held as a percentage, so 1.5 becomes 0.015 and a total of 10000.00 gives 150.00. A
  // rate of zero or less falls back to 0.023.
  const double aliquota = v_aliquota_funrural > 0 ? v_aliquota_funrural / 100 : 0.023;
  if (digita_funrural_ordem_compra == 1 && NumeroCampo(MainTable, "Funrural") == 0)
    // The column keeps cents, as the table stores them.
    return ArredondaBanco(2, ValorOuZero(p->FieldByName("TOTAL")->Value()) * aliquota);
  // When the amount is not worked out here, the value already in the row is returned, so the
  // caller's assignment changes nothing.
  return ValorOuZero(p->FieldByName("VALOR_DESCONTO_FUNRURAL")->Value());
}

// Applies a value typed in a price column and carries it to the fields that depend on it. The
// order is the same in each branch: the typed field, the heads, the net weight, then total and
// FUNRURAL, because each step reads what the one before it wrote.
void TF_OrdemCompraDetalhe::ValidaColunaPreco(const char* Campo, const std::string& Valor) {
  TQuery* p = Q_LoteAbatePreco;
  const std::string campo = Campo;
  const bool descricao = campo == "ESPECIE PESAGEM" || campo == "CLASSIFICACAO" ||
                         campo == "TIPIFICACAO" || campo == "DESCRICAO";
  // A number cell that holds no number is refused before the row is touched.
  const double v = descricao ? 0 : ValorDigitado(Valor, 0);
  // Typing in a cell puts the row into edit, as the grid does at the first
  // key.
  if (p->State() == dsBrowse && !p->IsEmpty()) p->Edit();
  // Editing covers a new row as well as an existing one, while dsEdit is an existing row only.
  // Total and FUNRURAL are recalculated just for the latter.
  const bool editando = p->Editing();
  const bool emEdicao = p->State() == dsEdit;
  auto num = [p](const char* nome) { return ValorOuZero(p->FieldByName(nome)->Value()); };
  auto atualizaCabecas = [this, p] {
    Q_TotalLoteAbatePreco->Close();
    Q_TotalLoteAbatePreco->ParamByName("ID_LOTE_ABATE")
        .SetValue(p->FieldByName("ID_LOTE_ABATE")->Value());
    Q_TotalLoteAbatePreco->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
    Q_TotalLoteAbatePreco->Open();
    // Refreshes the ceiling that the save tests the settled heads against.
    quantidade_inicial = NumeroCampo(Q_TotalLoteAbatePreco, "QUANTIDADE_TOTAL");
  };
  auto recalcula = [&] {
    // The typed value is written first since the total may depend on it, and the total comes
    // before CalculaFunruralItem, which reads TOTAL.
    p->FieldByName(Campo)->SetAsFloat(v);
    const double divisor =
        Lista()->Q_Parametro_Compra->FieldByName("UNIDADE_COMPRA")->AsString() == "@" ? 15 : 1;
    // Truncated here and rounded at save: 101 at 250.51 per 15 is 1686.7673, shown as 1686.76
    // while typing and stored as 1686.77.
    p->FieldByName("TOTAL")->SetAsFloat(
        TruncaValor(num("PESO_LIQUIDO") * num("VALOR_UNITARIO") / divisor));
    p->FieldByName("VALOR_DESCONTO_FUNRURAL")->SetAsFloat(CalculaFunruralItem());
  };
  if (descricao) {
    AtualizaPesoLiquido();
  } else if (campo == "QUANTIDADE") {
    if (!editando) return;
    p->FieldByName("QUANTIDADE")->SetAsFloat(v);
    atualizaCabecas();
    // New heads are settled in full by default, so the settled quantity follows the typed one. It
    // is set before the net weight, which for a dead-weight row depends on it.
    p->FieldByName("QUANTIDADE_ACERTO")->SetAsFloat(v);
    AtualizaPesoLiquido();
  } else if (campo == "PESO") {
    // Leaving the cell without changing the weight must not reset the settled heads the clerk may
    // have typed, hence the comparison.
    if (editando && v != num("PESO")) {
      p->FieldByName("PESO")->SetAsFloat(v);
      atualizaCabecas();
      p->FieldByName("QUANTIDADE_ACERTO")->SetAsFloat(num("QUANTIDADE"));
      AtualizaPesoLiquido();
    }
    if (emEdicao) recalcula();
  } else if (campo == "QUANTIDADE_ACERTO") {
    if (!editando) return;
    p->FieldByName("QUANTIDADE_ACERTO")->SetAsFloat(v);
    AtualizaPesoLiquido();
    if (emEdicao) recalcula();
  } else if (campo == "DESCONTO EFETUADO") {
    // As with the weight, an unchanged discount leaves the settled heads alone, but the total is
    // still brought up to date.
    if (editando && v != num("DESCONTO EFETUADO")) {
      p->FieldByName("DESCONTO EFETUADO")->SetAsFloat(v);
      atualizaCabecas();
      p->FieldByName("QUANTIDADE_ACERTO")->SetAsFloat(num("QUANTIDADE"));
      AtualizaPesoLiquido();
    }
    if (emEdicao) recalcula();
  } else if (campo == "VALOR_UNITARIO") {
    if (emEdicao) recalcula();
  }
}

void TF_OrdemCompraDetalhe::PesquisaColunaPreco(const char* Campo) {
  TQuery* p = Q_LoteAbatePreco;
  const std::string campo = Campo;
  if (p->IsEmpty()) return;
  // Only live-weight orders let the clerk pick a class, typing or quality; for the others the
  // search does not open and the row keeps its own.
  if (NumeroCampo(MainTable, "Peso Morto") == 0) {
    Variant codigo;
    if (campo == "CLASSIFICACAO")
      codigo =
          F_PesquisaGlobal5->Open(kSqlPesquisaClassificacao, 1, "", pgWordSearch, 3, 2,
                                  {{"ID_ESPECIE_GADO", p->FieldByName("ID_ESPECIE_GADO")->Value()},
                                   {"CODIGO_EMPRESA", MainTable->FieldByName("Empresa")->Value()}});
    else if (campo == "TIPIFICACAO")
      codigo = F_PesquisaGlobal5->Open(kSqlPesquisaTipificacao, 1, "", pgWordSearch, 3, 2);
    else
      codigo = F_PesquisaGlobal5->Open(kSqlPesquisaQualidade, 1, "", pgWordSearch, 3, 2);
    // Null means nothing was chosen. The test comes before Edit, so giving up the search does not
    // leave the row in edit.
    if (codigo.IsNull()) return;
    if (!p->Editing()) p->Edit();
    if (campo == "CLASSIFICACAO") {
      // A class carries its own species, so both are written together; changing the class alone
      // could leave the row under a species the class does not belong to.
      auto c = AbreQuery(kSqlClassificacao, {{"ID_CLASSIFICACAO_PESAGEM", codigo}});
      p->FieldByName("ID_CLASSIFICACAO_PESAGEM")->SetValue(codigo);
      p->FieldByName("CLASSIFICACAO")->SetValue(c->FieldByName("DESCRICAO")->Value());
      p->FieldByName("ID_ESPECIE_GADO")->SetValue(c->FieldByName("ID_ESPECIE_GADO")->Value());
      p->FieldByName("ESPECIE PESAGEM")->SetValue(c->FieldByName("ESPECIE")->Value());
    } else if (campo == "TIPIFICACAO") {
      auto t = AbreQuery(kSqlTipificacao, {{"ID_TIPIFICACAO_GADO", codigo}});
      p->FieldByName("ID_TIPIFICACAO_GADO")->SetValue(codigo);
      // The grid column gets the first three characters and TIPIFICACAO_NORMAL keeps the full
      // description.
      p->FieldByName("TIPIFICACAO")
          ->SetAsString(Copy(t->FieldByName("DESCRICAO")->AsString(), 1, 3));
      p->FieldByName("TIPIFICACAO_NORMAL")->SetValue(t->FieldByName("DESCRICAO")->Value());
      // A typing without a discount stored discounts nothing.
      p->FieldByName("DESCONTO")->SetAsFloat(ValorOuZero(t->FieldByName("DESCONTO")->Value()));
    } else {
      auto q = AbreQuery(kSqlQualidade, {{"ID_QUALIDADE_CARCACA", codigo}});
      p->FieldByName("ID_QUALIDADE_CARCACA")->SetValue(codigo);
      p->FieldByName("DESCRICAO")->SetValue(q->FieldByName("DESCRICAO")->Value());
    }
  }
  // A new typing brings its own discount, from which a live row's net weight may be calculated, so
  // this runs after the fields above are set.
  if (campo == "TIPIFICACAO") AtualizaPesoLiquido();
}

// ---- price change mode ---------------------------------------------------------------

// The purchasing supervisor confirms the password of the program's own
// database user: TF_LoginOrdemCompra, shown modally, answers `conectou`.
bool TF_OrdemCompraDetalhe::LoginOrdemCompra() {
  F_LoginOrdemCompra = make<TF_LoginOrdemCompra>(this, "F_LoginOrdemCompra");
  // The guard frees the form however ShowModal ends. The return below still reads conectou safely
  // in time, because a return value is evaluated before local guards run.
  ScopeExit libera([] {
    if (F_LoginOrdemCompra) F_LoginOrdemCompra->Free();
  });
  F_LoginOrdemCompra->ShowModal();
  return F_LoginOrdemCompra->conectou;
}

void TF_OrdemCompraDetalhe::SpeedButton1Click(TObject*) {
  // Keeps the handler from acting when it is called while the button is disabled, as it is for a
  // released batch.
  if (!SpeedButton1->Enabled()) return;
  if (TabSheetPesoVivo->TabVisible) {
    PageControlPrecosLote->SetActivePage(TabSheetPesoVivo);
    // Pending rows are saved before the next line reopens the price query, which would lose them.
    // A save that is refused ends the click before the login is asked for.
    GravaLotesPendentes();
    PageControlPrecosLoteChange(PageControlPrecosLote);
  }
  // Starts as false and is set only when the login returns, so a cancelled or failing login
  // reaches IniciaAlteracaoPrecos as not connected.
  bool conectou = false;
  // The mode stays off, and the live-weight rule below holds, however the
  // login ends.
  ScopeExit modo([&] { IniciaAlteracaoPrecos(conectou); });
  conectou = LoginOrdemCompra();
}

void TF_OrdemCompraDetalhe::IniciaAlteracaoPrecos(bool Conectou) {
  // Set before the columns are configured, since ConfiguraEdicaoPrecos leaves everything locked
  // while this flag is false.
  login_alteracao_LoteAbatePreco = Conectou;
  if (Conectou) {
    Q_Funcionario->Close();
    Q_Funcionario->ParamByName("USERNAME").SetAsString(UsuarioAtual());
    Q_Funcionario->Open();
    // Both are needed: the employee's own permission and discount control switched off.
    // ConfiguraEdicaoPrecos uses the result for the unit price of dead-weight orders.
    permite_alterar_precos_lote =
        NumeroCampo(Q_Funcionario, "PERMITE_ALTERAR_PRECOS_LOTE") == 1 &&
        NumeroCampo(Lista()->Q_Parametro_Compra, "CONTROLE_DESCONTO") == 0;
    if (!Q_LoteAbatePreco->IsEmpty() && !Q_LoteAbatePreco->Editing()) Q_LoteAbatePreco->Edit();
    ConfiguraEdicaoPrecos(true);
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  } else {
    BloqueiaEdicaoPrecos();
  }
  // Applied after both branches because ConfiguraEdicaoPrecos sets these same columns and would
  // undo the lock if it ran later.
  if (NumeroCampo(MainTable, "Peso Morto") == 0 &&
      NumeroCampo(Lista()->Q_Parametro_Compra, "SEGMENTAR_ACERTO_VIVO_DESTINO") == 1)
    for (const char* campo : {"TIPIFICACAO", "QUANTIDADE", "PESO"}) {
      ColunaPreco(campo)->Options.Editing = false;
      ColunaPreco(campo)->Options.Focusing = false;
    }
}

// Starts by locking all columns and then opens those the current row allows, so a column not named
// below stays locked. Inicio is true only when the mode has just been opened, and lets through
// some columns that a later move to another row does not.
void TF_OrdemCompraDetalhe::ConfiguraEdicaoPrecos(bool Inicio) {
  BloqueiaEdicaoPrecos();
  TQuery* p = Q_LoteAbatePreco;
  if (!login_alteracao_LoteAbatePreco || !p->Active() || p->IsEmpty()) return;
  TQuery* compra = Lista()->Q_Parametro_Compra;
  const bool pesoVivo = NumeroCampo(MainTable, "Peso Morto") != 1;
  const bool linhaViva = p->FieldByName("CODIGO_TIPO_PESO")->AsString() == "V";
  const bool condenacao = !p->FieldByName("ID_LOTE_ABATE_PRECO_CONDENACAO")->IsNull();
  const bool liberado =
      !Q_LoteAbate->IsEmpty() && !Q_LoteAbate->FieldByName("DATA_LIBERACAO_FAT")->IsNull();
  const bool semControleDesconto = NumeroCampo(compra, "CONTROLE_DESCONTO") == 0;
  const bool pesagemItem = NumeroCampo(Lista()->Q_Empresa, "PESAGEM_ITEM_RECEBIMENTO") != 0;
  const double validaCota = NumeroCampo(compra, "VALIDAR_COTA_OC");
  // Whether the unit price may be typed at all under the quota rules. Validation 1 without price
  // releases gives false, validation 1 with releases gives true, 2 gives false and 0 gives true.
  const bool cota =
      !(validaCota == 1 && NumeroCampo(compra, "UTILIZA_LIBERACAO_PRECO") == 0) && validaCota != 2;
  // Editing and focusing go together, so the cursor skips a column that cannot be typed in.
  auto edita = [this](const char* campo, bool pode) {
    ColunaPreco(campo)->Options.Editing = pode;
    ColunaPreco(campo)->Options.Focusing = pode;
  };
  const bool vivaDaOrdemViva = pesoVivo && linhaViva;
  // A dead-weight order loses this column once its batch is released, except at the start of the
  // mode; a live-weight order keeps it.
  edita("ID_ESPECIE_GADO_NOTA", Inicio || pesoVivo || !liberado);
  edita("ESPECIE_PAUTA", Inicio || vivaDaOrdemViva || !liberado);
  edita("VALOR_DESCONTO_FUNRURAL", true);
  // A condemnation blocks the heads only on a live row of a live-weight order; other rows keep
  // them editable.
  edita("QUANTIDADE_ACERTO", !vivaDaOrdemViva || !condenacao);
  edita("DESCONTO EFETUADO", semControleDesconto && (!vivaDaOrdemViva || !condenacao));
  for (const char* campo : {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO"})
    edita(campo, vivaDaOrdemViva && !condenacao);
  // When pens are weighed by reception item, the heads can be changed only on the row where the
  // mode was opened; after a move to another row the column is locked.
  edita("QUANTIDADE", vivaDaOrdemViva && !condenacao && (Inicio || !pesagemItem));
  edita("PESO", vivaDaOrdemViva && !pesagemItem);
  // A live-weight order asks for the quota rule and no discount control. A dead-weight order asks
  // for the quota rule and the permission read at login.
  edita("VALOR_UNITARIO",
        pesoVivo ? cota && semControleDesconto : permite_alterar_precos_lote && cota);
}

void TF_OrdemCompraDetalhe::BloqueiaEdicaoPrecos() {
  TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
  for (int i = 0; i < v->ColumnCount(); ++i) {
    v->Columns(i)->Options.Editing = false;
    v->Columns(i)->Options.Focusing = false;
  }
}

void TF_OrdemCompraDetalhe::GravaLotesPendentes() {
  // Batches go before their price rows, the parent before the detail. A post that is refused
  // throws, so the price rows are not saved after a failing batch.
  for (TQuery* q : {Q_LoteAbate, Q_LoteAbatePreco}) {
    if (!q->Active()) continue;
    // A row in edit has to be posted before its cached changes can be written; rows posted earlier
    // but still cached are caught by the call that follows.
    if (q->Editing()) q->Post();
    GravaNoBanco(q);
  }
}

// ---- the batches' live-weight negotiation --------------------------------------------

void TF_OrdemCompraDetalhe::bNegociacaoPesoVivoLoteClick(TObject*) {
  if (Q_LoteAbateNegociacao->Active() && !Q_LoteAbateNegociacao->IsEmpty())
    Q_LoteAbateNegociacao->Edit();
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoAfterOpen(TDataSet& ds) {
  for (const char* c : {"DESCONTO_QUILOS", "PESO_ABATE", "RENDIMENTO_NEGOCIADO", "PESO_FAZENDA",
                        "PESO_FAZENDA_LIQUIDO", "RENDIMENTO"})
    ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoBeforePost(TDataSet& ds) {
  auto num = [&ds](const char* nome) { return ValorOuZero(ds.FieldByName(nome)->Value()); };
  // Nothing typed: nothing to store or to regenerate. A changed yield alone
  // is a change too.
  auto igual = [&ds](const char* nome) {
    // Old and new are compared as text, so the test works for an empty field as well as for a
    // number.
    return ds.FieldByName(nome)->Value().AsString() == ds.FieldByName(nome)->OldValue().AsString();
  };
  // Cancelling and aborting here also keeps Q_LoteAbateNegociacaoAfterPost from running, so the
  // batch's price rows are not generated again for nothing. A newly inserted row is not subject to
  // this test.
  if (ds.State() == dsEdit && igual("PESO_FAZENDA") && igual("RENDIMENTO_NEGOCIADO")) {
    ds.Cancel();
    Abort();
  }
  // The release is read from the database, not from the screen, so a batch released meanwhile is
  // respected.
  auto lote = AbreQuery(kSqlLoteLiberadoNegociacao,
                        {{"ID_LOTE_ABATE", ds.FieldByName("ID_LOTE_ABATE")->Value()}});
  if (!lote->IsEmpty() && !lote->FieldByName("DATA_LIBERACAO_FAT")->IsNull())
    Recusa(
        "Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o Lote Liberado para Faturamento!");
  const double fazenda = num("PESO_FAZENDA");
  // A farm weight of 500 with 20 off leaves 480, and a slaughter weight of 250 then gives a yield
  // of 250 / 480 x 100 = 52.08. Without a farm weight the net is 0 and the discount is ignored, so
  // the net does not turn negative.
  const double liquido = fazenda > 0 ? fazenda - num("DESCONTO_QUILOS") : 0;
  ds.FieldByName("PESO_FAZENDA_LIQUIDO")->SetAsFloat(liquido);
  // A farm weight its discount eats whole gives no yield rather than a
  // division by zero.
  ds.FieldByName("RENDIMENTO")
      ->SetAsFloat(fazenda > 0 && num("PESO_ABATE") > 0 && liquido > 0
                       ? Arredonda(2, num("PESO_ABATE") / liquido * 100)
                       : 0);
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoAfterPost(TDataSet& ds) {
  // The key is taken before the cached changes are applied and cleared, so the call below does not
  // depend on the dataset's state afterwards.
  const Variant lote = ds.FieldByName("ID_LOTE_ABATE")->Value();
  GravaNoBanco(Q_LoteAbateNegociacao);
  // The procedure runs in the database, so the negotiation must already be written there for the
  // new price rows to reflect it.
  ExecutaSQL(kSqlGeraPrecosNegociacao, {{"id_lote_abate", lote}});
}

}  // namespace vorta
