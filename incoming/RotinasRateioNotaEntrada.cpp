#include "incoming/RotinasRateioNotaEntrada.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------
//
// The item writes of the apportionment carry no COMMIT of their own: the
// whole apportionment is one transaction, so a failure halfway leaves no
// item with a share computed from a total the others do not know.

constexpr const char* kSqlTributacaoManual = R"sql(
 SELECT /*PRG #1754*/ MAX(nvl(tributacao_alterada_manual,0)) tributacao_alterada_manual, COUNT(tributacao_alterada_manual) qtd_itens FROM vorta_mat.item_entrada WHERE sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

constexpr const char* kSqlItensRateio = R"sql(
SELECT I.SEQUENCIAL_ITEM_ENTRADA, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA, I.ICMS, I.REDUCAO_ICMS,
       I.BASE_CALCULO_ICMS, I.VALOR_ICMS_NFE, I.VALOR_IPI, I.DESTACA_IPI_BASE_CALCULO_ICMS,
       I.VALOR_MERCADORIA, I.VALOR_FRETE, I.NAO_CONSIDERA_DESCONTO, ST.CODIGO_TIPO_TRIBUTACAO,
       I.CODIGO_SITUACAO_TRIBUTARIA
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_FIS.SITUACAO_TRIBUTARIA ST
 WHERE ST.CODIGO_SITUACAO_TRIBUTARIA(+) = I.CODIGO_SITUACAO_TRIBUTARIA
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA
)sql";

constexpr const char* kSqlDescontoItens = R"sql(
select nvl(sum(valor_desconto_item),0) desc_item from vorta_mat.item_entrada where sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

constexpr const char* kSqlAtualizaItem = R"sql(
BEGIN UPDATE vorta_mat.item_entrada SET despesas_acessorias = :despesas_acessorias, acrescimo_nota = :despesas_acessorias, icms = :icms, reducao_icms = :reducao_icms, base_calculo_icms = :base_calculo_icms, valor_icms_nfe = :valor_icms_nfe, tributacao_alterada_manual = :tributacao_alterada_manual, desconto_nota = :desconto_nota, liberado_valor_icms_nfe = 0, liberado_valor_ipi_nfe = 0, liberado_valor_pis_nfe = 0, liberado_valor_cofins_nfe = 0, liberado_valor_iss = 0 WHERE sequencial_item_entrada = :sequencial_item_entrada; END;
)sql";

constexpr const char* kSqlDistribuicaoFinanceira = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA, :OLD_DESCONTO_NOTA, :OLD_DESPESAS_ACESSORIAS, :NEW_DESCONTO_NOTA, :NEW_DESPESAS_ACESSORIAS); END;
)sql";

// The item with the largest total, with what the shares of all items leave
// over, when the items add up to the note's products and services.
constexpr const char* kSqlDiferencaRateio = R"sql(
 SELECT nvl(t.descontos,0) - nvl(t.desconto_nota,0) diferenca_desconto,
        nvl(t.despesas_acessorias,0) - nvl(t.acrescimo_nota,0) diferenca_despesas_acessorias,
        t.sequencial_item_entrada, t.codigo_material, t.total_produtos_item, t.total_produtos_nota
   FROM (SELECT SUM(ie.acrescimo_nota) over() acrescimo_nota,
                SUM(ie.desconto_nota) over() desconto_nota,
                SUM(ie.valor_total) over() total_produtos_item,
                ie.valor_total, ie.sequencial_item_entrada, ie.codigo_material,
                nvl(:p_desconto_nota,0) descontos,
                nvl(:p_acrescimo_nota,0) despesas_acessorias,
                nvl(ne.total_produtos,0) + nvl(ne.valor_servico,0) total_produtos_nota
           FROM vorta_mat.nota_entrada ne, vorta_mat.item_entrada ie
          WHERE ne.sequencial_nota_entrada = ie.sequencial_nota_entrada
            AND ne.sequencial_nota_entrada = :p_sequencial_nota_entrada
          ORDER BY ie.valor_total DESC) t
  WHERE t.total_produtos_nota = t.total_produtos_item
    AND ((t.descontos > 0) OR (t.despesas_acessorias > 0))
    AND ROWNUM = 1
)sql";

