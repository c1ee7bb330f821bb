// The slaughtered lots a settlement pays: adding one (or recalculating the
// settlement from the lots that remain after a removal), removing one, and
// the values they give the settlement. One lot's addition is one
// transaction: the settlement's values, its note and its payment forms are
// written together or not at all.
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/CalculoAcerto.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The priced lines, of the order's weight type, of the settlement's lots
// and of the lot being added.
const char* const kSqlLinhasPreco = R"sql(
SELECT /*PRG# 3331*/ LP.ID_LOTE_ABATE, NVL(LP.ID_ESPECIE_GADO_NOTA, CL.ID_ESPECIE_GADO) ESPECIE,
       LP.QUANTIDADE, LP.QUANTIDADE_ACERTO, LP.PESO, LP.PESO_LIQUIDO, LP.VALOR_UNITARIO
  FROM VORTA_PEC.LOTE_ABATE_PRECO LP
  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = LP.ID_CLASSIFICACAO_PESAGEM
 WHERE (LP.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM VORTA_PEC.ACERTO_LOTE AL
                              WHERE AL.ID_ACERTO = :ID_ACERTO)
        OR LP.ID_LOTE_ABATE = :ID_LOTE_ABATE)
   AND LP.TIPO_PESO = :TIPO_PESO
 ORDER BY LP.ID_LOTE_ABATE, LP.ID_LOTE_ABATE_PRECO
)sql";

// CalculaAcerto compares this unit with "@"; the outcome goes to SubtotalAcerto and to ValorLinha,
// so both value a price line in the same unit.
const char* const kSqlUnidadeCompra = R"sql(
SELECT /*PRG# 3331*/ VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:CODIGO_EMPRESA) U FROM DUAL
)sql";

// One item is one distinct pair of lot and species, not one price line: a lot with three lines
// over two species counts 2. The OR brings in the lot being added, whose ACERTO_LOTE link does not
// exist yet, and DISTINCT keeps a lot that is already linked from counting twice.
const char* const kSqlQuantidadeItens = R"sql(
SELECT /*PRG# 3331*/ COUNT(*) quantidade_item FROM (
SELECT DISTINCT LP.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA
  FROM VORTA_PEC.LOTE_ABATE_PRECO LP
 WHERE LP.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM VORTA_PEC.ACERTO_LOTE AL
                             WHERE AL.ID_ACERTO = :id_acerto)
    OR LP.ID_LOTE_ABATE = :id_lote_abate)
)sql";

// The producers' notes of the order (or only the settlement's), grouped
// by ICMS rate: the settlement reads the first.
const char* const kSqlNotasProdutorOrdem = R"sql(
SELECT /*PRG# 3331*/ N.ALIQUOTA_ICMS, NVL(SUM(N.VALOR_ICMS), 0) VALOR_ICMS,
       NVL(SUM(N.VALOR_ICMS_FRETE_REC_ORIGEM), 0) VALOR_ICMS_FRETE,
       VORTA_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS(:ID_LOTE_ABATE) NFP
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND (:ID_ACERTO = 0 OR N.ID_ACERTO = :ID_ACERTO)
 GROUP BY N.ALIQUOTA_ICMS
 ORDER BY N.ALIQUOTA_ICMS
)sql";

// A SUM without GROUP BY gives one row even when the settlement has no notes, so the caller reads
// zeros and needs no empty check.
const char* const kSqlIcmsNotasAcerto = R"sql(
SELECT /*PRG# 3331*/ NVL(SUM(VALOR_ICMS), 0) VALOR_ICMS,
       NVL(SUM(VALOR_ICMS_FRETE_REC_ORIGEM), 0) VALOR_ICMS_FRETE
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ACERTO = :ID_ACERTO
)sql";

// The left joins keep the lot's row when the order or the lot has no bonus record, so missing
// bonuses come out as 0 percent and the query is empty only when the lot itself is not found.
// BONUS_UE counts only for a lot with HABILITADO_UE = 1.
const char* const kSqlBonus = R"sql(
SELECT /*PRG# 3331*/ NVL(B.BONUS_FIDELIDADE, 0) PERC_FIDELIDADE,
       CASE WHEN NVL(L.HABILITADO_UE, 0) = 1 THEN NVL(BL.BONUS_UE, 0) ELSE 0 END PERC_UE,
       NVL(BL.BONUS_PESO, 0) PERC_PESO, NVL(BL.BONUS_ACABAMENTO, 0) PERC_ACABAMENTO,
       NVL(BL.BONUS_IDADE, 0) PERC_IDADE
  FROM VORTA_PEC.LOTE_ABATE L
  LEFT JOIN VORTA_PEC.BONUS_PECUARISTA B ON B.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.BONUS_PECUARISTA_LOTE BL ON BL.ID_BONUS_PECUARISTA = B.ID_BONUS_PECUARISTA
                                              AND BL.ID_LOTE_ABATE = L.ID_LOTE_ABATE
 WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

const char* const kSqlDevolucoesNota = R"sql(
SELECT /*PRG# 3331*/ D.ID_ESPECIE_GADO, D.QUANTIDADE, D.VALOR_UNITARIO
  FROM VORTA_PEC.ACERTO_DEVOLUCAO D WHERE D.ID_ACERTO = :ID_ACERTO
)sql";

// Reads the entry note number from the stored row, because the settlement dataset on screen may
// have been loaded before that number was written.
const char* const kSqlAcertoGravado = R"sql(
SELECT /*PRG# 3331*/ sequencial_nota_entrada FROM VORTA_PEC.ACERTO WHERE id_acerto = :id_acerto
)sql";

