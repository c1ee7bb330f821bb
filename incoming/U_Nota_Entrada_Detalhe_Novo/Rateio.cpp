// The note's discount and accessory expenses spread over its items whenever
// the clerk changes the products total, the discount or the expenses: the
// items' shares, their ICMS, the rounding remainder, the largest item's cost
// distribution and the unit costs, then the tax lines again.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RotinasRateioNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlTributacaoManual = R"sql(
 SELECT /*PRG #1754*/ MAX(nvl(tributacao_alterada_manual,0)) tributacao_alterada_manual, COUNT(tributacao_alterada_manual) qtd_itens FROM vorta_mat.item_entrada WHERE sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

double Valor(TDataSet* d, const char* campo) { return ValorOuZero(d->FieldByName(campo)->Value()); }

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens() {
  TQuery* n = Nota();
  if (new_despesas_acessorias > 0 && new_total_produtos == 0 && Valor(n, "VALOR_SERVICO") == 0)
    Recusa("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!",
           mtError, DBEdit_TotalProdutos);
  if (new_despesas_acessorias == old_despesas_acessorias && new_descontos == old_descontos &&
      new_total_produtos == old_total_produtos)
    return;
  if (new_despesas_acessorias <= 0 && old_despesas_acessorias <= 0 && new_descontos <= 0 &&
      old_descontos <= 0)
    return;

  auto itens =
      AbreQuery(kSqlTributacaoManual,
                {{"sequencial_nota_entrada", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (ValorOuZero(itens->FieldByName("QTD_ITENS")->Value()) == 0) return;
  if (ValorOuZero(itens->FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->Value()) == 1 &&
      MessageDlg(
          "Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
          mtWarning, mbYesNo) != mrYes) {
    EditaNota(n);
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(old_total_produtos));
    n->FieldByName("DESCONTOS")->SetValue(Variant(old_descontos));
    n->FieldByName("DESPESAS_ACESSORIAS")->SetValue(Variant(old_despesas_acessorias));
    new_total_produtos = old_total_produtos;
    new_descontos = old_descontos;
    new_despesas_acessorias = old_despesas_acessorias;
    return;
  }
  RateiaDescontosDespesasItens();
}

void TF_Nota_Entrada_Detalhe_Novo::RateiaDescontosDespesasItens() {
  TQuery* n = Nota();
  // The amounts on the screen: the clerk's new totals, not yet saved.
  vorta::RateiaDescontosDespesasItens({Valor(n, "SEQUENCIAL_NOTA_ENTRADA"),
                                       Valor(n, "TOTAL_PRODUTOS"), Valor(n, "DESCONTOS"),
                                       Valor(n, "DESPESAS_ACESSORIAS"), Valor(n, "VALOR_SERVICO")});
  Reabre(Q_Item_Entrada,
         {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  GeraTributacaoItens();
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

}  // namespace vorta