constexpr const char* kSqlAjustaDiferenca = R"sql(
Begin Update vorta_mat.item_entrada set desconto_nota = desconto_nota + :diferenca_desconto, acrescimo_nota = acrescimo_nota + :diferenca_acrescimo, despesas_acessorias = despesas_acessorias + :diferenca_acrescimo where sequencial_item_entrada = :sequencial_item_entrada and sequencial_nota_entrada = :sequencial_nota_entrada; End;
)sql";

constexpr const char* kSqlDiferencaDistribuicao = R"sql(
SELECT (I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0) + NVL(I.VALOR_ICMS_ST_RETIDO, 0)) - SUM(O.VALOR) DIFERENCA,
       MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) ID_OBJETO_CUSTO_ITEM_ENTRADA,
       I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.ITEM_ENTRADA I
 WHERE O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
   AND I.SEQUENCIAL_ITEM_ENTRADA = :P_SEQUENCIAL_ITEM_ENTRADA
 GROUP BY I.SEQUENCIAL_ITEM_ENTRADA, I.VALOR_TOTAL, I.DESPESAS_ACESSORIAS, I.DESCONTO_NOTA, I.VALOR_ICMS_ST_RETIDO
HAVING (I.VALOR_TOTAL + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0)) <> SUM(O.VALOR)
)sql";

constexpr const char* kSqlAjustaDistribuicao = R"sql(
Begin UPDATE VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA o SET o.valor = o.valor + :diferenca WHERE o.id_objeto_custo_item_entrada = :id_objeto_custo_item_entrada; END;
)sql";

// Each item's unit cost after the note discount: its own cost over its own
// quantity, as the item form reckons it (several items of one material each
// keep their own).
constexpr const char* kSqlItemNota = R"sql(
SELECT I.SEQUENCIAL_ITEM_ENTRADA,
       VORTA_MAT.CALCULA_VALOR_UNITARIO(I.SEQUENCIAL_NOTA_ENTRADA,I.CODIGO_MATERIAL,:DESCONTO_NOTA, :TOTAL_PRODUTOS, I.SEQUENCIAL_ITEM_ENTRADA)/DECODE(NVL(I.QUANTIDADE_UND,0),0,1,I.QUANTIDADE_UND) VALOR_UNITARIO_CORRIGIDO
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlValorUnitario = R"sql(
 UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA 
)sql";

double CampoRateioNotaEntrada(TQuery& q, const char* nome) {
  return ValorOuZero(q.FieldByName(nome)->Value());
}

void Executa(const char* SQL, std::initializer_list<std::pair<const char*, double>> Valores) {
  auto q = NovaQuery(SQL);
  for (const auto& [nome, valor] : Valores) q->ParamByName(nome).SetAsFloat(valor);
  q->ExecSQL();
}

TDatabase& Conexao() { return *DataModule_Library->Database1; }

// The note discount the items share: none when they carry discounts of
// their own.
double DescontoRateavel(const TValoresNotaRateio& Nota) {
  auto q = NovaQuery(kSqlDescontoItens);
  q->ParamByName("sequencial_nota_entrada").SetAsFloat(Nota.SequencialNotaEntrada);
  q->Open();
  return ValorOuZero(q->Fields(0)->Value()) != 0 ? 0 : Nota.Descontos;
}

// The products total is the goods alone: the expenses are shared over it
// as the discount is. Taking them out of the base would share more than
// the note has and leave the largest item the smallest share.
double BaseRateio(const TValoresNotaRateio& Nota) { return Nota.TotalProdutos + Nota.ValorServico; }