const char* const kSqlFunruralLivre = R"sql(
SELECT /*PRG# 3331*/ NVL(FUNRURAL_LIVRE, 0) FUNRURAL_LIVRE FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlCategoriaAcerto = R"sql(
update vorta_pec.ACERTO set sequencial_categoria_entrada = :sequencial_categoria_entrada where id_acerto = :id_acerto
)sql";

// The ORDER BY fixes which line comes first, and that first line is the one whose two quantities
// decide the lot's INTEGRAL flag.
const char* const kSqlPrecoLote = R"sql(
Select id_lote_abate, quantidade, quantidade_acerto from vorta_pec.lote_abate_preco where id_lote_abate = :id_lote_abate /*PRG# 3331*/ order by id_lote_abate_preco
)sql";

const char* const kSqlIntegral = R"sql(
update vorta_pec.lote_abate set integral = :integral where id_lote_abate = :id_lote_abate
)sql";

const char* const kSqlInsereAcertoLote = R"sql(
insert into VORTA_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) values (:ID_ACERTO_LOTE, :ID_ACERTO, :ID_LOTE_ABATE)
)sql";

// Used when a lot that was not whole leaves the settlement: outside it, the lot goes back to
// INTEGRAL = 1.
const char* const kSqlLoteInteiro = R"sql(
update vorta_pec.lote_abate set integral = 1 where id_lote_abate = :id_lote_abate /*PRG# 3331*/
)sql";

const char* const kSqlExcluiAcertoLote = R"sql(
delete from vorta_pec.acerto_lote where id_acerto = :id_acerto and id_lote_abate = :id_lote_abate /*PRG# 3331*/
)sql";

// Deletes the occurrences of the whole settlement, not of one lot, so it is run only once no lot
// is left.
const char* const kSqlExcluiOcorrencias = R"sql(
delete from vorta_pec.ocorrencia_acerto where id_acerto = :id_acerto /*PRG# 3331*/
)sql";

// The order's lots released to settlement and in no valid settlement.
const char* const kSqlPesquisaLote = R"sql(
SELECT L.ID_LOTE_ABATE "Lote", L.DATA "Data Abate",
       SUBSTR(VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, :ID_PROPRIEDADE_RURAL,
                                                      L.ID_LOTE_ABATE), 1, 20) "Especie",
       (SELECT NVL(SUM(I.QUANTIDADE), 0)
          FROM VORTA_PEC.RECEBIMENTO_GADO R
          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
         WHERE R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
           AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
                        WHERE LC.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
                          AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE)) "Quantidade"
  FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.DATA_LIBERACAO_FAT IS NOT NULL
   AND EXISTS (SELECT 1 FROM VORTA_PEC.CARCACA_PESAGEM CP)
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
                    WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0)
)sql";

}  // namespace

// Creates the queries that CalculaAcerto closes, fills and reopens, so it must run before the
// first calculation. Q_CalculaAcerto and Q_ForaDoEstado share one SQL text; the value given to
// ID_ACERTO at opening time decides whether they cover the whole order or one settlement.
void TF_ItemFaturamentoDetalhe::MontaDatasetsCalculo() {
  Q_Quantidade_Itens = QueryDaTela(this, "Q_Quantidade_Itens", kSqlQuantidadeItens);
  Q_Quantidade_Itens->SetFieldType("quantidade_item", ftFloat);
  Q_CalculaSubTotal = QueryDaTela(this, "Q_CalculaSubTotal", kSqlLinhasPreco);
  Q_CalculaAcerto = QueryDaTela(this, "Q_CalculaAcerto", kSqlNotasProdutorOrdem);
  Q_ForaDoEstado = QueryDaTela(this, "Q_ForaDoEstado", kSqlNotasProdutorOrdem);
  for (TQuery* q : {Q_CalculaAcerto, Q_ForaDoEstado}) {
    q->SetFieldType("VALOR_ICMS", ftFloat);
    q->SetFieldType("VALOR_ICMS_FRETE", ftFloat);
    q->SetFieldType("NFP", ftString, 200);
  }
  Q_Bonus = QueryDaTela(this, "Q_Bonus", kSqlBonus);
}

// Collects the inputs of TaxaDesconto from the parameters, the entity, the order and the screen.
// The result is stored in ValorCalculado, which CalculaAcerto reads as its rate. It depends on
// situacao_acerto, so the caller must settle that state first, and on Q_Entidade as it stands at
// the time of the call.
double TF_ItemFaturamentoDetalhe::TaxaDescontoAcerto() {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  auto livre = AbreQuery(kSqlFunruralLivre, {{"ID_ORDEM_COMPRA_GADO", detalhe->OrdemCompra()}});
  // With no entity row the payee does not count as a natural person.
  const bool pessoaFisica =
      !Q_Entidade->IsEmpty() && Q_Entidade->FieldByName("TIPO_ENTIDADE")->AsString() == "F";
  // The shortcuts form may not exist; the pointer test comes first and a missing form counts as an
  // unchecked box.
  const bool usa23 =
      F_FaturamentoEntradaAtalhos && F_FaturamentoEntradaAtalhos->CheckBox1->Checked();
  return TaxaDesconto(NumeroCampo(detalhe->Q_Parametros, "UTILIZA_ALIQUOTA_DESCONTO") != 0,
                      detalhe->BuscaAliquotaFunrural(), pessoaFisica,
                      detalhe->situacao_acerto == "N", NumeroCampo(acerto, "ALIQUOTA_FUNRURAL"),
                      usa23, NumeroCampo(livre.get(), "FUNRURAL_LIVRE") == 1);
}