// One item's shares of a discount and expenses spread over BaseRateio, and
// its ICMS on them.
struct TICMSItemRateio {
  double Aliquota = 0, Reducao = 0, Base = 0, Valor = 0, Despesas = 0, Desconto = 0;
};

TICMSItemRateio CalculaItemRateio(TQuery& item, const TValoresNotaRateio& Nota, double DescontoNota,
                                  double DespesasNota, double BaseRateio) {
  TICMSItemRateio r;
  r.Aliquota = CampoRateioNotaEntrada(item, "ICMS");
  r.Reducao = CampoRateioNotaEntrada(item, "REDUCAO_ICMS");
  r.Base = CampoRateioNotaEntrada(item, "BASE_CALCULO_ICMS");
  r.Valor = CampoRateioNotaEntrada(item, "VALOR_ICMS_NFE");
  r.Despesas = CampoRateioNotaEntrada(item, "DESPESAS_ACESSORIAS");
  const double ipi = CampoRateioNotaEntrada(item, "DESTACA_IPI_BASE_CALCULO_ICMS") == 1
                         ? CampoRateioNotaEntrada(item, "VALOR_IPI")
                         : 0;
  const int transferencia =
      Nota.TransferenciaICMS &&
              Trim(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString()) == "090"
          ? 1
          : 0;
  CalculaICMSItemEntrada(r.Aliquota, r.Reducao, r.Base, 0, transferencia,
                         static_cast<int>(CampoRateioNotaEntrada(item, "NAO_CONSIDERA_DESCONTO")),
                         CampoRateioNotaEntrada(item, "SEQUENCIAL_ITEM_ENTRADA"),
                         Nota.SequencialNotaEntrada, 1, 1, r.Valor, r.Despesas, r.Desconto, 0,
                         static_cast<int>(CampoRateioNotaEntrada(item, "CODIGO_TIPO_TRIBUTACAO")),
                         ipi, CampoRateioNotaEntrada(item, "VALOR_FRETE"), DespesasNota, BaseRateio,
                         CampoRateioNotaEntrada(item, "VALOR_MERCADORIA"), DescontoNota);
  return r;
}

void GravaItemRateio(double Item, const TICMSItemRateio& r) {
  Executa(kSqlAtualizaItem, {{"despesas_acessorias", r.Despesas},
                             {"icms", r.Aliquota},
                             {"reducao_icms", r.Reducao},
                             {"base_calculo_icms", r.Base},
                             {"valor_icms_nfe", r.Valor},
                             {"tributacao_alterada_manual", 0},
                             {"desconto_nota", r.Desconto},
                             {"sequencial_item_entrada", Item}});
}

// The item that took the remainder is taxed on the shares it now carries:
// its ICMS base must add up with the others' to the note's.
void RecalculaItemAjustado(const TValoresNotaRateio& Nota, double Item) {
  auto item = NovaQuery(kSqlItensRateio);
  item->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota.SequencialNotaEntrada);
  item->Open();
  if (!item->Locate("SEQUENCIAL_ITEM_ENTRADA", Item)) return;
  const double mercadoria = CampoRateioNotaEntrada(*item, "VALOR_MERCADORIA");
  if (mercadoria <= 0) return;
  // Spread over its own goods alone, the item's shares come back whole.
  GravaItemRateio(
      Item, CalculaItemRateio(*item, Nota, CampoRateioNotaEntrada(*item, "DESCONTO_NOTA"),
                              CampoRateioNotaEntrada(*item, "DESPESAS_ACESSORIAS"), mercadoria));
}

void AjustaDiferenca(const TValoresNotaRateio& Nota, double DescontoRateado,
                     bool DescontoRetirado = false);