// Opens what CalculaAcerto reads about the lot and the farm, so it must run before it with the
// same lot number. A lot that finds no row leaves Q_SituacaoLote empty, which CalculaAcerto takes
// as having no subtotal.
void TF_ItemFaturamentoDetalhe::AbreCalculoLote(double Lote) {
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  TQuery* situacao = F_FaturamentoDetalhe->Q_SituacaoLote;
  situacao->Close();
  situacao->ParamByName("id_lote_abate").SetValue(Variant(Lote));
  situacao->Open();
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO_ENTIDADE")
      .SetValue(acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
  Q_Entidade->Open();
  // The farm's state is read once and kept while the query stays open; code that changes the
  // settlement's farm has to close Q_Estado, or the old state goes on deciding the in-state or
  // out-of-state rules.
  if (!Q_Estado->Active()) {
    Q_Estado->ParamByName("ID_PROPRIEDADE_RURAL")
        .SetValue(acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
    Q_Estado->Open();
  }
}

// Works out the settlement's values into this form's members and writes nothing to the database;
// SpeedButton4Click copies them to the dataset afterwards. It takes the lot from NumeroLote and
// the rate from ValorCalculado, and needs the queries opened by AbreCalculoLote. The subtotal
// covers the linked lots plus the current one, while the gross value and the bonus base cover the
// current lot alone.
void TF_ItemFaturamentoDetalhe::CalculaAcerto() {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  TQuery* parametros = detalhe->Q_Parametros;
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  const Variant id = acerto->FieldByName("ID_ACERTO")->AsVariant();
  const double lote = detalhe->NumeroLote;
  const double r = detalhe->ValorCalculado;
  const bool pesoMorto = NumeroCampo(oc, "Peso Morto") == 1;
  const bool funruralLivre = NumeroCampo(oc, "Funrural") == 1;
  const std::string ufPropriedade =
      Q_Estado->IsEmpty() ? std::string() : Q_Estado->FieldByName("UF")->AsString();
  const std::string ufEmpresa = F_FaturamentoEntrada->Q_Empresa->FieldByName("UF")->AsString();
  // A farm whose state was not found has an empty UF, which differs from a filled company UF and
  // so follows the out-of-state path.
  const bool fora_estado = ufPropriedade != ufEmpresa;
  const bool imprime = NumeroCampo(parametros, "IMPRIME_DESPESAS_ACESSORIAS") != 0;
  const bool pessoaJuridica = NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 1;

  Q_Quantidade_Itens->Close();
  Q_Quantidade_Itens->ParamByName("id_acerto").SetValue(id);
  Q_Quantidade_Itens->ParamByName("id_lote_abate").SetValue(Variant(lote));
  Q_Quantidade_Itens->Open();
  const double itens = NumeroCampo(Q_Quantidade_Itens, "quantidade_item");

  // The ICMS advance: the settlement's, or the producers' notes' when the
  // farm is in another state.
  double adiantamentoIcms = detalhe->adiantamento;
  // Cleared on each run because only the out-of-state branch fills it; otherwise an in-state
  // settlement would save the freight ICMS of an earlier calculation.
  icms_origem_frete = 0;
  double icmsNotas = 0;
  if (fora_estado) {
    auto q = AbreQuery(kSqlIcmsNotasAcerto, {{"ID_ACERTO", id}});
    icmsNotas = NumeroCampo(q.get(), "VALOR_ICMS");
    icms_origem_frete = NumeroCampo(q.get(), "VALOR_ICMS_FRETE");
    // Both parts enter the advance but are saved apart: with 120 of ICMS and 30 of freight ICMS
    // the advance is 150, while ICMS_ORIGEM gets 120 and ICMS_ORIGEM_FRETE gets 30.
    adiantamentoIcms = icmsNotas + icms_origem_frete;
  }

  Q_CalculaSubTotal->Close();
  Q_CalculaSubTotal->ParamByName("ID_ACERTO").SetValue(id);
  Q_CalculaSubTotal->ParamByName("ID_LOTE_ABATE").SetValue(Variant(lote));
  // A lot may have price lines for both weight types; the order's "Peso Morto" flag picks one, so
  // the same animals are not valued twice.
  Q_CalculaSubTotal->ParamByName("TIPO_PESO").SetValue(Variant(pesoMorto ? "M" : "V"));
  Q_CalculaSubTotal->Open();
  // linhas holds the lines of all the settlement's lots and feeds the subtotal; linhasLote holds
  // those of the current lot and feeds the bonus base and the gross value.
  std::vector<TLinhaPreco> linhas, linhasLote;
  for (Q_CalculaSubTotal->First(); !Q_CalculaSubTotal->Eof(); Q_CalculaSubTotal->Next()) {
    TLinhaPreco l{NumeroCampo(Q_CalculaSubTotal, "ID_LOTE_ABATE"),
                  NumeroCampo(Q_CalculaSubTotal, "ESPECIE"),
                  NumeroCampo(Q_CalculaSubTotal, "QUANTIDADE"),
                  NumeroCampo(Q_CalculaSubTotal, "QUANTIDADE_ACERTO"),
                  NumeroCampo(Q_CalculaSubTotal, "PESO"),
                  NumeroCampo(Q_CalculaSubTotal, "PESO_LIQUIDO"),
                  NumeroCampo(Q_CalculaSubTotal, "VALOR_UNITARIO")};
    linhas.push_back(l);
    if (l.Lote == lote) linhasLote.push_back(l);
  }
  std::vector<TDevolucaoItem> devolucoes;
  // Returns enter the subtotal only when the parameter asks for it and the settlement is not a
  // legal entity's; otherwise the list stays empty.
  if (!pessoaJuridica && NumeroCampo(parametros, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1) {
    auto q = AbreQuery(kSqlDevolucoesNota, {{"ID_ACERTO", id}});
    for (q->First(); !q->Eof(); q->Next())
      devolucoes.push_back({NumeroCampo(q.get(), "ID_ESPECIE_GADO"),
                            NumeroCampo(q.get(), "QUANTIDADE"),
                            NumeroCampo(q.get(), "VALOR_UNITARIO")});
  }
  const bool arroba = AbreQuery(kSqlUnidadeCompra, {{"CODIGO_EMPRESA", detalhe->Empresa()}})
                          ->FieldByName("U")
                          ->AsString() == "@";
  TParametrosSubtotal p;
  p.Arroba = arroba;
  p.FunruralLivre = funruralLivre;
  p.EstadoSP = ufPropriedade == "SP";
  // The region is looked up only when the state is known; an empty UF gives false without a query.
  p.RegiaoDE = !ufPropriedade.empty() &&
               BuscaValorCampo("VORTA_MAT.ESTADO", "CODIGO_REGIAO_UF", "UF", Variant(ufPropriedade))
                       .AsString() == "DE";
  p.DespesasAcessorias = imprime;
  p.RATEAR_ITENS_VALOR_UN = NumeroCampo(parametros, "AGRUPAR_ITENS_VALOR_UNITARIO") == 1;
  p.Integral =
      !detalhe->Q_SituacaoLote->IsEmpty() && NumeroCampo(detalhe->Q_SituacaoLote, "integral") == 1;
  p.Aliquota = r;
  p.Despesa = detalhe->desconto_pf;
  p.adiantamento_icms = adiantamentoIcms;
  p.QuantidadeItens = itens;
  p.Incentivo = incentivo_;
  TSubtotalAcerto s{};
  // Without a lot situation row, s keeps its zeros, and the subtotals and the Funrural discount
  // taken from it below are zero too.
  const bool temSubtotal = !detalhe->Q_SituacaoLote->IsEmpty();
  if (temSubtotal) s = SubtotalAcerto(linhas, devolucoes, p);

  // Bonuses, on the value of the lot being added.
  bonus_fidelidade = bonus_qualidade = perc_bonus_fidelidade = perc_bonus_qualidade = 0;
  const bool programa =
      !detalhe->Q_Parametro->IsEmpty() && NumeroCampo(detalhe->Q_Parametro, "PROGRAMA_BONUS") == 1;
  bool temBonus = false;
  if (programa) {
    // The bonus base uses its own copy of the parameters, with the settlement's plain advance, no
    // incentive and no grouping by unit value, so p stays untouched for the subtotal already
    // worked out.
    TParametrosSubtotal pb = p;
    pb.adiantamento_icms = detalhe->adiantamento;
    pb.Incentivo = 0;
    pb.RATEAR_ITENS_VALOR_UN = false;
    // When the calculation repeats for a lot that is already linked, its bonus is part of the
    // stored totals added further down. A base of 0 keeps it from being counted again.
    const double valor_bruto_nota =
        loteVinculado_ ? 0 : SubtotalAcerto(linhasLote, devolucoes, pb).SubtotalNota;
    Q_Bonus->Close();
    Q_Bonus->ParamByName("ID_LOTE_ABATE").SetValue(Variant(lote));
    Q_Bonus->Open();
    temBonus = !Q_Bonus->IsEmpty();
    if (temBonus && NumeroCampo(oc, "PARTICIPA_PROGRAMA_BONUS") == 1) {
      // Each percentage is rounded on its own before the sum, so the parts add up to the total. On
      // 1234.56, 0.5% gives 6.17 and 0.3% gives 3.70, together 9.87, where 0.8% taken at once
      // would give 9.88.
      auto valor = [&](const char* c) {
        return Redonda(2, valor_bruto_nota * NumeroCampo(Q_Bonus, c) / 100);
      };
      bonus_fidelidade = valor("PERC_FIDELIDADE") + valor("PERC_UE");
      bonus_qualidade = valor("PERC_PESO") + valor("PERC_ACABAMENTO") + valor("PERC_IDADE");
      perc_bonus_fidelidade =
          NumeroCampo(Q_Bonus, "PERC_FIDELIDADE") + NumeroCampo(Q_Bonus, "PERC_UE");
      perc_bonus_qualidade = NumeroCampo(Q_Bonus, "PERC_PESO") +
                             NumeroCampo(Q_Bonus, "PERC_ACABAMENTO") +
                             NumeroCampo(Q_Bonus, "PERC_IDADE");
    }
    // Bonus values accumulate over the lots through the settlement's stored fields: 150 already
    // stored plus 80 for this lot gives 230. The percentages are not accumulated; they are those
    // of the current lot.
    if (detalhe->conta_lotes > 0) {
      bonus_fidelidade += NumeroCampo(acerto, "VALOR_BONUS_FIDELIDADE");
      bonus_qualidade += NumeroCampo(acerto, "VALOR_BONUS_QUALIDADE");
    }
  }

  // The producers' notes decide whether there is anything to pay.
  TQuery* notas = fora_estado ? Q_ForaDoEstado : Q_CalculaAcerto;
  notas->Close();
  notas->ParamByName("ID_LOTE_ABATE").SetValue(Variant(lote));
  notas->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(detalhe->OrdemCompra());
  // A 0 here switches off the settlement filter in the SQL, so all the producers' notes of the
  // order count. The settlement's own notes are used only for an out-of-state farm, with
  // GERA_ICMS_NFP on and no legal entity.
  notas->ParamByName("ID_ACERTO")
      .SetValue(fora_estado && NumeroCampo(parametros, "GERA_ICMS_NFP") == 1 && !pessoaJuridica
                    ? id
                    : Variant(0));
  notas->Open();
  // Cleared before the empty check, so an order without producers' notes ends with these values at
  // zero and not with those of the previous run. The rate is kept in either case.
  valor_bruto = subtotal_nota = subtotal = desconto = adiantamento = total_liquido = 0;
  aliquota_funrural = r;
  if (!notas->IsEmpty()) {
    double bruto = 0;
    {
      // especies and somas are parallel lists: somas[k] is the running value of especies[k]. The
      // search is linear, which also keeps the species in the order they appear.
      std::vector<double> especies;
      std::vector<double> somas;
      for (const TLinhaPreco& l : linhasLote) {
        // Lines without a positive weight add nothing to the gross value and create no species
        // entry.
        if (!(l.Peso > 0)) continue;
        size_t k = 0;
        while (k < especies.size() && especies[k] != l.Especie) ++k;
        if (k == especies.size()) {
          especies.push_back(l.Especie);
          somas.push_back(0);
        }
        somas[k] += ValorLinha(l, arroba);
      }
      // Rounding is done per species, after adding its lines: two lines of 100.004 in one species
      // give 200.01, where rounding line by line would give 200.00.
      for (double v : somas) bruto += Redonda(2, v);
    }
    valor_bruto = bruto;
    adiantamento = detalhe->adiantamento + detalhe->adiantamento_compra;
    desconto = s.Funrural;
    // In state, the base is the subtotal without the advance; out of state it is the note's
    // subtotal, and the notes' ICMS also goes out as accessory expenses. The bonuses are added to
    // the net total alone, never to the subtotals.
    if (!fora_estado) {
      subtotal_nota = s.SubtotalSemAdianta;
      subtotal = subtotal_nota;
      total_liquido = subtotal_nota + bonus_fidelidade + bonus_qualidade;
    } else {
      subtotal_nota = s.SubtotalNota;
      subtotal = subtotal_nota;
      total_liquido = subtotal_nota + bonus_fidelidade + bonus_qualidade;
      despesas_acessorias = icmsNotas;
    }
    if (!fora_estado) despesas_acessorias = 0;
    // The advance is always recorded, but it lowers the net total only when the advance row or the
    // form's own flag says so. With a subtotal of 10000, bonuses of 200 and an advance of 500, the
    // net is 9700 when deducted and 10200 when not.
    const bool deduz =
        (!Q_Adiantamentos->IsEmpty() && NumeroCampo(Q_Adiantamentos, "deduz_acerto_final") != 0) ||
        deduz_adiantamento != 0;
    if (deduz) total_liquido -= adiantamento;
  }
  if (!temBonus) perc_bonus_fidelidade = perc_bonus_qualidade = 0;
}

// Works in two modes, chosen by exclusao. At 0 the user adds a lot, found automatically or by
// search. Otherwise SpeedButton6Click has just removed a lot and calls this within its own
// transaction to work the values out again from the lots that remain. The checks at the top apply
// to both modes.
void TF_ItemFaturamentoDetalhe::SpeedButton4Click(TObject*) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  TQuery* parametros = detalhe->Q_Parametros;
  if (AcertoEncerrado()) return;
  const double id = NumeroCampo(acerto, "ID_ACERTO");
  const double ordem = ValorOuZero(detalhe->OrdemCompra());
  const bool pessoaJuridica = NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 1;
  // Tries to link the producer's notes by itself before complaining; the second test reads the
  // same dataset, so the user is sent to the notes tab only if linking brought none.
  if (!pessoaJuridica && Q_NotaFiscalProdutor->IsEmpty()) {
    VinculaNotaFiscalProdutor(NumeroCampo(acerto, "ID_PROPRIEDADE_RURAL"), 0,
                              NumeroCampo(acerto, "ID_ACERTO"), ordem);
    if (Q_NotaFiscalProdutor->IsEmpty()) {
      Application().MessageBox("Operação não permitida! \rInforme as notas ficais do produtor",
                               "Atenção", MB_OK | MB_ICONWARNING);
      PageControl2->SetActivePage(TabSheet6);
      return;
    }
  }
  // A missing note number may just mean an old copy of the record, so the stored row is checked
  // and the dataset reloaded if it has one. Only when the number is still null is the settlement
  // marked "N", a state TaxaDescontoAcerto uses in choosing the rate.
  if (acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
    auto q = AbreQuery(kSqlAcertoGravado,
                       {{"id_acerto", acerto->FieldByName("ID_ACERTO")->AsVariant()}});
    if (!q->IsEmpty() && !q->FieldByName("sequencial_nota_entrada")->IsNull()) {
      detalhe->id_acerto = NumeroCampo(acerto, "ID_ACERTO");
      detalhe->AtivaQueryAcerto();
      acerto->Edit();
    }
    if (acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) detalhe->situacao_acerto = "N";
  }
  if (!acerto->Editing()) acerto->Edit();
  // Starts again from the stored incentive on each click, with null or negative values as 0, and
  // the lot's own share is added later. Without this restart a failed attempt would leave its
  // share in the member and the next one would add it again.
  incentivo_ = NumeroCampo(acerto, "VALOR_INCENTIVO") > 0
                   ? Redonda4(NumeroCampo(acerto, "VALOR_INCENTIVO"))
                   : 0;
  if (pessoaJuridica) {
    if (!Q_AcertoNotaFiscal->Active()) AbreNotas();
    if (!Q_AcertoNotaFiscal->IsEmpty()) {
      Application().MessageBox(
          "Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas relacionadas no grupo NF PJ / NFe.",
          "Atenção", MB_OK | MB_ICONWARNING);
      return;
    }
  }
  AbreAdiantamentosNota();
  if (!Q_AdiantamentosNotaEntrada->IsEmpty()) {
    MessageDlg(
        "Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto.",
        mtWarning, {mbOK});
    PageControl1->SetActivePage(TabSheet2);
    return;
  }
  // Clears the values left from an earlier calculation. CalculaAcerto resets nearly all of them
  // itself, but it assigns despesas_acessorias only when producers' notes are found, so that one
  // depends on this.
  auto zera = [this] {
    valor_bruto = despesas_acessorias = subtotal = subtotal_nota = desconto = aliquota_funrural = 0;
    adiantamento = total_liquido = bonus_fidelidade = bonus_qualidade = 0;
    perc_bonus_fidelidade = perc_bonus_qualidade = 0;
  };
  double lote = 0;
  loteVinculado_ = false;
  if (detalhe->exclusao != 0) {
    // AtivaQuery has already reloaded the list without the removed lot, so this is one of the
    // remaining lots, or 0 when none is left. loteVinculado_ then tells CalculaAcerto that the lot
    // is not a new one.
    lote = Q_LotesAbatidos->IsEmpty() ? 0 : NumeroCampo(Q_LotesAbatidos, "ID_LOTE_ABATE");
    loteVinculado_ = lote != 0;
    zera();
  } else {
    if (!pessoaJuridica) {
      // Reads the notes again from the database, since the earlier test relied on whatever the
      // dataset had loaded.
      Q_NotaFiscalProdutor->Close();
      Q_NotaFiscalProdutor->ParamByName("id_acerto")
          .SetValue(acerto->FieldByName("ID_ACERTO")->AsVariant());
      Q_NotaFiscalProdutor->Open();
      if (Q_NotaFiscalProdutor->IsEmpty()) {
        MessageDlg("Operação não permitida! \r Nota Fiscal do produtor não informada!", mtWarning,
                   {mbOK});
        PageControl2->SetActivePage(TabSheet6);
        return;
      }
    }
    detalhe->gerando_acerto = true;
    Q_ContaLotes->Close();
    Q_ContaLotes->ParamByName("ID_PROPRIEDADE_RURAL")
        .SetValue(acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
    Q_ContaLotes->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(detalhe->OrdemCompra());
    Q_ContaLotes->Open();
    // The search is skipped when there is nothing to choose: no lot in the settlement yet, exactly
    // one counted for this farm and order, and CheckBox1 off.
    if (Q_LotesAbatidos->IsEmpty() && !Q_ContaLotes->IsEmpty() &&
        NumeroCampo(Q_ContaLotes, "QTDE") == 1 && !detalhe->CheckBox1->Checked()) {
      lote = NumeroCampo(Q_ContaLotes, "ID_LOTE_ABATE");
    } else {
      if (CheckBox2->Checked()) {
        if (Trim(Edit4->Text()).empty()) {
          MessageDlg("O número da nota fiscal de complemento precisa ser informado!", mtInformation,
                     {mbOK});
          return;
        }
        if (Trim(Edit5->Text()).empty()) {
          MessageDlg("A espécie da nota fiscal de complemento precisa ser informada!",
                     mtInformation, {mbOK});
          return;
        }
        if (Trim(Edit6->Text()).empty()) {
          MessageDlg("A série da nota fiscal de complemento precisa ser informada!", mtInformation,
                     {mbOK});
          return;
        }
      }
      const Variant escolhido = F_PesquisaGlobal5->Open(
          kSqlPesquisaLote, 1, "", pgWordSearch, 4, 1,
          {{"ID_ORDEM_COMPRA_GADO", detalhe->OrdemCompra()},
           {"ID_PROPRIEDADE_RURAL", acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()}});
      // Null means no lot was chosen. Nothing has been written yet, but the screen still has to be
      // brought back to its normal state.
      if (escolhido.IsNull()) {
        FimInclusaoLote();
        return;
      }
      lote = escolhido.AsFloat();
    }
  }
  if (Q_LotesAbatidos->IsEmpty() || NumeroCampo(Q_LotesAbatidos, "INTEGRAL") == 0) zera();

  // A lot of 0 gets through only after a removal, where the settlement left without lots still
  // needs its values written.
  if (lote != 0 || detalhe->exclusao != 0) {
    try {
      NaTransacao(*acerto->Database(), [&] {
        // The order matters: NumeroLote and ValorCalculado are read inside CalculaAcerto, and
        // AbreCalculoLote has to open the lot's queries before it runs.
        detalhe->NumeroLote = lote;
        detalhe->ValorCalculado = TaxaDescontoAcerto();
        incentivo_ +=
            BuscaValorIncentivoPrecoce(static_cast<int>(ValorOuZero(detalhe->Empresa())), id, lote);
        AbreCalculoLote(lote);
        CalculaAcerto();
        Q_Empresa->Close();
        Q_Empresa->ParamByName("CODIGO_EMPRESA").SetValue(detalhe->Empresa());
        Q_Empresa->Open();
        auto campo = [&](const char* c, double v) { acerto->FieldByName(c)->SetValue(Variant(v)); };
        // VALOR_BRUTO receives the subtotal, not the member valor_bruto, which is not saved here.
        campo("VALOR_BRUTO", subtotal);
        campo("VALOR_LIQUIDO", total_liquido);
        campo("ICMS_ORIGEM", despesas_acessorias);
        campo("ICMS_ORIGEM_FRETE", icms_origem_frete);
        campo("ALIQUOTA_FUNRURAL", aliquota_funrural);
        campo("VALOR_FUNRURAL", desconto);
        campo("VALOR_ADIANTAMENTO", adiantamento);
        campo("ADIANTAMENTO_COMPRA", detalhe->adiantamento_compra);
        campo("VALOR_DESPESAS", detalhe->desconto_pf);
        campo("VALOR_BONUS_FIDELIDADE", bonus_fidelidade);
        campo("VALOR_BONUS_QUALIDADE", bonus_qualidade);
        campo("BONUS_FIDELIDADE", perc_bonus_fidelidade);
        campo("BONUS_QUALIDADE", perc_bonus_qualidade);
        campo("VALOR_INCENTIVO", incentivo_);
        if (NumeroCampo(parametros, "DESCONTAR_FUNDEPEC") == 1)
          campo("ALIQUOTA_FUNDEPEC", NumeroCampo(parametros, "ALIQUOTA_FUNDEPEC"));
        // Raised after CalculaAcerto has run, so the first lot sees 0 and takes its own bonuses
        // alone, and later lots add theirs to the stored ones.
        detalhe->conta_lotes += 1;
        // The link goes in with the values, so the note's items find it.
        if (detalhe->exclusao == 0 && lote != 0) {
          ExecutaSQL(kSqlInsereAcertoLote,
                     {{"ID_ACERTO_LOTE", Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_LOTE"))},
                      {"ID_ACERTO", Variant(id)},
                      {"ID_LOTE_ABATE", Variant(lote)}});
        }
        // Post puts the record in the dataset, ApplyUpdates sends cached changes to the database,
        // and CommitUpdates clears the cache so they are not sent a second time.
        acerto->Post();
        if (acerto->UpdatesPending()) acerto->ApplyUpdates();
        acerto->CommitUpdates();
        ExecutaSQL(kSqlCategoriaAcerto,
                   {{"sequencial_categoria_entrada", Variant(detalhe->CategoriaEntrada())},
                    {"id_acerto", Variant(id)}});
        if (lote != 0) {
          auto precos = AbreQuery(kSqlPrecoLote, {{"id_lote_abate", Variant(lote)}});
          // The lot is whole when it has no price lines or when the first line settles its full
          // quantity: 20 of 20 gives 1, 12 of 20 gives 0.
          const bool integral =
              precos->IsEmpty() || NumeroCampo(precos.get(), "quantidade") ==
                                       NumeroCampo(precos.get(), "quantidade_acerto");
          ExecutaSQL(kSqlIntegral,
                     {{"integral", Variant(integral ? 1 : 0)}, {"id_lote_abate", Variant(lote)}});
          // Comes after the link and the settlement's values are written, and is skipped in a
          // recalculation because no lot is being added.
          if (detalhe->exclusao == 0 && !detalhe->CheckBox1->Checked())
            GeraItemPrecoce(static_cast<int>(ValorOuZero(detalhe->Empresa())), id, lote,
                            detalhe->nota_entrada, 0);
        }
      });
    } catch (const EAbort&) {
      detalhe->gerando_acerto = false;
      detalhe->AtivaQueryAcerto();
      throw;
    } catch (const Exception& e) {
      detalhe->gerando_acerto = false;
      detalhe->exclusao = 0;
      // The rollback restores the tables but not the dataset, which still holds the calculated
      // values, so the record is read again.
      detalhe->AtivaQueryAcerto();
      throw Exception(
          "Problemas ao gerar o Acerto, por favor exclua o acerto e refaça o processo.\rErro: " +
          std::string(e.what()));
    }
    // Set only after the transaction has succeeded. The lots and the settlement are then reloaded,
    // so the screen shows what was stored, and the record is left in edit mode.
    detalhe->situacao_acerto = "A";
    AtivaQuery();
    detalhe->id_acerto = id;
    detalhe->AtivaQueryAcerto();
    if (!acerto->Editing()) acerto->Edit();
  }
  FimInclusaoLote();
}

// Closing steps shared by a finished addition, a recalculation and a cancelled search. It ends the
// removal mode by clearing exclusao, so the next click on the add button adds a lot again, and it
// works out the funds whose parameters are on, provided there are lots and CheckBox1 is off.
void TF_ItemFaturamentoDetalhe::FimInclusaoLote() {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  TQuery* parametros = detalhe->Q_Parametros;
  detalhe->exclusao = 0;
  AbreNotas();
  Q_AcertoNotaFiscal->First();
  B_CalcularTFSA->SetEnabled(!Q_LotesAbatidos->IsEmpty());
  if (!detalhe->CheckBox1->Checked() && !Q_LotesAbatidos->IsEmpty()) {
    if (NumeroCampo(parametros, "DESCONTAR_FUNDEPEC") == 1) CalculaFundepec();
    if (NumeroCampo(parametros, "DESCONTAR_FUNDEINFRA") == 1) CalculaFundeinfra();
    if (NumeroCampo(parametros, "FUNDESA_CALCULAR") == 1) CalculaFundesa();
  }
  // The default fills the field only while it is null, so a choice already made is kept.
  if (acerto->FieldByName("DEVOLUCAO_FINANCEIRA")->IsNull() &&
      !F_FaturamentoEntrada->Q_ParametrosMateriais->IsEmpty()) {
    if (!acerto->Editing()) acerto->Edit();
    acerto->FieldByName("DEVOLUCAO_FINANCEIRA")
        ->SetValue(
            F_FaturamentoEntrada->Q_ParametrosMateriais->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT")
                ->AsVariant());
  }
  habilitaTxtTotais();
}

// Takes the current lot out of the settlement. The removal itself is short; the new values come
// from SpeedButton4Click, called with exclusao set to 1. Notes of a legal entity, advances and
// returns must be gone first, and the user is told which of them is in the way.
void TF_ItemFaturamentoDetalhe::SpeedButton6Click(TObject*) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  if (AcertoEncerrado()) return;
  if (Q_LotesAbatidos->IsEmpty()) return;
  if (NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 1 && !Q_AcertoNotaFiscal->IsEmpty()) {
    Application().MessageBox(
        "Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas relacionadas no grupo NF PJ / NFe.",
        "Atenção", MB_OK | MB_ICONWARNING);
    return;
  }
  AbreAdiantamentosNota();
  if (!Q_AdiantamentosNotaEntrada->IsEmpty()) {
    MessageDlg(
        "Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto.",
        mtWarning, {mbOK});
    PageControl1->SetActivePage(TabSheet2);
    return;
  }
  Q_Devolucao->Close();
  Q_Devolucao->ParamByName("ID_ACERTO").SetValue(acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_Devolucao->Open();
  if (!Q_Devolucao->IsEmpty()) {
    MessageDlg(
        "Operação não Permitida!\rPara Prosseguir Exclua as Devoluções Lançadas neste Acerto.",
        mtWarning, {mbOK});
    PageControl1->SetActivePage(TabSheet4);
    return;
  }
  HabilitaNotaPessoaJuridica(detalhe->CheckBox1->Checked());
  // The lot and its INTEGRAL flag are copied now because AtivaQuery reloads Q_LotesAbatidos during
  // the removal, after which its current row is another lot or none.
  const double lote = NumeroCampo(Q_LotesAbatidos, "ID_LOTE_ABATE");
  const double id = NumeroCampo(acerto, "ID_ACERTO");
  const bool inteiro = NumeroCampo(Q_LotesAbatidos, "INTEGRAL") != 0;
  // The lot leaves the settlement in one piece of work: the link, the
  // lot's own state, the values worked out again, the occurrences and the
  // funds; a failure leaves the settlement with its lot, as it was.
  try {
    NaTransacao(*acerto->Database(), [&] {
      detalhe->gerando_acerto = true;
      detalhe->exclusao = 1;
      if (!inteiro) ExecutaSQL(kSqlLoteInteiro, {{"id_lote_abate", Variant(lote)}});
      RetiraIncentivoPrecoce(lote);
      ExecutaSQL(kSqlExcluiAcertoLote,
                 {{"id_acerto", Variant(id)}, {"id_lote_abate", Variant(lote)}});
      // Must come after the link is deleted and before the recalculation, which takes its lot from
      // Q_LotesAbatidos; with the old list it would work from the removed lot.
      AtivaQuery();
      SpeedButton4Click(SpeedButton4);
      // Tested after the recalculation has reloaded the list: the occurrences stay while any lot
      // remains and go with the last one.
      if (Q_LotesAbatidos->IsEmpty())
        ExecutaSQL(kSqlExcluiOcorrencias, {{"id_acerto", Variant(id)}});
      DesfazFundepec();
      DesfazFundeinfra();
      DesfazFundesa();
    });
  } catch (...) {
    // Rolling back does not touch the form's state, so the flags are cleared and both datasets
    // reloaded by hand. If exclusao stayed at 1, the next click on the add button would
    // recalculate and add nothing. The error then goes on to the caller.
    detalhe->gerando_acerto = false;
    detalhe->exclusao = 0;
    detalhe->id_acerto = id;
    detalhe->AtivaQueryAcerto();
    AtivaQuery();
    if (!acerto->Editing()) acerto->Edit();
    throw;
  }
  AbreOcorrencias();
  // What the settlement's value still lacks in notes, counting returns back in: 10000 - 7000 + 500
  // leaves 3500. When the notes exceed the value, as in 10000 - 11000 + 500, the result of -500 is
  // shown as 0. It is worked out after the transaction because VALOR_BRUTO changes in it.
  const double complemento = NumeroCampo(acerto, "VALOR_BRUTO") -
                             detalhe->TotalNotasPessoaJuridica(id) +
                             detalhe->ValorDevolucaoAcerto(id);
  NumEdit2->SetValue(complemento < 0 ? 0 : complemento);
  habilitaTxtTotais();
}

}  // namespace vorta