void Rateia(const TValoresNotaRateio& Nota) {
  const double descontoNota = DescontoRateavel(Nota);
  const double baseRateio = BaseRateio(Nota);
  auto itens = NovaQuery(kSqlItensRateio);
  itens->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota.SequencialNotaEntrada);
  itens->Open();
  bool descontoRetirado = false;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    const double item = CampoRateioNotaEntrada(*itens, "SEQUENCIAL_ITEM_ENTRADA");
    const double despesasAntes = CampoRateioNotaEntrada(*itens, "DESPESAS_ACESSORIAS");
    const double descontoAntes = CampoRateioNotaEntrada(*itens, "DESCONTO_NOTA");
    if (descontoAntes != 0) descontoRetirado = true;
    const TICMSItemRateio r =
        CalculaItemRateio(*itens, Nota, descontoNota, Nota.DespesasAcessorias, baseRateio);
    GravaItemRateio(item, r);
    Executa(kSqlDistribuicaoFinanceira, {{"SEQUENCIAL_ITEM_ENTRADA", item},
                                         {"OLD_DESCONTO_NOTA", descontoAntes},
                                         {"OLD_DESPESAS_ACESSORIAS", despesasAntes},
                                         {"NEW_DESCONTO_NOTA", r.Desconto},
                                         {"NEW_DESPESAS_ACESSORIAS", r.Despesas}});
  }
  // The remainder is what the shares missed of the discount that was
  // apportioned: items with discounts of their own shared none, and the
  // largest of them must not take the whole note discount on top of its own.
  AjustaDiferenca(Nota, descontoNota, descontoRetirado);
}

}  // namespace

bool ItensDivergemDoRateio(const TValoresNotaRateio& Nota) {
  const double descontoNota = DescontoRateavel(Nota);
  const double baseRateio = BaseRateio(Nota);
  auto itens = NovaQuery(kSqlItensRateio);
  itens->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota.SequencialNotaEntrada);
  itens->Open();
  int64_t descontoGuardado = 0, despesasGuardadas = 0, descontoDevido = 0, despesasDevidas = 0;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    descontoGuardado += Centavos(CampoRateioNotaEntrada(*itens, "DESCONTO_NOTA"));
    despesasGuardadas += Centavos(CampoRateioNotaEntrada(*itens, "DESPESAS_ACESSORIAS"));
    // Only the shares: the routine reads nothing more when it computes no value.
    double aliquota = 0, reducao = 0, base = 0, valor = 0, despesas = 0, desconto = 0;
    CalculaICMSItemEntrada(aliquota, reducao, base, 0, 0, 0, 0, Nota.SequencialNotaEntrada, 0, 0,
                           valor, despesas, desconto, 0, 0, 0, 0, Nota.DespesasAcessorias,
                           baseRateio, CampoRateioNotaEntrada(*itens, "VALOR_MERCADORIA"),
                           descontoNota);
    descontoDevido += Centavos(desconto);
    despesasDevidas += Centavos(despesas);
  }
  // The shares as rounded, or the whole amounts once the largest item took
  // the remainder.
  auto confere = [](int64_t guardado, int64_t devido, double total) {
    return guardado == devido || (total > 0 && guardado == Centavos(total));
  };
  return !confere(descontoGuardado, descontoDevido, descontoNota) ||
         !confere(despesasGuardadas, despesasDevidas, Nota.DespesasAcessorias);
}

TRecalculoItens DecideRecalculoItens(const TValoresCabecalhoAlterados& v, double ValorServico,
                                     const Variant& Nota, TWinControl* FocoProdutos) {
  if (v.Despesas > 0 && v.Produtos == 0 && ValorServico == 0)
    Recusa("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!",
           mtError, FocoProdutos);
  const bool iguais = v.Despesas == v.DespesasAntes && v.Descontos == v.DescontosAntes &&
                      v.Produtos == v.ProdutosAntes;
  const bool semValores =
      v.Despesas <= 0 && v.DespesasAntes <= 0 && v.Descontos <= 0 && v.DescontosAntes <= 0;
  // The values the note had are the items' only while the items agree: a
  // discount they kept from a change given up is taken out by typing the
  // note's own value again.
  if ((iguais || semValores) && !ItensDivergemDoRateio({ValorOuZero(Nota), v.Produtos, v.Descontos,
                                                        v.Despesas, ValorServico}))
    return TRecalculoItens::Nenhum;
  auto itens = AbreQuery(kSqlTributacaoManual, {{"sequencial_nota_entrada", Nota}});
  // Items whose manual flag was never set are not counted: without any,
  // nothing was taxed to share again.
  if (ValorOuZero(itens->FieldByName("QTD_ITENS")->Value()) == 0) return TRecalculoItens::Nenhum;
  if (ValorOuZero(itens->FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->Value()) == 1 &&
      MessageDlg(
          "Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
          mtWarning, mbYesNo) != mrYes)
    return TRecalculoItens::Desfaz;
  return TRecalculoItens::Reprocessa;
}

void RateiaDescontosDespesasItens(const TValoresNotaRateio& Nota) {
  NaTransacao(Conexao(), [&] { Rateia(Nota); });
}

void AjustaDiferencaRateio(const TValoresNotaRateio& Nota) {
  AjustaDiferenca(Nota, Nota.Descontos);
}

namespace {

void AjustaDiferenca(const TValoresNotaRateio& Nota, double DescontoRateado,
                     bool DescontoRetirado) {
  NaTransacao(Conexao(), [&] {
    double ajustado = 0;
    {
      auto q = NovaQuery(kSqlDiferencaRateio);
      q->ParamByName("p_desconto_nota").SetAsFloat(DescontoRateado);
      q->ParamByName("p_acrescimo_nota").SetAsFloat(Nota.DespesasAcessorias);
      q->ParamByName("p_sequencial_nota_entrada").SetAsFloat(Nota.SequencialNotaEntrada);
      q->Open();
      if (!q->IsEmpty()) {
        const double desconto = CampoRateioNotaEntrada(*q, "DIFERENCA_DESCONTO");
        const double despesas = CampoRateioNotaEntrada(*q, "DIFERENCA_DESPESAS_ACESSORIAS");
        if (desconto != 0 || despesas != 0) {
          ajustado = CampoRateioNotaEntrada(*q, "SEQUENCIAL_ITEM_ENTRADA");
          Executa(kSqlAjustaDiferenca, {{"diferenca_desconto", desconto},
                                        {"diferenca_acrescimo", despesas},
                                        {"sequencial_item_entrada", ajustado},
                                        {"sequencial_nota_entrada", Nota.SequencialNotaEntrada}});
          RecalculaItemAjustado(Nota, ajustado);
        }
      }
    }
    {
      auto q = NovaQuery(kSqlDiferencaDistribuicao);
      q->ParamByName("P_SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(ajustado);
      q->Open();
      if (!q->IsEmpty() && CampoRateioNotaEntrada(*q, "DIFERENCA") != 0)
        Executa(kSqlAjustaDistribuicao,
                {{"diferenca", CampoRateioNotaEntrada(*q, "DIFERENCA")},
                 {"id_objeto_custo_item_entrada",
                  CampoRateioNotaEntrada(*q, "ID_OBJETO_CUSTO_ITEM_ENTRADA")}});
    }
    // A discount taken back to nothing gives the items their full cost back.
    if (Nota.Descontos > 0 || DescontoRetirado) {
      auto q = NovaQuery(kSqlItemNota);
      q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota.SequencialNotaEntrada);
      q->ParamByName("DESCONTO_NOTA").SetAsFloat(Nota.Descontos);
      q->ParamByName("TOTAL_PRODUTOS").SetAsFloat(Nota.TotalProdutos);
      q->Open();
      for (q->First(); !q->Eof(); q->Next())
        Executa(
            kSqlValorUnitario,
            {{"VALOR_UNITARIO", CampoRateioNotaEntrada(*q, "VALOR_UNITARIO_CORRIGIDO")},
             {"SEQUENCIAL_ITEM_ENTRADA", CampoRateioNotaEntrada(*q, "SEQUENCIAL_ITEM_ENTRADA")}});
    }
  });
}

}  // namespace

}  // namespace vorta
